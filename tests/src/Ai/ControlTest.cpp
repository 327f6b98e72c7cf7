#include <gtest/gtest.h>

#include <sstream>

#include "src/Ai/Control.h"
#include "tests/support/SmallBattle.h"

namespace {

// The engine's virtual operations answer their base values until a layer
// above takes them over; the program relies on these defaults.
TEST(ControlTest, VirtualOperationsGiveTheirBaseAnswers) {
    auto engine = testing_support::MakeSmallBattle(3, 3);
    Forces& forces = *engine;
    EXPECT_FALSE(forces.IsAIRunning(0));
    EXPECT_FALSE(forces.HexHasUnits(1, 1));
    testing_support::Place(*engine, "1.2.2", 1, 1);
    EXPECT_TRUE(forces.HexHasUnits(1, 1));
    // The layers above answer these from their own state; the base answers stay.
    EXPECT_EQ(forces.Forces::ControlMode(1), 0);
    EXPECT_EQ(forces.Forces::AIStackPercent(), 100);
    EXPECT_EQ(forces.Forces::AIStrongpointStackPercent(), 100);
    EXPECT_EQ(forces.Forces::AIStackRange(0), 0);
    EXPECT_EQ(forces.SpareHook(), 0);
    EXPECT_FALSE(forces.Forces::IsAIFogOfWar(0));
    EXPECT_EQ(forces.Forces::AISkirmisherRange(), 0);
    EXPECT_EQ(forces.Forces::AIMapRange(), 0);
    // The computer opponent's layer answers these from its tuning values.
    EXPECT_EQ(forces.AIStackPercent(), 40);
    EXPECT_EQ(forces.AIStrongpointStackPercent(), 60);
    EXPECT_EQ(forces.AIStackRange(1), 12);
    EXPECT_EQ(forces.AISkirmisherRange(), 5);
    EXPECT_EQ(forces.AIMapRange(), 20);

    Units& units = *engine;
    EXPECT_EQ(units.Units::EnemyDistance(1, 1), 0);
    EXPECT_EQ(units.Units::EnemyCavalryDistance(1, 1), 0);
    EXPECT_EQ(units.Units::EnemyFootDistance(1, 1), 0);
    EXPECT_EQ(units.Units::EnemyArtilleryDistance(1, 1), 0);
    EXPECT_EQ(units.Units::EnemyFormedDistance(1, 1), 0);

    Unknown& unknown = *engine;
    EXPECT_FALSE(unknown.IsOpponentAIFogOfWar(1));

    Move& move = *engine;
    EXPECT_EQ(move.StepCost(Hex(0, 0), Hex(0, 1)), 0);
    EXPECT_EQ(move.Move::HeuristicStepCost(), 1);
    EXPECT_EQ(move.ChooseRetreatHex(Hex(1, 1), nullptr, 0, false, false), Hex());
    List<Hex> route;
    int cost = 0;
    EXPECT_EQ(move.Move::FindShortPath(Hex(0, 0), Hex(2, 2), route, cost, 1, 1, 1, 100), -1);
    // The path search takes slot 27 over; with no search under way slot 24 stays 0.
    EXPECT_EQ(move.FindShortPath(Hex(0, 0), Hex(2, 2), route, cost, 1, 1, 1, 100), 3);
}

TEST(ControlTest, PathGraphCostsEveryNeighbourOnTheMap) {
    auto engine = testing_support::MakeSmallBattle(3, 3);
    pather::PathGraph& graph = *engine;
    const int corner = engine->StateOfHex(Hex(0, 0));
    EXPECT_EQ(engine->HexOfState(engine->StateOfHex(Hex(2, 1))), Hex(2, 1));
    EXPECT_FLOAT_EQ(graph.LeastCostEstimate(corner, engine->StateOfHex(Hex(2, 2))), 3.0f);

    std::vector<pather::StateCost> adjacent;
    graph.AdjacentCost(corner, adjacent);
    // (0, 0) is an even column: Down (0, 1), Down-Right (1, 1), Up-Right (1, 0).
    ASSERT_EQ(adjacent.size(), 3u);
    EXPECT_EQ(adjacent[0].state, engine->StateOfHex(Hex(1, 0)));
    EXPECT_EQ(adjacent[1].state, engine->StateOfHex(Hex(1, 1)));
    EXPECT_EQ(adjacent[2].state, engine->StateOfHex(Hex(0, 1)));
    // The base step cost 0 means impassable.
    EXPECT_EQ(adjacent[0].cost, std::numeric_limits<float>::max());
}

// Without a battle file reader nothing loads, and a failed load is reported
// all the way up the chain.
TEST(ControlTest, ChainedOperationsReachTheBaseLayer) {
    auto engine = testing_support::MakeSmallBattle(3, 3);
    std::istringstream in("14\n");
    CharString report;
    List<Hex> hexes;
    List<Hex> routPath;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
    EXPECT_FALSE(engine->NewBattle(in, report, hexes, arrivals, released, withdrawn));
    EXPECT_FALSE(engine->Load(in, true));

    engine->phase = 1;
    engine->hexWord(1, 1) = Forces::HexMeleed;
    EXPECT_STREQ(engine->NextPhase(hexes, routPath, arrivals, released, withdrawn).c_str(), "");
    EXPECT_EQ(engine->hexWord(1, 1), Forces::HexMeleed);
    EXPECT_TRUE(hexes.IsEmpty());

    engine->phase = 0;
    engine->hexWord(2, 0) = Forces::HexMeleed | Forces::HexBridgeAttacked;
    engine->hexWord(0, 2) = Forces::HexBridgeAttacked;
    engine->NextPhase(hexes, routPath, arrivals, released, withdrawn);
    ASSERT_EQ(ListCount(hexes), 2);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(1, 1));
    EXPECT_EQ(ListAt(hexes, 2)->value, Hex(2, 0));
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(engine->hexWord(x, y), 0);
        }
    }
}

} // namespace
