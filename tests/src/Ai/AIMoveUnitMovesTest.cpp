// The A/I's unit-level moves and housekeeping on small battles built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::kRulesOrderOfBattle;
using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::SetTerrain;
using testing_support::SetTurn;

// Runs the A/I's single moves one at a time, outside the chain that normally picks among them.
// Each test builds a battle with Make(), places units and terrain, calls Maps() and then the move
// under test. The moves answer through a bool, through stepMessage and through the list of hexes,
// which starts with the hex left and ends with the hex reached. Make() replaces the whole battle
// but not that list, so loops over cases clear it themselves. Distances to the enemy are read from
// the maps and mean nothing before Maps() has run.
std::vector<Hex> Hexes(const List<Hex>& list) {
    std::vector<Hex> out;
    for (const Hex& h : list) {
        out.push_back(h);
    }
    return out;
}

// Searching backward from index 0 leaves one place to match, so this tests the front of the text
// without scanning the rest. An empty prefix matches any text.
bool StartsWith(const CharString& text, const char* prefix) {
    return std::string(text.c_str()).rfind(prefix, 0) == 0;
}

// The French (side 0) move on a clear map; the British stand where a test puts them.
class AIMoveUnitMovesTest : public ::testing::Test {
protected:
    // Destroys the previous battle, so a UnitState reference taken before the call must not be
    // used after it. Side 0 is to move in phase 0.
    void Make(int width, int height) {
        engine = MakeRulesBattle(width, height, kRulesOrderOfBattle);
        SetTurn(*engine, 0, 0);
    }
    // Positions count from 1 at the head of the stack, as in UnitSelection::Add. A position past
    // the end throws, so a missing unit fails the test and does not read beyond the stack.
    UnitState& At(int x, int y, int position = 1) {
        int n = 0;
        for (UnitState& unit : engine->stacks(x, y)) {
            if (++n == position) {
                return unit;
            }
        }
        throw std::runtime_error("no unit there");
    }
    // Both sides see every hex.
    void SpotAll() {
        // Writes the grids of both sides directly. The tests call this before Maps(), so the maps
        // are computed with the sightings in place.
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                engine->spotted[0](x, y) = engine->spotted[1](x, y) = 1;
            }
        }
    }
    // Call this after the last placement and before the move: the A/I decides from these maps, and
    // a unit placed later is not in them.
    void Maps() { engine->RecomputeMaps(); }
    // A larger number is farther from the enemy. The tests compare two of these values and do not
    // rely on an exact one.
    int Distance(const Hex& h) { return engine->HexView(h).distance[AI::kEnemyMap]; }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
};

// A road up column 5 through (5, 3).
void RoadThrough(Control& engine, int x, int y) {
    // Two opposite hexsides carry the road, so it runs into the hex and out again.
    engine.SetFeatureSymmetric(x, y, Direction::Up, kRoad);
    engine.SetFeatureSymmetric(x, y, Direction::Down, kRoad);
}

TEST_F(AIMoveUnitMovesTest, AWagonStepsOffARoadInForestAndStaysInClear) {
    // Both cases have the same road, wagon and enemy; the terrain under the road alone decides
    // whether the wagon leaves it.
    struct Case {
        int terrain;
        bool steps;
    } const cases[] = {{kForest, true}, {kClear, false}};
    for (const Case& c : cases) {
        Make(12, 14);
        SetTerrain(*engine, 5, 3, c.terrain);
        RoadThrough(*engine, 5, 3);
        Place(*engine, "3", 5, 3);
        Place(*engine, "5.2", 5, 12);
        Maps();
        // Kept as the yardstick for the step: the hex chosen may be as far from the enemy as this
        // one or farther, but not nearer.
        const int before = Distance(Hex(5, 3));
        ListClear(hexes);
        EXPECT_EQ(engine->SupplyWagonMove(Hex(5, 3), 1, hexes), c.steps) << c.terrain;
        if (!c.steps) {
            EXPECT_FALSE(engine->stacks(5, 3).IsEmpty());
            continue;
        }
        const std::vector<Hex> list = Hexes(hexes);
        // Start and destination, nothing more: the wagon goes one hex. The check must stop the
        // test here on failure, because list[1] is read below.
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0], Hex(5, 3));
        const Hex to = list[1];
        EXPECT_EQ(HexDistance(Hex(5, 3), to), 1);
        EXPECT_FALSE(engine->HasRoad(to));
        EXPECT_GE(Distance(to), before) << "never nearer the enemy";
        EXPECT_TRUE(engine->stacks(5, 3).IsEmpty());
        EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving units")) << engine->stepMessage.c_str();
    }
}

