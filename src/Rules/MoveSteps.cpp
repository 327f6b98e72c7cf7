// The checks of a one-hex step, in the order the refusals are looked for.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

// Parents and partners may drift this far before the gap may not grow.
constexpr int kDetachmentRange = 3;
// Enemies and friends farther off than this play no part in the leader threat check.
constexpr int kLeaderThreatRange = 4;
constexpr int kRoutedRange = 7;
// Enemies are looked for up to 7 hexes away, but a routed unit is held back only if one is within
// 6 after the step.
constexpr int kRoutedDistance = 6;

Direction StepDirection(const Hex& from, const Hex& to) {
    return HexDirectionBetween(from.x, from.y, to.x, to.y);
}

// What an overrun takes without a fight: leaders, supply and uncrewed guns.
bool OverrunTakes(const UnitState& unit) {
    return IsLeader(unit) || IsSupply(unit) || unit.Has(UnitFlag::Uncrewed);
}

} // namespace

// A charge step: every selected non-leader (one at least) charges into the
// hex, and the hex holds nothing but skirmishers and what an overrun takes.
bool Move::IsChargeStep(const Hex& from, const UnitSelection& selection, const Hex& to) const {
    // This also settles that the hex is on the map, which the loop below needs. An empty hex
    // passes the loop.
    if (!SelectionChargesInto(from, selection, to)) {
        return false;
    }
    for (const UnitState& unit : stacks(to.x, to.y)) {
        if (!OverrunTakes(unit) && !IsSkirmisher(unit)) {
            return false;
        }
    }
    return true;
}

bool Move::SelectionChargesInto(const Hex& from, const UnitSelection& selection,
                                const Hex& to) const {
    // Leaders are ignored in the loop below, so without this count a selection of leaders alone
    // would pass as a charge.
    if (!InBounds(to.x, to.y) || CountNonLeaders(selection) == 0) {
        return false;
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && !IsChargingInto(*unit, from, to)) {
            return false;
        }
    }
    return true;
}

// An overrun: the enemy hex holds only what an overrun takes and a combat
// unit moves in; or a charge step.
bool Move::CanOverrun(const Hex& from, const UnitSelection& selection, const Hex& to) const {
    if (!IsOtherSidesHex(to)) {
        return false;
    }
    if (IsChargeStep(from, selection, to)) {
        return true;
    }
    const List<UnitState>& stack = stacks(to.x, to.y);
    // One crewed combat unit in the hex is enough to spoil the overrun; a charge step has already
    // been accepted above.
    const bool takesAll = std::all_of(stack.begin(), stack.end(), OverrunTakes);
    const std::vector<const UnitState*> units = SelectedUnits(selection);
    return takesAll && std::any_of(units.begin(), units.end(),
                                   [](const UnitState* u) { return IsCombatUnit(*u); });
}

// Adds to CanOverrun that each selected non-leader still has movement left: value20 of 11 against
// an allowance of 12 passes, 12 does not.
bool Move::CanOverrunInto(const Hex& from, const UnitSelection& selection, const Hex& to) const {
    if (!CanOverrun(from, selection, to)) {
        return false;
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && unit->value20 >= Allowance(*unit)) {
            return false;
        }
    }
    return true;
}

// Skirmishers alone in the enemy hex, formed troops moving in, and a hex
// for the skirmishers to fall back to.
bool Move::CanPushBack(const Hex& from, const UnitSelection& selection, const Hex& to) {
    if (!IsOtherSidesHex(to) || !HexOnlySkirmishers(to.x, to.y) ||
        SelectionLacksFormedTroops(selection)) {
        return false;
    }
    return HexDistance(from, to) == 1 && HasRetreatHex(to, true);
}

