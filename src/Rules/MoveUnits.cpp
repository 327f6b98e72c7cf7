// The one-hex move of a selection: its checks, then the charge stop, the
// threat check, the overrun, the move itself and the stop in an enemy zone
// of control.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

// This is the search radius, in hexes, for the seen enemies that can trigger the threat check in
// MoveUnits.
constexpr int kThreatRange = 6;

} // namespace

CharString Move::MoveUnitsResult(const Hex& from, UnitSelection& selection, const Hex& to,
                                 CharString& report) {
    return Wrapped(MoveUnits(from, selection, to, report));
}

// Runs the checks in a fixed order and moves the stack only after the last of them has passed. A
// false result does not mean that nothing changed: a stopped charge has used up the stack's
// movement, and a failed threat check leaves its own effects and its text in lastMessage_.
bool Move::MoveUnits(const Hex& from, UnitSelection& selection, const Hex& to, CharString& report) {
    selection.hex = from;
    DropMissingSelected(selection);
    const std::vector<UnitState*> units = SelectedUnits(selection);
    // The test for an empty list is needed because all_of is true for no units, which would send
    // an empty selection down the boat path. That path returns before `report` is cleared.
    if (!units.empty() && std::all_of(units.begin(), units.end(),
                                      [](const UnitState* u) { return KindOf(*u) == kShipKind; })) {
        return MoveBoats(from, to, selection);
    }
    report = CharString();
    if (!MoveToAdjacentHex(from, to, selection)) {
        return false;
    }
    if (PreventedByCavalry(selection, to)) {
        return Refuse("Movement prevent by enemy cavalry");
    }
    if (!ContinueCharge(from, selection, to, report)) {
        return false;
    }
    if ((rules & OptionalRule::MovementThreatDisorder) != 0) {
        const int enemy = OtherSide(side);
        const int g = NearestSeenDistance(to, enemy, kThreatRange);
        // The check applies when the step does not take the stack farther from the nearest seen
        // enemy. Going from distance 4 to 3, or from 3 to 3, calls for it; going from 2 to 3 does
        // not, and a g of 0 skips it.
        if (g > 0 && NearestSeenDistance(from, enemy, kThreatRange) >= g &&
            !ThreatCheck(to, false, selection, report)) {
            // The failure's disorder and lost movement must not be undone
            // through an earlier snapshot of the hex.
            RememberAfterThreatCheck({from}, false);
            lastMessage_ = report;
            return false;
        }
    }
    if (IsOtherSidesHex(to)) {
        // No movement has been charged at this point, so a refusal here costs the stack none of
        // its allowance.
        if (!CanOverrun(from, selection, to)) {
            return Refuse("Cannot push back skirmishers with auto moves");
        }
        OverrunReport(selection, to, report);
    }
    RecordMoveTrail(from.x, from.y, to.x, to.y);
    // The cost is worked out while the units still stand in `from`, so this has to come before
    // MoveSelectedUnits.
    PayMoveCost(from, to, selection);
    MoveSelectedUnits(selection, to.x, to.y);
    SpotAdjacentEnemies(to.x, to.y, side);
    if (IsInSeenEnemyZOC(to, side)) {
        // The units are fetched again from the selection because the earlier list was taken before
        // the move. A unit with no excess charge movement has its spent movement set to its full
        // allowance, which ends its move here; a unit with some left may go on.
        for (UnitState* unit : SelectedUnits(selection)) {
            if (ChargeExcessMovement(*unit) == 0) {
                unit->value20 = Allowance(*unit);
            }
        }
    }
    return true;
}

// True needs all of these: a selection that is all skirmishers or has disordered infantry, a
// destination that is empty or holds skirmishers only, open terrain there, and enemy cavalry next
// to it.
bool Move::PreventedByCavalry(const UnitSelection& selection, const Hex& to) const {
    if (!AllSelectedSkirmishers(selection) && !AnySelectedInfantryDisordered(selection)) {
        return false;
    }
    if (HexHasUnits(to.x, to.y) && !HexOnlySkirmishers(to.x, to.y)) {
        return false;
    }
    return IsOpenTerrain(to) && EnemyCavalryAdjacent(to.x, to.y, side);
}

// True means the move may go on, which includes steps that are no charge at all. Equal strength is
// enough: 300 against 300 continues, while 299 against 300 stops in `from` with its movement used
// up.
bool Move::ContinueCharge(const Hex& from, const UnitSelection& selection, const Hex& to,
                          CharString& report) {
    if (!IsChargeStep(from, selection, to) ||
        SelectedCombatStrength(selection) >= SkirmisherStrength(to)) {
        return true;
    }
    EndMovement(selection);
    report += "Cavalry stopped by presence of skirmishers in hex\n";
    return Refuse("Charge stopped");
}

