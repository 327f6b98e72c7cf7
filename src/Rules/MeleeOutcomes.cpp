// What follows a melee: the melees decided without dice (a bridge, an
// undefended hex, skirmishers that slip away), the capture of the beaten
// defenders and their supply, the attackers' advance and whether their
// cavalry may charge on.
#include <algorithm>
#include <string>

#include "src/Rules/Melee.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

// The bridge stands in for the defender: its strength takes the loss, and no unit of either side
// loses men. The generator is seeded from attackerSeed just before the draw, which ties the result
// to the declaration.
CharString Melee::BridgeAttack() {
    const Hex d = defendingHex;
    SetRandomSeed(attackerSeed, true);
    int loss = parameters.DefenseCasualties(effectiveAttack, false);
    loss = ApplyAdvantage(loss, effectiveDefence, OtherSide(side));
    BridgeRecord& bridge = bridges(d.x, d.y);
    // The loss stops at what the bridge has left: a loss of 45 on a strength of 30 becomes 30, so
    // the strength does not go below 0 and the report gives the loss really taken.
    loss = std::clamp(loss, 0, std::max(0, bridge.strength));
    bridge.strength -= loss;
    Continuation(false, false, true);
    MarkHexBridgeAttacked(d.x, d.y);
    Reset();
    if (ShortReports()) {
        return CharString(std::to_string(loss));
    }
    return CharString("Loss of " + std::to_string(loss) + " to bridge\n");
}

CharString Melee::Overrun() {
    const Hex d = defendingHex;
    CharString captured;
    int supplies = 0;
    // Defenders and supply are captured only if the hex has not been meleed before; otherwise the
    // report just says that the hex was overrun.
    if (!IsHexMeleed(d.x, d.y)) {
        captured = CaptureDefenders(d);
        supplies = CaptureDefendingSupply(d);
    }
    // Has to come before Advance(), which takes off the DeclaredMelee marks by which Continuation
    // finds the attackers.
    const bool continues = Continuation(false, true, true);
    CharString text;
    if (ShortReports()) {
        text = "Overrun";
    } else {
        text = captured.Length() > 0
                   ? CharString("Defending units captured and removed:\n") + captured
                   : CharString("Defending hex overrun\n");
        if (supplies > 0) {
            text += CharString(std::to_string(supplies) + " supply units captured\n");
        }
        if (continues) {
            text += "Attacking cavalry can continue to melee\n";
        }
    }
    Advance();
    ClearHexMeleed(d.x, d.y);
    Reset();
    return text;
}

CharString Melee::Evade() {
    // A working copy, because PushBackSkirmishers may change the hex it is given, while Advance()
    // still needs defendingHex as the attackers' goal.
    Hex hex = defendingHex;
    CharString text;
    PushBackSkirmishers(hex, false, text);
    Continuation(false, false, false);
    // If the push failed the skirmishers are still in the hex, and Advance() then leaves the
    // attackers where they are.
    Advance();
    Reset();
    return text;
}

UnitSelection Melee::OpposingUnits(const Hex& hex) const {
    UnitSelection selection(hex);
    const int opposing = OtherSide(side);
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        // Positions count from 1 over the whole stack, units left out included: if only the second
        // and fourth units qualify, the selection holds 2 and 4.
        ++position;
        if ((IsLeader(unit) || IsCombatUnit(unit)) && SideOf(unit) == opposing) {
            selection.Add(position);
        }
    }
    return selection;
}

CharString Melee::CaptureDefenders(const Hex& hex) {
    const UnitSelection selection = OpposingUnits(hex);
    if (selection.Size() == 0) {
        return CharString();
    }
    return EliminateRemaining(hex, selection);
}

// Takes supply only from a hex where nothing else is left, and returns how many units changed
// hands. Enemy units that cannot be captured are destroyed instead and are not in the count.
int Melee::CaptureDefendingSupply(const Hex& hex) {
    if (ListCount(stacks(hex.x, hex.y)) > 0 && !HexOnlySupply(hex.x, hex.y)) {
        return 0;
    }
    int count = 0;
    UnitSelection left(hex);
    int position = 0;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (SideOf(unit) == side) {
            continue;
        }
        if (CaptureSupply(unit, hex, meleeForce)) {
            ++count;
        } else {
            left.Add(position);
        }
    }
    // Removal waits until the walk is over, since taking units out during it would shift the
    // positions already noted.
    if (left.Size() > 0) {
        EliminateSelected(left);
    }
    return count;
}

