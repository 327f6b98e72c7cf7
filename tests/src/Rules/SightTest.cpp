// Line of sight: each walker on hand-computed ground, the per-hex test with
// terrain and units, and the maximum visibility by daylight and weather.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "src/util/HeightUnits.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::SetClock;
using testing_support::SetTerrain;

// Tests CanSee on ground whose heights can be worked out by hand. Each test sets terrain, heights,
// units, clock or weather on the fixture's engine, and most then compare one string from See,
// which joins the answer, the reason and the blocking hex. Heights and men start at zero, so
// nothing blocks until a test asks for it. Table tests swap in a new engine for every case and
// must set the heights again afterwards, since these belong to the engine. The height unit does
// not, and is restored separately.
class SightTest : public ::testing::Test {
protected:
    SightTest() : engine(MakeRulesBattle(8, 8)) {
        SetHeightUnit(HeightUnit::Metres);
        values().terrainHeight.fill(0);
        values().manHeight = 0;
    }
    // The height unit is set outside the engine and would outlast it. One test switches to feet,
    // and without this reset the change could reach tests that follow.
    ~SightTest() override { SetHeightUnit(HeightUnit::Metres); }

    // Looks the values up through the engine at every call. A stored reference would point into
    // the old battle once a test has swapped engines.
    ParameterValues& values() { return engine->parameters.values; }
    // The level is written along with the terrain, so leaving it out puts the hex at level 0 even
    // if it stood higher before.
    void Forest(int x, int y, int level = 0) { SetTerrain(*engine, x, y, kForest, level); }
    // "yes", or "no: " and the reason; then the blocking hex.
    std::string See(const Hex& viewer, const Hex& target) {
        // CanSee can leave older text in place, so it is emptied first; what is read afterwards
        // comes from this call.
        engine->sightReason = "";
        const bool seen = engine->CanSee(viewer, target, true);
        return (seen ? std::string("yes") : "no: " + std::string(engine->sightReason.c_str())) +
               " | " + std::to_string(engine->blockingHex.x) + " " +
               std::to_string(engine->blockingHex.y);
    }
    void AddWeather(int visibility) {
        WeatherRecord weather;
        weather.visibility = visibility;
        weather.name = "Test weather";
        engine->parameters.weather.push_back(weather);
        // The weather number counts from 1: with one record in the list it is 1, and it selects
        // the record just added.
        engine->weather = static_cast<int>(engine->parameters.weather.size());
    }

    std::unique_ptr<Control> engine;
};

// A blocking hex of (-1, -1) stands for none.
const std::string kYes = "yes | -1 -1";

// The coordinates appear twice because the reason text and the blocking hex are separate outputs.
// For (1, 4) the result ends in "at (1, 4) | 1 4".
std::string Terrain(int x, int y) {
    return "no: Line-Of-Sight is blocked by terrain at (" + std::to_string(x) + ", " +
           std::to_string(y) + ") | " + std::to_string(x) + " " + std::to_string(y);
}

std::string ByUnits(int x, int y) {
    return "no: Line-Of-Sight is blocked by units at (" + std::to_string(x) + ", " +
           std::to_string(y) + ") | " + std::to_string(x) + " " + std::to_string(y);
}

// One line of sight, with the forests to plant before looking along it.
struct WalkCase {
    const char* what;
    Hex viewer, target;
    std::vector<Hex> forests; // height 1 on flat ground: any of them alone would block
    std::string expected;
};

