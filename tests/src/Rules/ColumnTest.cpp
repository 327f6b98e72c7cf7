// Column moves: a brigade of one route kind follows its head hex by hex, a
// mixed or headless selection is refused, no unit moves twice, leader-only
// moves pull the column behind the leader, and the route table and the
// connected search keep to their 128 entries.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "src/Base/MapCell.h"
#include "src/Rules/Column.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// Drives the engine's column move on a small map. Start passes a selection to StartColumnMove,
// where an empty text means the move was accepted, and StepUntilDone then calls ExecuteColumnMove
// until it reports done. Tests set up stacks with PutUnit and look units up afterwards with Where.
// The engine keeps the route and formation state between these calls, so stepping carries on from
// what the start left there; the later tests write that state directly to reach the table limits
// and the route kinds.
constexpr std::uint32_t InColumn = UnitFlag::Column;

class ColumnTest : public ::testing::Test {
protected:
    std::unique_ptr<Control> engine = MakeCommandBattle(8, 10);

    // The hex of every unit of the record (one unit each in these tests).
    Hex Where(const char* path) const {
        // Units are matched by the address of their record, not by name. With the same record in
        // two hexes, the first in column order would be returned.
        const Item* record = Record(*engine, path);
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                for (const UnitState& unit : engine->stacks(x, y)) {
                    if (unit.item == record) {
                        return Hex(x, y);
                    }
                }
            }
        }
        // A unit that is on no hex gives a default Hex, so a lost unit shows up as a failed
        // comparison.
        return Hex();
    }

    // ExecuteColumnMove until done; each step's moved units must not have
    // moved before in this column move.
    int StepUntilDone() {
        // Keyed by record, because a unit's state moves from one stack to another while its record
        // stays the same.
        std::map<const Item*, int> moves;
        int steps = 0;
        // The limit of 50 turns an endless column move into a failure instead of a hang. A move
        // that is done only on its 50th call fails too.
        for (bool done = false; !done && steps < 50; ++steps) {
            CharString report;
            List<Hex> hexes;
            bool moved = false;
            const CharString text = engine->ExecuteColumnMove(report, hexes, done, moved);
            if (moved) {
                EXPECT_EQ(std::string(text.c_str()), "");
                EXPECT_EQ(ListCount(hexes), 2);
                // The second entry of hexes is the destination of the step. Units that already
                // stood there are counted as well, so a unit still there when a second step enters
                // the same hex would also fail the check.
                const Hex to = ListAt(hexes, 2)->value;
                for (const UnitState& unit : engine->stacks(to.x, to.y)) {
                    EXPECT_LE(++moves[unit.item], 1) << unit.item->name.c_str() << " moved twice";
                }
            }
        }
        EXPECT_LT(steps, 50) << "never done";
        return steps;
    }

    // A brigade in column down the map: leader and 1.2 at (3, y), 1.3 at
    // (3, y + 1), 1.4 at (3, y + 2).
    void MarchColumn(int y) {
        // The leader goes in first, which makes him position 1 and 1.2 position 2 in the head's
        // stack; the selections below rely on that order.
        PutUnit(*engine, "1.1", 3, y);
        PutUnit(*engine, "1.2", 3, y, InColumn);
        PutUnit(*engine, "1.3", 3, y + 1, InColumn);
        PutUnit(*engine, "1.4", 3, y + 2, InColumn);
    }

    // Positions are counted from 1 within the stack of the start hex. An empty vector passes a
    // count of 0, which stands for nothing selected.
    CharString Start(const Hex& from, const Hex& to, std::vector<int> positions,
                     bool leaderOnly = false) {
        CharString report;
        return engine->StartColumnMove(from, to, positions.data(),
                                       static_cast<int>(positions.size()), leaderOnly, true,
                                       report);
    }
};

TEST_F(ColumnTest, ABrigadeFollowsItsHeadHexByHex) {
    MarchColumn(6);
    for (int y = 6; y > 3; --y) {
        SCOPED_TRACE("step to row " + std::to_string(y - 1));
        // Comparing with a std::string compares the text; two char pointers would be compared by
        // address.
        ASSERT_EQ(Start(Hex(3, y), Hex(3, y - 1), {1}).c_str(), std::string());
        EXPECT_EQ(engine->routeKind, Column::kColumnRoute);
        StepUntilDone();
        EXPECT_EQ(Where("1.1"), Hex(3, y - 1));
        EXPECT_EQ(Where("1.2"), Hex(3, y - 1)) << "the leader's hex goes with him";
        EXPECT_EQ(Where("1.3"), Hex(3, y));
        EXPECT_EQ(Where("1.4"), Hex(3, y + 1));
        // A new phase's movement for the next hex.
        for (int x = 0; x < engine->Width(); ++x) {
            for (int r = 0; r < engine->Height(); ++r) {
                for (UnitState& unit : engine->stacks(x, r)) {
                    unit.value20 = 0;
                }
            }
        }
    }
}

