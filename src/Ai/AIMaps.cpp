// The distance maps toward the enemy of the side to move: every hex holds
// the range minus its distance to the nearest enemy of each kind, 0 beyond.
#include <vector>

#include "src/Ai/AI.h"
#include "src/Units/UnitRole.h"

namespace {

// What one enemy hex seeds.
struct Seeds {
    bool any = false;
    bool cavalry = false;
    bool artillery = false;
    // Starts true and stays so when no unit counts, so it means something only together with
    // `any`.
    bool onlySkirmishers = true;
    bool ship = false;
};

Seeds SeedsOf(const List<UnitState>& stack) {
    Seeds seeds;
    for (const UnitState& unit : stack) {
        // Ships are noted before the skips below, so even a ship that does not count as a unit
        // marks its hex.
        if (UnitRole::KindOf(unit) == kShipKind) {
            seeds.ship = true;
        }
        if (unit.item == nullptr || UnitRole::IsLeader(unit) || UnitRole::IsSupply(unit) ||
            unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed)) {
            continue;
        }
        seeds.any = true;
        seeds.cavalry = seeds.cavalry || UnitRole::IsMountedCavalry(unit);
        seeds.artillery =
            seeds.artillery || (UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Column));
        seeds.onlySkirmishers = seeds.onlySkirmishers && UnitRole::IsSkirmisher(unit);
    }
    return seeds;
}

} // namespace

// Rebuilds the maps for the side to move, so they must be computed again when that side or the
// positions change. Clearing comes first because the flood only raises values: an old, higher one
// would survive.
void AI::RecomputeMaps() {
    if (!maps_[0].IsAllocated() || maps_[0].Width() != Width() || maps_[0].Height() != Height()) {
        AllocateMaps();
    }
    for (HexGrid<signed char>& map : maps_) {
        map.Fill(0);
    }
    std::vector<Hex> queue;
    SeedMaps(queue);
    FloodMaps(queue);
}

void AI::SeedMaps(std::vector<Hex>& queue) {
    const int enemy = OtherSide(SideToMove());
    // The cells are signed chars, so the range has to stay within 127.
    const auto range = static_cast<signed char>(MapRange());
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const List<UnitState>& stack = stacks(x, y);
            if (stack.IsEmpty() || SideOfHex(x, y) != enemy) {
                continue;
            }
            const Seeds seeds = SeedsOf(stack);
            // One ship keeps the whole hex out of the maps, whatever else stands there.
            if (!seeds.any || seeds.ship) {
                continue;
            }
            maps_[kEnemyMap](x, y) = range;
            if (seeds.cavalry) {
                maps_[kCavalryMap](x, y) = range;
            }
            if (!seeds.onlySkirmishers) {
                if (FootStrength(Hex(x, y)) != 0) {
                    maps_[kFootMap](x, y) = range;
                }
                maps_[kFormedMap](x, y) = range;
            }
            if (seeds.artillery) {
                maps_[kArtilleryMap](x, y) = range;
            }
            // Queued once however many maps it seeds, since the flood handles them all together.
            queue.push_back(Hex(x, y));
        }
    }
}

// Spreads all maps breadth first from one queue. With a range of 5, a seed holds 5, its neighbours
// 4, and hexes at distance 4 hold 1; farther hexes keep 0.
void AI::FloodMaps(std::vector<Hex>& queue) {
    static constexpr int kDirections[6] = {Direction::Up,        Direction::UpRight,
                                           Direction::DownRight, Direction::Down,
                                           Direction::DownLeft,  Direction::UpLeft};
    // The queue grows while it is walked, so the loop goes by index and the hex is copied:
    // push_back may move the elements.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Hex at = queue[head];
        int v[kMaps];
        bool spreads = false;
        for (int k = 0; k < kMaps; ++k) {
            v[k] = maps_[k](at.x, at.y) - 1;
            // A neighbour that would receive at most 1 in every map has nothing to pass on, so it
            // need not be queued.
            spreads = spreads || v[k] > 1;
        }
        for (const int d : kDirections) {
            Hex next;
            if (!NeighbourOnGrid(Direction(d), at.x, at.y, Width(), Height(), next)) {
                continue;
            }
            bool raised = false;
            for (int k = 0; k < kMaps; ++k) {
                signed char& cell = maps_[k](next.x, next.y);
                if (v[k] > 0 && cell < v[k]) {
                    cell = static_cast<signed char>(v[k]);
                    // A rise in any map queues the neighbour again, even if it was visited for
                    // another map. Cells only rise and are bounded by the range, so the flood
                    // ends.
                    raised = true;
                }
            }
            if (raised && spreads) {
                queue.push_back(next);
            }
        }
    }
}

// Turns the stored value back into a distance: with a range of 10, a cell of 7 means 3 hexes. An
// unreached cell holds 0 and reads as the full range, the same answer as for a bad map or hex.
int AI::MapDistance(int map, int x, int y) const {
    const int range = MapRange();
    if (map < 0 || map >= kMaps || !maps_[map].Contains(x, y) || !InBounds(x, y)) {
        return range;
    }
    return range - maps_[map](x, y);
}

int AI::EnemyDistance(int x, int y) const {
    return MapDistance(kEnemyMap, x, y);
}

int AI::EnemyCavalryDistance(int x, int y) const {
    return MapDistance(kCavalryMap, x, y);
}

int AI::EnemyFootDistance(int x, int y) const {
    return MapDistance(kFootMap, x, y);
}

int AI::EnemyArtilleryDistance(int x, int y) const {
    return MapDistance(kArtilleryMap, x, y);
}

int AI::EnemyFormedDistance(int x, int y) const {
    return MapDistance(kFormedMap, x, y);
}
