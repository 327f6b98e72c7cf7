/*
 * Checks how fatigue points, held in a unit's value16, rise, fall and turn into levels. Each test
 * gets its own 3 x 3 battle, builds a loose UnitState from an order of battle path, hands it to a
 * fatigue method of the engine and reads points and flags back from the same object. The results
 * are steered through the engine's parameters and rules and through the flags set on the unit
 * beforehand.
 */
#include <gtest/gtest.h>

#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

using testing_support::MakeSmallBattle;
using testing_support::Record;

namespace {

class FatigueTest : public ::testing::Test {
protected:
    std::unique_ptr<Control> engine = MakeSmallBattle(3, 3);

    void SetUp() override { engine->parameters.values.fatigueMaximum = 900; }

    // The unit is returned by value and stands on no hex, but its record stays in the engine's
    // order of battle, so it must not outlive the engine.
    UnitState Unit(const char* path, int points = 0) {
        UnitState unit(Record(*engine, path));
        unit.value16 = points;
        return unit;
    }
};

TEST_F(FatigueTest, LevelsChangeAtThreeAndSixHundredPoints) {
    const std::pair<int, int> cases[] = {{0, 0}, {299, 0}, {300, 1}, {599, 1}, {600, 2}, {900, 2}};
    for (auto [points, level] : cases) {
        EXPECT_EQ(Fatigue::FatigueLevel(Unit("1.2.2", points)), level) << points;
    }
}

TEST_F(FatigueTest, PointsStopAtTheMaximumWhereAMarkAsksForADisorderCheck) {
    // The check depends on the points before the addition: 880 + 50 is cut to 900 without one,
    // while a unit that starts at 900 gets one if mark is set.
    struct Case {
        int points, amount;
        bool mark;
        int after;
        bool check;
    } cases[] = {
        {100, 50, true, 150, false},  {880, 50, true, 900, false}, // capped
        {900, 50, false, 900, false}, {900, 50, true, 900, true},  // already at the maximum
        {100, -150, true, 0, false},                               // never below 0
        {950, -50, true, 950, true}, // above the maximum nothing is taken off
    };
    for (const Case& c : cases) {
        UnitState unit = Unit("1.2.2", c.points);
        engine->AddFatigue(unit, c.amount, c.mark);
        EXPECT_EQ(unit.value16, c.after) << c.points << " + " << c.amount;
        EXPECT_EQ(unit.Has(UnitFlag::MoraleCheck), c.check) << c.points << " + " << c.amount;
    }
    UnitState gun = Unit("1.2.4", 100);
    // An uncrewed gun gains nothing, even with the mark set.
    gun.flags |= UnitFlag::Uncrewed;
    engine->AddFatigue(gun, 50, true);
    EXPECT_EQ(gun.value16, 100);
}

TEST_F(FatigueTest, CombatAtNightCostsTheNightPointsOncePerTurn) {
    engine->rules = OptionalRule::NightMovementFatigue;
    UnitState unit = Unit("1.2.2", 100);
    engine->AddCombatFatigue(unit, 10, true);
    // 100 + 10 for the combat + 50 for the night; the second call adds its 10 alone.
    EXPECT_EQ(unit.value16, 160);
    EXPECT_TRUE(unit.Has(UnitFlag::Acted | UnitFlag::ActiveLastTurn));
    engine->AddCombatFatigue(unit, 10, true);
    EXPECT_EQ(unit.value16, 170);
    EXPECT_FALSE(unit.Has(UnitFlag::MoraleCheck));
    engine->AddCombatFatigueWithCheck(unit, 0, true);
    EXPECT_TRUE(unit.Has(UnitFlag::MoraleCheck));

    // Work on breastworks ends with the action and gives the night points back.
    UnitState digger = Unit("1.2.2", 100);
    // Starts as a unit already active, so the 50 night points come off again: 100 + 10 - 50 = 60.
    digger.flags |= UnitFlag::MakingBreastworks | UnitFlag::ActiveLastTurn;
    engine->AddCombatFatigue(digger, 10, true);
    EXPECT_EQ(digger.value16, 60);
    EXPECT_FALSE(digger.Has(UnitFlag::MakingBreastworks));

    // By day, or without the rule, only the amount counts.
    UnitState day = Unit("1.2.2", 100);
    engine->AddCombatFatigue(day, 10, false);
    EXPECT_EQ(day.value16, 110);
    engine->rules = 0;
    UnitState night = Unit("1.2.2", 100);
    engine->AddCombatFatigue(night, 10, true);
    EXPECT_EQ(night.value16, 110);

    // Leaders and supply take no combat fatigue.
    UnitState leader = Unit("1.2.1", 100);
    engine->AddCombatFatigue(leader, 10, true);
    EXPECT_EQ(leader.value16, 100);
    // Column alone is left, so the call set no Acted mark either.
    EXPECT_EQ(leader.flags, UnitFlag::Column);
}

TEST_F(FatigueTest, MovementFatigue) {
    engine->rules = OptionalRule::NightMovementFatigue;
    UnitState hussars = Unit("1.2.3", 0);
    hussars.flags |= UnitFlag::Charging;
    engine->AddMovementFatigue(hussars, true);
    // 50 for the night and 15 for the charge; the second move adds just the 15.
    EXPECT_EQ(hussars.value16, 65);
    EXPECT_FALSE(hussars.Has(UnitFlag::Acted));
    engine->AddMovementFatigue(hussars, true);
    EXPECT_EQ(hussars.value16, 80);

    UnitState unit = Unit("1.2.2", 100);
    // The last argument chooses between adding the 50 points and taking them back.
    engine->AdjustForMoveFatigue(unit, true, true);
    EXPECT_EQ(unit.value16, 150);
    engine->AdjustForMoveFatigue(unit, true, false);
    EXPECT_EQ(unit.value16, 100);
    engine->AdjustForMoveFatigue(unit, false, true);
    EXPECT_EQ(unit.value16, 100);
}

TEST_F(FatigueTest, RandomFatigueIsAtLeastTheAmount) {
    engine->parameters.values.fatigueFactor = 2.0;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(engine->RandomFatigue(10), 20); // (f - 2) a + 1 = 1: r x 1 truncates to 0
    }
    // The same term is now (0 - 2) x 10 + 1 = -19, yet the result must stay at 10 or more.
    engine->parameters.values.fatigueFactor = 0.0;
    for (int i = 0; i < 20; ++i) {
        const int points = engine->RandomFatigue(10);
        EXPECT_GE(points, 10);
        EXPECT_LE(points, 20);
    }
}

} // namespace