TEST_F(ColumnTest, AUnitWithoutMovementWaitsAndTheRestStillClosesUp) {
    MarchColumn(5);
    // Only 1.3, in the middle of the column, is spent. 1.4 must still go from row 7 to row 6 and
    // stop beside it, not pass it.
    ListAt(engine->stacks(3, 6), 1)->value.value20 = 6;
    ASSERT_EQ(Start(Hex(3, 5), Hex(3, 4), {1, 2}).c_str(), std::string());
    StepUntilDone();
    EXPECT_EQ(Where("1.3"), Hex(3, 6)) << "spent";
    EXPECT_EQ(Where("1.4"), Hex(3, 6)) << "closes up beside it while the stack has room";
}

TEST_F(ColumnTest, RefusalsOfAMixedOrHeadlessSelection) {
    PutUnit(*engine, "1.1", 3, 5);
    PutUnit(*engine, "1.2", 3, 5, InColumn);
    PutUnit(*engine, "1.3", 3, 5, 0, InColumn);
    EXPECT_EQ(std::string(Start(Hex(3, 5), Hex(3, 4), {}).c_str()), "No leading unit selected");
    EXPECT_EQ(std::string(Start(Hex(3, 5), Hex(3, 4), {1}).c_str()), "Ambiguous next unit to move")
        << "a column and a line under the leader";
    // The same refusal has to come without the leader, when the column and the line are both
    // selected directly.
    EXPECT_EQ(std::string(Start(Hex(3, 5), Hex(3, 4), {2, 3}).c_str()),
              "Ambiguous next unit to move");
    EXPECT_EQ(Where("1.1"), Hex(3, 5)) << "nothing moved";
    EXPECT_EQ(Where("1.2"), Hex(3, 5));
}

// Hexes off the map get the texts of the move's own checks.
TEST_F(ColumnTest, HexesOffTheMap) {
    MarchColumn(0);
    EXPECT_EQ(std::string(Start(Hex(3, 0), Hex(3, -1), {1}).c_str()), "Cannot move off map");
    // An off-map start hex is answered as a missing selection, and the text depends on whether the
    // move is leader-only.
    EXPECT_EQ(std::string(Start(Hex(-1, -1), Hex(0, 0), {1}).c_str()), "No leading unit selected");
    EXPECT_EQ(std::string(Start(Hex(-1, -1), Hex(0, 0), {}, true).c_str()),
              "No units have been selected to move");
    EXPECT_EQ(Where("1.1"), Hex(3, 0)) << "nothing moved";
}

TEST_F(ColumnTest, LeaderOnlyPullsTheFormationInBehindTheLeader) {
    PutUnit(*engine, "1.1", 3, 5);
    PutUnit(*engine, "1.2", 3, 6, InColumn);
    PutUnit(*engine, "1.3", 3, 7, InColumn);
    ASSERT_EQ(Start(Hex(3, 5), Hex(3, 4), {1}, true).c_str(), std::string());
    // A leader-only start moves the leader itself, before the first step; the stepping below then
    // only closes up the units behind him.
    EXPECT_EQ(Where("1.1"), Hex(3, 4));
    StepUntilDone();
    EXPECT_EQ(Where("1.2"), Hex(3, 5));
    EXPECT_EQ(Where("1.3"), Hex(3, 6));

    // Nothing selected: the leader's whole (small) stack goes.
    PutUnit(*engine, "1.7", 3, 4, InColumn);
    // No stepping follows, so the start alone has to bring 1.7 along with the leader.
    ASSERT_EQ(Start(Hex(3, 4), Hex(3, 3), {}, true).c_str(), std::string());
    EXPECT_EQ(Where("1.1"), Hex(3, 3));
    EXPECT_EQ(Where("1.7"), Hex(3, 3));
}

// The head marches into a hex that already holds a battalion of its brigade:
// the stepping ends, and that battalion does not march back the other way.
TEST_F(ColumnTest, AHeadMarchingIntoItsOwnBrigadeEnds) {
    PutUnit(*engine, "1.1", 3, 6);
    PutUnit(*engine, "1.2", 3, 6, InColumn);
    PutUnit(*engine, "1.3", 3, 5, InColumn);
    PutUnit(*engine, "1.4", 3, 7, InColumn);
    ASSERT_EQ(Start(Hex(3, 6), Hex(3, 5), {1}).c_str(), std::string());
    StepUntilDone();
    EXPECT_EQ(Where("1.1"), Hex(3, 5));
    EXPECT_EQ(Where("1.3"), Hex(3, 5)) << "never away from the target";
    // The tail still closes up into the hex the head left, from row 7 to row 6.
    EXPECT_EQ(Where("1.4"), Hex(3, 6));
}

