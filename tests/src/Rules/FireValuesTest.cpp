// The numbers of a fire, checked by hand: the modifier's items, the fire
// value's halvings and percentages, the target multipliers, the weather and
// the casualty draw with its seed.
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "src/util/Dice.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

// Every test gets its own fixture object, so each starts from a new 10 by 20 battle. Line() and
// Value() read the first entry of the stack at (4, 5), so a test must place its firer there before
// it calls either.
class FireValuesTest : public ::testing::Test {
protected:
    // The clock is chosen by a static call, so the choice would outlast a test. Putting the system
    // clock back here keeps one test from deciding the time seen by the next.
    void TearDown() override { Clock::UseSystemClock(); }

    // The line battalion at (4, 5) fires at whatever stands at the target.
    UnitState& Line() { return ListAt(engine->stacks(4, 5), 1)->value; }
    // The range is passed by hand and not worked out from the two hexes, so a caller has to keep
    // it in step with the target hex, as in range 3 for a target at (4, 2).
    int Value(int range, int m, const UnitState& target, const Hex& at) {
        return engine->FireValue(Line(), Hex(4, 5), range, m, target, at);
    }

    std::unique_ptr<Control> engine = MakeFireBattle(10, 20);
};

TEST_F(FireValuesTest, TheBaseIsTheWeaponValueTimesTheMenInFront) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    // 600 men all in front; muskets 1.0, 0.5, 0.2 at ranges 1 to 3.
    EXPECT_EQ(engine->UnitFireStrength(Line(), Hex(4, 5), 1), 600);
    // 600 x 0.5 = 300, and at range 3 600 x 0.2 = 120. Range 4 lies past the last musket value and
    // gives 0.
    EXPECT_EQ(engine->UnitFireStrength(Line(), Hex(4, 5), 2), 300);
    EXPECT_EQ(engine->UnitFireStrength(Line(), Hex(4, 5), 3), 120);
    EXPECT_EQ(engine->UnitFireStrength(Line(), Hex(4, 5), 4), 0);
    // Six of the eight guns find room in the front ("Extended Line
    // Artillery" 6); 3.0 a gun at range 1, 1.8 at 4 and 5, fifty-fold.
    UnitState& guns = PutFacing(*engine, "1.6", 6, 5, Up);
    // 6 guns x 3.0 x 50 = 900; at range 5 it is 6 x 1.8 x 50 = 540. Counting all eight guns would
    // give 1200 at range 1.
    EXPECT_EQ(engine->UnitFireStrength(guns, Hex(6, 5), 1), 900);
    EXPECT_EQ(engine->UnitFireStrength(guns, Hex(6, 5), 5), 540);
}

TEST_F(FireValuesTest, HalvingsAndPercentagesOfTheFirer) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    UnitState& guards = PutFacing(*engine, "3.3", 4, 4, Down);
    const Hex at(4, 4);
    struct Case {
        const char* what;
        std::function<void(UnitState&)> change;
        // A percentage added to 100 before it is applied: -30 turns 600 into 600 x 70 / 100 = 420.
        int m;
        int expected;
    };
    // The halvings stack: 600, 300, 150, 75. Fatigue takes off 10, 20 and 40 percent at 300, 600
    // and 900. The last case shows that percentages are summed before they are applied: -10 and
    // +10 cancel to leave 600, whereas applying them in turn would give 540 x 1.1 = 594.
    const Case cases[] = {
        {"plain", [](UnitState&) {}, 0, 600},
        {"a modifier of -30", [](UnitState&) {}, -30, 420},
        {"a modifier of -100", [](UnitState&) {}, -100, 0},
        {"disordered", [](UnitState& u) { u.flags |= UnitFlag::Disordered; }, 0, 300},
        {"disordered and moved",
         [](UnitState& u) {
             u.flags |= UnitFlag::Disordered;
             // The same field set to 1 also costs a single halving in AHalvedValueStaysAtOne, so
             // its size does not deepen the cut.
             u.value20 = 2;
         },
         0, 150},
        {"disordered, moved and making breastworks",
         [](UnitState& u) {
             // Both flags are set together with the movement value, so three separate halvings
             // must all apply: 600 / 8 = 75.
             u.flags |= UnitFlag::Disordered | UnitFlag::MakingBreastworks;
             u.value20 = 2;
         },
         0, 75},
        {"repairing a bridge", [](UnitState& u) { u.flags |= UnitFlag::RepairingBridge; }, 0, 300},
        {"fatigue level 1", [](UnitState& u) { u.value16 = 300; }, 0, 540},
        {"fatigue level 2", [](UnitState& u) { u.value16 = 600; }, 0, 480},
        {"fatigue at the maximum", [](UnitState& u) { u.value16 = 900; }, 0, 360},
        {"fatigue level 1 with +10", [](UnitState& u) { u.value16 = 300; }, 10, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole state is replaced for each case, otherwise the flags, movement and fatigue of
        // earlier cases would pile up. The facing has to be set again after that, and the case's
        // own change comes last so that it is not overwritten.
        Line() = UnitState(Record(*engine, "1.2"));
        Line().facing = Up;
        c.change(Line());
        EXPECT_EQ(Value(1, c.m, guards, at), c.expected);
    }
}

