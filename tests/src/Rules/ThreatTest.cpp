// Threat of the enemy against a hex, and the threat check chance.
#include <gtest/gtest.h>

#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using namespace testing_support;

// Checks how the threat of enemy units is worked out, from the percentage formula through the
// value of a single enemy to the sum against a hex and the chance of a check. ThreatValue rates
// one enemy by kind, distance, facing and state; ThreatAgainstHex adds such values up;
// ThreatCheckChance feeds the sum and the unit's morale to ThreatPercent. The later tests
// therefore build on the numbers of the earlier ones.
TEST(ThreatTest, Percent) {
    struct Case {
        int morale, threat, expected;
    };
    // The chance is 100 less the whole percentage of 25 x morale in 25 x morale + threat. Morale 4
    // against 100 gives 100 / 200, so 50. Morale 1 against 2 gives 25 / 27, cut to 92, so 8:
    // fractions go toward the check. With both at 0 there is nothing to divide by, and the result
    // is 0.
    const Case cases[] = {{0, 0, 0},
                          {0, 10, 100},
                          {5, 0, 0},
                          {4, 100, 50},
                          {3, 25, 25},
                          {1, 2, 8},
                          // 725 / 1250 is 58 percent exactly: no rounding error.
                          {29, 525, 42}};
    for (const Case& c : cases) {
        EXPECT_EQ(Count::ThreatPercent(c.morale, c.threat), c.expected)
            << c.morale << " against " << c.threat;
    }
}

// The target is (1, 1); enemies stand below it in column 1, facing Up.
class ThreatValueTest : public ::testing::Test {
protected:
    // A fresh battle for each call, so no earlier enemy stands in the way. The flags are replaced
    // outright: cavalry is mounted only if the caller passes Column.
    int ValueAt(const char* path, int distance, std::uint32_t flags, bool second = false,
                Direction facing = Direction::Up) {
        auto engine = MakeRulesBattle(3, 10, kRulesOrderOfBattle);
        UnitState& enemy = Place(*engine, path, 1, 1 + distance);
        enemy.flags = flags;
        enemy.facing = facing;
        return engine->ThreatValue(enemy, Hex(1, 1 + distance), target, second);
    }

    const Hex target{1, 1};
};

TEST_F(ThreatValueTest, ByKindAndDistance) {
    struct Case {
        const char* name;
        const char* path;
        int distance;
        std::uint32_t flags;
        bool second;
        int expected;
    };
    // Column means mounted for cavalry but limbered for guns, so the same flag gives the one its
    // threat and takes it from the other.
    const std::uint32_t mounted = UnitFlag::Column;
    // The second table is for cavalry: infantry drops to 0 in it, while cavalry next to the target
    // rises from 12 to 96 and is back at 12 from two hexes.
    const Case cases[] = {
        {"infantry next to it", "5.2", 1, 0, false, 14},
        {"infantry at 2", "5.2", 2, 0, false, 7},
        {"infantry at 3", "5.2", 3, 0, false, 0},
        {"infantry, second table", "5.2", 1, 0, true, 0},
        {"cavalry at 1", "5.3", 1, mounted, false, 12},
        {"cavalry at 2", "5.3", 2, mounted, false, 12},
        {"cavalry at 1, second table", "5.3", 1, mounted, true, 96},
        {"cavalry at 2, second table", "5.3", 2, mounted, true, 12},
        {"cavalry at 4", "5.3", 4, mounted, false, 8},
        {"cavalry at 6", "5.3", 6, mounted, false, 4},
        {"cavalry at 7", "5.3", 7, mounted, false, 0},
        {"guns at 2", "5.4", 2, 0, false, 12},
        {"guns at 4", "5.4", 4, 0, false, 6},
        {"guns at 5", "5.4", 5, 0, false, 0},
        {"limbered guns", "5.4", 1, UnitFlag::Column, false, 0},
        {"disordered", "5.2", 1, UnitFlag::Disordered, false, 0},
        {"routed", "5.2", 1, UnitFlag::Routed, false, 0},
        {"a leader", "5.1", 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueAt(c.path, c.distance, c.flags, c.second), c.expected);
    }
}