// In retreat mode the units withdraw with a report, otherwise they make one plain step that may
// fail. With nobody to move, the result is simply retreatMode. On return hex may name another
// place than on entry, and only then does the moved side look for enemies next to it.
bool Melee::PushBackSkirmishers(Hex& hex, bool retreatMode, CharString& report) {
    UnitSelection selection = OpposingUnits(hex);
    if (selection.Size() == 0) {
        return retreatMode;
    }
    const Hex start = hex;
    if (retreatMode) {
        report += RetreatWithReport(hex, selection, 1, true);
    } else if (!PushBackStep(hex, selection)) {
        report += "Cannot push skirmishers\n";
        return false;
    }
    if (hex != start) {
        SpotAdjacentEnemies(hex.x, hex.y, OtherSide(side));
    }
    return true;
}

// Settles what each marked attacker may still do and whether it is disordered, and returns true if
// at least one charge can go on. It finds the units by their marks, so it must run before these
// are cleared.
bool Melee::Continuation(bool disorderAll, bool defenderLost, bool noDisorder) {
    const Hex& d = defendingHex;
    const int multiple = parameters.values.cavalryChargeMultiple;
    const bool rough = IsDisorderTerrain(d.x, d.y, true);
    const bool columnRule = IsDisorderTerrain(d.x, d.y, false) &&
                            (rules & OptionalRule::ColumnMovementRestriction) != 0;
    bool any = false;
    for (const Hex& h : AttackingHexes()) {
        for (UnitState& unit : stacks(h.x, h.y)) {
            if (!unit.Has(UnitFlag::DeclaredMelee) || !(IsLeader(unit) || IsCombatUnit(unit))) {
                continue;
            }
            const int allowance = parameters.CavalryAllowance(*unit.item);
            // A charge goes on only after a win and while value20 has room. With an allowance of
            // 12 and a multiple of 3, a value of 10 becomes 13, then 14; after that 15 is not
            // below 15 and the unit is marked as meleed.
            if (unit.Has(UnitFlag::Charging) && defenderLost &&
                unit.value20 + 1 < allowance + multiple) {
                unit.value20 = std::max(allowance, unit.value20) + 1;
                any = true;
            } else if (!IsLeader(unit)) {
                unit.flags |= UnitFlag::Meleed;
            }
            // noDisorder switches off only this first branch. The ground can still disorder a unit
            // below: in rough terrain cavalry in any formation and formed units out of column, and
            // infantry columns where the column rule holds.
            if (!noDisorder && (disorderAll || IsSkirmisher(unit))) {
                DisorderUnit(unit, false);
            } else if ((rough && ((!IsSkirmisher(unit) && !unit.Has(UnitFlag::Column)) ||
                                  IsCavalry(unit))) ||
                       (columnRule && IsFormedInfantryColumn(unit))) {
                DisorderUnit(unit, true);
            }
        }
    }
    // Leaders were passed over above because they stay free as long as some charge goes on; when
    // none does, they are spent like the rest.
    if (!any) {
        for (const Hex& h : AttackingHexes()) {
            for (UnitState* leader : MarkedUnits(h, true)) {
                leader->flags |= UnitFlag::Meleed;
            }
        }
    }
    return any;
}

// The attackers go in only where no enemy is left standing: a retreat that
// found no hex, or skirmishers that could not be pushed, keep the hex.
void Melee::Advance() {
    const Hex d = defendingHex;
    for (const UnitState& unit : stacks(d.x, d.y)) {
        if (SideOf(unit) == OtherSide(side)) {
            return;
        }
    }
    for (const Hex& h : AttackingHexes()) {
        UnitSelection selection(h);
        int position = 0;
        for (UnitState& unit : stacks(h.x, h.y)) {
            ++position;
            if (unit.Has(UnitFlag::DeclaredMelee)) {
                unit.flags &= ~UnitFlag::DeclaredMelee;
                selection.Add(position);
            }
        }
        if (selection.Size() == 0) {
            continue;
        }
        // Comes before the move, while the selected positions still refer to the stack in h.
        DisorderSelectedByStep(selection, d);
        MoveSelectedUnits(selection, d.x, d.y);
    }
    SpotAdjacentEnemies(d.x, d.y, side);
}
