// Our first scenario as it ships in data/: it loads, both sides have a battle
// to fight, and it saves and loads back unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "common/addons/lib/RandomSC.h"
#include "src/Ai/Control.h"
#include "src/util/Dice.h"
#include "src/util/Files.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"

using namespace testing_support;

namespace {

class BundledScenarioTest : public ::testing::Test {
protected:
    BundledScenarioTest() {
        SetHomeDirectory(BundledFile("").string());
        std::ifstream in(BundledFile("Scenarios/VellCrossing.scn"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        scenario = text.str();
    }
    bool NewBattle() {
        std::istringstream in(scenario);
        CharString report;
        List<Hex> hexes;
        List<Arrival> arrivals;
        List<int> released;
        List<int> withdrawn;
        return engine->NewBattle(in, report, hexes, arrivals, released, withdrawn);
    }

    TestHome home;
    std::string scenario;
    std::unique_ptr<Control> engine = std::make_unique<Control>();
};

TEST_F(BundledScenarioTest, StartsABattleBothSidesCanFight) {
    ASSERT_TRUE(NewBattle()) << engine->loadError;
    Forces& f = *engine;
    EXPECT_EQ(f.title, "The Crossing of the Vell");
    EXPECT_GE(f.lastTurn, 20);
    int units[2] = {0, 0};
    int toTake[2] = {0, 0};
    int exits[2] = {0, 0};
    for (int x = 0; x < f.Width(); ++x) {
        for (int y = 0; y < f.Height(); ++y) {
            for (const UnitState& unit : f.stacks(x, y)) {
                ++units[SideOfForce(unit.item->force)];
            }
            const ObjectiveRecord& objective = f.objectives(x, y);
            const int owner = SideOfForce(objective.owner);
            if (objective.value > 0 && owner >= 0) {
                ++toTake[OtherSide(owner)];
            } else if (objective.value < 0 && owner >= 0) {
                ++exits[owner];
            }
        }
    }
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_GT(units[side], 20);
        EXPECT_GE(toTake[side], 2) << "objectives held by the other side";
        EXPECT_GE(exits[side], 1);
    }
    EXPECT_GE(ListCount(f.reinforcements), 4);
    EXPECT_FALSE(f.releases.IsEmpty());
    EXPECT_FALSE(f.withdrawals.IsEmpty());
    EXPECT_GE(f.aiScriptCount, 2);
    for (int i = 0; i < f.aiScriptCount; ++i) {
        EXPECT_EQ(f.aiScripts[static_cast<std::size_t>(i)].orders.IsEmpty(),
                  i != f.aiScriptSelected);
    }
    EXPECT_GT(f.weather, 0);
    EXPECT_LT(f.victoryThresholds[0], f.victoryThresholds[3]);
}

// A designer's checks: groups come in at the map edge on a road with time to
// fight, every date falls inside the battle, objectives and units stand on
// ground they can hold, and the A/I scripts aim at objectives.
TEST_F(BundledScenarioTest, SchedulesAndPlacesFitTheMap) {
    ASSERT_TRUE(LoadText(*engine, scenario)) << engine->loadError;
    Forces& f = *engine;
    const int dayTurn = engine->parameters.values.dayTurn;
    Date last = f;
    last.AddMinutes((f.lastTurn - 1) * dayTurn);
    Date lastArrival = last;
    lastArrival.AddMinutes(-12 * dayTurn);
    const auto onEdgeRoad = [&f](int x, int y) {
        bool road = false;
        for (int k = 0; k < 4; ++k) {
            road = road || !f.FeatureSidesAt(x, y, k).IsEmpty();
        }
        const bool edge = x == 0 || y == 0 || x == f.Width() - 1 || y == f.Height() - 1;
        return edge && road && f.TerrainAt(x, y) != kWater;
    };
    const auto holdable = [&f](int x, int y) {
        return f.TerrainAt(x, y) != kWater && f.TerrainAt(x, y) != kBlocked;
    };
    for (const ReinforcementEntry& entry : f.reinforcements) {
        SCOPED_TRACE(entry.stack.hex.x * 100 + entry.stack.hex.y);
        EXPECT_TRUE(entry.date <= lastArrival) << "twelve turns left to fight";
        EXPECT_TRUE(onEdgeRoad(entry.stack.hex.x, entry.stack.hex.y));
        for (const ArrivalHex& other : entry.hexes) {
            EXPECT_TRUE(onEdgeRoad(other.x, other.y)) << other.x << " " << other.y;
        }
    }
    for (const ReleaseEntry& entry : f.releases) {
        EXPECT_TRUE(entry.date <= last);
    }
    for (const WithdrawalEntry& entry : f.withdrawals) {
        EXPECT_TRUE(entry.date <= last);
    }
    for (int x = 0; x < f.Width(); ++x) {
        for (int y = 0; y < f.Height(); ++y) {
            SCOPED_TRACE(x * 100 + y);
            const int value = f.objectives(x, y).value;
            if (value > 0 || f.HexHasUnits(x, y)) {
                EXPECT_TRUE(holdable(x, y));
            }
            if (value < 0) {
                EXPECT_TRUE(onEdgeRoad(x, y)) << "an exit hex";
            }
        }
    }
    for (const AIScript& script : f.aiScripts) {
        for (const AIScriptOrder& order : script.orders) {
            EXPECT_GT(f.objectives(order.target.x, order.target.y).value, 0)
                << script.name.c_str() << " aims at " << order.target.x << " " << order.target.y;
            EXPECT_TRUE(order.date <= last);
        }
    }
}

TEST_F(BundledScenarioTest, SavesAndLoadsBackByteForByte) {
    ASSERT_TRUE(LoadText(*engine, scenario)) << engine->loadError;
    const std::string first = SaveText(*engine);
    EXPECT_EQ(first, scenario.substr(0, first.size()))
        << "the scenario is written as a save writes";
    auto again = std::make_unique<Control>();
    ASSERT_TRUE(LoadText(*again, first)) << again->loadError;
    EXPECT_EQ(SaveText(*again), first);
}

// The shell's file-selection preview reads the designer and description lines
// that follow the A/I scripts.
TEST_F(BundledScenarioTest, EndsWithTheDesignerAndADescription) {
    ASSERT_TRUE(LoadText(*engine, scenario));
    const std::string rest = scenario.substr(SaveText(*engine).size());
    const std::size_t designerEnd = rest.find('\n');
    ASSERT_NE(designerEnd, std::string::npos);
    EXPECT_GT(designerEnd, 5u);
    EXPECT_GT(rest.size() - designerEnd, 100u);
}

TEST_F(BundledScenarioTest, TheFirstMovementPhaseFixesTheFrenchTrain) {
    ASSERT_TRUE(LoadText(*engine, scenario));
    SetRandomSeed(1811, false);
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    EXPECT_EQ(engine->PhaseReports(hexes, arrivals, released, withdrawn),
              "***** Units that have been fixed *****\n    I Corps Train\n");
    EXPECT_EQ(ListCount(hexes), 1);
}

} // namespace