// Zero means that no hex of that side lies within the radius, so callers must test for it before
// comparing distances. The centre hex and the excluded one do not count.
int Move::NearestSideHexDistance(const Hex& hex, int side, int radius, const Hex& excluded) const {
    int nearest = 0;
    int x0, x1, y0, y1;
    ClipSquare(hex.x, hex.y, radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            // The loops walk a clipped square; the distance test cuts off the corners that lie
            // beyond the radius.
            if (d < 1 || d > radius || Hex(x, y) == excluded || stacks(x, y).IsEmpty() ||
                SideOfHex(x, y) != side) {
                continue;
            }
            if (nearest == 0 || d < nearest) {
                nearest = d;
            }
        }
    }
    return nearest;
}

// Moves nothing: true means that the step is allowed. The checks on hexes and the whole selection
// come first, then those on each unit, and the first failure gives the message.
bool Move::MoveToAdjacentHex(const Hex& from, const Hex& to, const UnitSelection& given) {
    // Works on a copy, because missing units are dropped from it and the hex is set; the caller's
    // selection stays as given.
    UnitSelection selection = given;
    selection.hex = from;
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to move");
    }
    // Worked out before the phase test, since a charge may step outside the Movement Phase. It
    // does its own bounds test, so the hex may still be off the map here.
    const bool chargingInto = SelectionChargesInto(from, selection, to);
    if (!IsMovementPhase() && !chargingInto) {
        return Refuse("Cannot move units unless in Movement Phase");
    }
    if (SideOfHex(from.x, from.y) != side) {
        return Refuse("Cannot move units from other side");
    }
    if (HexDistance(from, to) != 1) {
        return Refuse("Cannot move units to non-adjacent hex");
    }
    // Nothing of a hex off the map can be asked: the per-unit checks refuse it.
    if (!InBounds(to.x, to.y)) {
        return Refuse("Cannot move off map");
    }
    const bool overrun = CanOverrun(from, selection, to);
    if (IsOtherSidesHex(to) && !overrun && !CanPushBack(from, selection, to)) {
        return Refuse("Cannot overrun or pushback enemy units in destination hex");
    }
    // An empty hex is not own, which matters below: nation and stacking are tested only when
    // joining units already there.
    const bool own = !stacks(to.x, to.y).IsEmpty() && SideOfHex(to.x, to.y) == side;
    if (own && ForceOfHex(to.x, to.y) != ForceOfHex(from.x, from.y)) {
        return Refuse("Cannot move into hex containing units from other nations");
    }
    if (TerrainAt(to.x, to.y) == kBlocked) {
        return Refuse("Cannot move units into blocked hex");
    }
    const int load = BridgeLoad(selection);
    const BridgeRecord& bridge = bridges(to.x, to.y);
    if (bridge.direction.IsValid() && bridge.strength < load) {
        return Refuse("Bridge too weak to support movement");
    }
    const int movers = CountNonLeaders(selection);
    const bool road = IsRoadMove(from, to, movers, load, IsOtherSidesHex(to));
    // A bridge or ford helps only a road move, and the bridge must also bear the load.
    const bool crossing = road && (IsBridgedHexside(from, to, load) || IsFordMove(from, to));
    if ((IsOpenWater(from) || IsOpenWater(to)) && !IsBoatBorne(selection) && !crossing) {
        return Refuse("Crossing water without boats only possible by road movement across bridges "
                      "or fords");
    }
    if (RoadCrossesCreek(from, StepDirection(from, to)) && !road) {
        return Refuse("Cannot cross creek except by road movement");
    }
    if (own && !CheckStacking(to, selection)) {
        return false;
    }
    // Only the step from one enemy zone straight into another is barred. Overruns, charges and the
    // weak zone option lift it; a pushback does not.
    if (IsInEnemyZOC(from, side) && IsInEnemyZOC(to, side) && !overrun && !chargingInto &&
        (rules & OptionalRule::WeakZoneOfControl) == 0) {
        return Refuse("Cannot move units from enemy ZOC to enemy ZOC");
    }
    if (IsOpenWater(from) && !bridges(from.x, from.y).direction.IsValid()) {
        int left = 0;
        int leadersLeft = 0;
        int position = 0;
        for (const UnitState& unit : stacks(from.x, from.y)) {
            // Positions count from 1 and must advance for every unit, selected or not, to match
            // the selection.
            if (!selection.Contains(++position)) {
                ++left;
                leadersLeft += IsLeader(unit) ? 1 : 0;
            }
        }
        // With a leader and two battalions on open water, moving both battalions leaves one unit
        // that is a leader and is refused; moving one leaves two units, only one a leader, and
        // passes.
        if (left > 0 && left == leadersLeft) {
            return Refuse("Cannot leave leaders behind in water hexes");
        }
    }
    if (!CheckLeaderThreat(from, to, selection)) {
        return false;
    }
    return CheckUnitsCanStep(from, to, selection);
}

