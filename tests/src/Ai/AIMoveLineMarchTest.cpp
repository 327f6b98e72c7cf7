// The A/I's marches on small battles built in code: the brigade march and
// its three branches, the lead unit's march, the leaders who go along with a
// moving unit, and a party of leaders joining the unit that leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "tests/support/ListOf.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetTurn;
using testing_support::VectorOf;

// French (side 0): corps "1" (1.1 General Corvin), division "1.2" (1.2.1
// General Dumas), brigade "1.2.2" (1.2.2.1 General Briand, its commander,
// 1.2.2.2 1er Ligne, 1.2.2.3 Colonel Morel), brigade "1.2.3" (1.2.3.1
// General Lenoir, 1.2.3.2 2e Ligne). British: brigade "2" (2.1, 2.2).
const char* const kCorpsOrderOfBattle = "2\n"
                                        "French C 1er Corps\n"
                                        "\tBegin\n"
                                        "\tL 5 4 0 General Corvin\n"
                                        "\tD 1re Division\n"
                                        "\t\tBegin\n"
                                        "\t\tL 4 4 0 General Dumas\n"
                                        "\t\tB 1re Brigade\n"
                                        "\t\t\tBegin\n"
                                        "\t\t\tL 3 3 0 General Briand\n"
                                        "\t\t\tU 600 4 I M 0 0 1er Ligne\n"
                                        "\t\t\tL 2 2 0 Colonel Morel\n"
                                        "\t\t\tEnd\n"
                                        "\t\tB 2e Brigade\n"
                                        "\t\t\tBegin\n"
                                        "\t\t\tL 3 3 0 General Lenoir\n"
                                        "\t\t\tU 500 4 I M 0 0 2e Ligne\n"
                                        "\t\t\tEnd\n"
                                        "\t\tEnd\n"
                                        "\tEnd\n"
                                        "British B Guards Brigade\n"
                                        "\tBegin\n"
                                        "\tL 4 5 0 General Hale\n"
                                        "\tU 700 5 G M 0 0 Coldstream\n"
                                        "\tEnd\n";

// Searching backwards from position 0 can match at the very start only, so text that has the
// prefix further on gives false.
bool StartsWith(const CharString& text, const char* prefix) {
    return std::string(text.c_str()).rfind(prefix, 0) == 0;
}