TEST_F(FireValuesTest, QualityAndTheSideNotToMove) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    UnitState& guards = PutFacing(*engine, "3.3", 4, 4, Down);
    // Quality belongs to the record and not to the unit's state, so it is changed there. The cast
    // is unchecked and relies on "1.2" naming a unit.
    auto* record = static_cast<UnitItem*>(Record(*engine, "1.2"));
    // Quality 6 adds 20 percent, 600 to 720, and quality 2 takes 20 percent off, 600 to 480.
    record->quality = 6;
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 720);
    record->quality = 2;
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 480);
    // Quality 4 changes nothing, so the values below show the effect of the side alone.
    record->quality = 4;
    // Defensive fire is halved unless the target has declared a melee.
    engine->side = 1;
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 300);
    // The mark sits on the target, not on the firer, and lifts the halving: 300 goes back to 600.
    guards.flags |= UnitFlag::DeclaredMelee;
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 600);
}

TEST_F(FireValuesTest, AHalvedValueStaysAtOne) {
    // The flag gives the first halving and the movement value set below gives the second.
    PutFacing(*engine, "1.2", 4, 5, Up, UnitFlag::Disordered).strength = 5;
    UnitState& guards = PutFacing(*engine, "3.3", 4, 2, Down);
    // Plain integer halving would turn 1 into 0. The floor belongs to the halvings only, since a
    // modifier of -100 does bring a value down to 0 in the test of the percentages.
    Line().value20 = 1;
    // 5 men x 0.2 at range 3 is 1, halved twice: still 1.
    EXPECT_EQ(Value(3, 0, guards, Hex(4, 2)), 1);
}