// Behind a leader the road leads: a road-joined hex with a battalion in
// column is pulled in first, whatever else stands before it in the stack.
TEST_F(ColumnTest, LeaderOnlyPullsAColumnOnTheRoadFirst) {
    PutUnit(*engine, "1.1", 3, 5);
    Hex aside;
    ASSERT_TRUE(engine->Neighbour(Direction::DownRight, 3, 5, aside));
    PutUnit(*engine, "1.2", aside.x, aside.y, InColumn);
    // 1.5 is out of column and ahead of 1.3 in the stack, so taking simply the first unit of the
    // road hex would pull the wrong one.
    PutUnit(*engine, "1.5", 3, 6, 0, InColumn);
    PutUnit(*engine, "1.3", 3, 6, InColumn);
    engine->SetFeatureSymmetric(3, 5, Direction::Down, kRoad);
    ASSERT_EQ(Start(Hex(3, 5), Hex(3, 4), {1}, true).c_str(), std::string());
    CharString report;
    List<Hex> hexes;
    bool done = false;
    bool moved = false;
    // A single step shows which unit is pulled first; running on until done could bring in 1.2 as
    // well and hide the order.
    engine->ExecuteColumnMove(report, hexes, done, moved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(Where("1.3"), Hex(3, 5)) << "the column on the road";
    EXPECT_EQ(Where("1.5"), Hex(3, 6)) << "only the column units follow";
    EXPECT_EQ(Where("1.2"), aside);
}

TEST_F(ColumnTest, AUnitWithoutARouteSlotDoesNotJoin) {
    MarchColumn(5);
    ASSERT_EQ(Start(Hex(3, 5), Hex(3, 4), {1}).c_str(), std::string());
    // Set after the start has succeeded, so that units met while stepping find the table full. The
    // count must stay at the limit, and 1.3 without a slot must stay where it is.
    engine->routeCount = Column::kRouteSlots;
    StepUntilDone();
    EXPECT_EQ(engine->routeCount, Column::kRouteSlots);
    EXPECT_EQ(Where("1.3"), Hex(3, 6)) << "the table was full";
}

TEST_F(ColumnTest, TheConnectedSearchStopsAt128Hexes) {
    // The fixture's map has 80 hexes, too few to reach 128; 16 by 12 gives 192, all holding a
    // column unit of the brigade.
    engine = MakeCommandBattle(16, 12);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 12; ++y) {
            PutUnit(*engine, "1.2", x, y, InColumn);
        }
    }
    // CollectFormationHexes is called without a start, so the formation and the start hex have to
    // be set here.
    engine->formationMoved = Record(*engine, "1");
    engine->columnStart = Hex(0, 0);
    engine->CollectFormationHexes(Hex(0, 0), 0, Column::kColumnRoute);
    EXPECT_EQ(engine->formationHexes.size(), 128u);
    EXPECT_EQ(engine->aheadHexes.size(), 128u);
}

TEST_F(ColumnTest, RouteKindsOfUnitsAndHexes) {
    struct Case {
        const char* path;
        std::uint32_t set;
        std::uint32_t clear;
        int kind;
    };
    // The flags in set are added and those in clear removed. Routed outweighs Column: the fifth
    // row has both and gets no route.
    const Case cases[] = {
        {"1.2", InColumn, 0, Column::kColumnRoute},
        {"1.2", 0, InColumn, Column::kLineRoute},
        {"1.2", UnitFlag::Square, InColumn, Column::kSquareRoute},
        {"1.3", UnitFlag::Skirmisher, 0, Column::kSkirmisherRoute},
        {"1.2", InColumn | UnitFlag::Routed, 0, Column::kNoRoute},
        {"1.9", 0, 0, Column::kNoRoute},
        {"1.1", 0, 0, Column::kNoRoute},
    };
    int x = 0;
    for (const Case& c : cases) {
        // Each case takes its own hex of row 0; seven cases use columns 0 to 6 of the 8.
        const UnitState& unit = PutUnit(*engine, c.path, x++, 0, c.set, c.clear);
        EXPECT_EQ(Column::RouteKind(unit), c.kind) << c.path;
    }
    engine->formationMoved = Record(*engine, "1");
    PutUnit(*engine, "1.2", 5, 5, InColumn);
    EXPECT_EQ(engine->HexRouteKind(Hex(5, 5), 0), Column::kColumnRoute);
    // A leader has no route kind of his own, so his hex takes it from the neighbours. The column
    // at (5, 5) is two hexes away and does not count.
    PutUnit(*engine, "1.1", 5, 7);
    EXPECT_EQ(engine->HexRouteKind(Hex(5, 7), 0), Column::kNoRoute) << "no neighbour of the side";
    PutUnit(*engine, "1.3", 5, 8, InColumn);
    EXPECT_EQ(engine->HexRouteKind(Hex(5, 7), 0), Column::kColumnRoute) << "from the neighbours";
    // A line at (4, 7) beside the column at (5, 8) leaves no single kind to take over.
    PutUnit(*engine, "1.4", 4, 7, 0, InColumn);
    EXPECT_EQ(engine->HexRouteKind(Hex(5, 7), 0), Column::kNoRoute) << "mixed neighbours";
}

} // namespace
