// The path search: the solver searches with their results and path-log
// lines, the FAST step penalties in their order, the rebuild for another map
// size, the movement-range flood and the greedy walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/util/HexGeometry.h"
#include "src/util/Log.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t Column = UnitFlag::Column;

// Copies the engine's list into a vector, which the tests can index, compare whole and print when
// a check fails.
std::vector<Hex> Hexes(const List<Hex>& list) {
    return std::vector<Hex>(list.begin(), list.end());
}

// Consecutive hexes of the path are neighbours.
void ExpectConnected(const std::vector<Hex>& path) {
    // The loop starts at the second hex, so an empty or one-hex path passes without a check.
    // Callers therefore test the search's result before they come here.
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(HexDistance(path[i - 1], path[i]), 1) << "hex " << i;
    }
}

class MinPathTest : public CommandTest {
protected:
    // Selects the whole stack on the start hex. Unit positions count from 1, so a stack of three
    // gives 1, 2, 3. The slow flag changes only which search runs; all other arguments stay the
    // same, so results of the two can be compared directly.
    int Fast(const Hex& from, const Hex& to, List<Hex>& path, bool slow = false) {
        std::vector<int> all;
        for (int p = 1; p <= Count(from.x, from.y); ++p) {
            all.push_back(p);
        }
        const int n = static_cast<int>(all.size());
        return slow ? engine->FindSlowPath(from, to, all.data(), n, path, true, 250)
                    : engine->FindFastPath(from, to, all.data(), n, path, true, 250);
    }
    // Blocked terrain down column x, but for the rows given.
    void Wall(int x, std::vector<int> gaps = {}) {
        for (int y = 0; y < engine->Height(); ++y) {
            if (std::find(gaps.begin(), gaps.end(), y) == gaps.end()) {
                engine->SetTerrain(x, y, kBlocked);
            }
        }
    }
};

// The return value has three forms: 0 when start and target are the same hex, the number of hexes
// on the path when one is found, and -1 when there is none. In the first form the path is still
// not empty, as it holds the target.
TEST_F(MinPathTest, FastPathResults) {
    PutUnit(*engine, "1.2", 1, 2, Column);
    List<Hex> path;
    EXPECT_EQ(Fast(Hex(1, 2), Hex(1, 2), path), 0);
    EXPECT_EQ(Hexes(path), std::vector<Hex>{Hex(1, 2)}) << "the target alone";

    // The count includes both ends. From (1, 2) three steps right can gain only one row, to (4,
    // 3), and a fourth goes down to (4, 4): distance 4, so 5 is returned.
    ASSERT_EQ(Fast(Hex(1, 2), Hex(4, 4), path), HexDistance(Hex(1, 2), Hex(4, 4)) + 1);
    const std::vector<Hex> hexes = Hexes(path);
    EXPECT_EQ(hexes.front(), Hex(1, 2));
    EXPECT_EQ(hexes.back(), Hex(4, 4));
    ExpectConnected(hexes);

    // A step changes the column by at most one, so a blocked column 3 cuts (1, 2) off from (4, 4)
    // entirely. The path still holds the previous result at this point, which makes the empty
    // check below prove that a failed search clears it.
    Wall(3);
    EXPECT_EQ(Fast(Hex(1, 2), Hex(4, 4), path), -1);
    EXPECT_TRUE(path.IsEmpty());
    EXPECT_EQ(Fast(Hex(1, 2), Hex(4, 4), path, true), -1);

    // Through the one gap, never across the wall.
    engine->SetTerrain(3, 0, kClear);
    // The search runs straight after the terrain change, so step costs kept over from the failed
    // search would show here as a missing path.
    ASSERT_GT(Fast(Hex(1, 2), Hex(4, 4), path), 0);
    ExpectConnected(Hexes(path));
    for (const Hex& h : Hexes(path)) {
        EXPECT_TRUE(h.x != 3 || h.y == 0) << h.x << " " << h.y;
    }
}

