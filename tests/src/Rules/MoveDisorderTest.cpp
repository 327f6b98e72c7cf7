// Disorder by a step, in the order of its tests; the class step test of the
// path search; the stacking trim and hex capture of retreat and melee; and
// the placement of reinforcements.
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// The case names call infantry without this flag a line and infantry with it a column, so the set
// and clear masks of a case choose the formation under test.
constexpr std::uint32_t Column = UnitFlag::Column;
// With this bit in the rules, the lineDisorder entries decide whether a line in the open keeps its
// order; the last two cases of the first test force one result each.
constexpr std::uint32_t LineDisorderRule = 0x40;

class MoveDisorderTest : public CommandTest {};

TEST_F(MoveDisorderTest, StepDisordersInTheOrderOfItsTests) {
    struct Case {
        const char* what;
        const char* path;
        std::uint32_t set, clear;
        // Runs after the moving unit is placed at (2, 2), so it can change the ground, the rules
        // or the stack that the unit steps into.
        std::function<void(Control&)> battle;
        // Passed straight to StepDisorders. No case lays a road on the hexside, so this argument
        // alone separates the two orchard cases for cavalry and the two abatis cases.
        bool road;
        bool disorders;
    };
    // The inner lambda captures by value because it runs later, from the table, when the parameter
    // code no longer exists.
    const auto terrain = [](int code) { return [=](Control& e) { e.SetTerrain(2, 1, code); }; };
    const auto none = [](Control&) {};
    const Case cases[] = {
        {"cavalry on a rough step", "1.7", 0, 0, terrain(kOrchard), false, true},
        {"cavalry on a rough road", "1.7", 0, 0, terrain(kOrchard), true, false},
        {"skirmishers join mounted cavalry", "1.2", UnitFlag::Skirmisher | Column, 0,
         [](Control& e) { PutUnit(e, "1.7", 2, 1); }, true, true},
        {"into an abatis off the road", "1.2", Column, 0,
         [](Control& e) { SetFortification(e, 2, 1, 0x1); }, false, true},
        {"a column on the road into an abatis", "1.2", Column, 0,
         [](Control& e) { SetFortification(e, 2, 1, 0x1); }, true, false},
        {"into a trench", "1.2", 0, Column, [](Control& e) { SetFortification(e, 2, 1, 0x2); },
         true, true},
        {"from trench to trench", "1.2", Column, 0,
         [](Control& e) {
             // Both ends of the step need the trench bit: with a trench only at (2, 1), the case
             // before this one expects disorder.
             SetFortification(e, 2, 1, 0x2);
             SetFortification(e, 2, 2, 0x2);
         },
         false, false},
        {"a column into forest without the rule", "1.2", Column, 0, terrain(kForest), false, false},
        {"a column into forest under the rule", "1.2", Column, 0,
         [](Control& e) {
             // The same forest without the rule leaves the column in order in the case above, so
             // the rule bit makes the difference.
             e.SetTerrain(2, 1, kForest);
             e.rules |= OptionalRule::ColumnMovementRestriction;
         },
         false, true},
        {"a line in the open by day", "1.2", 0, Column, none, false, false},
        {"a line in an orchard", "1.2", 0, Column, terrain(kOrchard), false, true},
        {"a line at night", "1.2", 0, Column, [](Control& e) { SetClock(e, 23, 0); }, false, true},
        {"a line that fails the check", "1.2", 0, Column,
         [](Control& e) {
             e.rules |= LineDisorderRule;
             // Filling each entry with 100 forces the failure whichever entry the check looks up;
             // -100 below forces the pass in the same way.
             e.parameters.values.lineDisorder.fill(100);
         },
         false, true},
        {"a line that passes the check", "1.2", 0, Column,
         [](Control& e) {
             e.rules |= LineDisorderRule;
             e.parameters.values.lineDisorder.fill(-100);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new battle for each case keeps terrain, rules and parameters of one case out of the
        // next.
        std::unique_ptr<Control> e = MakeCommandBattle();
        UnitState& unit = PutUnit(*e, c.path, 2, 2, c.set, c.clear);
        c.battle(*e);
        EXPECT_EQ(e->StepDisorders(unit, Hex(2, 2), Hex(2, 1), c.road), c.disorders);
    }
}

TEST_F(MoveDisorderTest, TheLineDisorderCheckRepeatsForAFixedClock) {
    UnitState& unit = PutUnit(*engine, "1.2", 2, 2);
    // Entries of 0 force neither result, so the test does not say what the first answer is, only
    // that five more calls give the same one.
    engine->parameters.values.lineDisorder.fill(0);
    const bool first = engine->LineDisorderCheck(unit, Hex(2, 2), Hex(2, 1));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(engine->LineDisorderCheck(unit, Hex(2, 2), Hex(2, 1)), first);
    }
}

TEST_F(MoveDisorderTest, ClassStepKeepsOrderByClass) {
    struct Case {
        const char* what;
        std::function<void(Control&)> battle;
        // Indexed by class, 1 where order is kept, the opposite sense to StepDisorders. The
        // orchard row {1, 0, 1, 0, 1, 1, 1} means that only classes 1 and 3 lose their order.
        int keeps[7]; // classes 0..6
    };
    const Case cases[] = {
        {"open ground", [](Control&) {}, {1, 1, 1, 1, 1, 1, 1}},
        {"water", [](Control& e) { e.SetTerrain(2, 1, kWater); }, {0, 0, 0, 0, 0, 0, 0}},
        {"an orchard", [](Control& e) { e.SetTerrain(2, 1, kOrchard); }, {1, 0, 1, 0, 1, 1, 1}},
        {"an abatis", [](Control& e) { SetFortification(e, 2, 1, 0x1); }, {0, 0, 1, 0, 1, 1, 1}},
        {"forest under the column rule",
         [](Control& e) {
             // Forest under this rule costs class 0 its order too, which the orchard does not; the
             // row equals that of the abatis.
             e.SetTerrain(2, 1, kForest);
             e.rules |= OptionalRule::ColumnMovementRestriction;
         },
         {0, 0, 1, 0, 1, 1, 1}},
        {"night", [](Control& e) { SetClock(e, 23, 0); }, {1, 0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Control> e = MakeCommandBattle();
        c.battle(*e);
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(e->ClassStepKeepsOrder(Hex(2, 2), Hex(2, 1), k), c.keeps[k]) << "class " << k;
        }
    }
}

TEST_F(MoveDisorderTest, TrimStopsAtEachOfItsLimits) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2);
    PutUnit(*engine, "1.3", 2, 2);
    PutUnit(*engine, "1.4", 2, 2);
    PutUnit(*engine, "2", 2, 2);
    PutUnit(*engine, "2", 2, 2);
    // Positions count from 1: the leader, three battalions of 600 men, then two supply units. The
    // order matters, since the trim keeps the front of the selection.
    const UnitSelection all = Selection(2, 2, {1, 2, 3, 4, 5, 6});
    int count = 6;
    // The count goes in as 6 and comes back as the number kept. Leader and two battalions make
    // 1200 men; the third battalion would make 1800.
    engine->TrimSelectionToStackLimit(Hex(2, 2), all, count);
    EXPECT_EQ(count, 3) << "1800 men pass the stacking limit at the third battalion";
    // The men limit is lifted out of the way so that the counter limit decides. The result is
    // again 3 with a limit of 2, so the leader does not use up a counter.
    engine->parameters.values.maxStacking = 10000;
    engine->parameters.values.maxCounters = 2;
    count = 6;
    engine->TrimSelectionToStackLimit(Hex(2, 2), all, count);
    EXPECT_EQ(count, 3) << "the third counter passes the counter limit";
    engine->parameters.values.maxCounters = 10;
    // Each call overwrites the count, so it must be set back to the full selection before the next
    // one.
    count = 6;
    engine->TrimSelectionToStackLimit(Hex(2, 2), all, count);
    EXPECT_EQ(count, 5) << "a second supply record";
}

