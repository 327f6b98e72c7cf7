// The checks before a fire: every refusal of the order, of a firing unit and
// of a unit against the target hex, each from the smallest battle that shows
// it, and the range text of a weapon with a gap below its ranges.
#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// Exercises the tests a fire order must pass, from the order as a whole down to a single unit, and
// the turning of skirmishers toward their target. The main test walks a table: each row builds a
// new battle, its setup returns the order to try, and the refusal is compared with the expected
// text while the saved form of the battle must stay the same. The smaller tests cover what a table
// of refusals cannot show, such as silent checks, orders that pass and weapon ranges with gaps.
// Most battles use one column of hexes, so a range is simply the difference of the two y values.
constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

// The order as the refusal needs it: the selection (its hex fires) and the
// target hex.
struct Order {
    // The firing hex is not stored apart: callers pass selection.hex for it, so the two cannot
    // disagree.
    UnitSelection selection;
    Hex target;
};
using OrderSetup = std::function<Order(Control&)>;

// The text serves as expected result, as trace label and as key for finding duplicates, so two
// rows may not share one.
struct FireRefusal {
    const char* text;
    OrderSetup setup;
};

// The British guards at (4, 3), facing the French at (4, 5): range 2.
void Guards(Control& e) {
    // Down points to higher y, so this unit and one at (4, 5) facing Up look straight at each
    // other with only (4, 4) between them.
    PutFacing(e, "3.3", 4, 3, Down);
}

// One French unit of the record at (4, 5) facing up, with flags, selected.
OrderSetup Firer(const char* path, std::uint32_t set = 0) {
    // The unit is alone in its hex, so position 1 selects it and a change wrapped around this
    // setup can find it there again.
    return [=](Control& e) {
        Guards(e);
        PutFacing(e, path, 4, 5, Up, set);
        return Order{Selection(4, 5, {1}), Hex(4, 3)};
    };
}

// The change runs after the setup, so it can reach the placed units, but the order was fixed
// before it. A unit added by the change, as in the over-stacked row, is therefore in the hex
// without being selected.
OrderSetup With(OrderSetup setup, std::function<void(Control&)> change) {
    return [=](Control& e) {
        Order order = setup(e);
        change(e);
        return order;
    };
}