// Unlike the fast search, this one takes no unit positions: it moves whatever SetMoverFromUnits
// set last, so that call has to come first. It also returns steps rather than hexes, 3 for the
// four hexes from (1, 1) to (1, 4).
TEST_F(MinPathTest, ShortPathCountsStepsAndCost) {
    PutUnit(*engine, "1.2", 1, 1, Column);
    const int one = 1;
    engine->SetMoverFromUnits(Hex(1, 1), &one, 1, true);
    List<Hex> route;
    // A value no path can cost, so the check below fails if the search leaves the output
    // unwritten.
    int cost = -5;
    const int steps = engine->FindShortPath(Hex(1, 1), Hex(1, 4), route, cost, 1, 0, 1, 250);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(ListCount(route), 4);
    EXPECT_EQ(cost, 3 * engine->ColumnInfantryCost(Hex(1, 1), Direction::Down, 1, 50));
    EXPECT_EQ(engine->FindShortPath(Hex(1, 1), Hex(1, 1), route, cost, 1, 0, 1, 250), 0);
    EXPECT_EQ(Hexes(route), std::vector<Hex>{Hex(1, 1)});
    // The route found above takes three steps of at least 1 each, so it costs 3 or more and a
    // limit of 2 must refuse it.
    EXPECT_EQ(engine->FindShortPath(Hex(1, 1), Hex(1, 4), route, cost, 1, 0, 1, 2), -1)
        << "a path dearer than the limit is none";
}

TEST_F(MinPathTest, PathLogLinesOnlyAtARaisedLevel) {
    TestHome home;
    auto battle = MakeCommandBattle();
    PutUnit(*battle, "1.2", 1, 2, Column);
    const int one = 1;
    List<Hex> path;
    battle->FindFastPath(Hex(1, 2), Hex(4, 2), &one, 1, path, true, 250);
    EXPECT_EQ(home.Read("Logs/path.log"), "");

    SetAiLogLevel(1);
    battle->FindFastPath(Hex(1, 2), Hex(4, 2), &one, 1, path, true, 250);
    for (int y = 0; y < battle->Height(); ++y) {
        battle->SetTerrain(3, y, kBlocked);
    }
    battle->FindSlowPath(Hex(1, 2), Hex(4, 2), &one, 1, path, true, 250);
    const std::string log = home.Read("Logs/path.log");
    // A found path is logged with a plus and Ret: 0, a failed one with a minus and Ret: 1, so Ret
    // is not the function's own return value. Range is the hex distance, 3 here, not the path's
    // length. The elapsed time differs from run to run, so the text is matched only up to it.
    EXPECT_NE(log.find("+FAST: 001/002 -> 004/002 Range: 003 Ret: 0 in "), std::string::npos)
        << log;
    EXPECT_NE(log.find("-SLOW: 001/002 -> 004/002 Range: 003 Ret: 1 in "), std::string::npos)
        << log;
    EXPECT_NE(log.find(" seconds.\n"), std::string::npos);
    // The level outlives the test, and later tests would write log lines if it stayed raised. The
    // checks above are EXPECT and not ASSERT, so a failure among them still reaches this reset.
    SetAiLogLevel(0);
}

