/*
 * Answers the questions unit commands ask before acting, and carries out those that rearrange a
 * stack. A command prunes its selection, runs its refusals, and changes units only once none
 * applies. Refuse stores the text and returns false; Wrapped turns that result into an empty
 * string or the stored text. Success does not clear the text, so it has meaning only straight
 * after a refusal.
 */
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// What the commands share

bool Move::Refuse(const char* text) {
    lastMessage_ = text;
    return false;
}

int Move::Allowance(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return 0;
    }
    return parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false);
}

bool Move::WouldPassAllowance(const UnitState& unit, int cost) const {
    // Reaching the allowance exactly is permitted: with 12 allowed and 8 spent, a cost of 4 passes
    // and 5 does not. The sum is widened so that it cannot overflow int.
    return static_cast<long long>(unit.value20) + cost > Allowance(unit);
}

bool Move::IsOtherSidesHex(const Hex& hex) const {
    // An empty or off-map hex is held by nobody, so SideOfHex is asked only about occupied hexes.
    if (!stacks.Contains(hex.x, hex.y) || stacks(hex.x, hex.y).IsEmpty()) {
        return false;
    }
    return SideOfHex(hex.x, hex.y) != side;
}

bool Move::IsOpenWater(const Hex& hex) const {
    return InBounds(hex.x, hex.y) && TerrainAt(hex.x, hex.y) == kWater && !IsFrozen();
}

void Move::AddActionFatigue(UnitState& unit) {
    AddMovementFatigue(unit, IsNight());
}

void Move::DropMissingSelected(UnitSelection& selection) const {
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        selection.count = 0;
        return;
    }
    const List<UnitState>& stack = stacks(selection.hex.x, selection.hex.y);
    int kept = 0;
    // Compacts the array in place, which works because kept never runs ahead of i. With four sound
    // units in the stack, positions 3, 3, 9, 1 become 3, 1: the order survives, while the repeat
    // and the position past the end go.
    for (int i = 0; i < selection.Size(); ++i) {
        const int position = selection.positions[i];
        const ListNode<UnitState>* node = position >= 1 ? ListAt(stack, position) : nullptr;
        const bool repeated = std::find(selection.positions, selection.positions + kept,
                                        position) != selection.positions + kept;
        // A unit without its record (a damaged file) takes no commands.
        if (node != nullptr && node->value.item != nullptr && !repeated) {
            selection.positions[kept++] = position;
        }
    }
    selection.count = kept;
}

bool Move::CheckFiredOrMeleed(const UnitState& unit) {
    if (unit.Has(UnitFlag::Fired)) {
        return Refuse("Unit that has fired cannot move");
    }
    if (unit.Has(UnitFlag::Meleed)) {
        return Refuse("Unit that has meleed cannot move");
    }
    return true;
}

bool Move::CheckUnitCanMove(const UnitState& unit) {
    if (!CheckFiredOrMeleed(unit)) {
        return false;
    }
    if (unit.Has(UnitFlag::Fixed)) {
        return Refuse("Fixed unit cannot move");
    }
    if (unit.Has(UnitFlag::Uncrewed)) {
        return Refuse("Uncrewed unit cannot move");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot move");
    }
    return true;
}

namespace {

// The first unit of the lowest record kind among those `chosen` names by
// their 1-based positions.
template <typename Chosen>
const UnitState* HighestEchelon(const List<UnitState>& stack, Chosen chosen) {
    const UnitState* best = nullptr;
    int position = 0;
    for (const UnitState& unit : stack) {
        ++position;
        // The position advances for units without a record too, keeping it in step with the
        // selection's numbering. The strict comparison leaves the first of equals in place: kinds
        // 3, 2, 2 give the second unit.
        if (unit.item != nullptr && chosen(position) &&
            (best == nullptr || KindOf(unit) < KindOf(*best))) {
            best = &unit;
        }
    }
    return best;
}

} // namespace

const UnitState* Move::HighestEchelonSelected(const UnitSelection& selection) const {
    if (!stacks.Contains(selection.hex.x, selection.hex.y)) {
        return nullptr;
    }
    return HighestEchelon(stacks(selection.hex.x, selection.hex.y),
                          [&](int position) { return selection.Contains(position); });
}

// The whole stack: a hex read from a file may hold more than a selection.
const UnitState* Move::HighestEchelonInHex(const Hex& hex) const {
    if (!stacks.Contains(hex.x, hex.y)) {
        return nullptr;
    }
    return HighestEchelon(stacks(hex.x, hex.y), [](int) { return true; });
}

