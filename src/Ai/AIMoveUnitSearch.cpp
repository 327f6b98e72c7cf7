// The searches the unit-level moves share: the cavalry threat of a hex, the
// cavalry step test and the nearest related leader.
#include <climits>

#include "src/Ai/AIMove.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Classes of the short path search's mover.
constexpr int kGunMoverClass = 4;
constexpr int kOtherMoverClass = 5;
constexpr int kCavalryProbe = 7;
// The rider's way is costed by terrain alone: under the zone-of-control
// tests no path reaches a hex next to the enemy, so no hex would ever count
// as threatened.
constexpr int kPlainMode = 1;
constexpr int kShortPathLimit = 100;

} // namespace

// Off-map hexes and hexes of disorder terrain count as unthreatened. For the rest, the distance
// map is a cheap filter: the path search runs only when the mapped distance is already within
// reach, and its result replaces that distance for the final test.
bool AIMove::IsThreatenedByCavalry(const Hex& hex) {
    if (!InBounds(hex.x, hex.y) || IsDisorderTerrain(hex.x, hex.y, true)) {
        return false;
    }
    const int reach = aiParameters[AIParameters::CavalryThreatReach];
    int c = HexView(hex).distance[kCavalryMap];
    if (c <= reach) {
        c = CavalryReachCost(hex, reach, c);
    }
    // CavalryReachCost answers INT_MAX when no rider can come, which fails here before
    // ThreatAgainstHex is asked. The added 1 lets a threat one short of the parameter count: with
    // CavalryThreatSum at 6, a threat of 5 is enough.
    return c <= reach &&
           ThreatAgainstHex(hex, -1) + 1 >= aiParameters[AIParameters::CavalryThreatSum];
}

// Finds the closest enemy rider by plain hex distance, then costs that one rider's way to the hex.
// A farther rider with an easier way is not tried. INT_MAX stands for both no rider within reach
// and no path, so callers can compare the result with the reach directly.
int AIMove::CavalryReachCost(const Hex& hex, int reach, int distance) {
    // The nearest enemy hex with mounted cavalry (the first of equals).
    const int enemy = 1 - side;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, reach, x0, x1, y0, y1);
    Hex nearest;
    const UnitState* rider = nullptr;
    int best = INT_MAX;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            // Refusing d >= best keeps the first hex found among equals, in order of x and then y.
            // It also spares the walk through stacks that could not improve the result.
            if (d > reach || d >= best || SideOfHex(x, y) != enemy) {
                continue;
            }
            for (const UnitState& unit : *HexView(x, y).units) {
                if (UnitRole::IsMountedCavalry(unit)) {
                    best = d;
                    nearest = Hex(x, y);
                    rider = &unit;
                    break;
                }
            }
        }
    }
    if (rider == nullptr) {
        return INT_MAX;
    }
    // The search runs for the mover set here, so this call has to come before FindShortPath and
    // take the rider's own hex as its start.
    SetMoverFromUnit(*rider, nearest);
    List<Hex> route;
    int cost = 0;
    if (FindShortPath(nearest, hex, route, cost, 1, kCavalryProbe, kPlainMode, kShortPathLimit) <
        0) {
        return INT_MAX;
    }
    // The path can only raise the mapped distance, never lower it: a distance of 5 with a path
    // cost of 3 stays 5, and with a cost of 8 becomes 8.
    return std::max(distance, cost);
}

// Units that are not there and units without an order are passed over, and one crossing order
// decides for the whole selection. The bit is the one AIOrderBook::Refresh clears, so the answer
// reflects what was set since the last refresh.
bool AIMove::AnySelectedOrderCrossing(const UnitSelection& selection) const {
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        const AIOrder* order = unit == nullptr ? nullptr : OrderForUnit(*unit);
        if (order != nullptr && (order->flags & AIOrder::kCrossing) != 0) {
            return true;
        }
    }
    return false;
}

