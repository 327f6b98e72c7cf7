// The movement step's driver, its messages and the shared move: what one call
// does with the arrived reinforcements, the orders and the phase's end, what
// the step message shows under fog of war, and the push-back step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/UnitFlag.h"
#include "src/util/HexGeometry.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeRulesBattle;
using testing_support::Place;
using testing_support::Record;
using testing_support::SetClock;
using testing_support::SetTurn;

// Each test starts with a fresh battle and an empty hex list. A test that assigns a new battle to
// engine must allocate the claims and set the turn again, and it also drops the fire callback,
// which belongs to the old engine. Such tests therefore cannot count on callbacks or fireHexes.
class AIMoveStepTest : public testing::Test {
protected:
    // The claims grid gets the same 8 by 8 size as the map; the two must be changed together.
    AIMoveStepTest() : engine(MakeRulesBattle(8, 8)) {
        engine->claims.Allocate(8, 8, Hex());
        SetTurn(*engine, 0, 0);
        engine->opportunityFireCallback = [this] {
            ++callbacks;
            // The firing hex is noted before the fire is resolved, because after ResolveTripFire
            // no trip fire is left to read it from.
            fireHexes.push_back(engine->tripFiringHex);
            engine->ResolveTripFire();
        };
    }

    // Runs one action of the movement step, which fills hexes and returns the message. The text is
    // copied into a string, so that it can be kept while later calls write new messages. An empty
    // string means that the phase has ended.
    std::string Step() { return std::string(engine->NextMoveAction(hexes).View()); }

    // Copies the list into a vector, so that a test can compare it whole with a literal and reach
    // its first and last hex.
    std::vector<Hex> Hexes() const {
        std::vector<Hex> out;
        for (const Hex& hex : hexes) {
            out.push_back(hex);
        }
        return out;
    }

    // Queues one group of reinforcements at the end of the arrived list. The units are not on the
    // map yet; they reach the hex only when a step places the group, so the order of Arrive calls
    // is the order of the groups in the list.
    void Arrive(std::initializer_list<const char*> paths, const Hex& hex) {
        UnitStack group;
        group.hex = hex;
        for (const char* path : paths) {
            ListAppend(group.units, UnitState(Record(*engine, path)));
        }
        ListAppend(engine->ArrivedList(-1), group);
    }

    // Adds an order to the book and returns a reference to the stored one, not to the local copy.
    // Tests go on to set the sequence or target through it, and the engine sees those changes.
    AIOrder& Order(const char* path, int kind, const HexRect& area) {
        AIOrder order;
        order.organisation = Record(*engine, path);
        order.kind = kind;
        order.area = area;
        return engine->orderBook.ReplaceBack(order)->value;
    }

    // Positions are places in the hex's stack, counted from 1 at the top, so {2, 3} picks the
    // second and third units. They name places and not units, and go stale when the stack changes.
    UnitSelection Selection(const Hex& hex, std::initializer_list<int> positions) {
        UnitSelection selection(hex);
        for (int position : positions) {
            selection.Add(position);
        }
        return selection;
    }

    std::unique_ptr<Control> engine;
    // Kept between calls on purpose: tests put an old hex in it to show that a step empties the
    // list before filling it.
    List<Hex> hexes;
    int callbacks = 0;
    std::vector<Hex> fireHexes;
};