// On flat ground every forest on the line blocks; where the line runs along
// a hexside, only the two hexes beside it together.
TEST_F(SightTest, WalkersTestTheHexesOnTheLine) {
    values().terrainHeight[kForest] = 1;
    // Odd columns lie half a hex higher than even ones. So from (0, 3) the line to the right first
    // runs between (1, 3) and (1, 4), but from (5, 3) to the left it runs between (4, 3) and (4,
    // 2). A blocked pair is reported by its second hex. From (1, 0) the partner of (2, 0) would be
    // (2, -1), off the map, and does not count as blocking. With two forests on a column the one
    // nearer the viewer is named.
    const WalkCase cases[] = {
        {"right, one of a pair", {0, 3}, {4, 3}, {{1, 3}}, kYes},
        {"right, the partner alone", {0, 3}, {4, 3}, {{1, 4}}, kYes},
        {"right, a pair", {0, 3}, {4, 3}, {{1, 3}, {1, 4}}, Terrain(1, 4)},
        {"right, on the line", {0, 3}, {4, 3}, {{2, 3}}, Terrain(2, 3)},
        {"right, the far pair", {0, 3}, {4, 3}, {{3, 3}, {3, 4}}, Terrain(3, 4)},
        {"right, the ends never block", {0, 3}, {4, 3}, {{0, 3}, {4, 3}}, kYes},
        {"left from an odd column", {5, 3}, {1, 3}, {{4, 3}, {4, 2}}, Terrain(4, 2)},
        {"left, the other side", {5, 3}, {1, 3}, {{4, 3}, {4, 4}}, kYes},
        {"left, the far pair", {5, 3}, {1, 3}, {{2, 3}, {2, 2}}, Terrain(2, 2)},
        {"right, partner off the map", {1, 0}, {5, 0}, {{2, 0}}, kYes},
        {"down-right, first half", {0, 0}, {2, 3}, {{0, 1}}, kYes},
        {"down-right, second half", {0, 0}, {2, 3}, {{1, 1}}, kYes},
        {"down-right, a pair", {0, 0}, {2, 3}, {{0, 1}, {1, 1}}, Terrain(1, 1)},
        {"down-right, on the line", {0, 0}, {2, 3}, {{1, 2}}, Terrain(1, 2)},
        {"down-right, the far pair", {0, 0}, {2, 3}, {{1, 3}, {2, 2}}, Terrain(2, 2)},
        {"down-right, halves of two pairs", {0, 0}, {2, 3}, {{0, 1}, {2, 2}}, kYes},
        {"up-right, a pair", {0, 4}, {2, 1}, {{0, 3}, {1, 4}}, Terrain(1, 4)},
        {"up-right, on the line", {0, 4}, {2, 1}, {{1, 3}}, Terrain(1, 3)},
        {"up-right, the far pair", {0, 4}, {2, 1}, {{1, 2}, {2, 2}}, Terrain(2, 2)},
        {"up-right, one half", {0, 4}, {2, 1}, {{1, 2}}, kYes},
        {"down-left, a pair", {4, 0}, {2, 3}, {{4, 1}, {3, 1}}, Terrain(3, 1)},
        {"down-left, on the line", {4, 0}, {2, 3}, {{3, 2}}, Terrain(3, 2)},
        {"down-left, the far pair", {4, 0}, {2, 3}, {{3, 3}, {2, 2}}, Terrain(2, 2)},
        {"down-left, one half", {4, 0}, {2, 3}, {{3, 3}}, kYes},
        {"up-left, a pair", {4, 4}, {2, 1}, {{4, 3}, {3, 4}}, Terrain(3, 4)},
        {"up-left, on the line", {4, 4}, {2, 1}, {{3, 3}}, Terrain(3, 3)},
        {"up-left, the far pair", {4, 4}, {2, 1}, {{3, 2}, {2, 2}}, Terrain(2, 2)},
        {"up-left, one half", {4, 4}, {2, 1}, {{3, 4}}, kYes},
        {"general, first hex", {0, 2}, {3, 2}, {{1, 2}}, Terrain(1, 2)},
        {"general, second hex", {0, 2}, {3, 2}, {{2, 2}}, Terrain(2, 2)},
        {"general, beside the line", {0, 2}, {3, 2}, {{1, 1}, {1, 3}, {2, 1}, {2, 3}}, kYes},
        {"general, steeper", {1, 1}, {3, 5}, {{2, 3}}, Terrain(2, 3)},
        {"column down", {2, 0}, {2, 4}, {{2, 3}}, Terrain(2, 3)},
        {"column up", {2, 4}, {2, 0}, {{2, 3}, {2, 1}}, Terrain(2, 3)},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = MakeRulesBattle(8, 8);
        // The old battle goes into fresh and is destroyed at the end of the round, so no forest
        // carries over to the next case.
        engine.swap(fresh);
        values().terrainHeight.fill(0);
        values().terrainHeight[kForest] = 1;
        for (const Hex& h : c.forests) {
            Forest(h.x, h.y);
        }
        EXPECT_EQ(See(c.viewer, c.target), c.expected);
    }
}

// A hex that blocks alone beside a hexside stretch stays the blocking hex
// until the walk ends; its reason text stays written.
TEST_F(SightTest, AHalfBlockLeavesItsReasonButNoBlockingHex) {
    values().terrainHeight[kForest] = 1;
    Forest(1, 3);
    EXPECT_EQ(See(Hex(0, 3), Hex(4, 3)), kYes);
    // Read directly from the engine, because See leaves the reason out when the answer is yes.
    EXPECT_EQ(engine->sightReason, "Line-Of-Sight is blocked by terrain at (1, 3)");
}

