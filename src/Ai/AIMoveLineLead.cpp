// The unit that leads an order's march, and who may leave the hex he holds.
#include <climits>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kLeadPathLimit = 200;
constexpr int kMountedScale = 3;
// The cost of a unit without a way to the goal, per hex of distance.
constexpr int kNoPathCostPerHex = 100;

} // namespace

// Tests common to all arms come first. Only artillery of an order with sequence 0 goes on to the
// later ones, which keep guns in positions worth holding.
bool AIMove::IsFreeToLeave(const UnitState& unit, const Hex& hex, const AIOrder& order) {
    if (unit.Has(UnitFlag::Routed | UnitFlag::Fixed | UnitFlag::Uncrewed) ||
        (unit.flags2 & UnitFlag::AIPassedOver2) != 0) {
        return false;
    }
    const Hex target = order.target;
    const bool targetSet = InBounds(target.x, target.y);
    // On defence, a unit on an objective of positive value near the target stays there, whatever
    // its arm.
    if (order.IsDefend() && targetSet && HexView(hex).objective->value > 0 &&
        HexDistance(hex, target) <= aiParameters[AIParameters::ObjectiveRadius]) {
        return false;
    }
    if (!UnitRole::IsArtillery(unit) || order.sequence != 0) {
        return true;
    }
    const int enemy = EnemyDistanceAt(hex);
    const int near = aiParameters[AIParameters::SkirmisherRange];
    if (order.IsAttack()) {
        // An attacking gun with the enemy in range stays when its spot level is exactly 1, or at
        // any level when it is not full day.
        if ((EnemySpotLevel(hex.x, hex.y) == 1 || !IsFullDay()) && EngagementRange(unit) >= enemy) {
            return false;
        }
    } else if (order.IsDefend()) {
        if (InBounds(destination.x, destination.y) && HexDistance(hex, destination) <= near) {
            return false;
        }
        // With a SkirmisherRange of 6, a deployed gun stays while the enemy is within 12 hexes and
        // may leave at 13. In column this does not bind it.
        if (!unit.Has(UnitFlag::Column) && enemy <= 2 * near) {
            return false;
        }
    }
    // A gun whose force has no ammunition left does not move off; the item is tested first because
    // it supplies the force index.
    if (unit.item == nullptr || ammunition[unit.item->force] == 0) {
        return false;
    }
    if (!targetSet || target == hex) {
        return true;
    }
    // Up to two hexsides face the target, and either may stay None, hence the validity test. A
    // fort on one of them keeps the gun behind it.
    Direction first = Direction::None;
    Direction second = Direction::None;
    DirectionsToward(hex, target, first, second);
    for (Direction d : {first, second}) {
        if (d.IsValid() && HexsideCarries(hex, d, kFort)) {
            return false;
        }
    }
    return true;
}

// Tells MayLead which arms the order has. Units that may not leave their hex are counted too, so
// infantry that has to stay still bars cavalry and guns from leading.
void AIMove::MarchArms(const AIOrder& order, bool& infantry, bool& cavalry) const {
    infantry = cavalry = false;
    const HexRect& area = order.area;
    if (area.IsEmpty()) {
        return;
    }
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            const AIHexView view = HexView(x, y);
            if (view.side != side) {
                continue;
            }
            for (const UnitState& unit : *view.units) {
                if (UnitRole::IsCombatUnit(unit) && BelongsToOrder(unit, order)) {
                    infantry = infantry || UnitRole::IsInfantry(unit);
                    cavalry = cavalry || UnitRole::IsCavalry(unit);
                }
            }
        }
    }
}

// On a march the arms rank infantry, cavalry, guns: a gun leads only if the order has neither of
// the others, and cavalry only without infantry. Detachments never lead a march, though they may
// lead when march is false.
bool AIMove::MayLead(const UnitState& unit, const Hex& hex, const AIOrder& order, bool march,
                     bool infantry, bool cavalry) {
    if (unit.value20 != 0 || !UnitRole::IsCombatUnit(unit) || !BelongsToOrder(unit, order) ||
        !IsFreeToLeave(unit, hex, order)) {
        return false;
    }
    if (!march) {
        return true;
    }
    const bool guns = UnitRole::IsArtillery(unit);
    return !UnitRole::IsDetachment(unit) && !(infantry && (guns || UnitRole::IsCavalry(unit))) &&
           !(cavalry && guns);
}

// Takes one candidate from each hex, the first in the stack that may lead, and keeps the one with
// the cheapest path to goal. hex and position are written only when a unit is found, so callers
// must check the result.
bool AIMove::FindLeadUnit(const AIOrder& order, const Hex& goal, bool march, Hex& hex,
                          int& position) {
    const HexRect& area = order.area;
    if (area.IsEmpty() || !InBounds(goal.x, goal.y)) {
        return false;
    }
    bool infantry = false;
    bool cavalry = false;
    if (march) {
        MarchArms(order, infantry, cavalry);
    }
    int scale = -1; // set by the first unit costed, for the whole search
    long long best = LLONG_MAX;
    bool found = false;
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            const Hex at(x, y);
            const AIHexView view = HexView(at);
            if (view.side != side) {
                continue;
            }
            int atPosition = 0;
            const UnitState* lead = nullptr;
            for (const UnitState& unit : *view.units) {
                ++atPosition;
                if (MayLead(unit, at, order, march, infantry, cavalry)) {
                    lead = &unit;
                    break;
                }
            }
            if (lead == nullptr) {
                continue;
            }
            // The start value of -1 lets 0 count as already set. If the first candidate is mounted
            // cavalry, every later one is costed with 3 as well, even on foot; otherwise all use
            // 0.
            if (scale < 0) {
                scale = UnitRole::IsMountedCavalry(*lead) ? kMountedScale : 0;
            }
            // The mover must be this candidate before the search, or the path would be costed for
            // the one before.
            SetMoverFromUnit(*lead, at);
            List<Hex> route;
            int pathCost = 0;
            // A failed search still leaves the unit in the running: 3 hexes from the goal it costs
            // 300.
            const long long cost =
                FindShortPath(at, goal, route, pathCost, 1, scale, kPlainSearch, kLeadPathLimit) < 0
                    ? static_cast<long long>(kNoPathCostPerHex) * HexDistance(at, goal)
                    : pathCost;
            // On equal cost a hex with a road replaces the earlier choice; without a road the
            // first one found stays.
            if (cost < best || (cost == best && HasRoad(at))) {
                best = cost;
                hex = at;
                position = atPosition;
                found = true;
            }
        }
    }
    return found;
}