TEST_F(FireValuesTest, TargetMultipliers) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "1.6", 6, 5, Up);
    // The battery is the second possible firer. It stands in its own hex, so clearing the target's
    // hex between cases leaves it in place.
    UnitState& guns = ListAt(engine->stacks(6, 5), 1)->value;
    const Hex at(4, 4);
    struct Case {
        const char* what;
        const char* target;
        std::uint32_t flags;
        int strength; // 0: the record's
        // Chooses the firer: the battery at range 2 with a base of 750, or the muskets at range 1
        // with a base of 600.
        bool artillery;
        int expected;
    };
    // Against the base of 600, a column gives x 1.25 = 750, limbered guns x 1.5 = 900 and supply x
    // 2 = 1200. The square is shot at by guns: 750 x 1.5 = 1125. The skirmisher flag alone changes
    // nothing; the value falls to 150 only when the detachment is weak.
    const Case cases[] = {
        {"formed line", "3.3", 0, 0, false, 600},
        {"a strong skirmisher detachment", "3.3", UnitFlag::Skirmisher, 0, false, 600},
        {"a weak skirmisher detachment", "3.3", UnitFlag::Skirmisher, 150, false, 150},
        {"a column, muskets", "3.3", UnitFlag::Column, 0, false, 750},
        {"a square, guns", "3.3", UnitFlag::Square, 0, true, 1125},
        {"limbered guns", "3.6", UnitFlag::Column, 0, false, 900},
        {"unlimbered guns", "3.6", 0, 0, false, 600},
        {"supply", "4", 0, 0, false, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One battle serves all the cases, so the previous target must go, or the new one would
        // share its hex with it.
        ListClear(engine->stacks(4, 4));
        UnitState& target = PutFacing(*engine, c.target, 4, 4, Down, c.flags);
        if (c.strength != 0) {
            target.strength = c.strength;
        }
        const int value = c.artillery ? engine->FireValue(guns, Hex(6, 5), 2, 0, target, at)
                                      : Value(1, 0, target, at);
        // Guns at range 2: 6 x 2.5 x 50 = 750 before the multiplier.
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(FireValuesTest, TargetDensityRule) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    UnitState& guards = PutFacing(*engine, "3.3", 4, 4, Down);
    // The limit L is two thirds of the stacking maximum, 1500 x 2 / 3 = 1000. A stack below L does
    // not lower the value: scaling 600 by 700 / 1000 would give 420.
    engine->rules = OptionalRule::TargetDensity;
    // 700 stack points below two thirds of 1500: no change.
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 600);
    // The second unit brings the stack from 700 to 1200 points, so the fire at the guards rises to
    // 600 x 1200 / 1000 = 720. The whole stack counts, not just the unit aimed at.
    PutFacing(*engine, "3.4", 4, 4, Down);
    // 1200 points against 1000.
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 720);
    // The smallest stacking limit a parameter file allows gives L = 1.
    engine->parameters.values.maxStacking = 2;
    // With L = 1 the value is multiplied by the full stack: 600 x 1200 / 1 = 720000. A limit that
    // rounded down to 0 would leave nothing to divide by.
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 720000);
}

TEST_F(FireValuesTest, AHugeTargetStackSaturatesTheValue) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    UnitState& guards = PutFacing(*engine, "3.3", 4, 4, Down, UnitFlag::Column);
    // The column makes the base 600 x 1.25 = 750, and 750 x 20000000 is 15000000000, against a
    // largest int of 2147483647.
    guards.strength = 20000000;
    engine->rules = OptionalRule::TargetDensity;
    // Needed for the overflow: with L at 1000 the result would be about 15000000 and still fit in
    // an int.
    engine->parameters.values.maxStacking = 2;
    // 750 x 20000000 points is past any int: the value stops at the largest.
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), std::numeric_limits<int>::max());
    // A modifier that multiplies it again changes nothing.
    EXPECT_EQ(Value(1, 1000000, guards, Hex(4, 4)), std::numeric_limits<int>::max());
}

TEST_F(FireValuesTest, Weather) {
    PutFacing(*engine, "1.2", 4, 5, Up);
    UnitState& guns = PutFacing(*engine, "1.6", 6, 9, Up);
    UnitState& guards = PutFacing(*engine, "3.3", 4, 4, Down);
    UnitState& far = PutFacing(*engine, "3.4", 6, 4, Down);
    // The first percentage is for artillery and the second for muskets: 600 x 80 / 100 = 480 for
    // the battalion.
    SetFireWeather(*engine, 50, 80);
    EXPECT_EQ(Value(1, 0, guards, Hex(4, 4)), 480);
    // Guns at range 5 take the artillery percentage; at range 4 none.
    EXPECT_EQ(engine->FireValue(guns, Hex(6, 9), 5, 0, far, Hex(6, 4)), 270);
    // Both hexes are the same as in the call before and only the range argument differs, so it is
    // the argument that decides whether the weather counts. The base is 6 x 1.8 x 50 = 540 at both
    // ranges, and half of it is 270.
    EXPECT_EQ(engine->FireValue(guns, Hex(6, 9), 4, 0, far, Hex(6, 4)), 540);
}