// Looking down from a hill over a forest: only a top above the falling line
// blocks. Viewer level 3 (30 ft), ground 2, 1, 0, 0; the line over (2, 3)
// stands at -22.5 ft, so a forest there blocks from 2.29 m up.
TEST_F(SightTest, ADownhillForestBlocksOnlyAboveTheFallingLine) {
    // The line falls 30 ft over four hexes, 7.5 ft a hex. Over (2, 1) it stands at 22.5 ft with
    // the ground at 20, and over (2, 2) at 15 ft with the ground at 10, so the bare slope stays
    // clear of it.
    const int levels[] = {3, 2, 1, 0, 0};
    for (int y = 0; y < 5; ++y) {
        SetTerrain(*engine, 2, y, kClear, levels[y]);
    }
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 4)), kYes) << "the slope itself stays below the line";
    Forest(2, 3);
    // Over (2, 3) the line is 7.5 ft above the ground. Two metres are 6.56 ft and stay below it;
    // the three metres tried next are 9.84 ft and reach above.
    values().terrainHeight[kForest] = 2;
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 4)), kYes);
    // The same line walked uphill has to give the same answer.
    EXPECT_EQ(See(Hex(2, 4), Hex(2, 0)), kYes);
    values().terrainHeight[kForest] = 3;
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 4)), Terrain(2, 3));
    EXPECT_EQ(See(Hex(2, 4), Hex(2, 0)), Terrain(2, 3));
    // The stored number stays 3 and changes meaning: as feet it is under 7.5 again, and the 8 set
    // below is over it.
    SetHeightUnit(HeightUnit::Feet);
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 4)), kYes) << "3 ft of forest";
    values().terrainHeight[kForest] = 8;
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 4)), Terrain(2, 3));
}

TEST_F(SightTest, AdjacentHexesAlwaysSeeEachOther) {
    values().terrainHeight.fill(30);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // The formula gives uneven levels from 0 to 4 that are the same in every run, under
            // forests 30 high.
            Forest(x, y, (x * 7 + y * 3) % 5);
        }
    }
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        ASSERT_TRUE(engine->Neighbour(d, 3, 3, n));
        EXPECT_EQ(See(Hex(3, 3), n), kYes) << HexDirectionName(d);
        EXPECT_EQ(See(n, Hex(3, 3)), kYes) << HexDirectionName(d);
    }
    // At 23:00 visibility is down to one hex, which is just enough for neighbours.
    SetClock(*engine, 23, 0);
    EXPECT_EQ(See(Hex(3, 3), Hex(3, 4)), kYes) << "at night too";
}

// With no heights and flat ground nothing blocks, whatever stands there; and
// every pair of hexes finds a walker that reaches the target.
TEST_F(SightTest, FlatGroundWithoutHeightsNeverBlocks) {
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            Forest(x, y);
            // Formed infantry in every hex blocks nothing here because the man height is zero.
            Place(*engine, "1.2.2", x, y);
        }
    }
    for (int x1 = 0; x1 < 8; ++x1) {
        for (int y1 = 0; y1 < 8; ++y1) {
            for (int x2 = 0; x2 < 8; ++x2) {
                for (int y2 = 0; y2 < 8; ++y2) {
                    // An assertion rather than an expectation: the 4,096 pairs, a hex with itself
                    // among them, stop at the first failure instead of flooding the output.
                    ASSERT_EQ(See(Hex(x1, y1), Hex(x2, y2)), kYes)
                        << x1 << " " << y1 << " to " << x2 << " " << y2;
                }
            }
        }
    }
}