// Each test calls Make, places its units, calls RecomputeMaps and then Order, because Order
// rebuilds the areas from what is on the map by then. Tests that run several cases call Make again
// for each, so no case sees the units of the one before.
class AIMoveLineMarchTest : public ::testing::Test {
protected:
    // Assigning the new engine destroys the previous one, and with it any UnitState or AIOrder
    // reference a test still holds. The hexes list is not reset here, which is why the looping
    // tests clear it themselves.
    void Make(int width, int height, const char* oob = testing_support::kSmallOrderOfBattle) {
        engine = MakeRulesBattle(width, height, oob);
        engine->claims.Allocate(width, height, Hex());
        SetTurn(*engine, 0, 0);
    }
    // Makes the order the current one and starts its scan, as the move methods are called directly
    // here. The reference returned is to the order inside the book, not to the local one, so a
    // flag set on it afterwards is seen by the engine. The way point is emptied, so a test that
    // wants one must set it after this call.
    AIOrder& Order(const char* path, int kind, const Hex& target, const Hex& commanderHex) {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.kind = kind;
        order.target = target;
        order.commanderHex = commanderHex;
        engine->orderBook.ReplaceBack(order);
        engine->RebuildAreas(0);
        AIOrderBook::Node* node = engine->orderBook.Find(order.organisation);
        engine->orderBook.current = node;
        engine->StartScan();
        engine->destination = target;
        engine->wayPoint = Hex();
        return node->value;
    }
    // The hex's units of the records, in stack order.
    bool Holds(const Hex& hex, const char* path) {
        // Compares records, not units, so one copy of the record on the hex is enough.
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            if (unit.item == Record(*engine, path)) {
                return true;
            }
        }
        return false;
    }
    // Neighbours in the list must be exactly one hex apart, so a repeated hex fails as well as a
    // gap. A list of no hexes or one passes, which is why the callers first assert at least two.
    bool Contiguous(const std::vector<Hex>& list) {
        for (size_t i = 1; i < list.size(); ++i) {
            if (HexDistance(list[i - 1], list[i]) != 1) {
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<Control> engine;
    List<Hex> hexes;
};

// All cases share the leaders' hex (3, 5) and the goal (26, 5). What varies is how far off the
// infantry stands and who in the leaders' hex may still march, and each row changes just what is
// needed to switch the branch.
TEST_F(AIMoveLineMarchTest, TheBrigadeMarchJoinsTheLeadOrMarchesFromTheCommanderHex) {
    enum Outcome { LeadersJoinLead, HussarsMarchWithLeaders, LeadUnitMarches };
    struct Case {
        const char* name;
        // Seen from the leaders at column 3, column 7 is 4 hexes away and column 16 is 13, one on
        // each side of the limit of 10.
        int leadX;           // the brigade's infantry, on row 5
        bool hussarsInC;     // mounted hussars stand with the leaders
        bool passedOver;     // the A/I passed the hussars over this phase
        bool crossing;       // the order's crossing bit
        bool commanderMoved; // General Briand has moved this phase
        Outcome outcome;
    } const cases[] = {
        {"lead within 10: the leaders join it", 7, true, false, false, false, LeadersJoinLead},
        {"lead farther: the hussars march with the leaders", 16, true, false, false, false,
         HussarsMarchWithLeaders},
        {"crossing: the leaders join the far lead", 16, true, false, true, false, LeadersJoinLead},
        {"nothing to march in C: the leaders join the far lead", 16, false, false, false, false,
         LeadersJoinLead},
        {"hussars passed over: the leaders join the far lead", 16, true, true, false, false,
         LeadersJoinLead},
        {"no unmoved commander: the lead unit marches", 16, true, false, false, true,
         LeadUnitMarches},
    };
    const Hex c(3, 5);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Make(30, 10);
        Place(*engine, "1.1", c.x, c.y); // the division's commander
        // A value20 above zero is what marks a unit as having moved this phase, so 1 is enough to
        // rule the commander out.
        Place(*engine, "1.2.1", c.x, c.y).value20 = k.commanderMoved ? 1 : 0;
        Place(*engine, "1.2.6", c.x, c.y); // the brigade's second leader
        if (k.hussarsInC) {
            UnitState& hussars = Place(*engine, "1.2.3", c.x, c.y);
            hussars.flags |= UnitFlag::Column;
            if (k.passedOver) {
                hussars.flags2 |= UnitFlag::AIPassedOver2;
            }
        }
        // In column, so a march walks rather than forms its column first.
        Place(*engine, "1.2.2", k.leadX, 5).flags |= UnitFlag::Column;
        Place(*engine, "3.2", 29, 5);
        engine->RecomputeMaps();
        AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(26, 5), c);
        // Set on the reference into the order book, after Order has stored the order, so that
        // LineMove finds the bit.
        if (k.crossing) {
            order.flags |= AIOrder::kCrossing;
        }
        ListClear(hexes);
        ASSERT_TRUE(engine->LineMove(order, hexes)) << engine->stepMessage.c_str();
        const std::vector<Hex> list = VectorOf(hexes);
        ASSERT_GE(list.size(), 2u);
        EXPECT_TRUE(Contiguous(list));
        const Hex end = list.back();
        // The first hex of the list tells which stack set out, the last where it stopped, and the
        // start of the message which kind of move it was.
        switch (k.outcome) {
        case LeadersJoinLead:
            EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving leader"))
                << engine->stepMessage.c_str();
            EXPECT_EQ(list.front(), c);
            for (const char* leader : {"1.1", "1.2.1", "1.2.6"}) {
                EXPECT_FALSE(Holds(c, leader)) << leader;
                EXPECT_TRUE(Holds(end, leader)) << leader;
            }
            // The leaders need not arrive in one call: a lead 13 hexes off may take more than one
            // move, so only getting nearer is required.
            EXPECT_LT(HexDistance(end, Hex(k.leadX, 5)), HexDistance(c, Hex(k.leadX, 5)));
            // Compared with hussarsInC rather than with true, because in one case no hussars were
            // placed and none may turn up.
            EXPECT_EQ(Holds(c, "1.2.3"), k.hussarsInC) << "the hussars stay";
            break;
        case HussarsMarchWithLeaders:
            EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving units"));
            EXPECT_EQ(list.front(), c);
            // The four must end on one hex, which shows that the leaders went in the same move as
            // the hussars and not in one of their own.
            for (const char* unit : {"1.1", "1.2.1", "1.2.6", "1.2.3"}) {
                EXPECT_TRUE(Holds(end, unit)) << unit;
            }
            EXPECT_TRUE(Holds(Hex(k.leadX, 5), "1.2.2")) << "the lead unit waits";
            EXPECT_EQ(engine->wayPoint, end) << "the way point follows the march";
            break;
        case LeadUnitMarches:
            EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving units"));
            EXPECT_EQ(list.front(), Hex(k.leadX, 5));
            EXPECT_TRUE(Holds(end, "1.2.2"));
            EXPECT_TRUE(Holds(c, "1.2.1") && Holds(c, "1.2.3")) << "the commander's stack stays";
            break;
        }
    }
}