TEST_F(FireValuesTest, ModifierItems) {
    struct Case {
        const char* what;
        // Builds the target and the ground only. The loop adds the firer afterwards, so a firing
        // hex left empty here gives the firer position 1.
        std::function<void(Control&)> place; // the target at (4, 4) first
        Hex firing;
        int expected;
        // Only the last case turns this off, and on open ground that alone costs 50.
        bool chosen = true;
    };
    // FireModifier is given no range and takes it from the hexes: firing from row 10 at row 4 is
    // range 6. Mounted cavalry gives +20 at 6, +10 at 7 and nothing at 13.
    const Case cases[] = {
        {"open ground", [](Control& e) { PutFacing(e, "3.3", 4, 4, Down); }, Hex(4, 5), 0},
        {"mounted cavalry at 6", [](Control& e) { PutFacing(e, "3.5", 4, 4, Down); }, Hex(4, 10),
         20},
        {"mounted cavalry at 7", [](Control& e) { PutFacing(e, "3.5", 4, 4, Down); }, Hex(4, 11),
         10},
        {"mounted cavalry at 13", [](Control& e) { PutFacing(e, "3.5", 4, 4, Down); }, Hex(4, 17),
         0},
        {"a flank shot", [](Control& e) { PutFacing(e, "3.3", 4, 4, Up); }, Hex(4, 5), 25},
        {"no flank shot at a square",
         [](Control& e) { PutFacing(e, "3.3", 4, 4, Up, UnitFlag::Square); }, Hex(4, 5), 0},
        {"forest",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetTerrain(e, 4, 4, kForest);
         },
         Hex(4, 5), -30},
        {"a building, formed",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetTerrain(e, 4, 4, kBuilding);
         },
         Hex(4, 5), 0},
        {"a building, skirmishers",
         [](Control& e) {
             // The same building gives nothing to a formed unit and -40 to skirmishers, so this
             // flag is what earns the cover.
             PutFacing(e, "3.3", 4, 4, Down, UnitFlag::Skirmisher);
             SetTerrain(e, 4, 4, kBuilding);
         },
         Hex(4, 5), -40},
        {"guns in a village edge",
         [](Control& e) {
             PutFacing(e, "3.6", 4, 4, Down);
             SetTerrain(e, 4, 4, kVillage);
         },
         Hex(4, 6), 0},
        {"guns inside a village",
         [](Control& e) {
             PutFacing(e, "3.6", 4, 4, Down);
             SetTerrain(e, 4, 4, kVillage);
             // With (4, 5) also a village, the target no longer has open ground on the side of the
             // firer at (4, 6), and the -30 applies. In the case before, that neighbour is clear
             // and unlimbered guns get no cover.
             SetTerrain(e, 4, 5, kVillage);
         },
         Hex(4, 6), -30},
        {"limbered guns in a village edge",
         [](Control& e) {
             // The column flag marks the guns as limbered, and then the village covers them even
             // at its edge.
             PutFacing(e, "3.6", 4, 4, Down, UnitFlag::Column);
             SetTerrain(e, 4, 4, kVillage);
         },
         Hex(4, 6), -30},
        {"a hedge toward the firer",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             // The firer at (4, 5) is below the target, so Down is the side the shot crosses. The
             // next case puts the hedge on Up, where it does not count.
             SetHexside(e, 4, 4, Down, kHedge);
         },
         Hex(4, 5), -15},
        {"a hedge on another side",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetHexside(e, 4, 4, Up, kHedge);
         },
         Hex(4, 5), 0},
        {"a hedge, the target moved",
         [](Control& e) {
             // A target that has moved loses the cover of the hedge: 0 in place of -15.
             PutFacing(e, "3.3", 4, 4, Down).value20 = 1;
             SetHexside(e, 4, 4, Down, kHedge);
         },
         Hex(4, 5), 0},
        {"breastworks toward the firer",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetBreastworks(e, 4, 4, DirectionSet(Direction::Down));
         },
         Hex(4, 5), -30},
        {"abatis over trench",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             // A higher number is not better cover: 3 gives -15, while 2 gives -40.
             SetFortification(e, 4, 4, 3);
         },
         Hex(4, 5), -15},
        {"trench",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetFortification(e, 4, 4, 2);
         },
         Hex(4, 5), -40},
        {"one level up",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             SetTerrain(e, 4, 4, kClear, 1);
         },
         Hex(4, 5), -10},
        {"three levels up",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             // Height does not count level by level: one level gives -10, but three give only -20.
             SetTerrain(e, 4, 4, kClear, 3);
         },
         Hex(4, 5), -20},
        {"below the firer",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             // Raises the firer's hex instead of the target's. Firing downhill earns no bonus.
             SetTerrain(e, 4, 5, kClear, 2);
         },
         Hex(4, 5), 0},
        {"over skirmishers",
         [](Control& e) {
             PutFacing(e, "3.3", 4, 4, Down);
             // The skirmishers stand at (4, 5), between the firer at (4, 6) and the target, and
             // belong to the firer's own formation.
             PutFacing(e, "1.4", 4, 5, Up, UnitFlag::Skirmisher);
         },
         Hex(4, 6), -20},
        {"cover floored at -90, then the flank",
         [](Control& e) {
             // The building for skirmishers -40, breastworks -30 and trench -40 add up to -110,
             // which is held at -90. The flank shot's +25 comes after the floor and gives -65;
             // added before it, the sum would be -85.
             PutFacing(e, "3.3", 4, 4, Up, UnitFlag::Skirmisher);
             SetTerrain(e, 4, 4, kBuilding);
             SetBreastworks(e, 4, 4, DirectionSet(Direction::Down));
             SetFortification(e, 4, 4, 2);
         },
         Hex(4, 5), -65},
        {"not the chosen target", [](Control& e) { PutFacing(e, "3.3", 4, 4, Down); }, Hex(4, 5),
         -50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Terrain, hexsides and works stay on the map, so each case needs a new battle. References
        // into the old one die here, which is why the target is looked up again below.
        engine = MakeFireBattle(10, 20);
        c.place(*engine);
        PutFacing(*engine, "1.2", c.firing.x, c.firing.y, Up);
        // Selections use positions counted from 1, so the count of the stack is the position of
        // the unit just added at its end.
        const int position = ListCount(engine->stacks(c.firing.x, c.firing.y));
        UnitState& target = ListAt(engine->stacks(4, 4), 1)->value;
        EXPECT_EQ(engine->FireModifier(c.firing, Selection(c.firing.x, c.firing.y, {position}),
                                       Hex(4, 4), target, c.chosen),
                  c.expected);
    }
}

