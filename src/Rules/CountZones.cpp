// Zones of control and what lies next to a hex.
#include "src/Base/MapCell.h"
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kZoneStrength = 25;
constexpr int kFullySpotted = 2;

} // namespace

// A unit of strength 24 exerts no zone, one of 25 does. A square covers the hexes all round it,
// any other formation just those in its facing arc, so the result depends on the hex asked about.
bool Count::ExertsZOCToward(const UnitState& unit, const Hex& from, const Hex& into) const {
    if (!UnitRole::IsCombatUnit(unit) ||
        unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Skirmisher) ||
        unit.strength < kZoneStrength) {
        return false;
    }
    if (UnitRole::IsArtillery(unit) && unit.Has(UnitFlag::Column)) {
        return false;
    }
    return unit.Has(UnitFlag::Square) || HexInArc(from, unit.facing, into);
}

namespace {

// The side of a query: -1 is the side to move.
int QuerySide(int side, int toMove) {
    return side < 0 ? toMove : side;
}

} // namespace

// Looks outward from the hex: each neighbour held by the enemy is asked whether one of its units
// reaches back into the hex, and the first that does settles the answer.
bool Count::EnemyZOC(const Hex& hex, int side, bool seenOnly) const {
    const int enemy = OtherSide(QuerySide(side, this->side));
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n) || SideOfHex(n.x, n.y) != enemy) {
            continue;
        }
        // A high or gate hexside stops the zone from that neighbour alone; the other directions
        // are still tried.
        const unsigned features = HexsideFeatures(hex, d);
        if (CarriesFeature(features, kHigh) || CarriesFeature(features, kGate)) {
            continue;
        }
        // In the seen-only query a neighbour counts if HexHasUnits holds for it or if its spot
        // level is the full 2; a lower level is not enough.
        if (seenOnly && !HexHasUnits(n.x, n.y) && EnemySpotLevel(n.x, n.y) != kFullySpotted) {
            continue;
        }
        for (const UnitState& unit : stacks(n.x, n.y)) {
            if (ExertsZOCToward(unit, n, hex)) {
                return true;
            }
        }
    }
    return false;
}

bool Count::IsInEnemyZOC(const Hex& hex, int side) const {
    return EnemyZOC(hex, side, false);
}

bool Count::IsInSeenEnemyZOC(const Hex& hex, int side) const {
    return EnemyZOC(hex, side, true);
}

bool Count::IsAdjacentToSide(const Hex& hex, int side) const {
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, hex.x, hex.y, n) && HexHasUnits(n.x, n.y) && SideOfHex(n.x, n.y) == side) {
            return true;
        }
    }
    return false;
}

bool Count::IsNextToEnemy(const Hex& hex, int side) const {
    const int enemy = OtherSide(QuerySide(side, this->side));
    // A negative enemy value is no side to look for, so the answer is false before any neighbour
    // is compared with it.
    return enemy >= 0 && IsAdjacentToSide(hex, enemy);
}

bool Count::HasOpenTerrainInFront(const Hex& hex, Direction facing) const {
    // The front is two hexes, the one in the facing direction and the one a rotation step on. Both
    // must be open, and a front hex off the map counts as not open.
    for (Direction d : {facing, facing.Rotate(1)}) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n) || !IsOpenTerrain(n)) {
            return false;
        }
    }
    // Reached when neither front hex failed; an invalid facing still gives false.
    return facing.IsValid();
}

bool Count::HasOpenTerrainInFront(const UnitState& unit, const Hex& hex) const {
    return HasOpenTerrainInFront(hex, unit.facing);
}

bool Count::IsChargingInto(const UnitState& unit, const Hex& from, const Hex& to) const {
    if (!UnitRole::IsMountedCavalry(unit) || !unit.Has(UnitFlag::Charging) ||
        !HexDirectionBetween(from.x, from.y, to.x, to.y).IsValid()) {
        return false;
    }
    // The opposing side is taken from the unit, not from the side to move, so the answer holds for
    // units of either side.
    return HexInArc(from, unit.facing, to) &&
           SideOfHex(to.x, to.y) == OtherSide(UnitRole::SideOf(unit));
}
