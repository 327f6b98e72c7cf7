// The resolution of a fire: losses in men and guns, eliminations, spread
// fire over a hex, fire without a target unit and at a bridge, leader
// casualties, the picks among a hex's units and the ammunition after fire.
// Casualties are made exact by equal low and high multipliers.
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/util/Dice.h"
#include "tests/support/FireBattle.h"
#include "tests/support/FixedDraw.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// Fires at prepared hexes and compares the report, the strengths left, the marks on units and the
// ammunition with values worked out by hand. The fixture holds one battle and wraps the engine's
// Fire, which returns the report of losses and writes the ammunition report to a separate string.
// Chance is handled in three ways: equal multipliers fix the losses, FixedDraw fixes a pick, and
// runs over many seeds check a frequency between bounds. Tests that loop replace the battle, and
// with it the parameters, so they must set the multipliers again each time.
constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;

class FireResolutionTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }

    // Casualties of `perThousand` of the fire value, exactly.
    void ExactCasualties(int perThousand) {
        // With 100 a fire value of 600 costs 60 men. The setting lives in the current engine and
        // is lost when a test makes a new one.
        engine->parameters.values.fireLow = perThousand;
        engine->parameters.values.fireHigh = perThousand;
    }
    UnitState& At(int x, int y, int position) {
        // Positions count from 1. The reference is to the unit in the stack itself, so it must not
        // be used after a fire has removed that unit.
        return ListAt(engine->stacks(x, y), position)->value;
    }
    int Count(int x, int y) const { return ListCount(engine->stacks(x, y)); }
    std::string Fire(UnitSelection selection, const Hex& target, int chosen = 1) {
        // The chosen position counts within the target hex, not among the firers. The ammunition
        // argument is filled by the call and read by the depletion tests.
        const CharString result =
            engine->Fire(selection.hex, selection, target, chosen, ammunition);
        // The text is copied because the view looks into a local string that ends with this call.
        return std::string(result.View());
    }

    // The test framework builds a new fixture for each test, so each one starts with a fresh
    // battle.
    std::unique_ptr<Control> engine = MakeFireBattle();
    CharString ammunition;
};

// A fire of 600 at 100 per thousand takes 60 of 700 men, leaving 640. Besides the report, the
// engine must record the loss for the hex and remember who fired at whom.
TEST_F(FireResolutionTest, MenAndTheLongReport) {
    ExactCasualties(100);
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "3.3", 4, 4, Down);
    PutFacing(*engine, "3.4", 4, 2, Down);
    EXPECT_EQ(Fire(Selection(4, 5, {1}), Hex(4, 4)),
              "Range = 1\nFire =  600\nLoss of 60 to Coldstream\n");
    EXPECT_EQ(At(4, 4, 1).strength, 640);
    EXPECT_GT(At(4, 4, 1).value16, 0);
    EXPECT_TRUE(At(4, 5, 1).Has(UnitFlag::Fired));
    EXPECT_EQ(engine->CasualtiesAt(4, 4, 0), 60);
    EXPECT_EQ(engine->firingUnit.item, At(4, 5, 1).item);
    EXPECT_EQ(engine->targetUnit.item, At(4, 4, 1).item);
    // Beyond range 1 the target is not named; the short form is the count.
    engine->aiRunning = true;
    // The first firer stands between the new one at (4, 6) and the target, so it is taken away
    // before the shot at range 2.
    ListClear(engine->stacks(4, 5));
    PutFacing(*engine, "1.3", 4, 6, Up);
    EXPECT_EQ(Fire(Selection(4, 6, {1}), Hex(4, 4)), "30 Men");
}

TEST_F(FireResolutionTest, CasualtiesAgainstArtilleryAreGuns) {
    ExactCasualties(100);
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "3.6", 4, 4, Down);
    // 60 casualties at 20 men a gun.
    EXPECT_EQ(Fire(Selection(4, 5, {1}), Hex(4, 4)),
              "Range = 1\nFire =  600\nLoss of 3 to Foot Battery\n");
    EXPECT_EQ(At(4, 4, 1).strength, 3);
}