class FireChecksTest : public ::testing::Test {
protected:
    // The clock choice is static and would otherwise carry over into the next test.
    void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(FireChecksTest, EachRefusalLeavesTheBattleAsItWas) {
    // Unless a row needs something else, it starts from Firer("1.2"), an order that passes when
    // left alone, as a later test shows. Whatever the row adds is then the cause of its refusal.
    const std::vector<FireRefusal> refusals = {
        // The order.
        {"No units have been selected to fire",
         [](Control& e) {
             // Only position 1 is filled in the firing hex, so selecting position 2 picks nothing.
             Guards(e);
             PutFacing(e, "1.2", 4, 5, Up);
             return Order{Selection(4, 5, {2}), Hex(4, 3)};
         }},
        {"Cannot fire on units except in fire phases", With(Firer("1.2"),
                                                            [](Control& e) {
                                                                // The assignment replaces the whole set of optional
                                                                // rules, so no other rule can take part in the
                                                                // result.
                                                                e.rules = OptionalRule::Phases;
                                                                e.phase = 0;
                                                            })},
        {"Cannot fire on units in melee Phase", With(Firer("1.2"),
                                                     [](Control& e) {
                                                         e.rules = OptionalRule::SeparateMelee;
                                                         e.phase = 3;
                                                     })},
        {"Cannot fire using units from other side",
         [](Control& e) {
             // The two nations have changed places while the side to move has not, so the selected
             // unit belongs to the side that may not give the order.
             PutFacing(e, "1.2", 4, 3, Down);
             PutFacing(e, "3.3", 4, 5, Up);
             return Order{Selection(4, 5, {1}), Hex(4, 3)};
         }},
        {"Target hex is empty",
         [](Control& e) {
             // Guards is left out on purpose, so nothing stands in the target hex.
             PutFacing(e, "1.2", 4, 5, Up);
             return Order{Selection(4, 5, {1}), Hex(4, 3)};
         }},
        {"Cannot fire from over-stacked hex", With(Firer("1.2"),
                                                   [](Control& e) {
                                                       PutFacing(e, "1.3", 4, 5, Up);
                                                       e.parameters.values.attackStackLimit = 1;
                                                   })},
        {"No valid firing units have been selected", Firer("1.1")},
        // A unit against the hex.
        {"Cannot fire at own hex",
         [](Control& e) {
             // The firer itself stands in the target hex, so the refusal for an empty target
             // cannot answer before this one.
             PutFacing(e, "1.2", 4, 5, Up);
             return Order{Selection(4, 5, {1}), Hex(4, 5)};
         }},
        {"Maximum visibility exceeded", With(Firer("1.2"), [](Control& e) { SetClock(e, 23, 0); })},
        {"Firing unit is not facing target",
         With(Firer("1.2"), [](Control& e) { ListAt(e.stacks(4, 5), 1)->value.facing = Down; })},
        {"Range of weapon exceeded by 2 hexes",
         [](Control& e) {
             // From y 5 to y 0 is a range of 5. The text counts the hexes beyond the weapon's
             // reach, so 2 too many means that it reaches 3.
             PutFacing(e, "3.3", 4, 0, Down);
             PutFacing(e, "1.2", 4, 5, Up);
             return Order{Selection(4, 5, {1}), Hex(4, 0)};
         }},
        {"Line-Of-Sight is blocked by terrain at (4, 4)",
         With(Firer("1.2"), [](Control& e) { SetTerrain(e, 4, 4, kForest); })},
        {"Skirmishers/Gunners sheltered in square",
         [](Control& e) {
             // The selected unit is the first one placed, and the unit in square is the second.
             // The refusal thus depends on another unit of the firing hex, not on a flag of the
             // firer.
             Guards(e);
             PutFacing(e, "2", 4, 5, Up);
             PutFacing(e, "1.2", 4, 5, Up, UnitFlag::Square);
             return Order{Selection(4, 5, {1}), Hex(4, 3)};
         }},
        {"Weather prevents firing by non-artillery units",
         With(Firer("1.2"), [](Control& e) { SetFireWeather(e, 100, 0); })},
        {"Only artillery may fire at bridges",
         [](Control& e) {
             // The bridge alone makes the hex a target, with no unit in it, so the order gets past
             // the test for an empty hex and fails on the kind of firer.
             SetBridge(e, 4, 3, Up, 300);
             PutFacing(e, "1.2", 4, 5, Up);
             return Order{Selection(4, 5, {1}), Hex(4, 3)};
         }},
        // The unit itself.
        {"Uncrewed artillery unit cannot fire", Firer("1.6", UnitFlag::Uncrewed)},
        {"Unit is not capable of firing", Firer("1.10")},
        {"Units low on ammo cannot fire during their turn", Firer("1.2", UnitFlag::AmmunitionMark)},
        {"Units with no ammo cannot fire", Firer("1.2", UnitFlag::OutOfAmmunition)},
        {"Cannot fire using unit that has already fired", Firer("1.2", UnitFlag::Fired)},
        {"Cannot fire using unit that has meleed", Firer("1.2", UnitFlag::Meleed)},
        {"Routed units cannot fire", Firer("1.2", UnitFlag::Routed)},
        {"Limbered artillery cannot fire", Firer("1.6", UnitFlag::Column)},
        {"Only horse artillery and ships can move and fire in the same turn",
         With(Firer("1.6"), [](Control& e) { ListAt(e.stacks(4, 5), 1)->value.value20 = 1; })},
        {"No artillery ammunition", With(Firer("1.6"), [](Control& e) { e.ammunition[1] = 0; })},
        {"Mounted cavalry cannot fire", Firer("1.9")},
        {"Charging cavalry cannot fire", Firer("1.5", UnitFlag::Charging)},
        {"No part of unit is in front",
         [](Control& e) {
             // Position 2 is selected: the first unit takes up the front of the hex and leaves
             // none for the one behind.
             Guards(e);
             PutFacing(e, "1.2", 4, 5, Up);
             PutFacing(e, "1.3", 4, 5, Up);
             return Order{Selection(4, 5, {2}), Hex(4, 3)};
         }},
    };
    std::set<std::string> texts;
    for (const FireRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        // insert reports false for a text already in the set, which catches a row copied without
        // being changed.
        EXPECT_TRUE(texts.insert(refusal.text).second) << "reached twice";
        // Rows change rules, phase, parameters and terrain, so a shared battle would carry one
        // row's changes into the next.
        std::unique_ptr<Control> engine = MakeFireBattle();
        Order order = refusal.setup(*engine);
        // Taken after the setup, so that only changes made by the check itself can show up in the
        // comparison.
        const std::string before = SaveText(*engine);
        const CharString text =
            engine->FireCheckResult(order.selection.hex, order.selection, order.target);
        EXPECT_EQ(text, refusal.text);
        EXPECT_EQ(engine->LastMessage(), refusal.text);
        EXPECT_EQ(SaveText(*engine), before);
    }
}

// With the last argument false a refusal is given by the return value alone. The unit is routed,
// so both calls must refuse, and yet neither the message nor the blocking hex may be touched.
TEST_F(FireChecksTest, WithoutReportTheLastMessageStays) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    Order order = Firer("1.2", UnitFlag::Routed)(*engine);
    EXPECT_FALSE(engine->CheckFire(order.selection.hex, order.selection, order.target, false));
    EXPECT_EQ(engine->LastMessage(), "");
    EXPECT_FALSE(
        engine->CanUnitFireAt(ListAt(engine->stacks(4, 5), 1)->value, Hex(4, 5), Hex(4, 3), false));
    EXPECT_EQ(engine->LastMessage(), "");
    EXPECT_EQ(engine->blockingHex, Hex(-1, -1));
}