// Both passes have a unit at column 8, 18 hexes from the goal, and one in the commander hex, which
// is farther back. From the edge the farther unit goes first all the same, so the exit outweighs
// nearness; inland the nearer one leads.
TEST_F(AIMoveLineMarchTest, TheCommanderMarchLeavesFromAnExitElseTheLeadUnitMarches) {
    for (bool onExit : {true, false}) {
        SCOPED_TRACE(onExit ? "commander hex on the map's edge" : "commander hex inland");
        Make(30, 10);
        // Column 0 puts the commander hex on the map's edge, column 3 inside it. Nothing else
        // differs between the passes.
        const Hex c(onExit ? 0 : 3, 5);
        Place(*engine, "1.1", c.x, c.y); // the division's commander
        Place(*engine, "1.2.2", c.x, c.y).flags |= UnitFlag::Column;
        Place(*engine, "1.2.3", 8, 5).flags |= UnitFlag::Column; // nearer the goal
        Place(*engine, "3.2", 29, 5);
        engine->RecomputeMaps();
        // Without General Briand in C the brigade march does nothing.
        AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(26, 5), c);
        ListClear(hexes);
        ASSERT_TRUE(engine->LineMove(order, hexes)) << engine->stepMessage.c_str();
        const std::vector<Hex> list = VectorOf(hexes);
        ASSERT_GE(list.size(), 2u);
        EXPECT_TRUE(Contiguous(list));
        const Hex end = list.back();
        if (onExit) {
            EXPECT_EQ(list.front(), c);
            // The division's commander was not named in the call, so finding him at the end hex
            // shows that the march picked him up from the stack.
            EXPECT_TRUE(Holds(end, "1.2.2") && Holds(end, "1.1")) << "the general goes along";
            EXPECT_TRUE(Holds(Hex(8, 5), "1.2.3"));
        } else {
            EXPECT_EQ(list.front(), Hex(8, 5));
            EXPECT_TRUE(Holds(end, "1.2.3"));
            EXPECT_TRUE(Holds(c, "1.2.2") && Holds(c, "1.1"));
        }
        EXPECT_EQ(engine->wayPoint, end) << "the way point follows the march";
    }
}