TEST_F(FireValuesTest, TheFlankShotMarksTheTargetUnlessAllFirersAreSkirmishers) {
    // The target faces Up, away from the firer below it, which makes this a flank shot.
    UnitState& target = PutFacing(*engine, "3.3", 4, 4, Up);
    PutFacing(*engine, "1.4", 4, 5, Up, UnitFlag::Skirmisher);
    // FireModifier also writes to the target. The skirmisher shot has to come first, because the
    // mark left by the mixed shot would spoil the check that none was set.
    EXPECT_EQ(engine->FireModifier(Hex(4, 5), Selection(4, 5, {1}), Hex(4, 4), target, true), 0);
    EXPECT_FALSE(target.Has(UnitFlag::Flanked));
    PutFacing(*engine, "1.2", 4, 5, Up);
    // One formed unit among the firers is enough for the +25 and the mark, even with the
    // skirmishers still selected.
    EXPECT_EQ(engine->FireModifier(Hex(4, 5), Selection(4, 5, {1, 2}), Hex(4, 4), target, true),
              25);
    EXPECT_TRUE(target.Has(UnitFlag::Flanked));
}

TEST_F(FireValuesTest, TheCasualtyDrawIsSeededByTheSeedSum) {
    engine->seedSum = 987654;
    // Seeding the generator by hand with the same number gives the draw that CasualtyDraw should
    // reproduce.
    SetRandomSeed(987654, true);
    const int first = engine->parameters.FireCasualties(600, false);
    EXPECT_EQ(engine->CasualtyDraw(600), first);
    // A repeated call gives the same number, so the draw starts from the seed sum each time and
    // does not carry on from the last random number.
    EXPECT_EQ(engine->CasualtyDraw(600), first);
    engine->rules = OptionalRule::AveragedFireResults;
    // The averaged rule takes a second draw from the seed with all its bits inverted and returns
    // the mean of both, rounded down by the integer division.
    SetRandomSeed(~std::uint32_t{987654}, true);
    const int second = engine->parameters.FireCasualties(600, false);
    EXPECT_EQ(engine->CasualtyDraw(600), (first + second) / 2);
    // Low and high 20 and 60 per thousand.
    EXPECT_GE(first, 12);
    // 600 x 20 / 1000 = 12 and 600 x 60 / 1000 = 36.
    EXPECT_LE(first, 36);
}

} // namespace