// Reads the moving units from selection.hex, which must therefore be the hex they leave. Filling a
// limit exactly is allowed.
bool Move::CheckStacking(const Hex& to, const UnitSelection& selection) {
    const ParameterValues& v = parameters.values;
    if (HexStackPoints(to) + HexStackPointsSelected(selection.hex, selection) > v.maxStacking) {
        return Refuse("Movement exceeds maximum stacking limitation");
    }
    if (HexCounterWeight(to) + SelectedCounterWeight(selection) > v.maxCounters) {
        return Refuse("Movement exceeds maximum counter limitation");
    }
    return true;
}

bool Move::CheckLeaderThreat(const Hex& from, const Hex& to, const UnitSelection& selection) {
    // The check binds only leaders moving without troops, and not while the computer runs the
    // side.
    if (!AllSelectedLeaders(selection) || IsAIRunning(side)) {
        return true;
    }
    const int enemy = OtherSide(side);
    const int v = NearestSeenDistance(from, enemy, kLeaderThreatRange);
    const int u = NearestSeenDistance(to, enemy, kLeaderThreatRange);
    if (v <= 0 || u < v || HexHasUnits(to.x, to.y)) {
        return true;
    }
    const int own = NearestSideHexDistance(from, side, kLeaderThreatRange, to);
    // A friendly hex nearer than the closest seen enemy lifts the refusal: friends at 2 against an
    // enemy at 3 pass, friends at 3 do not.
    if (own > 0 && own < v) {
        return true;
    }
    return Refuse("Leader movement prevent by enemy threat");
}

// Values that depend on the whole selection are worked out once and handed to each unit, so all
// units are costed as one moving group. The first unit refused stops the step.
bool Move::CheckUnitsCanStep(const Hex& from, const Hex& to, const UnitSelection& selection) {
    const Direction d = StepDirection(from, to);
    Hex next;
    if (!d.IsValid() || !Neighbour(d, from.x, from.y, next)) {
        return Refuse("Cannot move off map");
    }
    const bool chargingInto = SelectionChargesInto(from, selection, to);
    // What the whole selection brings to each unit's step cost.
    const int movers = CountNonLeaders(selection);
    const bool boatBorne = IsBoatBorne(selection);
    const int load = BridgeLoad(selection);
    for (UnitState* unit : SelectedUnits(selection)) {
        if (!CheckUnitStep(*unit, from, to, d, movers, boatBorne, load, chargingInto)) {
            return false;
        }
    }
    return true;
}

// True means the step is allowed. Routed units are exempt from both tests, and the unit must have
// an item.
bool Move::CheckStepGrowsDistance(const UnitState& unit, const Hex& from, const Hex& to) {
    const bool routed = unit.Has(UnitFlag::Routed);
    const Item& record = *unit.item;
    // The third record flag of a detachment's tests is the skirmisher unit.
    if (IsSkirmisher(unit) && !routed && !record.IsLight() && !record.IsGuard() &&
        !record.IsSkirmisherUnit()) {
        const int after = DistanceToItem(unit, to);
        // Both conditions must hold: going from 2 to 3 hexes is fine, 3 to 4 is refused, and a
        // skirmisher already 6 away may step to any hex no farther off.
        if (after > DistanceToItem(unit, from) && after > kDetachmentRange) {
            return Refuse("Cannot move skirmishers further away from parent unit");
        }
    }
    if (unit.Has(UnitFlag::ExtendedLine) && !routed) {
        Hex at;
        // With no other part found there is no distance to keep, and the line moves freely.
        if (FindOtherInstance(unit, from.x, from.y, at) != nullptr) {
            const int after = HexDistance(to, at);
            if (after > HexDistance(from, at) && after > kDetachmentRange) {
                return Refuse("Cannot move part of extended unit further away from other part");
            }
        }
    }
    return true;
}