// 200,000,000 guns at 20 men each make 4,000,000,000 men, past the 2,147,483,647 a 32-bit int can
// hold. The loss must still come out as 60 / 20 = 3 guns.
TEST_F(FireResolutionTest, AHugeBatteryTakesItsLossInGuns) {
    ExactCasualties(100);
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "3.6", 4, 4, Down).strength = 200000000;
    // Its men (guns x men per gun) are past any int.
    EXPECT_EQ(Fire(Selection(4, 5, {1}), Hex(4, 4)),
              "Range = 1\nFire =  600\nLoss of 3 to Foot Battery\n");
    EXPECT_EQ(At(4, 4, 1).strength, 200000000 - 3);
}

TEST_F(FireResolutionTest, ASmallRemnantIsDestroyedWhole) {
    ExactCasualties(100);
    int destroyed = 0;
    // Each seed gets a new battle, so the count depends on the draws alone. The first fire takes
    // 60 of 61 men and leaves one; the second takes 60 of 71 and leaves eleven, which must stay
    // whatever the draw.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine = MakeFireBattle();
        ExactCasualties(100);
        PutFacing(*engine, "1.2", 4, 5, Up);
        PutFacing(*engine, "3.4", 4, 4, Down).strength = 61;
        PutFacing(*engine, "3.3", 6, 4, Down).strength = 71;
        PutFacing(*engine, "1.3", 6, 5, Up);
        PutFacing(*engine, "3.4", 2, 4, Down, UnitFlag::Skirmisher).strength = 61;
        PutFacing(*engine, "1.1", 2, 5, Up);
        PutFacing(*engine, "1.4", 2, 5, Up);
        // Seeded after the setup and just before the first fire, so that the draws of the fire
        // begin at a known point.
        SetRandomSeed(seed, false);
        Fire(Selection(4, 5, {1}), Hex(4, 4));
        destroyed += Count(4, 4) == 0 ? 1 : 0;
        // Eleven men left are never lost whole, nor is a detachment.
        Fire(Selection(6, 5, {1}), Hex(6, 4));
        EXPECT_EQ(At(6, 4, 1).strength, 11);
    }
    // One man left goes unless the draw is below a tenth.
    EXPECT_GE(destroyed, 12);
    EXPECT_LT(destroyed, 20 + 1);
}

TEST_F(FireResolutionTest, AnEliminationInOffensiveFireMarksTheEmptiedHexMeleed) {
    ExactCasualties(100);
    // With wound and kill values of zero the ordinary casualty roll cannot take the leader. His
    // death below can then only come from the loss of the last men in the hex.
    engine->parameters.values.fireWound = {0, 0, 0, 0, 0, 0};
    engine->parameters.values.fireKill = {0, 0, 0, 0, 0, 0};
    PutFacing(*engine, "1.2", 4, 5, Up);
    // This unit has 40 men and the fire is worth 60, so the reported loss stops at 40.
    PutFacing(*engine, "3.7", 4, 4, Down);
    PutFacing(*engine, "3.2", 4, 4, Down);
    const std::string report = Fire(Selection(4, 5, {1}), Hex(4, 4));
    // The leader left without men falls.
    EXPECT_EQ(report, "Range = 1\nFire =  600\nLoss of 40 to Remnant\n"
                      "*** Target unit was eliminated ***\nKilled: Colonel Vane\n");
    EXPECT_EQ(Count(4, 4), 0);
    EXPECT_TRUE(engine->IsHexMeleed(4, 4));
    ASSERT_EQ(ListCount(engine->lostLeaders), 1);
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, LostLeader::Killed);
    // In Defensive Fire the hex is not marked.
    engine->phase = 1;
    PutFacing(*engine, "1.3", 6, 5, Up);
    PutFacing(*engine, "3.7", 6, 4, Down);
    Fire(Selection(6, 5, {1}), Hex(6, 4));
    EXPECT_EQ(Count(6, 4), 0);
    EXPECT_FALSE(engine->IsHexMeleed(6, 4));
}