TEST_F(MoveDisorderTest, CaptureHexUnitsOnAMixedHex) {
    PutUnit(*engine, "4.1", 2, 2);
    PutUnit(*engine, "4.2", 2, 2);
    PutUnit(*engine, "5", 2, 2);
    // The second argument is the force that captures. Of the three units one stays in the hex, one
    // goes to the lost leaders and one to the eliminated list.
    engine->CaptureHexUnits(Hex(2, 2), Record(*engine, "2")->force);
    ASSERT_EQ(Count(2, 2), 1);
    // The captured supply unit now points to the captor's own supply record, not to the record it
    // was placed with.
    EXPECT_EQ(Unit(2, 2, 1).item, Record(*engine, "2"));
    EXPECT_EQ(Unit(2, 2, 1).strength, 200);
    ASSERT_EQ(ListCount(engine->lostLeaders), 1);
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, 2);
    EXPECT_EQ(ListCount(engine->eliminated), 1);
}

// Builds a stack that is not yet on the map: hex only names the target, and the units keep the
// order of the paths.
UnitStack Group(Control& e, std::initializer_list<const char*> paths, const Hex& hex) {
    UnitStack group;
    group.hex = hex;
    for (const char* path : paths) {
        ListAppend(group.units, UnitState(Record(e, path)));
    }
    return group;
}