// Allows the step if no seen enemy is within 6 hexes after it, if the distance to the nearest
// grows, or if friends stand nearer than that enemy.
bool Move::CheckRoutedStep(const Hex& from, const Hex& to) {
    const int enemy = OtherSide(side);
    const int after = NearestSeenDistance(to, enemy, kRoutedRange);
    if (after < 1 || after > kRoutedDistance) {
        return true;
    }
    const int before = NearestSeenDistance(from, enemy, kRoutedRange);
    // An enemy seen only from the new hex leaves before at 0, which does not count as growing the
    // distance.
    if (before > 0 && after > before) {
        return true;
    }
    // The hex being left is excluded, so units staying behind there do not count as cover. With
    // the enemy at 4, friends at 2 allow the step; next to an enemy they never do.
    const int own = NearestSideHexDistance(to, side, after, from);
    if (own > 0 && own < after && after > 1) {
        return true;
    }
    return Refuse("Routed units can only increase distance to nearby enemies");
}

// The cheap state tests come first and the cost after them, so a unit that may not move at all is
// told so before its allowance is looked at.
bool Move::CheckUnitStep(const UnitState& unit, const Hex& from, const Hex& to, Direction d,
                         int movers, bool boatBorne, int load, bool chargingInto) {
    if (IsArtillery(unit) && !unit.Has(UnitFlag::Column)) {
        return Refuse("Artillery must be limbered to move");
    }
    if (!CheckStepGrowsDistance(unit, from, to) || !CheckUnitCanMove(unit)) {
        return false;
    }
    if (TerrainAt(to.x, to.y) == kChateau) {
        if (IsCavalry(unit)) {
            return Refuse("Cavalry is not allowed to enter Chateau hexes");
        }
        if (IsArtillery(unit)) {
            return Refuse("Artillery is not allowed to enter Chateau hexes");
        }
    }
    // Zero stands for a forbidden step, so it must be caught before the cost is held against the
    // allowance.
    const int cost = MoveCost(unit, from, d, movers, boatBorne, load);
    if (cost == 0) {
        return Refuse("Unit is not allowed to make requested move");
    }
    // A fresh unit may always take one step, whatever it costs.
    const bool tested = unit.value20 > 0 || Allowance(unit) == 0;
    // With an allowance of 12 and a cost of 15, a unit with value20 at 0 may go, while one at 4 is
    // tested. Leaders riding with a charge are never held to their allowance here.
    if (tested && !(IsLeader(unit) && chargingInto) && WouldPassAllowance(unit, cost)) {
        return Refuse("Movement allowance exceeded");
    }
    if (unit.Has(UnitFlag::Routed) && !CheckRoutedStep(from, to)) {
        return false;
    }
    if (IsSupply(unit) && HexHasSupply(to)) {
        return Refuse("Cannot move supply unit into hex with another supply unit");
    }
    // A charge runs straight: the step must go in the direction the unit already faces.
    if (unit.Has(UnitFlag::Charging) && d != unit.facing) {
        return Refuse("Cavalry cannot change facing during charge");
    }
    return true;
}

// Looks at units of either side and is false for an empty hex. It does no bounds test, so callers
// must pass a hex on the map.
bool Move::HexHasSupply(const Hex& hex) const {
    const List<UnitState>& stack = stacks(hex.x, hex.y);
    return std::any_of(stack.begin(), stack.end(), [](const UnitState& u) { return IsSupply(u); });
}

// Like HexHasSupply, it needs a hex on the map and does not ask whose unit it finds.
bool Move::HexHasShip(const Hex& hex) const {
    const List<UnitState>& stack = stacks(hex.x, hex.y);
    return std::any_of(stack.begin(), stack.end(),
                       [](const UnitState& u) { return KindOf(u) == kShipKind; });
}
