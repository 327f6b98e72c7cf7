/*
 * Tests the state the engine holds for a battle: loading a map with its order of battle,
 * resetting, drawing one computer script for a scenario, shifting the map, and the named reads a
 * view uses. Most tests write files into a home folder, name them, load them, place units and then
 * make the call under test. Two rules run through the checks: the per-hex grids have the size of
 * the map after each load, and units point at records of the order of battle, so a load has to
 * drop the units of the battle before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/addons/lib/RandomSC.h"
#include "src/Ai/Control.h"
#include "src/Units/MapFile.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/util/Dice.h"
#include "src/util/StartUp.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;
using testing_support::Place;
using testing_support::Record;

namespace {

// A plain map of Clear hexes at level 0 in the map file's text form.
std::string PlainMapText(int width, int height) {
    std::ostringstream out;
    out << "GARVESSA MAP 2\n" << width << ' ' << height << " 0 10\n";
    const std::string clear(static_cast<std::size_t>(width), ' ');
    const std::string level(static_cast<std::size_t>(width), '0');
    // The reader expects 14 layers one after the other, each with one text row per map row. Layer
    // 1 holds the height digits, the others are blank here. A 6 x 4 map thus has two header lines
    // and 14 x 4 = 56 rows of six characters.
    for (int layer = 0; layer < 14; ++layer) {
        for (int y = 0; y < height; ++y) {
            out << (layer == 1 ? level : clear) << '\n';
        }
    }
    return out.str();
}

// Every per-hex grid of the engine holds exactly one cell per hex of its map.
void ExpectGridsFitTheMap(const Control& engine) {
    const int w = engine.Width();
    const int h = engine.Height();
    // Generic because the grids hold different cell types and share just their size functions.
    auto fits = [&](const auto& grid) { return grid.Width() == w && grid.Height() == h; };
    EXPECT_TRUE(fits(engine.stacks));
    EXPECT_TRUE(fits(engine.objectives));
    EXPECT_TRUE(fits(engine.spotted[0]));
    EXPECT_TRUE(fits(engine.spotted[1]));
    EXPECT_TRUE(fits(engine.supplySources));
    EXPECT_TRUE(fits(engine.breastworks));
    EXPECT_TRUE(fits(engine.bridges));
    EXPECT_TRUE(fits(engine.fortifications));
    EXPECT_TRUE(fits(engine.hexWord));
    EXPECT_TRUE(fits(engine.arrivalSpent));
    EXPECT_TRUE(fits(engine.lossMarks));
    EXPECT_TRUE(fits(engine.trail));
    // The number of casualty grids varies with the engine's own count, so it is compared before
    // the loop. An ASSERT here leaves this helper, not the test that called it.
    ASSERT_EQ(static_cast<int>(engine.casualties.size()), engine.CasualtyGridCount());
    for (const auto& grid : engine.casualties) {
        EXPECT_TRUE(fits(grid));
    }
}

// Gives each test an engine and a home folder that its relative file names are resolved in.
// Members are built in the order declared, so the folder is there before the engine and goes after
// it.
class ForcesTest : public ::testing::Test {
protected:
    testing_support::TestHome home;
    Control engine;

    // Copies one file from the source tree's data folder to the same relative path in the home
    // folder, creating the folders it needs. The copy throws if the source is missing, which fails
    // the test at this point.
    void CopyData(const std::string& relative) {
        const fs::path target = home.Path() / relative;
        fs::create_directories(target.parent_path());
        fs::copy_file(fs::path(GARVESSA_SOURCE_DIR) / "data" / relative, target,
                      fs::copy_options::overwrite_existing);
    }
    // Sets names and reads nothing; the files are opened by LoadMapAndOrderOfBattle. An empty
    // parameter name means that no parameter file is wanted, which is not an error.
    void Name(const char* map, const char* oob, const char* parameters = "") {
        engine.mapFileName = map;
        engine.oobFileName = oob;
        engine.parameterFileName = parameters;
    }
    // A 6 x 4 map and the small order of battle, loaded.
    void LoadSmallBattle() {
        // Both files are written and all three names set again on each call, so a test can go back
        // to this battle after it has named other files.
        home.Write("Maps/small.map", PlainMapText(6, 4));
        home.Write("OOBs/small.oob", testing_support::kSmallOrderOfBattle);
        Name("Maps/small.map", "OOBs/small.oob");
        ASSERT_TRUE(engine.LoadMapAndOrderOfBattle()) << engine.loadError;
    }
};

// An engine must be usable before anything is loaded, so the constructor has to leave a 1 x 1 map
// with grids to match and one script selected.
TEST_F(ForcesTest, AFreshEngineHoldsAnEmptyOneHexBattle) {
    EXPECT_EQ(engine.Width(), 1);
    EXPECT_EQ(engine.Height(), 1);
    EXPECT_EQ(engine.writeVersion, 14);
    EXPECT_EQ(engine.readVersion, 14);
    EXPECT_TRUE(engine.scriptNames);
    ASSERT_EQ(engine.aiScriptCount, 1);
    ASSERT_EQ(engine.aiScripts.size(), 1u);
    EXPECT_STREQ(engine.aiScripts[0].name.c_str(), "A/I Script #0");
    EXPECT_EQ(engine.aiScriptSelected, 0);
    for (int word : engine.headerWords) {
        EXPECT_EQ(word, 1);
    }
    EXPECT_EQ(engine.year, 1792);
    EXPECT_EQ(engine.hour, 12);
    EXPECT_EQ(engine.turn, 1);
    EXPECT_EQ(engine.lastTurn, 1);
    EXPECT_EQ(engine.rules, 0u);
    ExpectGridsFitTheMap(engine);
    EXPECT_EQ(engine.supplySources(0, 0), -1);
    // Sides count from 0, so an objective without an owner needs -1.
    EXPECT_EQ(engine.objectives(0, 0).owner, -1);
    EXPECT_EQ(engine.bridges(0, 0).direction, Direction(Direction::None));
    EXPECT_EQ(engine.CasualtyGridCount(), 3);
}

TEST_F(ForcesTest, SetRulesDropsThePhaseWithoutPhasePlay) {
    // ~Phases sets all the other bits, which shows that no other rule keeps the phase alive. The
    // phase is put back to 2 for each case, as SetRules may have cleared it in the one before.
    const struct {
        std::uint32_t mask;
        int phase;
    } cases[] = {{0, 0}, {OptionalRule::Phases, 2}, {~OptionalRule::Phases, 0}, {0xFFFFFFFF, 2}};
    for (const auto& c : cases) {
        engine.phase = 2;
        engine.SetRules(c.mask);
        EXPECT_EQ(engine.rules, c.mask);
        EXPECT_EQ(engine.phase, c.phase) << std::hex << c.mask;
    }
}

TEST_F(ForcesTest, StatusTextGivesDateSideAndPhase) {
    CharString text;
    // The qualified call runs the version in Forces itself, whatever Control declares under the
    // same name.
    engine.Forces::StatusText(text);
    // Noon is written with N instead of PM. An hour of one digit gets a leading blank, so 13:05
    // becomes " 1:05PM".
    EXPECT_STREQ(text.c_str(), "12:00N  January 1 1792, French Turn, Turn 1 of 1");

    engine.SetRules(OptionalRule::Phases);
    engine.side = 1;
    engine.phase = 1;
    engine.turn = 3;
    engine.lastTurn = 12;
    engine.hour = 13;
    engine.minute = 5;
    engine.Forces::StatusText(text);
    EXPECT_STREQ(text.c_str(), " 1:05PM January 1 1792, Allies Defensive Fire Phase, Turn 3 of 12");

    // The name is looked up when the text is built, so the change shows in the next call.
    SetSecondSideName("Coalition");
    engine.SetRules(OptionalRule::SeparateMelee);
    // Set after SetRules, which clears the phase when phase play is off. Phase 3 then reads as the
    // melee part of a turn and not as a named phase.
    engine.phase = 3;
    engine.Forces::StatusText(text);
    EXPECT_STREQ(text.c_str(), " 1:05PM January 1 1792, Coalition Turn (Melee), Turn 3 of 12");
}

TEST_F(ForcesTest, ResetEmptiesTheBattleButKeepsMapAndFileNames) {
    LoadSmallBattle();
    Place(engine, "1.2.2", 2, 2);
    // The values from here on differ from those expected after Reset, so that a field it forgets
    // shows up below. A new field of the battle state needs a line in both halves of this test.
    engine.title = "Vesne";
    engine.rules = 0x2;
    engine.side = 1;
    engine.turn = 4;
    engine.losses[3] = 40;
    engine.victoryRates[2][1] = 9;
    engine.victoryThresholds[0] = 5;
    engine.nationValues[1] = 2;
    engine.ammunition[0] = 7;
    engine.headerFlags = 0x6;
    engine.advantage = 20;
    engine.headerWords[2] = 5;
    engine.season = 2;
    engine.weather = 3;
    engine.writeVersion = engine.readVersion = 9;
    engine.scriptNames = false;
    engine.objectives(1, 1) = ObjectiveRecord{10, 1, 0};
    engine.spotted[1](3, 3) = 2;
    engine.supplySources(0, 0) = 1;
    engine.bridges(4, 1) = BridgeRecord{Direction::Up, 100};
    engine.hexWord(2, 2) = Forces::HexMeleed;
    engine.RecordCasualties(Record(engine, "1.2.4"), 5, 3, 8, true, true);
    ListAppend(engine.removed, UnitState(Record(engine, "1.2.3")));
    ListAppend(engine.eliminated, UnitState(Record(engine, "3.2")));
    ListAppend(engine.unitList, UnitState(Record(engine, "3.1")));
    ListAppend(engine.lostLeaders, LostLeader());
    ListAppend(engine.arrived[1], UnitStack());
    ListAppend(engine.reinforcements, ReinforcementEntry());
    ListAppend(engine.releases, ReleaseEntry());
    ListAppend(engine.withdrawals, WithdrawalEntry());
    engine.TallyStrengths();
    // The count is kept beside the vector, so both are raised together. Script 2 is selected
    // because that index would lie past the end once Reset is back to a single script.
    engine.aiScripts.resize(3);
    engine.aiScriptCount = 3;
    engine.aiScriptSelected = 2;

    // Qualified so that the Forces part of the reset is tested by itself.
    engine.Forces::Reset();

    // The size is that of the loaded map, not the 1 x 1 of a fresh engine: the grids are emptied
    // but still have to fit a map that stays.
    EXPECT_EQ(engine.Width(), 6);
    EXPECT_EQ(engine.Height(), 4);
    EXPECT_STREQ(engine.mapFileName.c_str(), "Maps/small.map");
    EXPECT_STREQ(engine.oobFileName.c_str(), "OOBs/small.oob");
    ExpectGridsFitTheMap(engine);
    EXPECT_STREQ(engine.title.c_str(), "");
    EXPECT_EQ(engine.rules, 0u);
    EXPECT_EQ(engine.side, 0);
    EXPECT_EQ(engine.turn, 1);
    EXPECT_EQ(engine.losses[3], 0);
    EXPECT_EQ(engine.victoryRates[2][1], 0);
    EXPECT_EQ(engine.victoryThresholds[0], 0);
    EXPECT_EQ(engine.nationValues[1], 0);
    EXPECT_EQ(engine.ammunition[0], 0);
    EXPECT_EQ(engine.headerFlags, 0u);
    EXPECT_EQ(engine.advantage, 0);
    EXPECT_EQ(engine.headerWords[2], 1);
    EXPECT_EQ(engine.season, 0);
    EXPECT_EQ(engine.weather, 0);
    EXPECT_EQ(engine.writeVersion, 14);
    EXPECT_EQ(engine.readVersion, 14);
    EXPECT_TRUE(engine.scriptNames);
    EXPECT_TRUE(engine.stacks(2, 2).IsEmpty());
    EXPECT_EQ(engine.objectives(1, 1), ObjectiveRecord());
    EXPECT_EQ(engine.spotted[1](3, 3), 0);
    EXPECT_EQ(engine.supplySources(0, 0), -1);
    // Compared with a default record, so the check covers the whole record and not just one field.
    EXPECT_EQ(engine.bridges(4, 1), BridgeRecord());
    EXPECT_EQ(engine.hexWord(2, 2), 0);
    EXPECT_FALSE(engine.HasCasualties(5, 3));
    EXPECT_FALSE(engine.HasArtilleryLossMark(5, 3));
    EXPECT_TRUE(engine.removed.IsEmpty());
    EXPECT_TRUE(engine.eliminated.IsEmpty());
    // Its units point at records that the next load frees.
    EXPECT_TRUE(engine.unitList.IsEmpty());
    EXPECT_TRUE(engine.lostLeaders.IsEmpty());
    EXPECT_TRUE(engine.arrived[1].IsEmpty());
    EXPECT_TRUE(engine.reinforcements.IsEmpty());
    EXPECT_TRUE(engine.releases.IsEmpty());
    EXPECT_TRUE(engine.withdrawals.IsEmpty());
    EXPECT_TRUE(engine.strengthTable.IsEmpty());
    ASSERT_EQ(engine.aiScripts.size(), 1u);
    EXPECT_EQ(engine.aiScriptCount, 1);
    EXPECT_EQ(engine.aiScriptSelected, 0);
    EXPECT_STREQ(engine.aiScripts[0].name.c_str(), "A/I Script #0");
}

TEST_F(ForcesTest, LoadsOurMapOrderOfBattleAndParameters) {
    CopyData("Maps/VellValley.map");
    CopyData("OOBs/Vesne.oob");
    CopyData("Data/standard.par");
    Name("Maps/VellValley.map", "OOBs/Vesne.oob", "Data/standard.par");
    ASSERT_TRUE(engine.LoadMapAndOrderOfBattle()) << engine.loadError;

    // The same files are read again by the plain readers, outside the engine, and the two results
    // compared. No sizes or counts are written into the test, so the data files can change without
    // touching it.
    Map alone;
    ASSERT_TRUE(LoadMapFile(home.Path() / "Maps/VellValley.map", alone));
    EXPECT_EQ(engine.Width(), alone.Width());
    EXPECT_EQ(engine.Height(), alone.Height());
    // Rules out the 1 x 1 map that a failed load leaves behind.
    EXPECT_GT(engine.Width() * engine.Height(), 1);
    OrderOfBattle oob;
    std::ifstream oobFile(home.Path() / "OOBs/Vesne.oob", std::ios::binary);
    ASSERT_TRUE(ReadOrderOfBattle(oobFile, oob));
    EXPECT_EQ(engine.orderOfBattle.nationCount, oob.nationCount);
    EXPECT_EQ(engine.orderOfBattle.TopLevelCount(), oob.TopLevelCount());
    ExpectGridsFitTheMap(engine);
    EXPECT_GT(engine.parameters.values.fatigueMaximum, 0);
    // The parameters are held per nation, so their count has to follow the order of battle and not
    // the parameter file alone.
    EXPECT_EQ(engine.parameters.NationCount(), oob.nationCount);
    EXPECT_EQ(engine.loadError, "");
}

// The order of battle of an earlier load was kept and the new one read on top.
TEST_F(ForcesTest, ALoadReplacesTheOrderOfBattle) {
    LoadSmallBattle();
    // Counted after the first load. If the second load appended its records, the count would come
    // out twice as high.
    const int records = engine.orderOfBattle.TopLevelCount();
    Place(engine, "1.2.2", 1, 1);
    ListAppend(engine.removed, UnitState(Record(engine, "3.2")));
    ASSERT_TRUE(engine.LoadMapAndOrderOfBattle());
    EXPECT_EQ(engine.orderOfBattle.TopLevelCount(), records);
    EXPECT_EQ(engine.orderOfBattle.nationCount, 2);
    EXPECT_TRUE(engine.stacks(1, 1).IsEmpty());
    EXPECT_TRUE(engine.removed.IsEmpty()); // its record went with the old order of battle
}

TEST_F(ForcesTest, FailedLoadsLeaveGridsValidForTheMapThenHeld) {
    // The header promises 6 x 4, but the file ends after one row of two blanks. The order of
    // battle breaks off where the brigade's block should begin.
    home.Write("Maps/broken.map", "GARVESSA MAP 2\n6 4 0 10\n  \n");
    home.Write("OOBs/broken.oob", "2\nFrench B Brigade\n\tNot the begin\n");
    home.Write("Maps/wide.map", PlainMapText(9, 3));
    // What is left depends on the step that failed. A map that is unnamed, missing or outside its
    // folder leaves the 6 x 4 map of the load before; one that breaks while being read leaves 1 x
    // 1. A failure in the order of battle gives 1 x 1 and no nations. A missing parameter file
    // comes after both, so the new 9 x 3 map is already in place.
    struct Case {
        const char* name;
        const char* map;
        const char* oob;
        const char* parameters;
        int width, height; // of the map after the load
        bool oobKept;
        const char* reason; // named in the load error
    } cases[] = {
        {"missing order of battle", "Maps/wide.map", "OOBs/none.oob", "", 1, 1, false, "none.oob"},
        {"broken order of battle", "Maps/wide.map", "OOBs/broken.oob", "", 1, 1, false,
         "broken.oob"},
        {"no order of battle named", "Maps/wide.map", "", "", 1, 1, false, "OOBs"},
        {"no map named", "", "OOBs/small.oob", "", 6, 4, true, "Maps"},
        {"missing map", "Maps/none.map", "OOBs/small.oob", "", 6, 4, true, "none.map"},
        {"map outside its folder", "../small.map", "OOBs/small.oob", "", 6, 4, true, "small.map"},
        {"broken map", "Maps/broken.map", "OOBs/small.oob", "", 1, 1, true, "broken.map"},
        {"missing parameter file", "Maps/wide.map", "OOBs/small.oob", "Data/none.par", 9, 3, true,
         "none.par"},
        // The first failure is the one reported, not the parameter file after it.
        {"missing order of battle and parameter file", "Maps/wide.map", "OOBs/none.oob",
         "Data/none.par", 1, 1, false, "none.oob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a good load, so that nothing left by the previous failure can
        // decide the result.
        LoadSmallBattle();
        // Hex (0, 0) exists even on a 1 x 1 map, so the stack can be read there after each kind of
        // failure.
        Place(engine, "1.2.2", 0, 0);
        Name(c.map, c.oob, c.parameters);
        EXPECT_FALSE(engine.LoadMapAndOrderOfBattle());
        // The text must name the file or folder at fault; its wording is left open.
        EXPECT_NE(engine.loadError.find(c.reason), std::string::npos) << engine.loadError;
        EXPECT_EQ(engine.Width(), c.width);
        EXPECT_EQ(engine.Height(), c.height);
        ExpectGridsFitTheMap(engine);
        EXPECT_TRUE(engine.stacks(0, 0).IsEmpty());
        EXPECT_EQ(engine.orderOfBattle.nationCount, c.oobKept ? 2 : 0);
    }
    // Without a parameter file named the load stands on the map and order of battle.
    Name("Maps/wide.map", "OOBs/small.oob", "");
    EXPECT_TRUE(engine.LoadMapAndOrderOfBattle());
    // Even with no file read, the parameters have an entry for each of the two nations.
    EXPECT_EQ(engine.parameters.NationCount(), 2);
}

// A new scenario keeps the orders of one script drawn at random and empties
// the others; every script keeps its name.
TEST(ForcesScenarioTest, ANewScenarioKeepsTheOrdersOfOneDrawnScript) {
    testing_support::BattleHome home;
    std::string text = testing_support::BattleDataText("Scenarios/Tiny.scn");
    // Makes a scenario with three scripts out of one with two. The count goes from 2 to 3 and the
    // third script, with its orders, goes in ahead of the designer line; the two edits belong
    // together, since the reader relies on the count.
    text = testing_support::Replaced(text, "\n0\n2 1\n", "\n0\n3 1\n");
    text = testing_support::Replaced(text, "Test designer",
                                     "1 Wait for Dusk\n3 1810 5 2 8 0 3 2 2\nTest designer");
    const char* const names[] = {"Hold the Ford", "Rush the Village", "Wait for Dusk"};
    bool drawn[3] = {};
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        RandomSC probe(seed);
        // A second generator with the same seed foretells the choice: a first draw of 0.7 gives
        // 0.7 x 3 = 2.1, cut to script 2. This holds while the script is chosen with the first
        // draw after seeding. A further draw before it, in the constructor or the load, would
        // shift the result.
        const int expected = static_cast<int>(probe.next() * 3);
        // Must come before the engine is built and the scenario read, as both run on the shared
        // generator.
        SetRandomSeed(seed, false);
        Control engine;
        // A unit left from an earlier battle, which the load has to clear away.
        ListAppend(engine.removed, UnitState());
        std::istringstream in(text);
        ASSERT_TRUE(engine.LoadScenario(in)) << engine.loadError;
        ASSERT_EQ(engine.aiScriptCount, 3);
        ASSERT_EQ(engine.aiScriptSelected, expected);
        drawn[expected] = true;
        for (int i = 0; i < 3; ++i) {
            const AIScript& script = engine.aiScripts[static_cast<std::size_t>(i)];
            EXPECT_STREQ(script.name.c_str(), names[i]);
            // Orders must be present for the drawn script and absent for the other two.
            EXPECT_EQ(script.orders.IsEmpty(), i != expected) << "script " << i;
        }
        EXPECT_TRUE(engine.removed.IsEmpty());
        EXPECT_TRUE(engine.eliminated.IsEmpty());
    }
    EXPECT_TRUE(drawn[0] && drawn[1] && drawn[2]) << "forty seeds draw every script";
}

// The per-hex values moved by an odd dx while the map's cells moved by the
// next even one, and the map kept its old size under grids of the new one.
TEST_F(ForcesTest, ShiftMapMovesCellsAndUnitsTogetherByTheSameEvenDx) {
    struct Case {
        int dx, dy;
        int movedX; // where the unit of column 2 lands
    };
    // An odd dx goes to the next even number away from zero, so an odd column stays odd and an
    // even one even. From column 2, dx 1 moves by 2 to column 4, -1 by -2 to column 0, and -3 by
    // -4 to column -2, off the map.
    const Case cases[] = {{1, 0, 4}, {2, 1, 4}, {-1, 0, 0}, {-3, 0, -2}};
    for (const Case& c : cases) {
        LoadSmallBattle();
        Place(engine, "1.2.2", 2, 1);
        // One marsh hex on a map of Clear ones marks the cell under the unit, so the test can see
        // whether both land on the same hex.
        engine.SetTerrain(2, 1, kMarsh);
        engine.ShiftMap(c.dx, c.dy, 7, 5);
        EXPECT_EQ(engine.Width(), 7) << "the map takes the new size with its grids";
        EXPECT_EQ(engine.Height(), 5);
        EXPECT_EQ(engine.stacks.Width(), 7);
        // A negative column cannot be used as an index. The whole map is searched instead, which
        // also catches a unit pushed back to the edge.
        if (c.movedX < 0) {
            for (int x = 0; x < 7; ++x) {
                for (int y = 0; y < 5; ++y) {
                    EXPECT_FALSE(engine.HexHasUnits(x, y)) << "the unit left the map, dx " << c.dx;
                }
            }
            continue;
        }
        // Unlike dx, dy is applied as given, odd or even.
        const int y = 1 + c.dy;
        EXPECT_EQ(ListCount(engine.stacks(c.movedX, y)), 1) << c.dx;
        EXPECT_EQ(engine.TerrainAt(c.movedX, y), kMarsh)
            << "the cell went with its unit, dx " << c.dx;
    }
}

// The arrival hexes of a reinforcement, the arrived groups and the hexes of
// fallen leaders stayed where they were: off a smaller map, the next save
// failed to read back.
TEST_F(ForcesTest, ShiftMapMovesArrivalHexesArrivedGroupsAndFallenLeadersToo) {
    LoadSmallBattle();
    ReinforcementEntry entry;
    // The stack's own hex and its list of arrival hexes are separate values, and both have to
    // move.
    entry.stack.hex = Hex(5, 3);
    ListAppend(entry.stack.units, UnitState(Record(engine, "1.2.2")));
    ListAppend(entry.hexes, ArrivalHex{5, 3, 60});
    ListAppend(entry.hexes, ArrivalHex{2, 0, 40});
    ListAppend(engine.reinforcements, entry);
    UnitStack group;
    group.hex = Hex(5, 2);
    ListAppend(group.units, UnitState(Record(engine, "3.2")));
    ListAppend(engine.arrived[1], group);
    LostLeader fallen;
    fallen.unit = UnitState(Record(engine, "1.2.1"));
    fallen.hex = Hex(5, 1);
    LostLeader captured; // taken off the map: no hex
    captured.unit = UnitState(Record(engine, "3.1"));
    ListAppend(engine.lostLeaders, fallen);
    ListAppend(engine.lostLeaders, captured);

    engine.ShiftMap(-1, 1, 4, 4); // -1 moves by -2
    // With dx -2 and dy 1, (5, 3) would go to (3, 4). The last row of a 4 x 4 map is 3, so it is
    // pulled back to (3, 3). The second arrival hex goes from (2, 0) to (0, 1) and needs no
    // correction.
    const ReinforcementEntry& moved = ListAt(engine.reinforcements, 1)->value;
    EXPECT_EQ(moved.stack.hex, Hex(3, 3));
    ASSERT_EQ(ListCount(moved.hexes), 2);
    EXPECT_EQ(Hex(ListAt(moved.hexes, 1)->value.x, ListAt(moved.hexes, 1)->value.y), Hex(3, 3))
        << "kept on the map";
    EXPECT_EQ(Hex(ListAt(moved.hexes, 2)->value.x, ListAt(moved.hexes, 2)->value.y), Hex(0, 1));
    EXPECT_EQ(ListAt(moved.hexes, 1)->value.percentage, 60);
    EXPECT_EQ(ListAt(engine.arrived[1], 1)->value.hex, Hex(3, 3));
    EXPECT_EQ(ListAt(engine.lostLeaders, 1)->value.hex, Hex(3, 2));
    // An unset hex stands for no place, so it must not be shifted as if it were one.
    EXPECT_EQ(ListAt(engine.lostLeaders, 2)->value.hex, Hex());

    // The battle refers to its map by file name, so the shifted map is saved and named before the
    // round trip. Otherwise the load would take the old 6 x 4 map. Saving, loading and saving
    // again must give the same text.
    ASSERT_TRUE(SaveMapFile(home.Path() / "Maps" / "shifted.map", engine));
    engine.mapFileName = "Maps/shifted.map";
    const std::string saved = testing_support::SaveText(engine);
    ASSERT_TRUE(testing_support::LoadText(engine, saved)) << engine.loadError;
    EXPECT_EQ(testing_support::SaveText(engine), saved);
}

TEST_F(ForcesTest, ShiftMapMovesEveryHexValueIntoTheNewSize) {
    LoadSmallBattle();
    Place(engine, "1.2.2", 1, 1);
    engine.objectives(5, 3) = ObjectiveRecord{10, 1, 0}; // leaves the map
    engine.supplySources(0, 2) = 1;
    engine.RecordCasualties(Record(engine, "1.2.4"), 1, 1, 8, true, false);
    ReinforcementEntry entry;
    entry.stack.hex = Hex(5, 0);
    ListAppend(engine.reinforcements, entry);
    AIScriptOrder kept;
    kept.target = Hex(0, 0);
    AIScriptOrder dropped;
    dropped.target = Hex(4, 3);
    ListAppend(engine.aiScripts[0].orders, kept);
    ListAppend(engine.aiScripts[0].orders, dropped);

    // Everything moves by (2, 1) onto a 5 x 4 map. The unit goes from (1, 1) to (3, 2), the supply
    // source from (0, 2) to (2, 3). The objective at (5, 3) would reach (7, 4) and the second
    // order's target (6, 4), so both are dropped.
    engine.ShiftMap(2, 1, 5, 4);
    EXPECT_EQ(engine.stacks.Width(), 5);
    EXPECT_EQ(engine.stacks.Height(), 4);
    EXPECT_EQ(ListCount(engine.stacks(3, 2)), 1);
    EXPECT_EQ(engine.supplySources(2, 3), 1);
    // A hex uncovered by the shift gets the value for no source, not 0.
    EXPECT_EQ(engine.supplySources(0, 0), -1);
    EXPECT_EQ(engine.CasualtiesAt(3, 2, 1), 8);
    EXPECT_TRUE(engine.HasHorseLossMark(3, 2));
    // Searches all hexes, because an objective moved to the edge would be as wrong as one left in
    // place.
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(engine.objectives(x, y).value, 0);
        }
    }
    // A reinforcement must not be lost with its hex: (5, 0) would go to (7, 1) and is set to the
    // last column, 4.
    EXPECT_EQ(ListAt(engine.reinforcements, 1)->value.stack.hex, Hex(4, 1)); // kept on the map
    // One order is left, its target moved from (0, 0) to (2, 1).
    ASSERT_EQ(ListCount(engine.aiScripts[0].orders), 1);
    EXPECT_EQ(ListAt(engine.aiScripts[0].orders, 1)->value.target, Hex(2, 1));
}

} // namespace

// The fields are set directly and read back through the named functions. Hexes that were not set
// must give -1 for no source and None for no bridge.
TEST(ForcesViewTest, NamedReadsGiveTheStateTheViewDraws) {
    auto engine = testing_support::MakeSmallBattle(6, 4);
    engine->side = 1;
    engine->phase = 3;
    engine->season = 2;
    engine->objectives(2, 1) = ObjectiveRecord{5, 1, 0};
    engine->supplySources(3, 2) = 4;
    engine->bridges(1, 3) = BridgeRecord{Direction::UpRight, 2};
    EXPECT_EQ(engine->SideToMove(), 1);
    EXPECT_EQ(engine->CurrentPhase(), 3);
    EXPECT_EQ(engine->Season(), 2);
    EXPECT_EQ(engine->ObjectiveAt(2, 1).value, 5);
    EXPECT_EQ(engine->ObjectiveAt(2, 1).owner, 1);
    EXPECT_EQ(engine->SupplySourceAt(3, 2), 4);
    EXPECT_EQ(engine->SupplySourceAt(0, 0), -1);
    EXPECT_EQ(engine->BridgeAt(1, 3).direction, Direction(Direction::UpRight));
    EXPECT_EQ(engine->BridgeAt(0, 0).direction, Direction(Direction::None));
}

// The counter colour follows the nation, not the order the file named the forces in.
TEST(ForcesViewTest, ForceColorIndexIsTheNationCode) {
    auto engine = testing_support::MakeSmallBattle(6, 4);
    EXPECT_EQ(engine->ForceColorIndex(1), NationCodeOfName("French"));
    EXPECT_EQ(engine->ForceColorIndex(0), NationCodeOfName("British"));
    // -1 and MaxForces lie just outside the valid forces, 0 to MaxForces - 1, and must give 0
    // instead of an index out of range.
    EXPECT_EQ(engine->ForceColorIndex(-1), 0);
    EXPECT_EQ(engine->ForceColorIndex(Forces::MaxForces), 0);
}