TEST_F(FireResolutionTest, LeaderCasualtyThresholds) {
    engine->parameters.values.leaderLossDie = 1; // every roll is 1
    struct Case {
        const char* what;
        int wound, kill;
        bool withMen, noMen;
        const char* lines;
    };
    // The last three rows belong together. A leader without a roll against him falls only if noMen
    // is passed and no combat unit shares his hex; with either condition missing he is spared.
    const Case cases[] = {
        {"wounded", 1, 0, true, false, "Wounded: General Hale\n"},
        {"killed", 0, 1, true, false, "Killed: General Hale\n"},
        {"spared", 0, 0, true, true, ""},
        {"spared without the rule", 0, 0, false, false, ""},
        {"no men left", 0, 0, false, true, "Killed: General Hale\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine = MakeFireBattle();
        engine->parameters.values.leaderLossDie = 1;
        engine->parameters.values.fireWound[0] = c.wound;
        engine->parameters.values.fireKill[0] = c.kill;
        PutFacing(*engine, "3.1", 4, 4, Down);
        if (c.withMen) {
            PutFacing(*engine, "3.3", 4, 4, Down);
        }
        const CharString lines = engine->LeaderFireCasualties(Hex(4, 4), c.noMen);
        EXPECT_EQ(lines, c.lines);
        // A leader who is lost must both enter the list of lost leaders and leave the stack, so
        // the two counts below move in opposite directions.
        const bool lost = lines.Length() > 0;
        EXPECT_EQ(ListCount(engine->lostLeaders), lost ? 1 : 0);
        EXPECT_EQ(Count(4, 4), (c.withMen ? 1 : 0) + (lost ? 0 : 1));
        if (!lost) {
            // Surviving the test still leaves a mark on the leader. He was placed first, so
            // position 1 is his with or without men beside him.
            EXPECT_TRUE(At(4, 4, 1).Has(UnitFlag::Acted));
        }
    }
}

// The results fit a running pick, in which the n-th suitable unit replaces the earlier choice when
// the draw is below 1/n. With two units 0.49 is below 1/2 and takes the later one, while 0.5 keeps
// the first. The leader at position 1 is passed over, and an empty hex gives null.
TEST_F(FireResolutionTest, PicksFollowThePickRule) {
    PutFacing(*engine, "3.1", 4, 4, Down);
    PutFacing(*engine, "3.3", 4, 4, Down);
    FixedDraw any(0.3);
    EXPECT_EQ(engine->RandomCombatUnit(Hex(4, 4), &any), &At(4, 4, 2));
    EXPECT_EQ(engine->RandomCombatUnit(Hex(4, 5), &any), nullptr);
    PutFacing(*engine, "3.4", 4, 4, Down);
    FixedDraw half(0.5), below(0.49);
    EXPECT_EQ(engine->RandomCombatUnit(Hex(4, 4), &half), &At(4, 4, 2));
    EXPECT_EQ(engine->RandomCombatUnit(Hex(4, 4), &below), &At(4, 4, 3));
}

TEST_F(FireResolutionTest, FatigueAfterEliminationIsPickedAmongTheRightUnits) {
    PutFacing(*engine, "3.1", 4, 4, Down);
    // Positions 1 to 3 are there to be passed over: a leader, guns that are not limbered, and
    // limbered guns without a crew. Only 4, 5 and 6 can be picked.
    PutFacing(*engine, "3.6", 4, 4, Down); // unlimbered guns
    PutFacing(*engine, "3.6", 4, 4, Down, UnitFlag::Uncrewed | UnitFlag::Column);
    PutFacing(*engine, "3.3", 4, 4, Down);                       // 4
    PutFacing(*engine, "3.4", 4, 4, Down, UnitFlag::Skirmisher); // 5
    PutFacing(*engine, "3.6", 4, 4, Down, UnitFlag::Column);     // 6, limbered guns
    struct Case {
        double x;
        bool skirmishersOnly;
        int picked;
    };
    // The draw is compared with 1/2 at the second suitable unit and 1/3 at the third: 0.6 fails
    // both and keeps 4, 0.4 passes only the first and gives 5, and 0.3 passes both and gives 6.
    // With skirmishers only, 5 is the sole candidate whatever the draw.
    for (const Case& c : {Case{0.6, false, 4}, Case{0.4, false, 5}, Case{0.3, false, 6},
                          Case{0.1, false, 6}, Case{0.1, true, 5}}) {
        SCOPED_TRACE(c.x);
        // The cases share one stack, so the result of the case before has to be wiped first.
        for (int p = 1; p <= 6; ++p) {
            At(4, 4, p).value16 = 0;
            At(4, 4, p).flags &= ~UnitFlag::MoraleCheck;
        }
        FixedDraw draw(c.x);
        engine->FatigueAfterElimination(Hex(4, 4), 40, c.skirmishersOnly, &draw);
        // All six units are looked at, so the fatigue and the morale mark must land on the picked
        // unit and on no other.
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(At(4, 4, p).value16, p == c.picked ? 40 : 0) << p;
            EXPECT_EQ(At(4, 4, p).Has(UnitFlag::MoraleCheck), p == c.picked) << p;
        }
    }
}