// value20 holds the movement already spent, so raising it to the allowance leaves nothing for a
// further step.
void Move::EndMovement(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->value20 = Allowance(*unit);
    }
}

void Move::PayMoveCost(const Hex& from, const Hex& to, const UnitSelection& selection) {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    // The values shared by the stack are taken once before the loop, so disordering one unit
    // cannot alter the mover count or bridge load that the next one is charged for.
    const int movers = CountNonLeaders(selection);
    const bool boatBorne = IsBoatBorne(selection);
    const int load = BridgeLoad(selection);
    const bool road = IsRoadMove(from, to, movers, load, IsOtherSidesHex(to));
    for (UnitState* unit : SelectedUnits(selection)) {
        const int cost = MoveCost(*unit, from, d, movers, boatBorne, load);
        // Spending stops at the allowance but is not lowered if it is already above it. With an
        // allowance of 12, 10 spent and a cost of 4 give 12; 14 spent stays at 14.
        unit->value20 = std::min(unit->value20 + cost, std::max(unit->value20, Allowance(*unit)));
        if (IsCombatUnit(*unit) && !unit->Has(UnitFlag::Routed) &&
            StepDisorders(*unit, from, to, road)) {
            DisorderUnit(*unit, true);
        }
        // A step that costs nothing adds no fatigue.
        if (cost > 0) {
            AddActionFatigue(*unit);
        }
        unit->flags &= ~UnitFlag::DeclaredMelee;
    }
}

// Tests a push-back step without making it. The copy is needed because the caller's selection is
// const and its hex must be `from`. The moving mark is set just for the adjacency check and is
// taken off before returning, whatever the result.
bool Move::MoveWithPushBack(const Hex& from, const Hex& to, const UnitSelection& selection) {
    UnitSelection at = selection;
    at.hex = from;
    if (!CanPushBack(from, at, to)) {
        return Refuse("Cannot overrun or pushback enemy units in destination hex");
    }
    SetMovingMark(at, true);
    const bool allowed = MoveToAdjacentHex(from, to, at);
    SetMovingMark(at, false);
    return allowed;
}

bool Move::IsObstructedMove(const Hex& from, const Hex& to, bool terrainOnly) const {
    if (IsObstructedHex(to, terrainOnly)) {
        return true;
    }
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    // With terrainOnly the hexside is ignored, and it is also skipped when no valid direction
    // joins the two hexes.
    return !terrainOnly && d.IsValid() && IsObstacleHexside(from.x, from.y, d, 0);
}

// ---------------------------------------------------------------------------
// Boats

bool Move::CheckBoats(const Hex& from, const Hex& to, const UnitSelection& selection) {
    // Without this test an empty selection would pass, since the loop over its units below would
    // find nothing to refuse.
    if (selection.Size() == 0) {
        return Refuse("Unit is not allowed to make requested move");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot move units unless in Movement Phase");
    }
    if (SideOfHex(from.x, from.y) != side) {
        return Refuse("Cannot move units from other side");
    }
    if (HexDistance(from, to) != 1 || !InBounds(to.x, to.y)) {
        return Refuse("Cannot move units to non-adjacent hex");
    }
    if (TerrainAt(from.x, from.y) != kWater) {
        return Refuse("Unit cannot move");
    }
    if (TerrainAt(to.x, to.y) != kWater) {
        return Refuse("Must move boat units from one water hex to another");
    }
    if (bridges(to.x, to.y).direction.IsValid()) {
        return Refuse("Boats cannot move under bridges");
    }
    if (IsOtherSidesHex(to)) {
        return Refuse("Cannot overrun or pushback enemy units in destination hex");
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!CheckUnitCanMove(*unit)) {
            return false;
        }
        // One point left is enough because MoveBoats charges exactly 1: with 4 of 5 spent the step
        // is allowed and brings the unit to 5.
        if (unit->value20 >= Allowance(*unit)) {
            return Refuse("Movement allowance exceeded");
        }
        if (KindOf(*unit) == kShipKind && HexHasShip(to)) {
            return Refuse("Cannot move ship into hex with another ship");
        }
    }
    return true;
}

bool Move::MoveBoats(const Hex& from, const Hex& to, UnitSelection& selection) {
    selection.hex = from;
    DropMissingSelected(selection);
    // Every check is made before the first unit is charged, so a refusal leaves the units'
    // movement and fatigue as they were.
    if (!CheckBoats(from, to, selection)) {
        return false;
    }
    // A boat step costs 1 whatever is left of the allowance.
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->value20 += 1;
        AddActionFatigue(*unit);
    }
    RecordMoveTrail(from.x, from.y, to.x, to.y);
    MoveSelectedUnits(selection, to.x, to.y);
    return true;
}