// FAST penalties, first match wins: obstructed ground off the road (mounted
// 3A/2 near formed enemies, formed column A), mixing in an own hex 3A, then
// the base cost; SLOW doubles the obstruction penalty.
TEST_F(MinPathTest, FastPenaltiesInTheirOrder) {
    struct Case {
        const char* name;
        const char* unit;
        std::uint32_t flags;
        bool abatis;
        bool lineInTarget;
        // Stored in half allowances to keep 3A/2 a whole number: with an allowance of 12, a 3
        // means 12 * 3 / 2 = 18 and a 6 means 36.
        int fast; // in allowances x 2, or -1 for the base cost
        int slow;
    };
    // Two rows have both abatis and a line in the target hex, and they fix the order of the rules.
    // The formed column pays A, so obstruction is matched before mixing. The disordered one is no
    // longer formed, falls through the obstruction rule and pays 3A for mixing. In the slow search
    // both obstruction rows cost 2A, while mixing stays at 3A.
    const Case cases[] = {
        {"mounted into abatis", "1.7", Column, true, false, 3, 4},
        {"column into abatis", "1.2", Column, true, false, 2, 4},
        {"abatis before mixing", "1.2", Column, true, true, 2, 4},
        {"column mixing with line", "1.2", Column, false, true, 6, 6},
        {"disordered mixing", "1.2", Column | UnitFlag::Disordered, true, true, 6, 6},
        {"column in the open", "1.2", Column, false, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto battle = MakeCommandBattle();
        PutUnit(*battle, c.unit, 2, 3, c.flags);
        PutUnit(*battle, "1.8", 2, 3, Column); // a second unit makes it a group
        if (c.abatis) {
            SetFortification(*battle, 2, 2, 0x1);
        }
        if (c.lineInTarget) {
            PutUnit(*battle, "1.3", 2, 2, 0, Column);
        }
        // A formed enemy within reach of the distance maps.
        PutUnit(*battle, "4.2", 5, 5);
        // Has to follow the last PutUnit: the mounted penalty depends on formed enemies being
        // near, which is read from these maps.
        battle->RecomputeMaps();
        const int first = 1;
        battle->SetMoverFromUnits(Hex(2, 3), &first, 1, true);
        const int a = battle->mover.allowance;
        ASSERT_GT(a, 0);
        // StepCost is called here without a search around it, so the test sets the target and mode
        // that a search would set. With no mode set the cost would be 0.
        battle->targetHex = Hex(0, 0);
        battle->searchMode = MinPath::kFastSearch;
        const int base = battle->ProfileStepCost(battle->mover, Hex(2, 3), Direction::Up);
        const int fast = battle->StepCost(Hex(2, 3), Hex(2, 2));
        EXPECT_EQ(fast, c.fast < 0 ? base : a * c.fast / 2);
        battle->searchMode = MinPath::kSlowSearch;
        EXPECT_EQ(battle->StepCost(Hex(2, 3), Hex(2, 2)), c.slow < 0 ? base : a * c.slow / 2);

        // A single unit keeps its facing and pays the base cost alone.
        battle->SetMoverFromUnits(Hex(2, 3), &first, 1, false);
        battle->searchMode = MinPath::kFastSearch;
        EXPECT_EQ(battle->StepCost(Hex(2, 3), Hex(2, 2)),
                  battle->ProfileStepCost(battle->mover, Hex(2, 3), Direction::Up));
    }
}

TEST_F(MinPathTest, AMapOfAnotherSizeRebuildsTheSolver) {
    EXPECT_EQ(engine->Solver().Budget(), MinPath::kInitialStates);
    auto wide = MakeCommandBattle(120, 100);
    PutUnit(*wide, "1.7", 0, 0, Column);
    const int one = 1;
    List<Hex> path;
    // Over 119 columns the path gains 60 rows on the way, and the other 39 need steps straight
    // down: 158 steps, so 159 hexes.
    EXPECT_EQ(wide->FindFastPath(Hex(0, 0), Hex(119, 99), &one, 1, path, true, 10000),
              HexDistance(Hex(0, 0), Hex(119, 99)) + 1);
    // The solver needs one state for each hex, and 120 * 100 is 12000.
    EXPECT_EQ(wide->Solver().Budget(), 12000) << "more states than the first solver held";
    wide->ResizeMap(3, 2);
    wide->AllocateGrids();
    // The load is what resizes the solver, even when it fails, so the budget must shrink with the
    // map as well as grow.
    wide->LoadMapAndOrderOfBattle(); // fails without files, sized for the map it keeps
    EXPECT_EQ(wide->Solver().Budget(), wide->Width() * wide->Height());
}

TEST_F(MinPathTest, TheFloodStopsAtTheRemainingAllowance) {
    UnitState& unit = PutUnit(*engine, "1.2", 2, 2, Column);
    List<ReachEntry> reach;
    engine->FloodReach(Hex(2, 2), unit, reach);
    const int step = engine->ColumnInfantryCost(Hex(2, 2), Direction::Down, 1, 50);
    const int allowance = engine->mover.allowance;
    ASSERT_GT(step, 0);
    int previous = 0;
    int farthest = 0;
    for (const ReachEntry& e : reach) {
        EXPECT_LE(e.cost, allowance);
        EXPECT_GE(e.cost, previous) << "cheapest first";
        EXPECT_EQ(HexDistance(e.hex, e.parent), 1);
        EXPECT_NE(e.hex, Hex(2, 2));
        previous = e.cost;
        farthest = std::max(farthest, HexDistance(Hex(2, 2), e.hex));
    }
    // Every step on this ground costs the same, so whole steps are what counts: an allowance of 12
    // and a step of 5 would reach two hexes, with 2 left over.
    EXPECT_EQ(farthest, allowance / step);

    // The field holds allowance already used, so this leaves exactly one step and only the six
    // neighbours. The list still has the first flood's entries, and a count of 6 shows that the
    // flood replaces them.
    unit.value20 = allowance - step;
    engine->FloodReach(Hex(2, 2), unit, reach);
    for (const ReachEntry& e : reach) {
        EXPECT_EQ(HexDistance(Hex(2, 2), e.hex), 1);
    }
    EXPECT_EQ(ListCount(reach), 6);
}

// A unit that has used nothing may enter any neighbour however dear it is, and is charged all it
// has left instead of the real cost. Once even 1 is used the privilege is gone, and the flood
// finds nothing.
TEST_F(MinPathTest, AFreshMoverAlwaysGetsItsOneStep) {
    SetWeatherMoveCost(*engine, 2000);
    UnitState& unit = PutUnit(*engine, "1.2", 2, 2, Column);
    ASSERT_GT(engine->ColumnInfantryCost(Hex(2, 2), Direction::Up, 1, 50), 6);
    List<ReachEntry> reach;
    engine->FloodReach(Hex(2, 2), unit, reach);
    EXPECT_EQ(ListCount(reach), 6);
    for (const ReachEntry& e : reach) {
        EXPECT_EQ(e.cost, engine->mover.remaining);
    }
    unit.value20 = 1;
    engine->FloodReach(Hex(2, 2), unit, reach);
    EXPECT_TRUE(reach.IsEmpty());
}

TEST_F(MinPathTest, TheGreedyWalkEndsWithinItsBounds) {
    auto far = MakeCommandBattle(130, 5);
    PutUnit(*far, "1.7", 0, 2, Column);
    const int one = 1;
    far->SetMoverFromUnits(Hex(0, 2), &one, 1, true);
    List<Hex> route;
    int cost = 0;
    // The cost limit is set far too high to matter, so only the bound on the number of steps can
    // refuse this target 129 hexes away.
    EXPECT_EQ(far->FindShortPath(Hex(0, 2), Hex(129, 2), route, cost, 0, 0, 1, 100000), -1)
        << "beyond the walk's steps";
    EXPECT_TRUE(route.IsEmpty());
    const int steps = far->FindShortPath(Hex(0, 2), Hex(50, 2), route, cost, 0, 0, 1, 100000);
    // The walk does not promise a shortest route, so the distance of 50 is only a lower bound.
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, MinPath::kWalkSteps);
    EXPECT_EQ(ListCount(route), steps + 1);
    ExpectConnected(Hexes(route));
    EXPECT_EQ(Hexes(route).front(), Hex(0, 2));
    EXPECT_EQ(Hexes(route).back(), Hex(50, 2));
}