TEST_F(FireResolutionTest, InfantryAloneNeverSpreads) {
    ExactCasualties(100);
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "3.3", 4, 4, Down);
    PutFacing(*engine, "3.4", 4, 4, Down); // behind the full front
    // Shows first that the second unit does count as a spread target. Its untouched 500 men below
    // are then due to the firer being infantry and not to an empty list.
    ASSERT_EQ(engine->SpreadFireTargets(Hex(4, 4), &At(4, 4, 1)), (std::vector<int>{1, 2}));
    Fire(Selection(4, 5, {1}), Hex(4, 4));
    EXPECT_EQ(At(4, 4, 1).strength, 640);
    EXPECT_EQ(At(4, 4, 2).strength, 500);
}

// The chosen unit takes 750 / 10 = 75. For the other the factor falls from 50 to 25, so the fire
// is 6 x 2.5 x 25 = 375, and the loss of 37.5 is cut to 37.
TEST_F(FireResolutionTest, ArtilleryTakesEachSpreadTargetInTurn) {
    ExactCasualties(100);
    PutFacing(*engine, "1.6", 4, 6, Up);
    PutFacing(*engine, "3.3", 4, 4, Down);
    PutFacing(*engine, "3.4", 4, 4, Down);
    // 6 guns x 2.5 x 50 at range 2; the unit not chosen takes 50 less.
    EXPECT_EQ(Fire(Selection(4, 6, {1}), Hex(4, 4)),
              "Range = 2\nFire =  750\nLoss of 75 to target unit\n"
              "Range = 2\nFire =  375\nLoss of 37 to target unit\n");
    EXPECT_EQ(At(4, 4, 1).strength, 625);
    EXPECT_EQ(At(4, 4, 2).strength, 463);
    // Two passes, but one order: the pool falls by a single round, from 300 to 299.
    EXPECT_EQ(engine->ammunition[1], 299);
}

TEST_F(FireResolutionTest, ThePassThatRemovesAUnitRebuildsTheList) {
    ExactCasualties(100);
    PutFacing(*engine, "1.6", 4, 6, Up);
    PutFacing(*engine, "3.3", 4, 4, Down); // the whole front
    PutFacing(*engine, "3.7", 4, 4, Down); // chosen, behind
    PutFacing(*engine, "3.4", 4, 4, Down); // behind
    engine->aiRunning = true;
    // The fire is worth 75, but the chosen unit has only 40 men and is removed. The unit behind it
    // then moves from position 3 to 2, so a list of positions made before the removal would no
    // longer fit the stack. The unit in front keeps its 700.
    EXPECT_EQ(Fire(Selection(4, 6, {1}), Hex(4, 4), 2), "40 Men, 37 Men");
    ASSERT_EQ(Count(4, 4), 2);
    EXPECT_EQ(At(4, 4, 1).strength, 700);
    EXPECT_EQ(At(4, 4, 2).strength, 463);
}