TEST_F(AIMoveUnitMovesTest, EqualStatesBreakTheWagonsTieTheSameWay) {
    Hex first;
    // Builds the same state three times from nothing. A tie broken by the clock or by a generator
    // shared between battles could send the wagon to different hexes.
    for (int run = 0; run < 3; ++run) {
        Make(12, 14);
        SetTerrain(*engine, 5, 3, kForest);
        RoadThrough(*engine, 5, 3);
        Place(*engine, "3", 5, 3);
        Place(*engine, "5.2", 5, 12);
        Maps();
        ListClear(hexes);
        ASSERT_TRUE(engine->SupplyWagonMove(Hex(5, 3), 1, hexes));
        const Hex to = Hexes(hexes).back();
        // The first run supplies the reference, so the comparison below says something from the
        // second run on.
        if (run == 0) {
            first = to;
        }
        EXPECT_EQ(to, first) << "run " << run;
    }
}

TEST_F(AIMoveUnitMovesTest, ALeaderStaysWithHisUnitsOrJoinsThem) {
    Make(12, 12);
    Place(*engine, "5.2", 11, 11);
    Place(*engine, "1.1", 2, 2);
    Place(*engine, "1.2", 2, 2);
    Maps();
    EXPECT_FALSE(engine->LeaderMove(Hex(2, 2), 1, hexes)) << "he stays with his units";

    // A new battle, because the units of the first half would otherwise still stand at (2, 2).
    // This time the brigade is four hexes from its leader.
    Make(12, 12);
    Place(*engine, "5.2", 11, 11);
    Place(*engine, "1.1", 2, 2);
    Place(*engine, "1.2", 6, 2);
    Maps();
    ASSERT_TRUE(engine->LeaderMove(Hex(2, 2), 1, hexes)) << engine->stepMessage.c_str();
    EXPECT_TRUE(engine->stacks(2, 2).IsEmpty());
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving leader")) << engine->stepMessage.c_str();
    const Hex last = Hexes(hexes).back();
    // Four is the distance he started from, so anything less is progress. The test does not
    // require him to arrive.
    EXPECT_LT(HexDistance(last, Hex(6, 2)), 4) << "toward his brigade";
}

TEST_F(AIMoveUnitMovesTest, ALeaderJoinsAStackDenserThanTheAIWouldMakeIt) {
    // A leader adds nothing to a hex's density, so the A/I's own thinner
    // stacking must not keep him from his brigade's hex.
    Make(12, 12);
    // Side 0 is put under automatic control so that the A/I's own stacking share is the one in
    // force.
    engine->controlModes[0] = Control::kAutomatic;
    Place(*engine, "5.2", 2, 9); // near enough that he will not stay apart
    Place(*engine, "1.1", 2, 2);
    Place(*engine, "1.2", 4, 2);
    Place(*engine, "1.3", 4, 2);
    // Checks the premise. If the two battalions fitted under the A/I's reduced limit, the leader
    // could join them whatever the rule for leaders, and the test would prove nothing.
    ASSERT_GT(engine->HexStackPoints(Hex(4, 2)),
              engine->parameters.values.maxStacking * engine->AIStackPercent() / 100);
    Maps();
    ASSERT_TRUE(engine->LeaderMove(Hex(2, 2), 1, hexes)) << engine->stepMessage.c_str();
    EXPECT_EQ(Hexes(hexes).back(), Hex(4, 2)) << engine->stepMessage.c_str();
    // The leader and the two battalions that were there already.
    EXPECT_EQ(ListCount(engine->stacks(4, 2)), 3);
}

TEST_F(AIMoveUnitMovesTest, AStoppedPathMoveListsTheStartAndTheHexesEntered) {
    Make(16, 8);
    Place(*engine, "5.2", 12, 4);
    Place(*engine, "1.2", 2, 4).flags |= UnitFlag::Column;
    Maps();
    UnitSelection selection(Hex(2, 4));
    // Selects by position in the stack of the selection's hex, counted from 1, so this is the
    // battalion just placed.
    selection.Add(1);
    // Not const, because PathMove writes back the hex it really reached.
    Hex goal(14, 4);
    // The 4 is the distance from the enemy at which the move stops. The goal lies beyond the enemy
    // at (12, 4), so the units cannot reach it without coming nearer than that.
    ASSERT_TRUE(engine->PathMove(Hex(2, 4), goal, selection, 4, false, hexes))
        << engine->stepMessage.c_str();
    const std::vector<Hex> list = Hexes(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(2, 4));
    // Starts at the second entry and measures back to the one before. A distance of exactly 1
    // rules out both a gap and a hex listed twice.
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_EQ(HexDistance(list[i - 1], list[i]), 1) << "hex " << i;
    }
    const Hex end = list.back();
    EXPECT_FALSE(engine->stacks(end.x, end.y).IsEmpty()) << "the units stand at the last hex";
    // On the straight line (8, 4) is the last hex that passes, since 12 - 8 = 4; a step to (9, 4)
    // would leave 3. Ending sooner also passes.
    EXPECT_GE(Distance(end), 4) << "it stops short once within reach";
    EXPECT_EQ(goal, end) << "the goal follows the hexes entered";
}