// The unit at column 6 is 20 hexes from the goal, the one at column 3 is 23. The farther one is
// placed first, so picking units by order of placement would fail here. The order has no commander
// hex.
TEST_F(AIMoveLineMarchTest, TheApproachMoveLeadsTheUnitNearestTheDestination) {
    Make(30, 10);
    Place(*engine, "1.2.2", 3, 5).flags |= UnitFlag::Column;
    Place(*engine, "1.2.3", 6, 5).flags |= UnitFlag::Column;
    Place(*engine, "3.2", 29, 5);
    engine->RecomputeMaps();
    AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(26, 5), Hex());
    ASSERT_TRUE(engine->ApproachMove(order, hexes)) << engine->stepMessage.c_str();
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving units"));
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(6, 5));
    EXPECT_TRUE(Contiguous(list));
    EXPECT_TRUE(Holds(list.back(), "1.2.3"));
    EXPECT_TRUE(Holds(Hex(3, 5), "1.2.2"));
    EXPECT_EQ(engine->wayPoint, list.back()) << "set from the destination, then following";
}

// The enemy stands at (29, 5). The way point (12, 2) is 17 columns from it and is kept, while (26,
// 2) is 3 columns from it and is dropped.
TEST_F(AIMoveLineMarchTest, TheApproachWayPointIsDroppedOnlyNearTheEnemy) {
    struct Case {
        const char* name;
        Hex wayPoint;
        bool kept;
    } const cases[] = {
        {"far from the enemy", Hex(12, 2), true},
        {"within parameter 6 of the enemy", Hex(26, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(30, 10);
        // The battery stands on the order's target, so the hold test keeps it
        // and nothing moves: only the way point's rule shows.
        Place(*engine, "1.2.4", 6, 5).flags |= UnitFlag::Column;
        Place(*engine, "3.2", 29, 5);
        engine->RecomputeMaps();
        AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(6, 5), Hex());
        // Must follow Order, which empties the way point.
        engine->wayPoint = c.wayPoint;
        ListClear(hexes);
        EXPECT_FALSE(engine->ApproachMove(order, hexes)) << "the guns hold their target";
        EXPECT_TRUE(hexes.IsEmpty());
        EXPECT_TRUE(Holds(Hex(6, 5), "1.2.4"));
        // A dropped way point is not left empty: it becomes the order's target (6, 5). The call
        // has returned false by then, so the way point can change even when nothing moves.
        EXPECT_EQ(engine->wayPoint, c.kept ? c.wayPoint : Hex(6, 5));
    }
}

// The unit starts ten columns from the enemy, which the first assertion confirms is already within
// the formation reach. It must still march, and end less than 5 from the enemy.
TEST_F(AIMoveLineMarchTest, ACrossingApproachMarchesEvenWithinReachOfTheEnemy) {
    Make(30, 10);
    Place(*engine, "1.2.2", 14, 5).flags |= UnitFlag::Column;
    Place(*engine, "3.2", 24, 5);
    engine->RecomputeMaps();
    // Guards the setup: if the parameter were smaller than the starting distance, the test would
    // pass without touching the crossing rule.
    ASSERT_LE(engine->HexView(14, 5).distance[AI::kEnemyMap],
              engine->aiParameters.ForSide(AIParameters::FormationReachFirstSide, 0));
    AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(22, 5), Hex());
    order.flags |= AIOrder::kCrossing;
    ASSERT_TRUE(engine->ApproachMove(order, hexes)) << engine->stepMessage.c_str();
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(14, 5));
    EXPECT_TRUE(Holds(list.back(), "1.2.2"));
    // A crossing march is not held back by the enemy's nearness (reach 5).
    EXPECT_LT(engine->HexView(list.back()).distance[AI::kEnemyMap], 5);
}

// The order's one unit already has value20 set, so it counts as moved. LineMove must then return
// false and leave both the list and the unit as they were.
TEST_F(AIMoveLineMarchTest, AnOrderWithoutUnitsToMoveDoesNothing) {
    Make(30, 10);
    Place(*engine, "1.2.2", 7, 5).value20 = 1;
    Place(*engine, "3.2", 29, 5);
    engine->RecomputeMaps();
    AIOrder& order = Order("1.2", AIOrder::kAttack, Hex(26, 5), Hex());
    EXPECT_FALSE(engine->LineMove(order, hexes));
    EXPECT_TRUE(hexes.IsEmpty());
    EXPECT_TRUE(Holds(Hex(7, 5), "1.2.2"));
}