TEST_F(FireResolutionTest, FireWithoutATargetUnitTestsOnlyTheLeaders) {
    ExactCasualties(100);
    // With a die of 1 and a wound value of 1, a leader who is tested is certain to be wounded. The
    // two halves therefore differ only in whether the draw leads to a test at all.
    engine->parameters.values.leaderLossDie = 1;
    engine->parameters.values.fireWound[0] = 1;
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "3.1", 4, 4, Down);
    // The chance is 60 / 160 = 0.375 here; a draw above it means that the leader is not tested and
    // stays in the hex.
    SetRandomSeed(72, false); // a draw above the chance 60 / 160
    EXPECT_EQ(Fire(Selection(4, 5, {1}), Hex(4, 4)),
              "Range = 1\nFire =  600\nFire had no effect\n");
    EXPECT_EQ(engine->targetUnit.item, nullptr);
    EXPECT_EQ(Count(4, 4), 1);
    ListClear(engine->stacks(4, 5));
    PutFacing(*engine, "1.3", 4, 6, Up);
    SetRandomSeed(0, false); // a draw far below it
    EXPECT_EQ(Fire(Selection(4, 6, {1}), Hex(4, 4)),
              "Range = 2\nFire =  300\nFire caused check for leader loss\n"
              "Wounded: General Hale\n");
    EXPECT_EQ(Count(4, 4), 0);
}

TEST_F(FireResolutionTest, BridgeFireStopsAtTheBridgesStrength) {
    ExactCasualties(100);
    engine->parameters.values.extendedLineArtillery = 20; // room for both batteries
    SetBridge(*engine, 4, 4, Down, 150);
    PutFacing(*engine, "1.6", 4, 6, Up);
    PutFacing(*engine, "1.7", 4, 6, Up);
    UnitSelection guns = Selection(4, 6, {1, 2});
    // Both batteries must pass the checks, or the numbers below would not describe a fire by two.
    ASSERT_EQ(engine->FireCheckResult(Hex(4, 6), guns, Hex(4, 4)), "");
    // 100 and 75 against 150: the second shot takes what is left.
    EXPECT_EQ(Fire(guns, Hex(4, 4)), "Range = 2\nFire =  1000 750\nLoss of 150 to target bridge\n");
    EXPECT_EQ(engine->bridges(4, 4).strength, 0);
    ExactCasualties(0);
    // The first fire brought the bridge to 0, so it is set up again to show that a fire without
    // casualties leaves its strength alone.
    SetBridge(*engine, 4, 4, Down, 200);
    engine->aiRunning = true;
    At(4, 6, 1).flags &= ~UnitFlag::Fired;
    EXPECT_EQ(Fire(Selection(4, 6, {1}), Hex(4, 4)), "No Effect");
    EXPECT_EQ(engine->bridges(4, 4).strength, 200);
}

TEST_F(FireResolutionTest, ArtilleryAmmunitionFallsByChanceForTheOtherSide) {
    ExactCasualties(0);
    int used = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine = MakeFireBattle();
        ExactCasualties(0);
        // The battery now belongs to the side not to move. Its fire uses a round only by chance,
        // where the same battery in its own turn used one for certain.
        engine->side = 1;
        PutFacing(*engine, "1.6", 4, 6, Up);
        PutFacing(*engine, "3.3", 4, 4, Down);
        SetRandomSeed(seed, false);
        Fire(Selection(4, 6, {1}), Hex(4, 4));
        used += 300 - engine->ammunition[1];
    }
    // In 40 fires a count of 0 would mean that no round is ever used, and 40 that one always is;
    // the bounds rule out both without fixing the exact chance.
    EXPECT_GT(used, 5);
    EXPECT_LT(used, 35);
}