// A wall with a gap at its end: the greedy step finds nothing nearer and the
// second chooser walks round.
TEST_F(MinPathTest, TheSecondChooserWalksRoundAWall) {
    PutUnit(*engine, "1.7", 1, 2, Column);
    Wall(2, {0, 5}); // either way round
    const int one = 1;
    engine->SetMoverFromUnits(Hex(1, 2), &one, 1, true);
    List<Hex> route;
    int cost = 0;
    const int steps = engine->FindShortPath(Hex(1, 2), Hex(3, 2), route, cost, 0, 0, 1, 1000);
    ASSERT_GT(steps, 0);
    const std::vector<Hex> hexes = Hexes(route);
    ExpectConnected(hexes);
    EXPECT_EQ(hexes.back(), Hex(3, 2));
    for (const Hex& h : hexes) {
        EXPECT_NE(engine->TerrainAt(h.x, h.y), kBlocked);
    }
    // Wall only blocks and never clears, so this second call closes the two gaps left open at rows
    // 0 and 5.
    Wall(2);
    EXPECT_EQ(engine->FindShortPath(Hex(1, 2), Hex(3, 2), route, cost, 0, 0, 1, 1000), -1);
}

TEST_F(MinPathTest, AChargePathAndItsRefusals) {
    PutUnit(*engine, "1.7", 2, 4, Column | UnitFlag::Charging);
    PutUnit(*engine, "4.2", 2, 1);
    const int one = 1;
    List<Hex> path;
    // A charge needs a target other than its own hex: this gives -1, where the fast search answers
    // 0.
    EXPECT_EQ(engine->FindPathToTarget(Hex(2, 4), Hex(2, 4), &one, 1, path), -1);
    // Straight up column 2 from row 4 to row 1 is three steps, counted as four hexes.
    ASSERT_EQ(engine->FindPathToTarget(Hex(2, 4), Hex(2, 1), &one, 1, path), 4);
    EXPECT_EQ(Hexes(path).front(), Hex(2, 4));
    EXPECT_EQ(Hexes(path).back(), Hex(2, 1));
    ExpectConnected(Hexes(path));
    // Not round the enemy's side: an enemy hex on the way blocks the charge.
    PutUnit(*engine, "4.2", 2, 2);
    EXPECT_EQ(engine->FindPathToTarget(Hex(2, 4), Hex(2, 1), &one, 1, path), -1);
}

