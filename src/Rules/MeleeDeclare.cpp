// Committing attackers: the tests of one unit, of its move into the
// defending hex and against the defenders, in the order a refusal is given.
#include "src/Base/MapCell.h"
#include "src/Rules/Melee.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

constexpr int kSmallestAttacker = 24; // men

} // namespace

// Every test runs before anything is changed, so a refused unit leaves the totals and its own
// flags as they were. Leaders are marked too, but only combat units add to the attack value.
bool Melee::CommitAttacker(UnitState& unit, const Hex& hex) {
    if (unit.Has(UnitFlag::DeclaredMelee)) {
        return Refuse("Unit is already commited to attack");
    }
    // An uncrewed unit, or one without an item, is neither held to the attackers' force nor
    // allowed to set it. While meleeForce is negative no force has been fixed, and the first
    // crewed unit accepted fixes it.
    const bool crewed = !unit.Has(UnitFlag::Uncrewed) && unit.item != nullptr;
    if (crewed && meleeForce >= 0 && unit.item->force != meleeForce) {
        return Refuse("Units of different nations cannot melee together");
    }
    if (!PassesMoveTest(unit, hex)) {
        return Refuse("Units cannot make move into attacking hex");
    }
    if (unit.Has(UnitFlag::Meleed)) {
        return Refuse("Cannot attack with units that have already attacked");
    }
    const CharString refusal = CanUnitAttack(unit);
    if (refusal.Length() > 0) {
        return Refuse(refusal.c_str());
    }
    if (!CheckAgainstDefendingHex(unit, hex) || !CheckRepeatedMelee(unit)) {
        return false;
    }
    // The mark must be set before AddAttackValue: DefensiveFirePenalty sums the marked men of the
    // hex, and this unit's men have to be among them.
    unit.flags |= UnitFlag::DeclaredMelee;
    if (crewed && meleeForce < 0) {
        meleeForce = unit.item->force;
    }
    if (IsCombatUnit(unit)) {
        AddAttackValue(unit, hex, HexHasMarkedLeader(hex));
    }
    return true;
}

// Returns the first reason that applies, or an empty text when the unit may attack, so the order
// of the tests decides which message the player sees.
CharString Melee::CanUnitAttack(const UnitState& unit) const {
    if (unit.Has(UnitFlag::Fixed)) {
        return "Fixed unit cannot initiate melee";
    }
    if (unit.Has(UnitFlag::Routed)) {
        return "Cannot attack with units that have been routed";
    }
    if (IsArtillery(unit)) {
        return "Cannot attack with artillery";
    }
    if (unit.Has(UnitFlag::Square)) {
        return "Cannot attack with units that are in square";
    }
    if ((rules & OptionalRule::NoDetachedMelee) != 0 && unit.Has(UnitFlag::OutOfCommand) &&
        !IsLeader(unit) && !IsCavalry(unit)) {
        return "Detached units cannot melee attack";
    }
    if (!IsLeader(unit) && !IsCombatUnit(unit)) {
        return "Non-fighting unit in attacking force";
    }
    // The limit itself is refused: 24 men are too few, 25 may attack.
    if (IsCombatUnit(unit) && unit.strength <= kSmallestAttacker) {
        return "Unit is too small to attack";
    }
    return "";
}

// Stands in for the ordinary move test at a standing bridge: at most one non-leader may go, along
// the line of the bridge from either end, into a hex not yet meleed that is empty or holds only
// uncrewed guns.
bool Melee::IsBridgeAttack(const Hex& h, int movers) const {
    const Hex& d = defendingHex;
    const Direction toward = HexDirectionBetween(h.x, h.y, d.x, d.y);
    const BridgeRecord& bridge = BridgeAt(d.x, d.y);
    const bool across =
        bridge.direction.IsValid() &&
        (bridge.direction == toward || bridge.direction == OppositeDirection(toward));
    const bool undefended = ListCount(stacks(d.x, d.y)) == 0 || HexOnlyUncrewedGuns(d.x, d.y);
    return movers <= 1 && across && bridge.strength > 0 && !IsHexMeleed(d.x, d.y) && undefended;
}