TEST_F(FireChecksTest, AFireThatPassesGivesNoText) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    Order order = Firer("1.2")(*engine);
    EXPECT_EQ(engine->FireCheckResult(order.selection.hex, order.selection, order.target), "");
    // The side not to move may fire when low, and fire again.
    UnitState& guards = ListAt(engine->stacks(4, 3), 1)->value;
    // The same two flags get a unit refused in the table, where its side is to move. After the
    // change of phase they no longer count against the guards.
    guards.flags |= UnitFlag::AmmunitionMark | UnitFlag::Fired;
    engine->phase = 1;
    EXPECT_TRUE(engine->CheckFiringUnit(guards, Hex(4, 3), true, false));
}

// The forest stands at (4, 4), the same place that blocks the sight of record 1.2 in the table.
TEST_F(FireChecksTest, HowitzersFireOverWhatBlocksTheSight) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    Order order = Firer("1.8")(*engine);
    SetTerrain(*engine, 4, 4, kForest);
    EXPECT_EQ(engine->FireCheckResult(order.selection.hex, order.selection, order.target), "");
}

// With values at 3 to 6 the text counts the distance to the nearer end: range 1 lacks 3 - 1 = 2
// hexes, and range 7 exceeds by 7 - 6 = 1, which also takes the singular "hex".
TEST_F(FireChecksTest, RangeTextOfAWeaponWithValuesAtThreeToSix) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    for (int range = 3; range <= 6; ++range) {
        engine->parameters.weapons.SetValue('Z', range, 1.0);
    }
    // The cast is unchecked, so the path must name a unit record. The weapon belongs to the record
    // and not to the UnitState placed on the map.
    static_cast<UnitItem*>(Record(*engine, "1.2"))->weapon = 'Z';
    const UnitState& unit = PutFacing(*engine, "1.2", 4, 8, Up);
    EXPECT_EQ(engine->RangeRefusalText(unit, 1), "Range of weapon lacking by 2 hexes");
    EXPECT_EQ(engine->RangeRefusalText(unit, 2), "Range of weapon lacking by 1 hex");
    EXPECT_EQ(engine->RangeRefusalText(unit, 7), "Range of weapon exceeded by 1 hex");
    EXPECT_EQ(engine->RangeRefusalText(unit, 4), "");
    // A gap inside the ranges refuses with an empty text.
    engine->parameters.weapons.SetValue('Z', 4, 0.0);
    PutFacing(*engine, "3.3", 4, 4, Down);
    // This refusal leaves a text in LastMessage. Without it, the empty message expected below
    // could simply be one that was never written.
    EXPECT_FALSE(engine->CheckFiringUnit(PutFacing(*engine, "1.3", 5, 8, Up, UnitFlag::Routed),
                                         Hex(5, 8), true, false));
    ASSERT_EQ(engine->LastMessage(), "Routed units cannot fire");
    // Range 8 - 4 = 4 is now the gap. It lies between 3 and 6, so it is neither lacking nor
    // exceeded, and the refusal has no text; callers must go by the return value.
    EXPECT_FALSE(engine->CanUnitFireAt(unit, Hex(4, 8), Hex(4, 4), true));
    EXPECT_EQ(engine->LastMessage(), "");
    // Range 3 still has a value. No unit stands at (4, 5), so this check does not ask for a target
    // unit.
    EXPECT_TRUE(engine->CanUnitFireAt(unit, Hex(4, 8), Hex(4, 5), true));
}

