// Whether an order marches or deploys, whether it defends its target where
// it stands, and whether a unit is kept in its hex.
#include <climits>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kPathLimit = 250;

} // namespace

// A negative objective value marks the exit hex. The owner is tested for being set before
// SideOfForce is asked about it.
bool AIMove::IsSideExitHex(const Hex& hex, int forSide) const {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    const ObjectiveRecord& objective = *HexView(hex).objective;
    return objective.value < 0 && objective.owner >= 0 && SideOfForce(objective.owner) == forSide;
}

// True for a defend order whose formation is at least lowestLevel, whose target lies inside its
// own area and no further than SkirmisherRange from its centre. A target that is the side's own
// exit hex does not count as held ground.
bool AIMove::HoldsTarget(const AIOrder& order, int lowestLevel) {
    const Item* organisation = order.organisation;
    if (organisation == nullptr || !InBounds(order.target.x, order.target.y) ||
        organisation->Kind() < lowestLevel || !order.IsDefend() ||
        !order.area.Contains(order.target.x, order.target.y)) {
        return false;
    }
    if (IsSideExitHex(order.target, SideOfForce(organisation->force))) {
        return false;
    }
    return HexDistance(order.target, order.Centre()) <= aiParameters[AIParameters::SkirmisherRange];
}

// The tests run from strongest to weakest: a crossing marches whatever else is true, then a held
// target or active units in the area mean deployment, and only then do distances decide.
bool AIMove::IsMarching(const AIOrder& order) {
    if ((order.flags & AIOrder::kCrossing) != 0) {
        return true;
    }
    if (HoldsTarget(order, kBrigade) || AreaHasActiveUnits(order)) {
        return false;
    }
    // The distances are those at cursor, whatever hex the caller is about to move from, so the
    // answer depends on where the scan stands.
    const AIHexView here = HexView(cursor);
    if (here.distance[kFormedMap] > AIStackRange(side)) {
        return true;
    }
    // Reached only with formed enemy inside the stack range. Even if the enemy map shows more than
    // SkirmisherRange, the order marches only under the line movement rule.
    if (here.distance[kEnemyMap] > aiParameters[AIParameters::SkirmisherRange]) {
        return (rules & OptionalRule::LineMovementRestriction) != 0;
    }
    return false;
}

// Units in column, routed or without crew are never held here. Any one of the four reasons below
// is enough for the rest, and only the last depends on the order's target.
bool AIMove::DefenderHolds(const UnitState& unit, const Hex& hex, const AIOrder& order,
                           bool holdsTarget) const {
    if (unit.Has(UnitFlag::Column | UnitFlag::Uncrewed | UnitFlag::Routed)) {
        return false;
    }
    const AIHexView view = HexView(hex);
    const int near = aiParameters[AIParameters::ObjectiveRadius];
    if (UnitRole::IsArtillery(unit) && view.objective->value > 0) {
        return true;
    }
    // Infantry stays with guns of its own side in the hex, but only once formed enemy is within
    // ObjectiveRadius.
    if (UnitRole::IsInfantry(unit) &&
        HexHasArtilleryOfSide(hex.x, hex.y, UnitRole::SideOf(unit), true) &&
        view.distance[kFormedMap] <= near) {
        return true;
    }
    if (view.terrain == kChateau && view.distance[kEnemyMap] <= near) {
        return true;
    }
    return holdsTarget && InBounds(order.target.x, order.target.y) &&
           HexDistance(hex, order.target) <= near;
}

// Finds the order's gun that is cheapest for the pioneer to reach and keeps him in place unless
// moving to it would take him nearer the enemy.
bool AIMove::PioneerGuardsGuns(const UnitState& pioneer, const Hex& hex, const AIOrder& order) {
    const HexRect& area = order.area;
    if (area.IsEmpty()) {
        return false;
    }
    // The nearest crewed gun of the order that stands ready, or shares the hex.
    Hex nearest;
    long long best = LLONG_MAX;
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            if (!InBounds(x, y)) {
                continue;
            }
            const Hex at(x, y);
            bool gun = false;
            for (const UnitState& unit : *HexView(at).units) {
                // A gun in column counts only in the pioneer's own hex; elsewhere it is on the
                // move and gives him nothing to guard.
                if (UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Uncrewed) &&
                    BelongsToOrder(unit, order) && (!unit.Has(UnitFlag::Column) || at == hex)) {
                    gun = true;
                    break;
                }
            }
            if (!gun) {
                continue;
            }
            // A gun in the same hex costs 0, so no path is searched for it. On equal cost the
            // first hex found stays, as the comparison below is strict.
            long long cost = 0;
            if (at != hex) {
                // FindShortPath is not given a unit, so the mover has to be set from the pioneer
                // before the search.
                SetMoverFromUnit(pioneer, hex);
                List<Hex> route;
                int pathCost = 0;
                // Without a path the cost is twice the distance, so a gun 7 hexes off counts as
                // 14.
                cost = FindShortPath(hex, at, route, pathCost, 1, 0, kPlainSearch, kPathLimit) < 0
                           ? 2LL * HexDistance(hex, at)
                           : pathCost;
            }
            if (cost < best) {
                best = cost;
                nearest = at;
            }
        }
    }
    // With the gun 5 hexes from the enemy and the pioneer 4, he stays; with the pioneer at 6 he
    // may go. No gun found leaves him free.
    return nearest != Hex() && EnemyDistanceAt(nearest) >= EnemyDistanceAt(hex);
}

// The releases come before the reasons to hold: water frees a unit at once, and a unit without an
// order is never held.
bool AIMove::MustHold(const UnitState& unit, const Hex& hex) {
    if (!InBounds(hex.x, hex.y) || unit.item == nullptr) {
        return false;
    }
    const AIHexView view = HexView(hex);
    if (view.terrain == kWater) {
        return false;
    }
    const AIOrder* order = OrderForUnit(unit);
    const bool holdsTarget = order != nullptr && HoldsTarget(*order, kBrigade);
    // A crossing hazard frees the unit unless its order holds its target, so holdsTarget must be
    // worked out first.
    if (!holdsTarget && HasCrossingHazard(hex, false)) {
        return false;
    }
    if (order == nullptr) {
        return false;
    }
    if (order->IsDefend() && DefenderHolds(unit, hex, *order, holdsTarget)) {
        return true;
    }
    if (unit.item->IsPioneer() && PioneerGuardsGuns(unit, hex, *order)) {
        return true;
    }
    const Hex target = order->target;
    // From here on only guns with a target on the map can be held.
    if (!UnitRole::IsArtillery(unit) || !InBounds(target.x, target.y)) {
        return false;
    }
    if (hex == target) {
        return true;
    }
    const int spotted = EnemySpotLevel(hex.x, hex.y);
    const int enemy = view.distance[kEnemyMap];
    // This comes before the column test, so a gun at cursor that is spotted with the enemy in
    // range is held even in column.
    if (hex == cursor && spotted != 0 && EngagementRange(unit) >= enemy) {
        return true;
    }
    if (unit.Has(UnitFlag::Column) || spotted == 0) {
        return false;
    }
    // The gun keeps its place when the target lies nearer the enemy than it does: target at 4 and
    // gun at 7 holds, equal distances do not.
    return EnemyDistanceAt(target) < enemy;
}
