// The fire step: the walk of the orders' areas, the defensive and offensive
// searches at each hex, and the resolution of the chosen fire.
#include "src/Ai/AIFire.h"

#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr int kDefensiveFirePhase = 1;

} // namespace

AIFire::AIFire() = default;

AIFire::~AIFire() = default;

CharString AIFire::NextFire(Hex& firing, Hex& target, int& position, bool artilleryOnly) {
    firing = Hex();
    target = Hex();
    position = 0;
    // The call is counted even when it finds no fire. The outputs were reset beforehand, so a
    // capped call returns no hexes and position 0.
    if (!CountAction("AIFire::NextFire")) {
        return CharString();
    }
    const bool defensive = CurrentPhase() == kDefensiveFirePhase;
    // The current order and cursor persist between calls, so each call resumes where the last one
    // stopped. A hit does not move the cursor: the next call searches the same hex again and can
    // choose another unit there. The Fired flag set by ResolveFire is what lets the walk get past
    // a unit.
    while (orderBook.current != nullptr) {
        while (cursor != Hex()) {
            if (defensive ? DefensiveSearch() : OffensiveSearch(artilleryOnly)) {
                firing = fireFromHex;
                target = fireAtHex;
                position = fireFromPosition;
                return fireMessage;
            }
            NextScanHex();
        }
        NextOrder();
    }
    // In the other phases the next call begins a fresh walk. In the Defensive Fire Phase the
    // current order stays null, so later calls find nothing until a walk is started elsewhere.
    if (!defensive) {
        StartFirstOrder();
    }
    return CharString();
}

void AIFire::NextOrder() {
    // After the last order Next gives null, which ends the outer loop of NextFire.
    if (orderBook.current != nullptr) {
        orderBook.current = orderBook.current->Next();
    }
    StartScan();
}

bool AIFire::DefensiveSearch() {
    const AIHexView view = HexView(cursor);
    const AIOrder* order = CurrentOrder();
    if (view.side != SideToMove() || order == nullptr) {
        return false;
    }
    int position = 0;
    for (const UnitState& unit : *view.units) {
        // The count rises before the tests, so positions start at 1 and include leaders and units
        // that are passed over. StackUnit is later given this same number.
        ++position;
        if (unit.item != nullptr && unit.Formation() == order->organisation && CanFire(unit) &&
            FireFromUnit(unit, position)) {
            return true;
        }
    }
    return false;
}

bool AIFire::OffensiveSearch(bool artilleryOnly) {
    const AIHexView view = HexView(cursor);
    const AIOrder* order = CurrentOrder();
    if (view.side != SideToMove() || order == nullptr) {
        return false;
    }
    const Item* organisation = order->organisation;
    int position = 0;
    for (const UnitState& unit : *view.units) {
        ++position;
        if (!UnitRole::IsCombatUnit(unit) || unit.Formation() != organisation) {
            continue;
        }
        // With artilleryOnly, a gun whose order has sequence 2 is skipped, while one with sequence
        // 0 or with no order at all may fire.
        if (artilleryOnly) {
            const AIOrder* own = OrderForUnit(unit);
            if (!UnitRole::IsArtillery(unit) || (own != nullptr && own->sequence != 0)) {
                continue;
            }
        }
        // The question concerns the whole organisation, and a yes ends the search of this hex,
        // including units further down the stack. Units earlier in the stack have already had
        // their chance to fire.
        if (!unit.Has(UnitFlag::Skirmisher | UnitFlag::Charging) && WouldMelee(organisation)) {
            // The hex's units are kept for the Melee Phase.
            return false;
        }
        if (CanFire(unit) && FireFromUnit(unit, position)) {
            return true;
        }
    }
    return false;
}

// Both searches check for a current order first, since it is dereferenced here. An order with a
// target hex tries near that target and then the full range around the firing hex. Without one, a
// unit that has not acted searches only at half range, and one that has acted searches only at
// full range.
bool AIFire::FireFromUnit(const UnitState& unit, int position) {
    const AIOrder& order = *CurrentOrder();
    const Hex from = cursor;
    Hex target;
    bool found = false;
    if (order.target != Hex()) {
        found = TargetNear(unit, position, from, order.target, target) ||
                WindowAtCursor(unit, position, from, target);
    } else if (!unit.Has(UnitFlag::Acted)) {
        found = TargetNear(unit, position, from, from, target);
    } else {
        found = WindowAtCursor(unit, position, from, target);
    }
    if (found) {
        ChooseFire(unit, position, from, target);
    }
    return found;
}

bool AIFire::NamesUnits() const {
    // Names are withheld only while the side's A/I is running and plays with fog of war; if either
    // is false they are shown.
    return !(IsAIRunning(SideToMove()) && IsAIFogOfWar(SideToMove()));
}

// Gathers by stack position the units that fire together. The chosen unit goes in untested;
// another must share its formation, or be a skirmisher or squadron as it is, and must itself be
// able to fire at the target. The selection stays empty when the chosen position holds no unit,
// which ResolveFire checks.
UnitSelection AIFire::CoFiring(const Hex& from, const Hex& target) {
    UnitSelection selection(from);
    List<UnitState>& stack = stacks(from.x, from.y);
    const UnitState* chosen = StackUnit(stack, fireFromPosition);
    if (chosen == nullptr) {
        return selection;
    }
    selection.Add(fireFromPosition);
    const bool skirmisher = chosen->Has(UnitFlag::Skirmisher);
    const bool squadron = chosen->Has(UnitFlag::Squadron);
    int position = 0;
    for (const UnitState& unit : stack) {
        ++position;
        if (position == fireFromPosition || unit.item == nullptr || UnitRole::IsLeader(unit)) {
            continue;
        }
        const bool joins = unit.Formation() == chosen->Formation() ||
                           (skirmisher && unit.Has(UnitFlag::Skirmisher)) ||
                           (squadron && unit.Has(UnitFlag::Squadron));
        if (joins && CanUnitFireAt(unit, from, target, false)) {
            selection.Add(position);
        }
    }
    return selection;
}

CharString AIFire::ResolveFire(Hex& firing, Hex& target) {
    firing = fireFromHex;
    target = fireAtHex;
    // Both hexes are reset after a fire, so a second call without a new NextFire stops here with
    // an empty report.
    if (!InBounds(fireFromHex.x, fireFromHex.y) || !InBounds(fireAtHex.x, fireAtHex.y)) {
        return CharString();
    }
    UnitSelection selection = CoFiring(fireFromHex, fireAtHex);
    if (selection.Size() == 0) {
        fireFromHex = Hex();
        return CharString();
    }
    CharString ammunition;
    // The two numbers count differently: the firing position includes leaders, the target number
    // leaves them out. With a leader first and two battalions behind, the first battalion is
    // position 2 but target number 1.
    CharString report = Fire(fireFromHex, selection, fireAtHex, fireTargetNumber, ammunition);
    report += ammunition;
    // A refused fire still spends the unit's turn to fire, or the next
    // search would choose it again and again.
    UnitState* unit = StackUnit(stacks(fireFromHex.x, fireFromHex.y), fireFromPosition);
    // The unit is looked up after the fire, not kept from before it, and null means that its
    // position no longer holds a unit.
    if (unit != nullptr) {
        unit->flags |= UnitFlag::Fired;
    }
    // Cleared last, because the fire and the lookup above still read these hexes; the caller
    // already has its copies.
    fireFromHex = Hex();
    fireAtHex = Hex();
    return report;
}