void Move::SetMovingMark(const UnitSelection& selection, bool on) {
    for (UnitState* unit : SelectedUnits(selection)) {
        if (on) {
            unit->flags2 |= UnitFlag::MovingMark2;
        } else {
            unit->flags2 &= ~UnitFlag::MovingMark2;
        }
    }
}

bool Move::IsObstructedHex(const Hex& hex, bool terrain) const {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    // Bit 1 an abatis, bit 2 a trench.
    if (HasFortification(hex.x, hex.y, 0x1 | 0x2)) {
        return true;
    }
    const bool asked = terrain || (rules & OptionalRule::ColumnMovementRestriction) != 0;
    return asked && IsDisorderTerrain(hex.x, hex.y, false);
}

// ---------------------------------------------------------------------------
// Stack order and places in the hex

bool Move::ChangeStackOrder(UnitSelection& selection, bool toTop) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change position");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot change units from other side");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot change stacking order except in Movement Phase");
    }
    // Looks at the whole hex, unselected units included, so one fired unit freezes the order for
    // any selection not made up of leaders. The stack needs no bounds test, as a selection that
    // survived pruning lies on the map.
    const bool hexHasFired =
        std::any_of(stacks(hex.x, hex.y).begin(), stacks(hex.x, hex.y).end(),
                    [](const UnitState& unit) { return unit.Has(UnitFlag::Fired); });
    if (hexHasFired && !AllSelectedLeaders(selection)) {
        return Refuse("Cannot change stacking order if a unit has already fired");
    }
    const std::vector<UnitState*> units = SelectedUnits(selection);
    for (const UnitState* unit : units) {
        if (IsArtillery(*unit) && (!unit->Has(UnitFlag::Column) || unit->Has(UnitFlag::Uncrewed))) {
            return Refuse("Cannot change stacking order of unlimbered or uncrewed artillery");
        }
        if (unit->Has(UnitFlag::Square)) {
            return Refuse("Cannot change stacking order of square formations");
        }
        // Still catches a leader that has fired, since the hex-wide test lets a selection of
        // leaders through.
        if (unit->Has(UnitFlag::Fired)) {
            return Refuse("Cannot change stacking order if a unit has already fired");
        }
        // Whole-number division rounds the price down: an allowance of 10 costs 3, so a unit that
        // has spent 7 may still go and one at 8 may not.
        if (!IsLeader(*unit) && WouldPassAllowance(*unit, Allowance(*unit) / 3)) {
            return Refuse("Cannot change stacking order - not enough movement left");
        }
    }
    // Comes after the last refusal and before the first change, so every unit has been checked
    // before one of them pays.
    RememberHex(hex.x, hex.y);
    for (UnitState* unit : units) {
        if (!IsLeader(*unit)) {
            // A third of the allowance, not scaled by the weather.
            unit->value20 += Allowance(*unit) / 3;
            AddActionFatigue(*unit);
        }
    }
    if (toTop) {
        MoveSelectedToTop(selection);
    } else {
        MoveSelectedToBottom(selection);
    }
    return true;
}

CharString Move::ToTopOfStack(UnitSelection& selection) {
    DropMissingSelected(selection);
    // Only a lone unit is caught here; two units already on top go on to the full change and pay
    // for it. Pruning comes first because a stale or repeated position would make the count wrong.
    if (selection.Size() == 1 && selection.positions[0] == 1) {
        return Wrapped(Refuse("Unit is already at the requested position"));
    }
    return Wrapped(ChangeStackOrder(selection, true));
}

CharString Move::ToBottomOfStack(UnitSelection& selection) {
    DropMissingSelected(selection);
    // The order of the tests matters: a size of 1 after pruning proves the hex is on the map,
    // which the stack lookup relies on.
    if (selection.Size() == 1 &&
        selection.positions[0] == ListCount(stacks(selection.hex.x, selection.hex.y))) {
        return Wrapped(Refuse("Unit is already at the requested position"));
    }
    return Wrapped(ChangeStackOrder(selection, false));
}

bool Move::ChangeSelectedPlaces(UnitSelection& selection, bool rear) {
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change position");
    }
    if (IsOtherSidesHex(selection.hex)) {
        return Refuse("Cannot change position of units from other side");
    }
    // Unlike a change of stack order, this asks for no phase and adds no movement or fatigue of
    // its own.
    if (rear) {
        ChangePositionReversed(selection);
    } else {
        ChangePosition(selection);
    }
    return true;
}

CharString Move::MoveToFrontPosition(UnitSelection& selection) {
    return Wrapped(ChangeSelectedPlaces(selection, false));
}

CharString Move::MoveToRearPosition(UnitSelection& selection) {
    return Wrapped(ChangeSelectedPlaces(selection, true));
}