TEST_F(MoveDisorderTest, ReinforcementsArePlacedWithTheirResupply) {
    List<UnitState> list;
    const int force = Record(*engine, "1.9")->force;
    // Read before placing, because the placement itself adds the 8 to the force's ammunition.
    const int before = engine->ammunition[force];
    UnitStack first = Group(*engine, {"1.2", "1.9"}, Hex(2, 2));
    EXPECT_EQ(engine->PlaceReinforcementResult(first, list), "");
    EXPECT_EQ(engine->ammunition[force], before + 8);
    EXPECT_EQ(Count(2, 2), 2);
    EXPECT_EQ(Unit(2, 2, 1).value20, 0);
    UnitStack second = Group(*engine, {"1.3"}, Hex(2, 2));
    EXPECT_EQ(engine->PlaceReinforcementResult(second, list), "");
    // Two units went in before this one, so it starts with twice the entry cost already spent. It
    // is at position 3, behind them.
    EXPECT_EQ(Unit(2, 2, 3).value20, 2 * engine->EntryCost(Hex(2, 2)))
        << "the second group starts with what the first used of the hex";

    PutUnit(*engine, "4.2", 3, 3);
    UnitStack refused = Group(*engine, {"1.4"}, Hex(3, 3));
    EXPECT_EQ(engine->PlaceReinforcementResult(refused, list),
              "Cannot place unit with enemy units");
    EXPECT_EQ(Count(3, 3), 1);
}

TEST_F(MoveDisorderTest, PlacementChecksThenPlaces) {
    PutUnit(*engine, "4.2", 3, 3);
    EXPECT_EQ(engine->CheckPlacementAndPlace(UnitState(Record(*engine, "1.2")), Hex(3, 3)),
              "Cannot mix units from different sides in same hex");
    // Two battalions of 600 men still fit; the one to be placed would bring the hex to 1800.
    PutUnit(*engine, "1.3", 2, 2);
    PutUnit(*engine, "1.4", 2, 2);
    EXPECT_EQ(engine->CheckPlacementAndPlace(UnitState(Record(*engine, "1.2")), Hex(2, 2)),
              "Placement exceeds maximum stack limitation");
    // One bridge serves both calls: it refuses the battery and then carries the cavalry, so the
    // refusal comes from the unit's load and not from the hex.
    engine->bridges(1, 1) = BridgeRecord{Direction::Up, 100};
    EXPECT_EQ(engine->CheckPlacementAndPlace(UnitState(Record(*engine, "1.9")), Hex(1, 1)),
              "Bridge is too weak to support unit");
    EXPECT_EQ(Count(1, 1), 0);
    EXPECT_EQ(engine->CheckPlacementAndPlace(UnitState(Record(*engine, "1.7")), Hex(1, 1)), "");
    EXPECT_EQ(Count(1, 1), 1);
}

} // namespace