// One infantry unit is selected and five leaders share its hex, at positions 2 to 6: the corps',
// the division's, the brigade's two, and one of the other brigade. The last, at position 6, is
// expected in none of the rows, however wide the flags reach.
TEST_F(AIMoveLineMarchTest, LeadersTakenAlong) {
    struct Case {
        const char* name;
        // Without it only the brigade's own leaders, 4 and 5, are added. With it the division's
        // leader, 3, comes too, and anyLevel extends that to the corps' leader, 2.
        bool superiors;
        bool anyLevel;
        bool moved;
        bool briandMoved;       // General Briand has moved this phase
        // The allowance is cut to 1 while General Briand has value20 at 2, so he is left behind
        // even though moved leaders are allowed. Colonel Morel has not moved and still goes.
        bool slowLeaders;       // leaders slower than the infantry they go with
        std::vector<int> added; // stack positions
    } const cases[] = {
        {"the brigade's own leaders", false, false, false, false, false, {4, 5}},
        {"superiors to the division", true, false, false, false, false, {3, 4, 5}},
        {"superiors of any level", true, true, false, false, false, {2, 3, 4, 5}},
        {"a moved leader stays", false, false, false, true, false, {5}},
        {"a moved leader allowed", false, false, true, true, false, {4, 5}},
        {"a moved leader too slow for the selection", false, false, true, true, true, {5}},
    };
    const Hex hex(3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(12, 8, kCorpsOrderOfBattle);
        Place(*engine, "1.2.2.2", hex.x, hex.y); // 1: 1er Ligne
        for (const char* leader : {"1.1", "1.2.1", "1.2.2.1", "1.2.2.3", "1.2.3.1"}) {
            UnitState& unit = Place(*engine, leader, hex.x, hex.y); // 2 .. 6
            unit.flags |= UnitFlag::ArrivingLeader;
        }
        if (c.briandMoved) {
            int n = 0;
            for (UnitState& unit : engine->stacks(hex.x, hex.y)) {
                // Positions count from 1, so the fourth unit is General Briand, placed after the
                // infantry and the two higher leaders.
                if (++n == 4) {
                    unit.value20 = 2;
                }
            }
        }
        if (c.slowLeaders) {
            engine->parameters.values.horseAllow = 1;
        }
        UnitSelection selection(hex);
        selection.Add(1);
        engine->AddLeadersTakenAlong(selection, Record(*engine, "1.2.2"), c.superiors, c.anyLevel,
                                     c.moved);
        // The first entry is the infantry selected beforehand, so it is skipped. The rest are
        // sorted because the order in which leaders are added is not part of the rule.
        std::vector<int> added(selection.positions + 1, selection.positions + selection.Size());
        std::sort(added.begin(), added.end());
        EXPECT_EQ(added, c.added);
        int position = 0;
        for (const UnitState& unit : engine->stacks(hex.x, hex.y)) {
            ++position;
            // The infantry was never given the mark, so there is nothing to check on it.
            if (position == 1) {
                continue;
            }
            const bool taken = selection.Contains(position);
            // In the first row, positions 4 and 5 are taken and lose the mark, while 2, 3 and 6
            // keep it. In the row for any level all five keep it, those taken included.
            EXPECT_EQ(unit.Has(UnitFlag::ArrivingLeader), !taken || c.anyLevel)
                << "position " << position << ": the march mark goes unless any level";
        }
    }
}