// Judges one step by two separate rules. Without a crossing order the step must close in on enemy
// guns or foot within charge range. With one, only an obstructed step that does not follow a road
// can pass. Selections that are empty, all leaders or without mounted cavalry fail at once.
bool AIMove::CavalryStepTest(const Hex& from, const Hex& to, const UnitSelection& selection,
                             bool obstruction) {
    if (selection.Size() == 0 || AllSelectedLeaders(selection) ||
        !AnySelectedMountedCavalry(selection)) {
        return false;
    }
    if (!AnySelectedOrderCrossing(selection)) {
        const AIHexView next = HexView(to);
        const AIHexView here = HexView(from);
        const int ahead = std::min(next.distance[kArtilleryMap], next.distance[kFootMap]);
        const int now = std::min(here.distance[kArtilleryMap], here.distance[kFootMap]);
        const int limit =
            aiParameters[AIParameters::ChargeRange] + (AllSelectedDisordered(selection) ? 2 : 0);
        // The step must bring the nearer of guns and foot closer, end below the limit and not end
        // at distance 0. With ChargeRange 4, going from 5 to 4 fails since 4 is not below 4; if
        // all selected are disordered the limit is 6 and the same step passes.
        return ahead != 0 && ahead < now && ahead < limit;
    }
    if (!IsObstructedMove(from, to, false) ||
        IsRoadMove(from, to, CountNonLeaders(selection), BridgeLoad(selection), false)) {
        return false;
    }
    // Leaving a road hex passes whatever the caller says about obstruction; the stricter test
    // below applies to starts off the road.
    if (HasRoad(from)) {
        return true;
    }
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    // The direction is checked first because IsObstacleHexside needs a real hexside; without a
    // valid direction no obstacle is assumed.
    const bool obstacle = d.IsValid() && IsObstacleHexside(from.x, from.y, d, season);
    return !obstruction && !obstacle && !IsObstructedHex(from, false);
}

// Direct command of the mover's formation counts whatever the mode. Otherwise the leader's own
// formation must be of the kind given by mode and stand above or below the mover's formation in
// the same line of the organisation.
bool AIMove::IsRelatedLeader(const UnitState& leader, const UnitState& mover, int mode) const {
    if (!leader.IsCommandingLeader()) {
        return false;
    }
    const Item* formation = mover.Formation();
    if (formation == nullptr) {
        return false;
    }
    if (leader.DirectlyCommands(formation)) {
        return true;
    }
    const Item* led = leader.Formation();
    return led != nullptr && led->Kind() == mode &&
           (led->IsAncestorOf(formation) || formation->IsAncestorOf(led));
}

// Used for wagons, so that they follow only leaders with troops that fire: some combat unit other
// than artillery, under the leader's formation, with a weapon range above or below zero and inside
// the command radius.
bool AIMove::LeaderHasRangedUnitsNear(const Hex& hex, const UnitState& leader) {
    const Item* led = leader.Formation();
    const int radius = CommandRadius(leader, true);
    if (led == nullptr) {
        return false;
    }
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // The square only bounds the loops; this distance test cuts its corners down to the
            // real radius.
            if (HexDistance(hex.x, hex.y, x, y) > radius || SideOfHex(x, y) != side) {
                continue;
            }
            for (const UnitState& unit : *HexView(x, y).units) {
                if (!UnitRole::IsArtillery(unit) && UnitRole::IsCombatUnit(unit) &&
                    led->IsAncestorOf(unit.item) && WeaponMaxRange(unit) != 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Scans the whole map for hexes of the start hex's side that hold a related leader and returns the
// cheapest to reach, or Hex() when there is none. The start hex itself is left out, so a leader
// stacked with the mover is not a goal.
Hex AIMove::NearestRelatedHex(const Hex& start, const UnitState& mover, int mode) {
    if (!InBounds(start.x, start.y)) {
        return Hex();
    }
    const int startSide = SideOfHex(start.x, start.y);
    const int farBeyond = aiParameters[AIParameters::MapRange];
    const bool wagon = UnitRole::IsSupply(mover);
    const int moverClass = UnitRole::IsArtillery(mover) ? kGunMoverClass : kOtherMoverClass;
    Hex best;
    long long bestCost = LLONG_MAX;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            if (Hex(x, y) == start || SideOfHex(x, y) != startSide) {
                continue;
            }
            bool related = false;
            for (const UnitState& unit : *HexView(x, y).units) {
                if (IsRelatedLeader(unit, mover, mode) &&
                    (!wagon || LeaderHasRangedUnitsNear(Hex(x, y), unit))) {
                    related = true;
                    break;
                }
            }
            if (!related) {
                continue;
            }
            const int distance = HexDistance(start.x, start.y, x, y);
            // Twice the straight distance is the estimate when the hex lies beyond MapRange or no
            // short path is found. At distance 6 the cost is 12, but a path found at cost 9
            // replaces it with 9.
            long long cost = 2LL * distance;
            if (distance <= farBeyond) {
                SetMoverFromUnit(mover, start);
                List<Hex> route;
                int pathCost = 0;
                if (FindShortPath(start, Hex(x, y), route, pathCost, 1, moverClass, 1,
                                  kShortPathLimit) >= 0) {
                    cost = pathCost;
                }
            }
            // The strict comparison keeps the earliest hex among equal costs, by row and then by
            // column, so the choice does not depend on chance.
            if (cost < bestCost) {
                bestCost = cost;
                best = Hex(x, y);
            }
        }
    }
    return best;
}
