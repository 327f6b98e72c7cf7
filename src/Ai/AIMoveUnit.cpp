// The unit-level decisions of the movement step: the per-unit chain and the
// measures its moves share.
#include <algorithm>
#include <cstdlib>

#include "src/Ai/AIMove.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Also the largest distance at which a road hex is accepted.
constexpr int kRoadSearchRadius = 10;

// One coordinate a quarter of the way back toward the start's.
int QuarterBack(int g, int t) {
    // The difference is always divided as a positive number, so rounding is the same in both
    // directions. From 100 toward 20 gives 80; from 22 toward 20 gives 22, since 2 / 4 is 0.
    return t < g ? g - (g - t) / 4 : g + (t - g) / 4;
}

} // namespace

// Positions count from one. Callers test for null, as the hex may be off the map or the stack
// shorter than the position.
UnitState* AIMove::StackUnitAt(const Hex& hex, int position) {
    if (!InBounds(hex.x, hex.y)) {
        return nullptr;
    }
    return StackUnit(stacks(hex.x, hex.y), position);
}

int AIMove::EnemyDistanceAt(const Hex& hex) const {
    return HexView(hex).distance[kEnemyMap];
}

// True for a ford hex, or when a hexside leads over a bridge, a ford or a creek by road. Passing
// streamToo adds streams crossed by road. Directions leading off the map are skipped.
bool AIMove::HasCrossingHazard(const Hex& hex, bool streamToo) const {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    if (IsFordAt(hex.x, hex.y)) {
        return true;
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n)) {
            continue;
        }
        if (IsBridgedHexside(hex, n, 0) || IsFordMove(hex, n) || RoadCrossesCreek(hex, d) ||
            (streamToo && RoadCrossesStream(hex, d))) {
            return true;
        }
    }
    return false;
}

// Only units already making breastworks reach the toggle, as it would otherwise act on the others
// too. False means there were none or the toggle failed.
bool AIMove::StopBreastworks(UnitSelection& selection) {
    UnitSelection making(selection.hex);
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr && unit->Has(UnitFlag::MakingBreastworks)) {
            making.Add(selection.positions[i]);
        }
    }
    return making.Size() > 0 && ToggleBreastworks(making);
}

// Pulls a far goal back in quarter steps, then prefers a road nearby. Along x alone from start 0
// and goal 200 with limit 80, it goes 150, 113, 85, 64 and stops. A goal off the map, or one
// already in range, is returned unchanged.
Hex AIMove::AdjustDestination(const Hex& start, const Hex& goal, int limit) const {
    if (!InBounds(goal.x, goal.y) || !InBounds(start.x, start.y)) {
        return goal;
    }
    Hex g = goal;
    bool moved = false;
    while (HexDistance(start, g) > limit) {
        const Hex next(QuarterBack(g.x, start.x), QuarterBack(g.y, start.y));
        if (next == g) {
            break; // within three of the start in each coordinate: a quarter rounds to nothing
        }
        g = next;
        moved = true;
    }
    // Only a shortened goal is shifted to a road; an original one is kept exactly.
    if (!moved || HasRoad(g)) {
        return g;
    }
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(g.x, g.y, kRoadSearchRadius, x0, x1, y0, y1);
    Hex road = g;
    int best = kRoadSearchRadius;
    bool found = false;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(g.x, g.y, x, y);
            // The equality lets a road at exactly 10 hexes count, and among equally near roads the
            // last one scanned wins.
            if (d <= best && HasRoad(Hex(x, y))) {
                best = d;
                road = Hex(x, y);
                found = true;
            }
        }
    }
    return found ? road : g;
}

// Called after a walk ends, so the order areas take in the new hex of the units there. Under the
// Phases rule it does nothing.
void AIMove::WidenHex(const Hex& hex) {
    if ((rules & OptionalRule::Phases) != 0) {
        return;
    }
    const AIHexView view = HexView(hex);
    for (const UnitState& unit : *view.units) {
        orderBook.WidenToHex(unit, hex.x, hex.y);
    }
}

// Half the maximum range plus one, but short ranges are kept whole: 12 gives 7 and 6 gives 4,
// while 5 would give 3 and therefore stays 5.
int AIMove::EngagementRange(const UnitState& unit) const {
    const int range = WeaponMaxRange(unit);
    const int half = range / 2 + 1;
    return half > 3 ? half : range;
}

// Guns use their engagement range, other units the skirmisher range, and mounted cavalry three
// hexes more than that.
int AIMove::ApproachReach(const UnitState& unit) const {
    if (UnitRole::IsArtillery(unit)) {
        return EngagementRange(unit);
    }
    const int near = aiParameters[AIParameters::SkirmisherRange];
    return UnitRole::IsMountedCavalry(unit) ? near + 3 : near;
}

// With a skirmisher range of 4 and a command radius of 6 the result is 8. With a radius of 10 and
// a map range of 20 it is 10, the smallest of 12, 20 and 10.
int AIMove::SafeDistance(const UnitState& leader) const {
    const int p6 = aiParameters[AIParameters::SkirmisherRange];
    const int radius = CommandRadius(leader, true);
    if (2 * p6 >= radius) {
        return 2 * p6;
    }
    return std::min(3 * p6, std::min(aiParameters[AIParameters::MapRange], radius));
}