// No target is given, so the answers rest on the unit's kind and flags and not on range, facing or
// sight.
TEST_F(FireChecksTest, CanFireAsksOnlyTheUnit) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    EXPECT_TRUE(engine->CanFire(PutFacing(*engine, "1.2", 1, 1, Up)));
    EXPECT_FALSE(engine->CanFire(PutFacing(*engine, "1.3", 1, 2, Up, UnitFlag::Fired)));
    EXPECT_FALSE(engine->CanFire(PutFacing(*engine, "1.6", 1, 3, Up, UnitFlag::Column)));
    EXPECT_TRUE(engine->CanFire(PutFacing(*engine, "1.5", 1, 4, Up)));  // carbines fire mounted
    EXPECT_FALSE(engine->CanFire(PutFacing(*engine, "1.9", 1, 5, Up))); // muskets do not
    EXPECT_FALSE(engine->CanFire(PutFacing(*engine, "1.10", 1, 6, Up)));
    EXPECT_FALSE(engine->CanFire(PutFacing(*engine, "1.1", 1, 7, Up)));
}

} // namespace

namespace {

// The expected results fit a facing that covers its own direction and the next one clockwise. That
// is why Up needs no turn for UpRight, and why the facing returned is often not the direction of
// the target itself.
TEST(FireFacingTest, TurnTowardTargetTakesTheFewestHexsides) {
    constexpr Direction UR = Direction::UpRight, DR = Direction::DownRight;
    constexpr Direction DL = Direction::DownLeft, UL = Direction::UpLeft;
    struct Case {
        Direction facing, a, b, expected;
    };
    // From Up to a target Down the answer is DownRight: it covers Down after two steps, where
    // facing Down would take three. When a and b differ both must be covered: from DownLeft toward
    // Up and UpRight, UpLeft would cover only Up, so the turn goes one step further.
    const Case cases[] = {
        {Up, Up, Up, Up},   {Up, UR, UR, Up}, {Up, Down, Down, DR},
        {Up, DL, DL, DL},   {Up, UL, UL, UL}, {Up, DR, DR, UR},
        {Down, Up, Up, UL}, {Up, UR, DR, UR}, {DL, Up, UR, Up},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Target::TurnTowardTarget(c.facing, c.a, c.b), c.expected)
            << HexDirectionName(c.facing) << " to " << HexDirectionName(c.a) << "/"
            << HexDirectionName(c.b);
    }
}

TEST(FireFacingTest, OnlySelectedSkirmishersTurn) {
    std::unique_ptr<Control> engine = MakeFireBattle();
    // Three cases share the hex: a selected skirmisher, a selected unit that is no skirmisher, and
    // a skirmisher at position 3 left out of the selection. Only the first may turn.
    UnitState& skirmishers = PutFacing(*engine, "1.4", 4, 5, Down, UnitFlag::Skirmisher);
    UnitState& line = PutFacing(*engine, "1.2", 4, 5, Down);
    UnitState& other = PutFacing(*engine, "1.4", 4, 5, Down, UnitFlag::Skirmisher);
    // A target in the unit's own hex gives no direction to turn to, so the facing must stay.
    engine->FaceSkirmishersToTarget(Hex(4, 5), Selection(4, 5, {1, 2}), Hex(4, 5));
    EXPECT_EQ(skirmishers.facing, Down);
    // The target lies straight Up. From Down the nearest facing that covers Up is UpLeft, two
    // steps away, as in the table of the test before.
    engine->FaceSkirmishersToTarget(Hex(4, 5), Selection(4, 5, {1, 2}), Hex(4, 3));
    EXPECT_EQ(skirmishers.facing, Direction::UpLeft);
    EXPECT_EQ(line.facing, Down);
    EXPECT_EQ(other.facing, Down);
    // A plain TEST has no TearDown, so the clock is handed back here. The EXPECT checks do not
    // leave the test when they fail, so this line is still reached.
    Clock::UseSystemClock();
}

} // namespace