// The unit must be able to step into the defending hex, as a move would,
// or be storming a bridge.
bool Melee::PassesMoveTest(const UnitState& unit, const Hex& h) const {
    const Hex& d = defendingHex;
    const Direction toward = HexDirectionBetween(h.x, h.y, d.x, d.y);
    // The unit is not marked yet, so it is added by hand. With two marked non-leaders in the hex,
    // a battalion makes three movers and a leader leaves it at two.
    const int movers = MarkedNonLeaders(h) + (IsLeader(unit) ? 0 : 1);
    const int load = UnitBridgeLoad(unit);
    // Moving in column along a road lifts both the creek test and the water test below, but not
    // the movement cost.
    const bool roadColumn = unit.Has(UnitFlag::Column) && IsRoadMove(h, d, movers, load, true);
    if (RoadCrossesCreek(h, toward) && !roadColumn) {
        return false;
    }
    const bool water = TerrainAt(h.x, h.y) == kWater || TerrainAt(d.x, d.y) == kWater;
    if (water && !IsFrozen() && !roadColumn) {
        return false;
    }
    // A cost of 0 or less means that the step cannot be made; only a bridge attack is let through
    // in spite of it.
    if (MoveCost(unit, h, toward, movers, false, load) <= 0 && !IsBridgeAttack(h, movers)) {
        return false;
    }
    return !(TerrainAt(d.x, d.y) == kChateau && IsMountedCavalry(unit));
}

bool Melee::CheckAgainstDefendingHex(const UnitState& unit, const Hex& h) {
    const Hex& d = defendingHex;
    if (!IsLeader(unit) && !IsDetachment(unit) && !HexInArc(h, unit.facing, d)) {
        return Refuse("Cannot attack when not facing defending hex");
    }
    if (IsCombatUnit(unit)) {
        const ParameterValues& v = parameters.values;
        // Both limits may be reached but not passed: with a limit of 8 and 6 already committed, a
        // unit of 2 is accepted and one of 3 refused. The totals grow only in AddAttackValue, so
        // they do not yet hold this unit.
        if (attackCounterWeight + CounterWeight(unit) > v.attackStackLimit) {
            return Refuse("Number of attacking units exceeds stacking limitations");
        }
        if (attackStackPoints + UnitStackPoints(unit) > v.maxStacking) {
            return Refuse("Total attacking force exceeds stacking limitations");
        }
    }
    // CollectDefenders clears this flag when the defence is worth 0, so an undefended hex does not
    // bring these refusals.
    if (allDefendersMounted) {
        if (IsInfantry(unit) && !IsDisorderTerrain(d.x, d.y, true)) {
            return Refuse("Cannot melee attack mounted cavalry with infantry unless in obstructed "
                          "terrain");
        }
        if (!unit.Has(UnitFlag::Column) || IsDetachment(unit)) {
            return Refuse("Can melee attack mounted cavalry only with units in column");
        }
    }
    return true;
}

// Matters only once all the defenders have meleed. Dismounted cavalry comes under the infantry
// option, mounted cavalry under its own, and leaders pass without either.
bool Melee::CheckRepeatedMelee(const UnitState& unit) {
    if (!AllDefendersMeleed(defendingHex)) {
        return true;
    }
    const bool foot = IsInfantry(unit) || (IsCavalry(unit) && !IsMountedCavalry(unit));
    if (foot && (rules & OptionalRule::MultipleInfantryMelees) == 0) {
        return Refuse("Multiple Infantry Melee optional rule not in effect");
    }
    if (IsMountedCavalry(unit) && (rules & OptionalRule::MultipleCavalryMelees) == 0) {
        return Refuse("Multiple Cavalry Melee optional rule not in effect");
    }
    return true;
}