// The same ride is tried three ways. An ordinary move may bend and returns its 3 hexes; a
// direction passed as the last argument, or the Charging flag on the unit, each make it a charge,
// which must run straight and so finds no path.
TEST_F(MinPathTest, AChargePathNeverTurns) {
    // An enemy one step up-right and one up: in the front, off the line ahead.
    UnitState& rider = PutUnit(*engine, "1.7", 2, 4, Column);
    // The test rests on this facing: the target is worked out from it as lying off the line ahead.
    ASSERT_EQ(rider.facing, Direction(Direction::Up));
    Hex side;
    Hex target;
    ASSERT_TRUE(engine->Neighbour(Direction::UpRight, 2, 4, side));
    ASSERT_TRUE(engine->Neighbour(Direction::Up, side.x, side.y, target));
    PutUnit(*engine, "4.2", target.x, target.y);
    const int one = 1;
    List<Hex> path;
    EXPECT_EQ(engine->FindPathToTarget(Hex(2, 4), target, &one, 1, path), 3) << "not charging";
    EXPECT_EQ(engine->FindPathToTarget(Hex(2, 4), target, &one, 1, path, Direction::Up), -1)
        << "ridden as a charge";
    rider.flags |= UnitFlag::Charging;
    EXPECT_EQ(engine->FindPathToTarget(Hex(2, 4), target, &one, 1, path), -1) << "charging";
    EXPECT_TRUE(path.IsEmpty());
}

TEST_F(MinPathTest, MinMoveAllowanceIsTheSlowestSelected) {
    PutUnit(*engine, "1.7", 1, 1, Column);
    PutUnit(*engine, "1.9", 1, 1, Column);
    const int both[] = {1, 2};
    // The first unit alone allows 12, so the 4 for both comes from the second. With no valid
    // position selected the answer is 0, not some large starting value.
    EXPECT_EQ(engine->MinMoveAllowance(Hex(1, 1), both, 2), 4);
    EXPECT_EQ(engine->MinMoveAllowance(Hex(1, 1), both, 1), 12);
    EXPECT_EQ(engine->MinMoveAllowance(Hex(1, 1), both, 0), 0);
    const int bad[] = {7, -1};
    EXPECT_EQ(engine->MinMoveAllowance(Hex(1, 1), bad, 2), 0) << "positions past the stack";
}

// The other modes: plain class cost, no obstructed step off the road for a
// formed mover, the class step test, and nothing outside a search.
TEST_F(MinPathTest, StepCostsOfTheOtherModes) {
    PutUnit(*engine, "1.2", 2, 3, Column);
    const int one = 1;
    engine->SetMoverFromUnits(Hex(2, 3), &one, 1, true);
    // Taken before the abatis is placed, so it stays the cost of open ground for the check after
    // the loop. The plain search's expected value is worked out again in the table, with the
    // abatis in place.
    const int base = engine->ProfileStepCost(engine->mover, Hex(2, 3), Direction::Up);
    SetFortification(*engine, 2, 2, 0x1);
    struct Case {
        int mode;
        int parameter;
        int expected;
    };
    // A cost of 0 means the step cannot be taken. The unobstructed search therefore refuses the
    // abatis hex that the plain search merely prices.
    const Case cases[] = {
        {MinPath::kNoSearch, 0, 0},
        {MinPath::kPlainSearch, 0,
         engine->ProfileStepCost(engine->mover, Hex(2, 3), Direction::Up)},
        {MinPath::kUnobstructedSearch, 0, 0},
        {MinPath::kClassSearch, 1, engine->ClassStepKeepsOrder(Hex(2, 3), Hex(2, 2), 1)},
        {MinPath::kClassSearch, 2, 1},
        {MinPath::kFloodSearch, 0, 0},
    };
    for (const Case& c : cases) {
        engine->searchMode = c.mode;
        engine->modeParameter = c.parameter;
        EXPECT_EQ(engine->StepCost(Hex(2, 3), Hex(2, 2)), c.expected) << "mode " << c.mode;
    }
    engine->searchMode = MinPath::kUnobstructedSearch;
    EXPECT_EQ(engine->StepCost(Hex(2, 3), Hex(3, 3)), base) << "open ground";
    EXPECT_EQ(engine->StepCostMode5(Hex(2, 3), Hex(3, 3), false), 0) << "only in a flood";
}

} // namespace
