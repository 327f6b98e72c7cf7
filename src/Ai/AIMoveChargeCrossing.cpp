// The crossing test: whether the way to the destination soon meets water or
// a creek, so that the order marches across rather than deploys before it.
#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kCrossingProbe = 6;
constexpr int kPlainMode = 1;
constexpr int kCrossingPathLimit = 250;

} // namespace

bool AIMove::PathCrossesWater(const List<Hex>& path, int steps) const {
    const Hex* previous = nullptr;
    int taken = 0;
    for (const Hex& hex : path) {
        if (previous != nullptr) {
            if (++taken > steps) {
                break;
            }
            if (HexView(hex).terrain == kWater && !IsFrozen()) {
                return true;
            }
            const Direction d = HexDirectionBetween(previous->x, previous->y, hex.x, hex.y);
            if (d.IsValid() && RoadCrossesCreek(*previous, d)) {
                return true;
            }
        }
        previous = &hex;
    }
    return false;
}

bool AIMove::CrossingTest(const Hex& start, const Hex& goal, const AIOrder& order, int limit) {
    if ((order.flags & AIOrder::kCrossing) != 0 || start == goal || !HexView(start).onMap ||
        !HexView(goal).onMap || HexDistance(start, goal) > limit) {
        return false;
    }
    // A column of foot of the side feels the way; the search needs no unit.
    MoverProfile probe;
    probe.side = side;
    probe.notLeader = true;
    probe.nonLeaders = 1;
    probe.column = true;
    mover = probe;
    List<Hex> route;
    int cost = 0;
    if (FindShortPath(start, goal, route, cost, 1, kCrossingProbe, kPlainMode, kCrossingPathLimit) <
        0) {
        return false;
    }
    return PathCrossesWater(route, limit);
}