TEST_F(AIMoveUnitMovesTest, APathMoveEndingOnItsForcesExitLeavesTheMap) {
    // An exit needs both a negative value and the mover's own force as owner. The second case
    // changes the owner and the third the sign, and either is enough to keep the unit on the map.
    struct Case {
        const char* name;
        int value;
        int owner;
        bool leaves;
    } const cases[] = {
        {"own exit", -5, 1, true},
        {"the enemy's exit", -5, 0, false},
        {"own objective", 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(8, 8);
        SpotAll();
        Place(*engine, "5.2", 0, 0);
        Place(*engine, "1.2", 4, 4).flags |= UnitFlag::Column;
        engine->objectives(7, 4) = ObjectiveRecord{c.value, c.owner, 0};
        Maps();
        UnitSelection selection(Hex(4, 4));
        selection.Add(1);
        Hex goal(7, 4);
        ListClear(hexes);
        ASSERT_TRUE(engine->PathMove(Hex(4, 4), goal, selection, 2, false, hexes))
            << engine->stepMessage.c_str();
        // Must hold before the stack is looked at. A unit that stopped short would also leave (7,
        // 4) empty and would pass for one that had left the map.
        ASSERT_EQ(Hexes(hexes).back(), Hex(7, 4)) << engine->stepMessage.c_str();
        const std::string message = engine->stepMessage.c_str();
        EXPECT_EQ(engine->stacks(7, 4).IsEmpty(), c.leaves);
        EXPECT_EQ(ListCount(engine->removed), c.leaves ? 1 : 0);
        const std::string exit = "to hex at (7, 4)\nRemoving units from map";
        // The size is compared first because the subtraction is unsigned: for a message shorter
        // than the ending it would wrap to a huge position and compare would throw.
        EXPECT_EQ(message.size() >= exit.size() &&
                      message.compare(message.size() - exit.size(), exit.size(), exit) == 0,
                  c.leaves)
            << message;
    }
}

TEST_F(AIMoveUnitMovesTest, APathMoveThatCannotMovePassesTheUnitsOver) {
    Make(8, 8);
    Place(*engine, "5.2", 7, 7);
    UnitState& spent = Place(*engine, "1.2", 2, 2);
    spent.flags |= UnitFlag::Column;
    // value20 holds the movement already spent. A value this high leaves nothing for even one hex.
    spent.value20 = 1000;
    Maps();
    UnitSelection selection(Hex(2, 2));
    selection.Add(1);
    Hex goal(6, 2);
    EXPECT_FALSE(engine->PathMove(Hex(2, 2), goal, selection, 2, false, hexes));
    EXPECT_TRUE(hexes.IsEmpty());
    // The refusal leaves a mark in flags2, so the units are known to have been tried although
    // nothing moved.
    EXPECT_NE(At(2, 2).flags2 & UnitFlag::AIPassedOver2, 0u);
    EXPECT_EQ(At(2, 2).flags2 & UnitFlag::MovingMark2, 0u) << "not the rules' moving mark";
}

TEST_F(AIMoveUnitMovesTest, ARoutedUnitFallsBackFromTheEnemy) {
    Make(12, 8);
    // Two hexes from the routed unit and on its left, so falling back must raise the distance on
    // the enemy map.
    Place(*engine, "5.2", 3, 4);
    UnitState& routed = Place(*engine, "1.2", 5, 4);
    routed.flags |= UnitFlag::Routed;
    Maps();
    const int before = Distance(Hex(5, 4));
    ASSERT_TRUE(engine->RoutMove(Hex(5, 4), 1, hexes)) << engine->stepMessage.c_str();
    const Hex end = Hexes(hexes).back();
    EXPECT_GT(Distance(end), before);
    EXPECT_TRUE(engine->stacks(5, 4).IsEmpty());
}

TEST_F(AIMoveUnitMovesTest, InfantryFormsSquareWhenThreatenedAndLeavesItOnlyFarOff) {
    // The cavalry stands 2, 2, 7 and 10 hexes off. The square is kept at 7 and given up at 10, so
    // leaving it takes a real gap and not merely the end of close danger. The empty texts belong
    // to cases that do not act and are not compared.
    struct Case {
        const char* name;
        int cavalryX;
        bool inSquare;
        bool acts;
        const char* text;
    } const cases[] = {
        {"threatened: into square", 4, false, true, "Changing into square"},
        {"threatened and in square: stays", 4, true, false, ""},
        {"7 hexes off: stays in square", 9, true, false, ""},
        {"10 hexes off: out of square", 12, true, true, "Changing out of square"},
    };
    for (const Case& c : cases) {
        Make(16, 6);
        SpotAll();
        UnitState& line = Place(*engine, "1.2", 2, 2);
        if (c.inSquare) {
            line.flags |= UnitFlag::Square;
        }
        UnitState& dragoons = Place(*engine, "5.3", c.cavalryX, 2);
        // Column is what makes cavalry count as mounted; without it the dragoons are on foot and
        // threaten no charge.
        dragoons.flags |= UnitFlag::Column;
        dragoons.facing = Direction::DownLeft;
        Maps();
        ListClear(hexes);
        EXPECT_EQ(engine->SquareOrExtendedLineTest(Hex(2, 2), hexes), c.acts) << c.name;
        if (c.acts) {
            EXPECT_TRUE(StartsWith(engine->stepMessage, c.text)) << engine->stepMessage.c_str();
            // The flag must have flipped: a line is now in square, and a square is now a line.
            EXPECT_EQ(At(2, 2).Has(UnitFlag::Square), !c.inSquare) << c.name;
        }
    }
}

TEST_F(AIMoveUnitMovesTest, SpottedArtillerySeeingTheEnemyInRangeUnlimbers) {
    // The enemy is two hexes off at column 4 and thirteen at column 15. Each failing case takes
    // away one condition of the first, so both are shown to be needed.
    struct Case {
        const char* name;
        int enemyX;
        bool spotted;
        bool acts;
    } const cases[] = {
        {"spotted, enemy in range", 4, true, true},
        {"unspotted", 4, false, false},
        {"enemy out of range", 15, true, false},
    };
    for (const Case& c : cases) {
        Make(16, 6);
        if (c.spotted) {
            SpotAll();
        }
        Place(*engine, "1.7", 2, 2).flags |= UnitFlag::Column;
        Place(*engine, "5.2", c.enemyX, 2);
        Maps();
        ListClear(hexes);
        EXPECT_EQ(engine->UnlimberTest(Hex(2, 2), hexes), c.acts) << c.name;
        // For guns Column means limbered. It must survive when the test declines, not just when
        // the message is missing.
        EXPECT_EQ(At(2, 2).Has(UnitFlag::Column), !c.acts) << c.name;
        if (c.acts) {
            EXPECT_TRUE(StartsWith(engine->stepMessage, "Unlimbering artillery"));
        }
    }
}

TEST_F(AIMoveUnitMovesTest, InfantryGivesTheGunsTheBackAndSkirmishersTheFront) {
    Make(8, 8);
    Place(*engine, "5.2", 7, 7);
    Place(*engine, "1.2", 2, 2);
    Place(*engine, "1.7", 2, 2);
    Maps();
    // The infantry was placed first and so holds position 1; the change of order puts the guns
    // there.
    ASSERT_TRUE(engine->ArtilleryToBackTest(Hex(2, 2), hexes));
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Unit moves to back"));
    EXPECT_TRUE(UnitRole::IsArtillery(At(2, 2, 1)));
    EXPECT_FALSE(engine->ArtilleryToBackTest(Hex(2, 2), hexes)) << "the guns are on top now";

    Place(*engine, "1.2", 4, 4);
    UnitState& screen = Place(*engine, "1.5", 4, 4);
    screen.flags |= UnitFlag::Skirmisher;
    screen.strength = 100; // within an eighth of the stacking limit
    ListClear(hexes);
    ASSERT_TRUE(engine->SkirmishersToFrontTest(Hex(4, 4), hexes));
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Unit moves to front"));
    EXPECT_TRUE(At(4, 4, 1).Has(UnitFlag::Skirmisher));
    // Once the skirmishers lead the stack there is nothing to change. A second true would let the
    // A/I shuffle the same stack again and again.
    EXPECT_FALSE(engine->SkirmishersToFrontTest(Hex(4, 4), hexes));
}

} // namespace
