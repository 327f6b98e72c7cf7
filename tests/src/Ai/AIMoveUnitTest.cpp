// The measures and searches of the A/I's unit-level moves.
#include <gtest/gtest.h>

#include <string>

#include "src/Ai/SeededTie.h"
#include "src/Base/MapCell.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;

// Checks the yardsticks and searches the unit moves are built from: drawing a far goal nearer,
// ranges, tie-breaking, facing, cavalry danger and the way to a leader. Results are compared with
// values worked out by hand or recomputed from the engine's parameters, so changed parameters need
// not break a test. The goal tests need a map with roads and no units. Tests that depend on the
// enemy's position place units first and then recompute the maps, which the facing fixture does in
// Enemy().
TEST(AIMoveUnitTest, DestinationIsDrawnInAndOntoTheNearestRoad) {
    // 120 columns leave room for goals farther off than the limit of 80.
    auto engine = MakeSmallBattle(120, 40);
    // A road along row 5, columns 80..84.
    for (int x = 80; x < 85; ++x) {
        engine->SetFeatureSymmetric(x, 5, Direction::DownRight, kRoad);
    }
    // A goal beyond the limit loses a quarter of its distance, rounded down, until it is within
    // it: 119 - 29 = 90, then 90 - 22 = 68. The 60-column case is within 80 and is left alone, and
    // a limit of 0 must still return.
    struct Case {
        const char* name;
        Hex start, goal;
        int limit;
        Hex expected;
    } const cases[] = {
        {"within the limit it stays", {0, 0}, {60, 20}, 80, {60, 20}},
        {"off the map it stays", {0, 0}, {-1, -1}, 80, {-1, -1}},
        // 100 -> 75 (a quarter back), then the nearest road hex within 10.
        {"drawn in, then onto the road", {0, 5}, {100, 5}, 80, {80, 5}},
        // 119 -> 90 -> 68: as often as it takes.
        {"drawn in twice", {0, 20}, {119, 20}, 80, {68, 20}},
        {"a small limit cannot hang", {0, 0}, {3, 3}, 0, {3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine->AdjustDestination(c.start, c.goal, c.limit), c.expected) << c.name;
    }
    // Without a road in reach the drawn-in hex stands.
    EXPECT_EQ(engine->AdjustDestination(Hex(0, 30), Hex(100, 30), 80), Hex(75, 30));
}

// Both roads are two columns from the drawn-in goal. A later hex at the same distance replaces the
// earlier one, so column 77 wins over 73; turning that comparison strict would change the answer.
TEST(AIMoveUnitTest, EqualRoadHexesGiveTheLastInColumnRowOrder) {
    auto engine = MakeSmallBattle(120, 20);
    // Two road hexes two away from the drawn-in goal (75, 10).
    engine->SetFeatureSymmetric(73, 10, Direction::Up, kRoad);
    engine->SetFeatureSymmetric(77, 10, Direction::Up, kRoad);
    const Hex adjusted = engine->AdjustDestination(Hex(0, 10), Hex(100, 10), 80);
    EXPECT_EQ(adjusted, Hex(77, 10));
}

TEST(AIMoveUnitTest, RangesAndReaches) {
    auto engine = MakeRulesBattle(8, 8, kRulesOrderOfBattle);
    struct Case {
        const char* path;
        bool mounted;
    } const cases[] = {{"1.2", false}, {"1.6", true}, {"1.6", false}, {"1.7", false}};
    // Read from the parameters, so the reaches below are checked as a relation and not as fixed
    // numbers.
    const int near = engine->aiParameters[AIParameters::SkirmisherRange];
    for (const Case& c : cases) {
        // The unit is made from its record and not placed, as these measures need no position on
        // the map.
        UnitState unit(Record(*engine, c.path));
        unit.flags = c.mounted ? UnitFlag::Column : 0;
        const int range = engine->WeaponMaxRange(unit);
        const int engagement = engine->EngagementRange(unit);
        // Half the range plus one, unless that is 3 or less, when the full range counts. A range
        // of 8 gives 5; a range of 4 gives 3, so it stays 4.
        EXPECT_EQ(engagement, range / 2 + 1 > 3 ? range / 2 + 1 : range) << c.path;
        const int reach = engine->ApproachReach(unit);
        if (std::string(c.path) == "1.7") {
            EXPECT_EQ(reach, engagement) << "artillery comes within its engagement range";
        } else {
            // Mounted cavalry reaches three hexes farther than the same unit on foot.
            EXPECT_EQ(reach, c.mounted ? near + 3 : near) << c.path;
        }
    }
}

TEST(AIMoveUnitTest, SafeDistanceFollowsTheCommandRadius) {
    auto engine = MakeRulesBattle(8, 8, kRulesOrderOfBattle);
    const UnitState leader(Record(*engine, "1.1"));
    const int radius = engine->CommandRadius(leader, true);
    const int p6 = engine->aiParameters[AIParameters::SkirmisherRange];
    const int p3 = engine->aiParameters[AIParameters::MapRange];
    // Twice p6 if that covers the command radius, otherwise the smallest of three times p6, p3 and
    // the radius. With p6 = 4 and p3 = 20, a radius of 7 gives 8, a radius of 10 gives 10 and a
    // radius of 30 gives 12.
    const int expected = 2 * p6 >= radius ? 2 * p6 : std::min(3 * p6, std::min(p3, radius));
    EXPECT_EQ(engine->SafeDistance(leader), expected);
}

TEST(AIMoveUnitTest, SeededTiesRepeatAndFollowTheOneOverKRule) {
    for (int seed : {1, 7, 12345, 99999}) {
        SeededTie first(seed);
        SeededTie second(seed);
        EXPECT_EQ(first.Draw(), second.Draw()) << "one seed, one draw";
        // One number serves the whole series of offers below, which is why it can be read
        // beforehand and used to predict them.
        const double u = first.Draw();
        EXPECT_TRUE(first.Offer(5));
        EXPECT_FALSE(first.Offer(6)) << "a worse value never replaces";
        // The k-th equal value replaces the one held if 1/k is above the draw. With a draw of 0.3
        // the second (0.5) and third (0.33) replace and the fourth (0.25) does not, nor any later
        // one, as 1/k only falls. The worse 6 offered above is not counted, so k starts at 2.
        for (int k = 2; k <= 6; ++k) {
            EXPECT_EQ(first.Offer(5), 1.0 / k > u) << "seed " << seed << " k " << k;
        }
        EXPECT_TRUE(first.Offer(4)) << "a better value always replaces";
    }
}

// A lone French battalion at (4, 4) of a clear map, the enemy placed by each test.
class AIMoveFacingTest : public ::testing::Test {
protected:
    // The maps are not computed here; that waits for Enemy(), when both sides are on the map.
    // Tests of turning alone do without them.
    void SetUp() override {
        engine = MakeRulesBattle(9, 9, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
        Place(*engine, "1.2", 4, 4).facing = Direction::Up;
    }
    void Enemy(int x, int y) {
        Place(*engine, "5.2", x, y);
        engine->RecomputeMaps();
    }
    UnitState& Battalion() { return (*engine->stacks(4, 4).begin()); }

    std::unique_ptr<Control> engine;
};

// True means the facing may stand, false that it should change. A hex off the map gives false too,
// so false alone does not prove that there is a unit to turn.
TEST_F(AIMoveFacingTest, TheTestLooksAtTheFrontAndTheRear) {
    Enemy(4, 1); // straight ahead
    EXPECT_TRUE(engine->FacingTest(Hex(4, 4), Direction::Up));
    EXPECT_FALSE(engine->FacingTest(Hex(4, 4), Direction::Down)) << "the enemy is behind";
    EXPECT_TRUE(engine->FacingTest(Hex(4, 4), Direction::UpLeft))
        << "a rear hex must be nearer than both front hexes";
    EXPECT_FALSE(engine->FacingTest(Hex(4, 0), Direction::Up)) << "no front neighbour";
    EXPECT_FALSE(engine->FacingTest(Hex(-1, -1), Direction::Up));
}

TEST_F(AIMoveFacingTest, TheChoiceTurnsTowardTheEnemy) {
    Enemy(4, 7); // straight behind
    EXPECT_EQ(engine->ChooseFacing(Hex(4, 4), Direction::Up), Direction(Direction::Down));
    // No change needed is answered with an invalid Direction, not with the present facing, so a
    // caller must test IsValid() before turning.
    EXPECT_FALSE(engine->ChooseFacing(Hex(4, 4), Direction::Down).IsValid()) << "already right";
}

TEST_F(AIMoveFacingTest, OnlySkirmishersAreNeverWrong) {
    (*engine->stacks(4, 4).begin()).flags |= UnitFlag::Skirmisher;
    Enemy(4, 7);
    // The choice test above turns an ordinary battalion from Up to Down with the enemy in this
    // same hex. The skirmisher flag is what lets the facing stand.
    EXPECT_TRUE(engine->FacingTest(Hex(4, 4), Direction::Up));
}

TEST_F(AIMoveFacingTest, TheTurningRuleReachesEveryFacing) {
    // Rotations 1 to 5 are all the facings other than the present one, among them the half turn at
    // 3.
    for (int k = 1; k <= 5; ++k) {
        Battalion().facing = Direction::Up;
        // Turning costs movement. Without the reset the turns of earlier rounds would add up and a
        // later one could be refused for that reason.
        Battalion().value20 = 0;
        UnitSelection selection(Hex(4, 4));
        selection.Add(1);
        const Direction target = Direction(Direction::Up).Rotate(k);
        EXPECT_TRUE(engine->TurnToFacing(selection, Direction::Up, target)) << "k " << k;
        EXPECT_EQ(Battalion().facing, target) << "k " << k;
    }
}

TEST_F(AIMoveFacingTest, ATwoHexsideTurnFallsBackToOne) {
    UnitSelection selection(Hex(4, 4));
    selection.Add(1);
    // The movement spent at which two hexsides at once are refused and one is not.
    const auto reset = [&](int spent) {
        Battalion().facing = Direction::Up;
        Battalion().value20 = spent;
    };
    int spent = 1;
    // Searches for the boundary, so the test needs no knowledge of the turning costs. Both turns
    // are tried from the same reset state, since a turn that succeeds changes the facing and the
    // movement spent.
    for (; spent < 1000; ++spent) {
        reset(spent);
        const bool twice = engine->TurnClockwiseTwice(selection);
        reset(spent);
        if (!twice && engine->TurnClockwise(selection)) {
            break;
        }
    }
    // Reaching 1000 means that no such amount was found, and the checks below would have nothing
    // to stand on.
    ASSERT_LT(spent, 1000);
    // Two hexsides one way and two the other. With movement for one, k = 2 ends at rotation 1 and
    // k = 4 at -1, and TurnToFacing still returns true: true means turned, not arrived.
    for (int k : {2, 4}) {
        reset(spent);
        ASSERT_TRUE(
            engine->TurnToFacing(selection, Direction::Up, Direction(Direction::Up).Rotate(k)))
            << "k " << k;
        EXPECT_EQ(Battalion().facing, Direction(Direction::Up).Rotate(k == 2 ? 1 : -1))
            << "k " << k;
    }
}

TEST_F(AIMoveFacingTest, TurningToFaceTheEnemyTurnsEveryWrongFacing) {
    Enemy(4, 7);
    Place(*engine, "1.3", 4, 4).facing = Direction::Up;
    UnitSelection selection(Hex(4, 4));
    selection.Add(1);
    // Both battalions are selected, and both face the wrong way, so stopping after the first would
    // leave one facing Up.
    selection.Add(2);
    List<Hex> hexes;
    EXPECT_TRUE(engine->TurnToFaceEnemy(selection, hexes));
    for (const UnitState& unit : engine->stacks(4, 4)) {
        EXPECT_EQ(unit.facing, Direction(Direction::Down));
    }
    EXPECT_FALSE(engine->TurnToFaceEnemy(selection, hexes)) << "nothing left to turn";
}

TEST(AIMoveUnitTest, CavalryThreatNeedsNearMountedCavalryAndEnoughThreat) {
    // Each later case changes one thing from the first: the riders dismount, stand ten hexes off
    // instead of two, or the infantry's own hex becomes forest.
    struct Case {
        const char* name;
        int enemyX;
        bool mounted;
        int terrain;
        bool threatened;
    } const cases[] = {
        {"mounted cavalry two hexes off", 4, true, kClear, true},
        {"dismounted cavalry", 4, false, kClear, false},
        {"beyond the threat reach", 12, true, kClear, false},
        {"forest disorders cavalry", 4, true, kForest, false},
    };
    for (const Case& c : cases) {
        auto engine = MakeRulesBattle(16, 6, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
        testing_support::SetTerrain(*engine, 2, 2, c.terrain);
        Place(*engine, "1.2", 2, 2);
        UnitState& dragoons = Place(*engine, "5.3", c.enemyX, 2);
        dragoons.facing = Direction::DownLeft;
        // Assigned and not added, so Column is the one flag the dragoons can carry.
        dragoons.flags = c.mounted ? UnitFlag::Column : 0;
        engine->RecomputeMaps();
        EXPECT_EQ(engine->IsThreatenedByCavalry(Hex(2, 2)), c.threatened) << c.name;
    }
}

} // namespace

namespace {

// True means the step is refused. The foot is three hexes from the rider: moving to (3, 2) cuts
// that to two, moving to (1, 2) raises it to four. The same forward step is allowed to dismounted
// cavalry and to a leader, so the rule binds mounted cavalry and not whatever carries the Column
// flag.
TEST(AIMoveUnitTest, CavalryStepTestKeepsRidersOffEnemyFoot) {
    struct Case {
        const char* name;
        const char* path;
        bool mounted;
        Hex to;
        bool holds;
    } const cases[] = {
        {"mounted, toward foot within the charge range", "1.6", true, {3, 2}, true},
        {"mounted, away from the foot", "1.6", true, {1, 2}, false},
        {"dismounted", "1.6", false, {3, 2}, false},
        {"a leader alone", "1.1", true, {3, 2}, false},
    };
    for (const Case& c : cases) {
        auto engine = MakeRulesBattle(12, 6, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
        UnitState& rider = Place(*engine, c.path, 2, 2);
        rider.flags = c.mounted ? UnitFlag::Column : 0;
        Place(*engine, "5.2", 5, 2);
        engine->RecomputeMaps();
        UnitSelection selection(Hex(2, 2));
        selection.Add(1);
        EXPECT_EQ(engine->CavalryStepTest(Hex(2, 2), c.to, selection, true), c.holds) << c.name;
    }
}

TEST(AIMoveUnitTest, TheNearestRelatedLeaderIsTheCheapestToReach) {
    auto engine = MakeRulesBattle(14, 6, kRulesOrderOfBattle);
    SetTurn(*engine, 0, 0);
    Place(*engine, "1.7", 2, 2);
    Place(*engine, "1.1", 9, 2); // the brigade's commander
    Place(*engine, "5.2", 13, 5);
    engine->RecomputeMaps();
    const UnitState battery(Record(*engine, "1.7"));
    // The battery passed in is a second UnitState made from the same record. The leader is found
    // by his place in the organisation, and the answer is the hex he stands in.
    EXPECT_EQ(engine->NearestRelatedHex(Hex(2, 2), battery, kBrigade), Hex(9, 2));
    // A default Hex means that no leader was found. The same answer comes back for a start off the
    // map, so callers have one value to test.
    const UnitState other(Record(*engine, "2.1"));
    EXPECT_EQ(engine->NearestRelatedHex(Hex(2, 2), other, kBrigade), Hex())
        << "not his brigade, nor one above or below it";
    EXPECT_EQ(engine->NearestRelatedHex(Hex(-1, -1), battery, kBrigade), Hex());
}

} // namespace