// An ordinary line facing away threatens nothing. Square and skirmishers have no such front and
// keep the full 14.
TEST_F(ThreatValueTest, OnlyTowardItsFrontUnlessInSquareOrSkirmishing) {
    EXPECT_EQ(ValueAt("5.2", 1, 0, false, Direction::Down), 0);
    EXPECT_EQ(ValueAt("5.2", 1, UnitFlag::Square, false, Direction::Down), 14);
    EXPECT_EQ(ValueAt("5.2", 1, UnitFlag::Skirmisher, false, Direction::Down), 14);
}

TEST_F(ThreatValueTest, ObstaclesStopAllButGuns) {
    auto engine = MakeRulesBattle(3, 10, kRulesOrderOfBattle);
    // The hedge lies on the edge the infantry would cross first. At this distance of 2 it would
    // otherwise count 7.
    SetHexside(*engine, 1, 3, Direction::Up, kHedge);
    UnitState& infantry = Place(*engine, "5.2", 1, 3);
    EXPECT_EQ(engine->ThreatValue(infantry, Hex(1, 3), target, false), 0);
    UnitState& guns = Place(*engine, "5.4", 1, 3);
    EXPECT_EQ(engine->ThreatValue(guns, Hex(1, 3), target, false), 12);
    // A Stream is no obstacle in a Frozen season.
    SetHexside(*engine, 1, 3, Direction::Up, kStream);
    EXPECT_EQ(engine->ThreatValue(infantry, Hex(1, 3), target, false), 0);
    engine->season = Count::kFrozenSeason;
    EXPECT_EQ(engine->ThreatValue(infantry, Hex(1, 3), target, false), 7);
}

// Follows one French battalion from no enemy at all to two of them, then into square.
TEST(ThreatTest, AgainstAHexAndTheCheckChance) {
    auto engine = MakeRulesBattle(3, 10, kRulesOrderOfBattle);
    UnitState& line = Place(*engine, "1.2", 1, 1);
    EXPECT_EQ(engine->ThreatAgainstHex(Hex(1, 1), 0), 0);
    EXPECT_EQ(engine->ThreatCheckChance(line, Hex(1, 1), 0), 0);

    // Nothing stands between the target and its enemies, so all see it.
    Place(*engine, "5.2", 2, 1).facing = Direction::UpLeft; // 14
    UnitState& cavalry = Place(*engine, "5.3", 1, 4);       // 3 away: 8
    cavalry.flags = UnitFlag::Column;
    cavalry.facing = Direction::Up;
    Place(*engine, "2.1", 2, 3); // own side
    // 14 from the infantry and 8 from the cavalry; the French unit at (2, 3) adds nothing.
    EXPECT_EQ(engine->ThreatAgainstHex(Hex(1, 1), 0), 22);
    EXPECT_EQ(engine->ThreatAgainstHex(Hex(1, 1), -1), 22) << "the side to move";
    // With the last argument true the infantry is left out and the cavalry's 8 remains.
    EXPECT_EQ(engine->ThreatAgainstHex(Hex(1, 1), 0, true), 8);

    // Morale 4 (quality 4, no leader, supplied, by day, rested) against 22.
    EXPECT_EQ(engine->MoraleValue(line, Hex(1, 1), true), 4);
    EXPECT_EQ(engine->ThreatCheckChance(line, Hex(1, 1), 0), Count::ThreatPercent(4, 22));
    line.flags |= UnitFlag::Square;
    // In square the unit fears the cavalry alone: 8 instead of 22, which brings the chance from 19
    // down to 8.
    EXPECT_EQ(engine->ThreatCheckChance(line, Hex(1, 1), 0), Count::ThreatPercent(4, 8));
}

} // namespace
