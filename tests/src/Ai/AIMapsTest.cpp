/*
 * Checks the five enemy distance maps that RecomputeMaps fills, in which a hex holds its distance
 * to the nearest seeding enemy hex, capped at 20. SeedsOf restates the seeding rules unit by unit,
 * and CappedBfs searches outward from those seeds to get the expected map. The random test
 * compares this model with the engine hex by hex, and the two tests after it pin chosen cases to
 * written numbers. The maps depend on the side to move and on the unit flags, so both are set
 * before RecomputeMaps is called.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>
#include <vector>

#include "src/Ai/AI.h"
#include "src/Units/UnitRole.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::SetTurn;

constexpr int kRange = 20; // the default map range

// Turns a map index into the matching getter, so that the random test can loop over the maps. The
// default branch stands for the formed map, so a new map index needs its own case here.
int Slot(const AI& ai, int map, int x, int y) {
    const Units& units = ai;
    switch (map) {
    case AI::kEnemyMap:
        return units.EnemyDistance(x, y);
    case AI::kCavalryMap:
        return units.EnemyCavalryDistance(x, y);
    case AI::kFootMap:
        return units.EnemyFootDistance(x, y);
    case AI::kArtilleryMap:
        return units.EnemyArtilleryDistance(x, y);
    default:
        return units.EnemyFormedDistance(x, y);
    }
}

// Which maps a hex of the enemy seeds, as the rules say, unit by unit.
std::array<bool, AI::kMaps> SeedsOf(const Control& engine, int x, int y) {
    std::array<bool, AI::kMaps> seeds{};
    bool ship = false;
    bool onlySkirmishers = true;
    bool any = false;
    for (const UnitState& u : engine.stacks(x, y)) {
        // This comes before the filter below, so even a ship that is routed or uncrewed stops its
        // whole hex from seeding.
        ship = ship || UnitRole::KindOf(u) == kShipKind;
        const bool counts =
            UnitRole::IsCombatUnit(u) && !u.Has(UnitFlag::Routed) && !u.Has(UnitFlag::Uncrewed);
        if (!counts) {
            continue;
        }
        any = true;
        // Units that don't count never get this far, so a leader stacked with skirmishers leaves
        // the hex as skirmishers only, while a line battalion clears the flag.
        onlySkirmishers = onlySkirmishers && u.Has(UnitFlag::Skirmisher);
        seeds[AI::kCavalryMap] =
            seeds[AI::kCavalryMap] || (UnitRole::IsCavalry(u) && u.Has(UnitFlag::Column));
        seeds[AI::kArtilleryMap] =
            seeds[AI::kArtilleryMap] || (UnitRole::IsArtillery(u) && !u.Has(UnitFlag::Column));
    }
    if (!any || ship) {
        return {};
    }
    seeds[AI::kEnemyMap] = true;
    if (!onlySkirmishers) {
        // Foot depends on the strength of the whole hex, not on one unit's type: dismounted
        // hussars seed this map and mounted ones don't.
        seeds[AI::kFootMap] = engine.FootStrength(Hex(x, y)) != 0;
        seeds[AI::kFormedMap] = true;
    }
    return seeds;
}

// Hex distances from the seeds by a plain breadth-first search, capped at the range.
std::vector<int> CappedBfs(const Control& engine, int map) {
    const int w = engine.Width();
    const int h = engine.Height();
    // Starting at the cap instead of at infinity does two jobs: unreached hexes already hold the
    // right answer, and the search ends by itself, since a step from 19 to 20 is no improvement
    // and isn't queued.
    std::vector<int> dist(static_cast<std::size_t>(w * h), kRange);
    std::deque<Hex> queue;
    const int enemy = OtherSide(engine.SideToMove());
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            if (!engine.stacks(x, y).IsEmpty() && engine.SideOfHex(x, y) == enemy &&
                SeedsOf(engine, x, y)[static_cast<std::size_t>(map)]) {
                // Hexes are stored column by column, x * h + y, and the comparison in the random
                // test must use the same formula. All seeds enter the queue at 0 before the search
                // starts, so each hex ends up with the distance to its nearest seed.
                dist[static_cast<std::size_t>(x * h + y)] = 0;
                queue.push_back(Hex(x, y));
            }
        }
    }
    while (!queue.empty()) {
        const Hex at = queue.front();
        queue.pop_front();
        const int d = dist[static_cast<std::size_t>(at.x * h + at.y)];
        for (int i = 0; i < 6; ++i) {
            Hex next;
            if (NeighbourOnGrid(Direction::FromIndex(i), at.x, at.y, w, h, next) &&
                dist[static_cast<std::size_t>(next.x * h + next.y)] > d + 1) {
                dist[static_cast<std::size_t>(next.x * h + next.y)] = d + 1;
                queue.push_back(next);
            }
        }
    }
    return dist;
}

TEST(AIMapsTest, FloodMatchesACappedSearchOnRandomBattles) {
    const char* const paths[2][6] = {{"1.2.2", "1.2.3", "1.2.4", "1.2.5", "1.2.1", "2"},
                                     {"3.2", "3.2", "3.1", "4", "3.2", "3.1"}};
    const std::uint32_t flagChoices[] = {0, 0, 0x1, 0x100, 0x800000, 0x40000, 0x1000};
    // The fixed seed, used with plain remainders, gives the same 60 battles on each run, so a
    // failing round can be repeated. Maps run from 1 by 1 to 30 by 30, large enough to go past the
    // cap, and a round may have no stacks, which leaves every map at 20.
    std::mt19937 random(2026);
    for (int round = 0; round < 60; ++round) {
        const int w = 1 + static_cast<int>(random() % 30);
        const int h = 1 + static_cast<int>(random() % 30);
        auto engine = MakeSmallBattle(w, h);
        SetTurn(*engine, static_cast<int>(random() % 2), 0);
        const int stacks = static_cast<int>(random() % 8);
        for (int i = 0; i < stacks; ++i) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(w));
            const int y = static_cast<int>(random() % static_cast<unsigned>(h));
            // An occupied hex is skipped because a second stack could mix both sides in one hex,
            // while the model asks for a single side per hex.
            if (!engine->stacks(x, y).IsEmpty()) {
                continue;
            }
            const int side = static_cast<int>(random() % 2);
            const int units = 1 + static_cast<int>(random() % 3);
            for (int u = 0; u < units; ++u) {
                UnitState& unit = Place(*engine, paths[side][random() % 6], x, y);
                unit.flags = flagChoices[random() % 7];
            }
        }
        engine->RecomputeMaps();
        for (int map = 0; map < AI::kMaps; ++map) {
            const std::vector<int> expected = CappedBfs(*engine, map);
            for (int x = 0; x < w; ++x) {
                for (int y = 0; y < h; ++y) {
                    ASSERT_EQ(Slot(*engine, map, x, y),
                              expected[static_cast<std::size_t>(x * h + y)])
                        << "round " << round << " map " << map << " at " << x << " " << y;
                }
            }
        }
    }
}

TEST(AIMapsTest, OnlyTheOpponentOfTheSideToMoveSeeds) {
    // On a map one hex wide the distance is simply the difference in y, so 19, 20 and 21 test both
    // sides of the cap. A reading of 20 can mean exactly 20 or anything farther.
    auto engine = MakeSmallBattle(1, 30);
    Place(*engine, "1.2.2", 0, 0); // French
    Place(*engine, "3.2", 0, 29);  // British
    SetTurn(*engine, 0, 0);
    engine->RecomputeMaps();
    EXPECT_EQ(engine->EnemyDistance(0, 29), 0);
    EXPECT_EQ(engine->EnemyDistance(0, 0), 20) << "own units seed nothing";
    SetTurn(*engine, 1, 0);
    // Changing the turn doesn't refresh the maps by itself in this test; they are rebuilt so that
    // the French stack at (0, 0) becomes the seed.
    engine->RecomputeMaps();
    EXPECT_EQ(engine->EnemyDistance(0, 0), 0);
    EXPECT_EQ(engine->EnemyDistance(0, 19), 19);
    EXPECT_EQ(engine->EnemyDistance(0, 20), 20);
    EXPECT_EQ(engine->EnemyDistance(0, 21), 20) << "21 hexes away reads as the range";
    EXPECT_EQ(engine->EnemyCavalryDistance(0, 1), 20) << "infantry seeds no cavalry map";
    EXPECT_EQ(engine->EnemyFootDistance(0, 1), 1);
    EXPECT_EQ(engine->EnemyFormedDistance(0, 1), 1);
    EXPECT_EQ(engine->EnemyDistance(-1, -1), 20) << "off the map is out of reach";
    EXPECT_EQ(engine->EnemyFootDistance(0, 30), 20);
}

TEST(AIMapsTest, WhatAHexSeeds) {
    struct Case {
        const char* why;
        std::vector<std::pair<const char*, std::uint32_t>> units;
        // Expected readings on the stack's own hex: 0 if it seeds that map, 20 if not, as no other
        // stack is near.
        int enemy, cavalry, foot, artillery, formed;
    } cases[] = {
        {"skirmishers only", {{"1.2.5", 0x800000}}, 0, 20, 20, 20, 20},
        {"skirmishers and a leader", {{"1.2.5", 0x800000}, {"1.2.1", 0}}, 0, 20, 20, 20, 20},
        {"skirmishers and a line battalion", {{"1.2.5", 0x800000}, {"1.2.2", 0}}, 0, 20, 0, 20, 0},
        {"mounted hussars", {{"1.2.3", 0x40000}}, 0, 0, 20, 20, 0},
        {"dismounted hussars", {{"1.2.3", 0}}, 0, 20, 0, 20, 0},
        {"unlimbered guns", {{"1.2.4", 0}}, 0, 20, 20, 0, 0},
        {"limbered guns", {{"1.2.4", 0x40000}}, 0, 20, 20, 20, 0},
        {"uncrewed guns", {{"1.2.4", 0x100}}, 20, 20, 20, 20, 20},
        {"routed infantry", {{"1.2.2", 0x1}}, 20, 20, 20, 20, 20},
        {"a leader alone", {{"1.2.1", 0}}, 20, 20, 20, 20, 20},
        {"supply alone", {{"2", 0}}, 20, 20, 20, 20, 20},
    };
    for (const Case& c : cases) {
        auto engine = MakeSmallBattle(3, 3);
        // The British are to move, which makes the French units in the table the enemy; with side
        // 0 to move none of them would seed.
        SetTurn(*engine, 1, 0);
        for (const auto& [path, flags] : c.units) {
            Place(*engine, path, 1, 1).flags = flags;
        }
        engine->RecomputeMaps();
        EXPECT_EQ(engine->EnemyDistance(1, 1), c.enemy) << c.why;
        EXPECT_EQ(engine->EnemyCavalryDistance(1, 1), c.cavalry) << c.why;
        EXPECT_EQ(engine->EnemyFootDistance(1, 1), c.foot) << c.why;
        EXPECT_EQ(engine->EnemyArtilleryDistance(1, 1), c.artillery) << c.why;
        EXPECT_EQ(engine->EnemyFormedDistance(1, 1), c.formed) << c.why;
    }
}

} // namespace
