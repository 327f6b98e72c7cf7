// What the shell asks of the battle: objective points, the centre of units,
// the title, the victory level and its text, the next-unit scan, and the
// extents and script dates the map display draws.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/addons/lib/ProcessState.h"
#include "src/Units/AIScriptOrder.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;

// Force 1 is the first side's, force 0 the second's.
constexpr int kFirstForce = 1;
constexpr int kSecondForce = 0;

struct PointsCase {
    int value, owner, points;
};

TEST(ScenarioQueriesTest, VictoryPointsAreTheFirstSidesNetObjectives) {
    const PointsCase cases[] = {
        {5, kFirstForce, 5},   {5, kSecondForce, 0},   {5, -1, 0},   {-1, kFirstForce, 0},
        {-1, kSecondForce, 0}, // an exit hex of -1 is worth nothing
        {-4, kFirstForce, 3},  {-4, kSecondForce, -3}, {-4, -1, -3}, {0, kFirstForce, 0},
    };
    for (const PointsCase& c : cases) {
        auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
        engine->objectives(1, 2) = ObjectiveRecord{c.value, c.owner, 0};
        EXPECT_EQ(engine->VictoryPoints(), c.points) << c.value << " held by " << c.owner;
    }
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    engine->objectives(0, 0) = ObjectiveRecord{7, kFirstForce, 0};
    engine->objectives(2, 2) = ObjectiveRecord{-3, kSecondForce, 0};
    EXPECT_EQ(engine->VictoryPoints(), 5);
}

TEST(ScenarioQueriesTest, HugeObjectiveValuesFromAFileSaturateThePoints) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        int value, owner, points;
    } cases[] = {
        {kMost, kFirstForce, kMost},
        {kLeast, kFirstForce, kMost},       // an exit hex of the least value
        {kLeast, kSecondForce, kLeast + 1}, // against the first side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " held by " << c.owner);
        auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
        engine->objectives(0, 0) = ObjectiveRecord{c.value, c.owner, 0};
        engine->objectives(2, 2) = ObjectiveRecord{c.value, c.owner, 0};
        EXPECT_EQ(engine->VictoryPoints(),
                  c.value == kMost || c.owner == kFirstForce ? kMost : kLeast);
        engine->objectives(2, 2) = ObjectiveRecord{};
        EXPECT_EQ(engine->VictoryPoints(), c.points);
    }
}

TEST(ScenarioQueriesTest, HugeLossesRatesAndThresholdsFromAFileGiveALevel) {
    constexpr int kMost = std::numeric_limits<int>::max();
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    engine->rules |= OptionalRule::LeaderCasualtyPoints;
    const int thresholds[4] = {std::numeric_limits<int>::min(), 0, 10, kMost};
    std::copy(thresholds, thresholds + 4, engine->victoryThresholds);
    for (int kind = 0; kind < 4; ++kind) {
        engine->victoryRates[kind][0] = engine->victoryRates[kind][1] = kMost;
    }
    for (int& lost : engine->losses) {
        lost = kMost;
    }
    engine->losses[0] = 0; // the first side lost no infantry
    LostLeader leader;
    leader.unit = UnitState(Record(*engine, "5.1"));
    leader.hex = Hex(1, 1);
    ListAppend(engine->lostLeaders, leader);
    engine->objectives(1, 1) = ObjectiveRecord{kMost, kFirstForce, 0};

    // The first side gains the second side's infantry on top of the most
    // points there are.
    const VictoryLevel standing = engine->Victory();
    EXPECT_EQ(standing.points, kMost);
    EXPECT_EQ(standing.score, kMost);
    EXPECT_EQ(standing.level, VictoryLevel::MajorVictory);
    LossSummary totals;
    engine->LossTotals(totals);
    EXPECT_EQ(totals.points[LossSummary::Infantry][1], kMost);
    EXPECT_GE(totals.leaderPoints[1], 1);
}