// Index 0 is the moving side's fog switch and spotted[1] is what the opponent sees. Without fog
// the spotted map does not matter. With fog a seen hex keeps its location but loses the unit
// names, and an unseen one loses the location too, along with the report text of a command.
TEST_F(AIMoveStepTest, CommandAndMoveMessagesFollowWhatTheOpponentSees) {
    Place(*engine, "1.2.1", 2, 2); // General Briand, first in the stack
    Place(*engine, "1.2.2", 2, 2); // 1er Ligne
    struct Case {
        const char* name;
        bool fog;
        bool spotted;
        std::vector<int> positions;
        const char* command;
        const char* move;
    } cases[] = {
        {"no fog",
         false,
         false,
         {1, 2},
         "Changing into square at (2, 2)\n    General Briand\n    1er Ligne\nreport\n",
         "Moving units at (2, 2)\n    General Briand\n    1er Ligne\n"},
        {"a leader alone",
         false,
         false,
         {1},
         "Changing into square at (2, 2)\n    General Briand\nreport\n",
         "Moving leader at (2, 2)\n    General Briand\n"},
        {"fogged, seen",
         true,
         true,
         {1, 2},
         "Changing into square at (2, 2)\nreport\n",
         "Moving units at (2, 2)\n"},
        {"fogged, unseen",
         true,
         false,
         {1, 2},
         "Movement at unknown location",
         "Moving units at unknown location\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->fogOfWar[0] = c.fog ? 1 : 0;
        engine->spotted[1](2, 2) = c.spotted ? 1 : 0;
        UnitSelection selection(Hex(2, 2));
        for (int position : c.positions) {
            selection.Add(position);
        }
        engine->WriteCommandMessage("Changing into square", selection, "report\n");
        EXPECT_EQ(std::string(engine->stepMessage.View()), c.command);
        // The message is not cleared after the command text, so the comparison also shows that
        // this call starts a new text and does not add to the old one.
        engine->WriteMoveMessage(selection);
        EXPECT_EQ(std::string(engine->stepMessage.View()), c.move);
    }
}

// The fogged, unseen case passes eliminated as true and still expects "to hex at unknown
// location": the opponent must not learn of the loss from the wording. The exit text vanishes
// altogether there.
TEST_F(AIMoveStepTest, DestinationSuffixesNameOnlySeenHexes) {
    Place(*engine, "1.2.2", 3, 3);
    struct Case {
        const char* name;
        bool fog;
        bool spotted;
        bool eliminated;
        const char* suffix;
        const char* exit;
    } cases[] = {
        {"moved", false, false, false, "to hex at (3, 3)", "\nRemoving units from map"},
        {"eliminated", false, false, true, "eliminated at hex at (3, 3)",
         "\nRemoving units from map"},
        {"fogged, seen", true, true, false, "to hex at (3, 3)", "\nRemoving units from map"},
        {"fogged, unseen", true, false, true, "to hex at unknown location", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->fogOfWar[0] = c.fog ? 1 : 0;
        engine->spotted[1](3, 3) = c.spotted ? 1 : 0;
        // Both functions add to the message, so it is emptied before each of them.
        engine->stepMessage = CharString();
        engine->AppendDestinationSuffix(Hex(3, 3), c.eliminated);
        EXPECT_EQ(std::string(engine->stepMessage.View()), c.suffix);
        engine->stepMessage = CharString();
        engine->AppendExitText(Hex(3, 3));
        EXPECT_EQ(std::string(engine->stepMessage.View()), c.exit);
    }
}

// Only the first unit of a group is named, and ", ..." stands for the others: two units give "1er
// Ligne, ...", one gives "1er Ligne" alone.
TEST_F(AIMoveStepTest, ReinforcementsArePlacedOneGroupPerCall) {
    struct Case {
        const char* name;
        bool fog;
        bool spotted;
        std::vector<const char*> units;
        const char* message;
    } cases[] = {
        {"two units",
         false,
         false,
         {"1.2.2", "1.2.3"},
         "Placing reinforcements at (2, 2)\n    1er Ligne, ..."},
        {"one unit", false, false, {"1.2.2"}, "Placing reinforcements at (2, 2)\n    1er Ligne"},
        {"fogged, seen", true, true, {"1.2.2", "1.2.3"}, "Placing reinforcements at (2, 2)\n"},
        {"fogged, unseen", true, false, {"1.2.2"}, "Movement at unknown location"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine = MakeRulesBattle(8, 8);
        engine->claims.Allocate(8, 8, Hex());
        SetTurn(*engine, 0, 0);
        engine->fogOfWar[0] = c.fog ? 1 : 0;
        engine->spotted[1](2, 2) = c.spotted ? 1 : 0;
        ListAppend(hexes, Hex(7, 7)); // the last call's, emptied first
        Place(*engine, "3.2", 5, 5);  // enemy units refuse the first group
        // This group is queued first, so the step has to pass over a refused group to reach the
        // one that can be placed.
        Arrive({"1.2.4"}, Hex(5, 5));
        UnitStack group;
        group.hex = Hex(2, 2);
        for (const char* path : c.units) {
            ListAppend(group.units, UnitState(Record(*engine, path)));
        }
        ListAppend(engine->ArrivedList(-1), group);
        EXPECT_EQ(Step(), c.message);
        EXPECT_EQ(Hexes(), std::vector<Hex>{Hex(2, 2)});
        EXPECT_EQ(ListCount(engine->stacks(2, 2)), static_cast<int>(c.units.size()));
        ASSERT_EQ(ListCount(engine->ArrivedList(-1)), 1) << "the refused group waits";
        EXPECT_EQ(ListAt(engine->ArrivedList(-1), 1)->value.hex, Hex(5, 5));
        // The flag is still set after a placement, as a group is still in the list.
        EXPECT_TRUE(engine->placingReinforcements);
    }
}

TEST_F(AIMoveStepTest, AReinforcementPlacedUnderTheEnemysMusketsDrawsItsFire) {
    // A declared melee in the hex makes the adjacent fire certain.
    Place(*engine, "3.2", 4, 3).facing = Direction::Down;
    Arrive({"1.2.2"}, Hex(4, 4));
    // The flag is set on the unit while it waits in the group, so it is already there when the
    // unit comes onto the map and the fire is decided.
    ListAt(ListAt(engine->ArrivedList(-1), 1)->value.units, 1)->value.flags |=
        UnitFlag::DeclaredMelee;
    engine->spotted[1](4, 4) = 1;
    engine->RecomputeMaps();
    EXPECT_EQ(Step(), "Placing reinforcements at (4, 4)\n    1er Ligne");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(fireHexes, std::vector<Hex>{Hex(4, 3)});
    EXPECT_FALSE(engine->HasTripFire()) << "resolved before the next action";
}

// The order for "1" is added last but has sequence 1, so it comes before "1.2" with sequence 2.
// The battle is not rebuilt between the two hours, so the second pass also shows that an ended
// phase leaves a state from which the step can end again.
TEST_F(AIMoveStepTest, NothingToDoEndsThePhaseWithTheFirstOrderCurrent) {
    Place(*engine, "1.2.2", 1, 1);
    Place(*engine, "1.1", 6, 6).flags |= UnitFlag::Fixed; // else he would join his units
    Order("1.2", AIOrder::kNoOrder, HexRect{0, 0, 0, 0}).sequence = 2;
    Order("1", AIOrder::kAttack, HexRect{5, 7, 5, 7}).sequence = 1;
    engine->StartFirstOrder();
    for (int hour : {12, 23}) {
        SCOPED_TRACE(hour);
        SetClock(*engine, hour, 0);
        ListAppend(hexes, Hex(7, 7));
        // The list is replaced by one with a single hex, which must then be the whole result: the
        // old (7, 7) is gone and (4, 4) has moved over from the unreported list.
        engine->unreportedHexes = List<Hex>();
        ListAppend(engine->unreportedHexes, Hex(4, 4));
        engine->orderSetUpPending = true;
        EXPECT_EQ(Step(), "");
        EXPECT_EQ(Hexes(), std::vector<Hex>{Hex(4, 4)}) << "a hex changed silently is still sent";
        EXPECT_TRUE(engine->unreportedHexes.IsEmpty());
        ASSERT_NE(engine->CurrentOrder(), nullptr);
        EXPECT_EQ(engine->CurrentOrder()->organisation, Record(*engine, "1"));
        // (6, 6) is the one hex of this order's rebuilt area; the area given above began at (5,
        // 5).
        EXPECT_EQ(engine->cursor, Hex(6, 6)) << "its walk starts again";
        EXPECT_TRUE(engine->placingReinforcements && engine->orderSetUpPending &&
                    engine->chargeSweepPending && engine->skirmisherSweepPending);
        // Each order's area was rebuilt from the map, that of "No Order" too.
        EXPECT_EQ(engine->orderBook.Find(Record(*engine, "1.2"))->value.area,
                  (HexRect{1, 1, 1, 1}));
        // The battalion at (1, 1) also stands under "1", but it is covered by the order of "1.2".
        // It must not stretch this area, which shrinks from 5 to 7 each way to the one hex of
        // "1.1".
        EXPECT_EQ(engine->orderBook.Find(Record(*engine, "1"))->value.area, (HexRect{6, 6, 6, 6}));
    }
}

// The two goals lie seven hexes away in different directions, so the end of the move tells which
// part of the step moved him. By night an attack with sequence 0 is passed over, while the same
// attack with sequence 3 is carried out.
TEST_F(AIMoveStepTest, OnlyOrdersThatMayActTakeTheirOrderStep) {
    // Colonel Morel's own order sends him east; left to the area sweep he
    // joins his brigade's battalion to the south instead.
    const Hex start(2, 2);
    const Hex target(9, 2);
    const Hex battalion(2, 9);
    struct Case {
        const char* name;
        int kind;
        int hour;
        int sequence;
        bool orderStep;
    } const cases[] = {
        {"attack by day", AIOrder::kAttack, 12, 0, true},
        {"\"No Order\" by day", AIOrder::kNoOrder, 12, 0, false},
        {"attack by night", AIOrder::kAttack, 23, 0, false},
        {"script order by night", AIOrder::kAttack, 23, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine = MakeRulesBattle(12, 12);
        engine->claims.Allocate(12, 12, Hex());
        SetTurn(*engine, 0, 0);
        SetClock(*engine, c.hour, 0);
        Place(*engine, "1.2.6", start.x, start.y);
        Place(*engine, "1.2.2", battalion.x, battalion.y);
        // The area is written as first and last column, then first and last row; here it is just
        // his own hex.
        AIOrder& order = Order("1.2.6", c.kind, HexRect{start.x, start.x, start.y, start.y});
        order.target = target;
        order.sequence = c.sequence;
        engine->RecomputeMaps();
        engine->StartFirstOrder();
        const std::string message = Step();
        // Only the start of the message is compared, since the text after it depends on where the
        // move ends.
        EXPECT_EQ(message.rfind("Moving leader at (2, 2)\n    Colonel Morel\n", 0), 0u) << message;
        ASSERT_FALSE(hexes.IsEmpty()) << message;
        const Hex last = Hexes().back();
        // The list begins with the hex he left and ends with the one he reached.
        EXPECT_EQ(Hexes().front(), start);
        if (c.orderStep) {
            EXPECT_LT(HexDistance(last, target), HexDistance(start, target)) << "toward the target";
        } else {
            EXPECT_LT(HexDistance(last, battalion), HexDistance(start, battalion))
                << "toward his units";
            // Rules out a path that happens to bring him nearer to both goals.
            EXPECT_GE(HexDistance(last, target), HexDistance(start, target));
        }
    }
}

TEST_F(AIMoveStepTest, WithoutOrdersTheDayBringsTheHousekeepingAndTheNightNone) {
    // Two stacks with a battalion above its battery: each battalion goes to
    // the back, in the sweep's order, by day only.
    for (int hour : {12, 23}) {
        SCOPED_TRACE(hour);
        // This order of battle numbers its units differently: "1.2" is a single battalion here,
        // not an organisation with units below it.
        engine = MakeRulesBattle(12, 12, testing_support::kRulesOrderOfBattle);
        engine->claims.Allocate(12, 12, Hex());
        SetTurn(*engine, 0, 0);
        SetClock(*engine, hour, 0);
        Place(*engine, "1.2", 6, 3);
        Place(*engine, "1.7", 6, 3);
        Place(*engine, "1.3", 2, 9);
        Place(*engine, "1.8", 2, 9);
        engine->RecomputeMaps();
        engine->StartFirstOrder();
        std::vector<std::string> messages;
        std::vector<std::vector<Hex>> lists;
        for (std::string message = Step(); !message.empty(); message = Step()) {
            messages.push_back(message);
            lists.push_back(Hexes());
            // Stops the test if the step keeps finding work and never returns the empty message.
            ASSERT_LT(messages.size(), 10u) << message;
        }
        if (hour == 23) {
            // The streamed text is evaluated only when the check fails, so front() is never called
            // on an empty vector.
            EXPECT_TRUE(messages.empty()) << messages.front();
            EXPECT_EQ(ListAt(engine->stacks(6, 3), 1)->value.item, Record(*engine, "1.2"));
            continue;
        }
        ASSERT_EQ(messages.size(), 2u);
        // (6, 3) comes before (2, 9) although its column is higher: the sweep reaches the upper
        // row first.
        EXPECT_EQ(messages[0].rfind("Unit moves to back at (6, 3)\n    1er Ligne\n", 0), 0u)
            << messages[0];
        EXPECT_EQ(lists[0], std::vector<Hex>{Hex(6, 3)});
        EXPECT_EQ(messages[1].rfind("Unit moves to back at (2, 9)\n    2e Ligne\n", 0), 0u)
            << messages[1];
        EXPECT_EQ(ListAt(engine->stacks(6, 3), 1)->value.item, Record(*engine, "1.7"));
        EXPECT_EQ(ListAt(engine->stacks(2, 9), 1)->value.item, Record(*engine, "1.8"));
    }
}

// A group that could be placed is waiting, so the empty message can only come from the cap.
TEST_F(AIMoveStepTest, PastTheActionCapThePhaseEnds) {
    Arrive({"1.2.2"}, Hex(2, 2));
    engine->actionCap = 0;
    engine->actionCount = 0;
    EXPECT_EQ(Step(), "");
    EXPECT_EQ(ListCount(engine->ArrivedList(-1)), 1) << "no action once the cap is passed";
}

// A successful move takes the selection along to the new hex; a refused one returns false and
// leaves the selection where it was.
TEST_F(AIMoveStepTest, AMoveIntoEmptyHexIsAPlainStep) {
    Place(*engine, "1.2.2", 4, 5);
    UnitSelection selection = Selection(Hex(4, 5), {1});
    ASSERT_TRUE(engine->ExecuteMove(Hex(4, 5), selection, Hex(4, 4)));
    EXPECT_EQ(selection.hex, Hex(4, 4));
    EXPECT_EQ(ListCount(engine->stacks(4, 4)), 1);
    EXPECT_TRUE(engine->stacks(4, 5).IsEmpty());
    UnitSelection back = Selection(Hex(4, 4), {1});
    // The enemy is put down only now, so that the first move was made with no enemy on the map.
    Place(*engine, "3.2", 4, 3);
    EXPECT_FALSE(engine->ExecuteMove(Hex(4, 4), back, Hex(4, 3))) << "formed enemy";
    EXPECT_EQ(back.hex, Hex(4, 4));
}

TEST_F(AIMoveStepTest, SkirmishersInTheWayArePushedBack) {
    Place(*engine, "1.2.2", 4, 5).facing = Direction::Up;
    Place(*engine, "3.2", 4, 4).flags |= UnitFlag::Skirmisher | UnitFlag::Column;
    UnitSelection selection = Selection(Hex(4, 5), {1});
    ASSERT_TRUE(engine->ExecuteMove(Hex(4, 5), selection, Hex(4, 4)));
    ASSERT_EQ(ListCount(engine->stacks(4, 4)), 1);
    const UnitState& moved = ListAt(engine->stacks(4, 4), 1)->value;
    EXPECT_EQ(moved.item, Record(*engine, "1.2.2"));
    EXPECT_EQ(moved.flags2 & UnitFlag::MovingMark2, 0u) << "the moving mark is cleared";
    // The hex they are pushed to is not fixed, so the whole map is searched. The count must be
    // exactly 1: 0 would mean that the unit was lost, 2 that it was left in both stacks.
    int pushed = 0;
    Hex pushedTo;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            for (const UnitState& unit : engine->stacks(x, y)) {
                if (unit.item == Record(*engine, "3.2")) {
                    ++pushed;
                    pushedTo = Hex(x, y);
                }
            }
        }
    }
    ASSERT_EQ(pushed, 1);
    EXPECT_EQ(HexDistance(pushedTo, Hex(4, 4)), 1);
    EXPECT_EQ(fireHexes, std::vector<Hex>{pushedTo})
        << "the pushed skirmishers fire once, at the hex they left";
}

} // namespace

// The selection holds places, and the fire removes place 1, a unit that is not selected. The
// selected units move from places 2 and 3 to 1 and 2, and the selection must follow them; left
// alone, it would miss 1er Ligne and point past the end of a stack of two.
TEST_F(AIMoveStepTest, OpportunityFireKeepsTheSelectedUnitsThatAreLeft) {
    // A declared melee in the hex makes the adjacent fire certain.
    Place(*engine, "1.2.1", 4, 4).flags |= UnitFlag::DeclaredMelee; // not selected
    Place(*engine, "1.2.2", 4, 4);                                  // 1er Ligne
    Place(*engine, "1.2.5", 4, 4);                                  // Tirailleurs
    Place(*engine, "3.2", 4, 3).facing = Direction::Down;
    // The fire takes the first unit of the stack away, as a loss can.
    engine->opportunityFireCallback = [this] {
        ++callbacks;
        // This callback replaces the fixture's and does not call ResolveTripFire, so it has to
        // clear the pending fire itself.
        engine->tripFiringHex = engine->tripTargetHex = Hex();
        ListRemove(engine->stacks(4, 4), ListAt(engine->stacks(4, 4), 1));
    };
    UnitSelection selection = Selection(Hex(4, 4), {2, 3});
    // The call returns true because selected units are still there to go on with.
    ASSERT_TRUE(engine->OpportunityFireOn(Hex(4, 4), selection));
    ASSERT_EQ(callbacks, 1);
    EXPECT_EQ(selection.Size(), 2);
    EXPECT_TRUE(selection.Contains(1) && selection.Contains(2)) << "the places moved up";
}