// Both passes make the same march of three hexes from (6, 4) to (9, 4), and only the objective
// record on the last hex differs. The enemy in the far corner is out of the reach of 5 throughout.
TEST_F(AIMoveLineMarchTest, LeadersJoiningOnTheirForcesExitLeaveTheMap) {
    for (bool exit : {true, false}) {
        SCOPED_TRACE(exit ? "their force's exit" : "an ordinary hex");
        Make(10, 8); // (9, 4) lies on the map's edge
        Place(*engine, "1.2.1", 6, 4);
        Place(*engine, "1.2.6", 6, 4);
        Place(*engine, "3.2", 0, 0);
        if (exit) {
            engine->objectives(9, 4) = ObjectiveRecord{-5, 1, 0};
        }
        engine->RecomputeMaps();
        // Positions count from 1 in stack order, so 1 and 2 are the two leaders just placed, the
        // whole of the stack.
        UnitSelection party(Hex(6, 4));
        party.Add(1);
        party.Add(2);
        ListClear(hexes);
        ASSERT_TRUE(engine->LeaderJoinMove(Hex(6, 4), Hex(9, 4), party, 5, hexes))
            << engine->stepMessage.c_str();
        // The list ends on the exit hex even when the leaders are then taken off the map, so it
        // describes the march and not where the units are now.
        ASSERT_EQ(VectorOf(hexes).back(), Hex(9, 4));
        EXPECT_EQ(engine->stacks(9, 4).IsEmpty(), exit);
        // Both leaders must turn up in the removed list: an empty hex alone would not show that
        // they left by the exit rather than being lost.
        EXPECT_EQ(ListCount(engine->removed), exit ? 2 : 0);
        // Looked for anywhere in the text rather than at its start, as the message may tell of the
        // march first.
        EXPECT_EQ(std::string(engine->stepMessage.c_str()).find("Removing units from map") !=
                      std::string::npos,
                  exit)
            << engine->stepMessage.c_str();
    }
}

// The leaders set out ten columns from the enemy for a hex right beside it. With a reach of 5 they
// must halt at exactly 5, well short of the hex they were sent to.
TEST_F(AIMoveLineMarchTest, TheLeaderJoinMoveStopsNearTheEnemy) {
    Make(20, 8);
    Place(*engine, "1.2.1", 6, 4);
    Place(*engine, "1.2.6", 6, 4);
    Place(*engine, "3.1", 16, 4);
    Place(*engine, "3.2", 16, 4);
    engine->RecomputeMaps();
    const int reach = 5;
    // Starting within the reach would leave nothing to stop, so the setup is checked before the
    // march.
    ASSERT_GT(engine->HexView(6, 4).distance[AI::kEnemyMap], reach);
    UnitSelection party(Hex(6, 4));
    party.Add(1);
    party.Add(2);
    ASSERT_TRUE(engine->LeaderJoinMove(Hex(6, 4), Hex(15, 4), party, reach, hexes))
        << engine->stepMessage.c_str();
    EXPECT_TRUE(StartsWith(engine->stepMessage, "Moving leader")) << engine->stepMessage.c_str();
    const std::vector<Hex> list = VectorOf(hexes);
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.front(), Hex(6, 4));
    EXPECT_TRUE(Contiguous(list));
    const Hex end = list.back();
    EXPECT_EQ(engine->HexView(end).distance[AI::kEnemyMap], reach) << "stops on reaching it";
    EXPECT_TRUE(Holds(end, "1.2.1") && Holds(end, "1.2.6"));
    EXPECT_TRUE(engine->stacks(6, 4).IsEmpty());

    // From there every step leads nearer: nothing moves.
    UnitSelection again(end);
    // The leaders now make up the stack of the hex they reached, so they are again positions 1 and
    // 2, but in a new selection tied to that hex.
    again.Add(1);
    again.Add(2);
    // The list still holds the first march, and without clearing it the check for an empty list
    // below would say nothing about the second call.
    ListClear(hexes);
    EXPECT_FALSE(engine->LeaderJoinMove(end, Hex(15, 4), again, reach, hexes));
    EXPECT_TRUE(hexes.IsEmpty());
    EXPECT_TRUE(Holds(end, "1.2.1"));
}

} // namespace