TEST(ScenarioQueriesTest, TheCentreOfUnitsOfAFormationOrOfAll) {
    auto engine = MakeRulesBattle(9, 9, kRulesOrderOfBattle);
    EXPECT_EQ(engine->CentreOfUnits(nullptr), Hex(0, 0));
    EXPECT_EQ(engine->CentreOfUnits(Record(*engine, "1")), Hex());

    Place(*engine, "1.2", 2, 2);
    Place(*engine, "1.3", 5, 3);
    Place(*engine, "2.1", 8, 8);
    // The first brigade's two hexes: (3, 2) by integer means.
    EXPECT_EQ(engine->CentreOfUnits(Record(*engine, "1")), Hex(3, 2));
    EXPECT_EQ(engine->CentreOfUnits(Record(*engine, "1.3")), Hex(5, 3));
    EXPECT_EQ(engine->CentreOfUnits(nullptr), Hex(5, 4));

    // The centre of all holds units: the first empty neighbour clockwise from Up.
    Place(*engine, "5.2", 5, 4);
    Place(*engine, "5.3", 5, 3); // Up of (5, 4)
    Hex upRight;
    ASSERT_TRUE(engine->Neighbour(Direction::UpRight, 5, 4, upRight));
    EXPECT_EQ(engine->CentreOfUnits(nullptr), upRight);
    // A leader counts for the formation he belongs to.
    auto leader = MakeRulesBattle(9, 9, kRulesOrderOfBattle);
    Place(*leader, "1.1", 4, 4);
    EXPECT_EQ(leader->CentreOfUnits(Record(*leader, "1")), Hex(4, 4));
}

TEST(ScenarioQueriesTest, TheTitleOrTheOrderOfBattlesName) {
    auto engine = MakeRulesBattle(2, 2, kRulesOrderOfBattle);
    engine->title = "The Fight";
    engine->oobFileName = "OOBs/Vesne.oob";
    EXPECT_EQ(engine->Title(), "The Fight");
    engine->title = "";
    EXPECT_EQ(engine->Title(), "Vesne.oob");
}

struct LevelCase {
    int score;
    int level;
};

TEST(ScenarioQueriesTest, TheLevelAtEachThreshold) {
    const int thresholds[4] = {-10, 0, 10, 20};
    const LevelCase cases[] = {
        {-11, 0}, {-10, 0}, {-9, 1}, {0, 1}, {1, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 4}, {99, 4},
    };
    for (const LevelCase& c : cases) {
        EXPECT_EQ(LevelOfScore(c.score, thresholds), c.level) << c.score;
    }
}

TEST(ScenarioQueriesTest, TheScoreOfTheFirstSideFromObjectivesAndLosses) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    const int thresholds[4] = {-10, 0, 10, 20};
    std::copy(thresholds, thresholds + 4, engine->victoryThresholds);
    engine->objectives(1, 1) = ObjectiveRecord{10, kFirstForce, 0};
    VictoryLevel standing = engine->Victory();
    EXPECT_EQ(standing.side, 0);
    EXPECT_EQ(standing.points, 10);
    EXPECT_EQ(standing.score, 10);
    EXPECT_EQ(standing.level, VictoryLevel::MinorVictory);
    EXPECT_EQ(standing.campaignResult, VictoryLevel::MinorVictory);

    // The other side scores for a second-side first: its level mirrors.
    engine->parameters.values.firstSide = 1;
    engine->objectives(1, 1) = ObjectiveRecord{20, kSecondForce, 0};
    standing = engine->Victory();
    EXPECT_EQ(standing.side, 1);
    EXPECT_EQ(standing.score, 20);
    EXPECT_EQ(standing.level, VictoryLevel::MajorVictory);
    EXPECT_EQ(standing.campaignResult, VictoryLevel::MajorDefeat);
}

TEST(ScenarioQueriesTest, LossesCountAgainstTheirSide) {
    auto engine = MakeRulesBattle(3, 3, kRulesOrderOfBattle);
    // Infantry at 2 points (first side) and 1 point (second) a 25 men.
    engine->victoryRates[LossSummary::Infantry][0] = 2;
    engine->victoryRates[LossSummary::Infantry][1] = 1;
    engine->losses[0] = 1000; // the first side's infantry: 80 points
    engine->losses[1] = 500;  // the second side's: 20 points
    engine->objectives(1, 1) = ObjectiveRecord{5, kFirstForce, 0};
    EXPECT_EQ(engine->Victory().score, 5 + 20 - 80);
}

TEST(ScenarioQueriesTest, TheLevelsText) {
    ResetProcessState();
    EXPECT_EQ(VictoryLevelText(0, 4), "French Major Victory");
    EXPECT_EQ(VictoryLevelText(0, 1), "French Minor Defeat");
    EXPECT_EQ(VictoryLevelText(1, 0), "Allies Major Defeat");
    EXPECT_EQ(VictoryLevelText(1, 3), "Allies Minor Victory");
    EXPECT_EQ(VictoryLevelText(0, 2), "Draw");
    EXPECT_EQ(VictoryLevelText(1, 2), "Draw");
}

} // namespace