// Men of 2 m on flat ground; the viewer and target on a level-1 rise
// (10 ft) look over them, the flat ground sees them as a wall.
TEST_F(SightTest, UnitsBlockWhenFormedAndTallerThanTheLine) {
    values().manHeight = 2;
    const Hex viewer(2, 0), target(2, 4);
    struct Case {
        const char* what;
        // Takes the engine as an argument because the battle is replaced before every case.
        std::function<void(Control&)> place;
        std::string expected;
        // Whether the walk is to record that it looked past skirmishers. A leader beside them does
        // not change that, but a formed battalion in their hex blocks the view and leaves it
        // false.
        bool passedOver;
    };
    const Case cases[] = {
        {"formed infantry", [](Control& e) { Place(e, "1.2.2", 2, 2); }, ByUnits(2, 2), false},
        {"cavalry", [](Control& e) { Place(e, "1.2.3", 2, 2); }, ByUnits(2, 2), false},
        {"skirmishers only",
         [](Control& e) { Place(e, "1.2.5", 2, 2).flags |= UnitFlag::Skirmisher; }, kYes, true},
        {"a leader alone", [](Control& e) { Place(e, "1.2.1", 2, 2); }, kYes, false},
        {"skirmishers with their leader",
         [](Control& e) {
             Place(e, "1.2.1", 2, 2);
             Place(e, "1.2.5", 2, 2).flags |= UnitFlag::Skirmisher;
         },
         kYes, true},
        {"supply alone", [](Control& e) { Place(e, "2", 2, 2); }, kYes, false},
        {"skirmishers and a battalion",
         [](Control& e) {
             Place(e, "1.2.5", 2, 2).flags |= UnitFlag::Skirmisher;
             Place(e, "1.2.2", 2, 2);
         },
         ByUnits(2, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fresh = MakeRulesBattle(8, 8);
        engine.swap(fresh);
        values().terrainHeight.fill(0);
        values().manHeight = 2;
        // Runs after the swap, so the units end up in the battle that is tested.
        c.place(*engine);
        EXPECT_EQ(See(viewer, target), c.expected);
        EXPECT_EQ(engine->passedOverSkirmishers, c.passedOver);
        // From a rise of 10 ft the 6.56 ft of men stay below the line.
        SetTerrain(*engine, 2, 0, kClear, 1);
        SetTerrain(*engine, 2, 4, kClear, 1);
        EXPECT_EQ(See(viewer, target), kYes);
        // The mark describes the latest look: a true from the view on flat ground is gone, and
        // skirmishers who stay below the line do not set it again.
        EXPECT_FALSE(engine->passedOverSkirmishers);
    }
}

TEST_F(SightTest, VisibilityByDaylightAndWeather) {
    // Standard values: dawn 5:00, dusk 20:30, one hour of twilight, 12 hexes.
    struct Case {
        int hour, minute;
        int weather; // -1: no weather
        int expected;
    };
    // The result is the lower of the daylight limit and the weather's. At noon a weather of 200
    // cannot raise 180, but 5 lowers it. A weather visibility of 0 sets no limit. In twilight 20
    // leaves the 12 and 6 cuts it; at night a weather of 3 cannot raise the single hex.
    const Case cases[] = {
        {12, 0, -1, 180}, {12, 0, 0, 180}, {12, 0, 200, 180}, {12, 0, 5, 5},
        {20, 0, -1, 12},  {20, 0, 20, 12}, {20, 0, 6, 6},     {5, 30, -1, 12},
        {23, 0, -1, 1},   {23, 0, 0, 1},   {23, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        SCOPED_TRACE(c.weather);
        auto fresh = MakeRulesBattle(8, 8);
        engine.swap(fresh);
        SetClock(*engine, c.hour, c.minute);
        // A case of 0 still adds a record, which is different from having no weather at all.
        if (c.weather >= 0) {
            AddWeather(c.weather);
        }
        EXPECT_EQ(engine->MaximumVisibility(), c.expected);
    }
}

// The forest at (2, 1) would block the view, but two hexes are already beyond the night's one.
// Range is tested first, so its reason is given and no blocking hex is set. At noon the range is
// ample and the forest decides.
TEST_F(SightTest, AtNightTwoHexesFailOnRangeBeforeTerrain) {
    values().terrainHeight[kForest] = 10;
    Forest(2, 1);
    SetClock(*engine, 23, 0);
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 2)), "no: Range exceeds maximum visibility | -1 -1");
    SetClock(*engine, 12, 0);
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 2)), Terrain(2, 1));
    // Lowers the standard 12, so that two hexes are out of range at 20:00 as well.
    values().twilightVisibility = 1;
    SetClock(*engine, 20, 0);
    EXPECT_EQ(See(Hex(2, 0), Hex(2, 2)), "no: Range exceeds maximum visibility | -1 -1");
}

TEST_F(SightTest, TheLineOfSightSlotLeavesNoBlockingHex) {
    values().terrainHeight[kForest] = 10;
    Forest(2, 1);
    // Called through the Units type, as other layers do. This question clears the blocking hex
    // even when the answer is no, while CanSee below leaves it set.
    Units& units = *engine;
    EXPECT_FALSE(units.IsInLineOfSight(Hex(2, 0), Hex(2, 2)));
    EXPECT_EQ(engine->blockingHex, Hex(-1, -1));
    EXPECT_TRUE(units.IsInLineOfSight(Hex(3, 0), Hex(3, 2)));
    engine->sightReason = "";
    // Without a report the hex is still recorded, but no text is written.
    EXPECT_FALSE(engine->CanSee(Hex(2, 0), Hex(2, 2), false));
    EXPECT_EQ(engine->blockingHex, Hex(2, 1));
    EXPECT_EQ(engine->sightReason, "") << "no report asked";
}

} // namespace