TEST_F(FireResolutionTest, TheDepletionTestAndItsReport) {
    ExactCasualties(0);
    PutFacing(*engine, "3.3", 4, 4, Down);
    PutFacing(*engine, "1.2", 4, 5, Up);
    PutFacing(*engine, "1.3", 4, 5, Up);
    PutFacing(*engine, "1.3", 2, 5, Up);
    // Clears the Fired marks of the whole hex before each order so that the same units can be used
    // again, then returns the ammunition report instead of the report of losses.
    auto fire = [&](int x, int y, std::initializer_list<int> positions) {
        for (UnitState& unit : engine->stacks(x, y)) {
            unit.flags &= ~UnitFlag::Fired;
        }
        Fire(Selection(x, y, positions), Hex(4, 4));
        return std::string(ammunition.View());
    };
    // A full pool: no unit runs dry.
    EXPECT_EQ(fire(4, 5, {1, 2}), "");
    // An empty pool: but never before turn 5 for infantry.
    engine->ammunition[1] = 0;
    // Turn 4 and turn 5 are tried with the same units and the same empty pool, so the turn alone
    // makes the difference.
    engine->turn = 4;
    EXPECT_EQ(fire(4, 5, {1, 2}), "");
    engine->turn = 5;
    EXPECT_EQ(fire(4, 5, {1, 2}), "2 firing units with low ammunition\n");
    engine->phase = 1; // low units may fire in Defensive Fire
    // This unit was marked low by the fire in turn 5, so a second failure takes it to the next
    // stage. The unit at (2, 5) has not fired yet and is only marked low.
    EXPECT_EQ(fire(4, 5, {1}), "1 firing unit out of ammunition\n");
    EXPECT_EQ(fire(2, 5, {1}), "1 firing unit with low ammunition\n");
    EXPECT_TRUE(At(4, 5, 1).Has(UnitFlag::OutOfAmmunition));
    // Running out replaces the low mark; a unit does not carry both.
    EXPECT_FALSE(At(4, 5, 1).Has(UnitFlag::AmmunitionMark));
}

TEST_F(FireResolutionTest, ShipsLoseAmmunitionOneTimeInAHundred) {
    ExactCasualties(0);
    PutFacing(*engine, "3.3", 4, 4, Down);
    UnitState& ship = PutFacing(*engine, "2", 4, 6, Up);
    int lost = 0;
    // One time in a hundred over 1000 seeds is about 10 losses, so the bounds of 2 and 25 allow
    // for chance but catch a rate that is far off.
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        // Wiping the flags takes away the Fired mark and any low mark, so each seed tests a ship
        // with full ammunition.
        ship.flags = 0;
        SetRandomSeed(seed, false);
        Fire(Selection(4, 6, {1}), Hex(4, 4));
        if (ship.Has(UnitFlag::AmmunitionMark)) {
            ++lost;
            EXPECT_EQ(ammunition, "Ship with loss of ammunition\n");
        }
    }
    EXPECT_GE(lost, 2);
    EXPECT_LE(lost, 25);
    // A ship already low runs out.
    ship.flags = UnitFlag::AmmunitionMark;
    // The loop ends at the first loss. The cap of 5000 seeds, about 50 losses at this rate, keeps
    // a ship that never runs out from looping without end.
    for (std::uint32_t seed = 1; !ship.Has(UnitFlag::OutOfAmmunition) && seed <= 5000; ++seed) {
        // Only Fired is cleared here: the low mark has to stay, since it is what turns the next
        // loss into running out.
        ship.flags &= ~UnitFlag::Fired;
        SetRandomSeed(seed, false);
        Fire(Selection(4, 6, {1}), Hex(4, 4));
    }
    EXPECT_TRUE(ship.Has(UnitFlag::OutOfAmmunition));
    EXPECT_FALSE(ship.Has(UnitFlag::AmmunitionMark));
}

} // namespace
