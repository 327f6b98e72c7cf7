// The morale procedures of the side to move: the disorder check, the end of
// charges, rally, fatigue recovery, the rout check with its spread and its
// list, and the retreat of routed units. Morale is pushed to its ends (6 always
// passes a die of 6, 0 always fails) where the outcome must not hang on a die.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitItem.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"
#include "tests/support/FireBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr Direction Up = Direction::Up;
constexpr Direction Down = Direction::Down;
constexpr std::uint32_t Pending = UnitFlag::MoraleCheck;
// Fatigue level 2, flanked and without a leader: morale 0 by day.
constexpr std::uint32_t Shaken = UnitFlag::Flanked;

class RoutTest : public ::testing::Test {
protected:
    RoutTest() {
        // The British (side 1) move: the Coldstream (quality 5) with General
        // Hale in their hex have morale 6 and pass every die.
        SetTurn(*engine, 1, 0);
    }
    void TearDown() override { Clock::UseSystemClock(); }

    UnitState& At(int x, int y, int position) {
        return ListAt(engine->stacks(x, y), position)->value;
    }
    // A unit that fails every morale test by day.
    UnitState& Weak(const char* path, int x, int y, std::uint32_t set = 0) {
        UnitState& unit = PutFacing(*engine, path, x, y, Up, Shaken | set);
        unit.value16 = 600;
        return unit;
    }
    Hex Next(const Hex& hex, Direction d) const {
        Hex n;
        EXPECT_TRUE(engine->Neighbour(d, hex.x, hex.y, n));
        return n;
    }
    static std::string Text(const CharString& text) { return std::string(text.View()); }

    std::unique_ptr<Control> engine = MakeFireBattle(12, 12);
    List<Hex> hexes;
};

TEST_F(RoutTest, TheDisorderCheckTestsPendingUnitsOnly) {
    UnitState& strong = PutFacing(*engine, "3.3", 2, 2, Up, Pending);
    PutFacing(*engine, "3.1", 2, 2, Up);
    UnitState& weak = Weak("3.4", 4, 4, Pending);
    // Guns that are not tired are never tested, but they count.
    UnitState& guns = PutFacing(*engine, "3.6", 6, 6, Up, Pending);
    UnitState& untouched = Weak("3.5", 8, 8);
    EXPECT_EQ(Text(engine->CheckDisorder(hexes)),
              "***** 1 units disordered out of 3 units checked *****\n");
    EXPECT_FALSE(strong.Has(UnitFlag::Disordered | Pending));
    EXPECT_TRUE(weak.Has(UnitFlag::Disordered));
    EXPECT_FALSE(weak.Has(Pending));
    // A failed morale test is no passing disorder of a step.
    EXPECT_EQ(weak.flags2 & UnitFlag::NewDisorder2, 0u);
    EXPECT_FALSE(guns.Has(UnitFlag::Disordered));
    EXPECT_FALSE(untouched.Has(UnitFlag::Disordered));
    EXPECT_EQ(ListCount(hexes), 1);
    // Nothing pending: no paragraph at all.
    EXPECT_EQ(Text(engine->CheckDisorder(hexes)), "");
}

TEST_F(RoutTest, ChargesEndForTheSideNotToMove) {
    UnitState& french = PutFacing(*engine, "1.5", 2, 2, Up, UnitFlag::Charging);
    UnitState& british = PutFacing(*engine, "3.5", 5, 5, Up, UnitFlag::Charging);
    engine->EndCharges(hexes);
    EXPECT_FALSE(french.Has(UnitFlag::Charging));
    EXPECT_TRUE(french.Has(UnitFlag::Disordered));
    EXPECT_TRUE(british.Has(UnitFlag::Charging));
    EXPECT_FALSE(british.Has(UnitFlag::Disordered));
    ASSERT_EQ(ListCount(hexes), 1);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(2, 2));
}

TEST_F(RoutTest, RallyValueByQualityLeadersAndNight) {
    UnitState& guards = PutFacing(*engine, "3.3", 5, 5, Up, UnitFlag::Routed);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 4);
    PutFacing(*engine, "3.1", 5, 5, Up);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 5);
    // A leader next door counts; a third is one too many; one who failed
    // his rating gives nothing.
    PutFacing(*engine, "3.2", 5, 4, Up);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 6);
    PutFacing(*engine, "3.2", 5, 6, Up);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 6);
    At(5, 4, 1).flags |= UnitFlag::Disordered;
    At(5, 6, 1).flags |= UnitFlag::Disordered;
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 5);
    // An enemy leader next door is none of his.
    PutFacing(*engine, "1.1", 6, 5, Up);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 5);
    // At night halved with the remainder kept: 5 gives 3, 4 gives 2.
    SetClock(*engine, 23, 0);
    EXPECT_EQ(engine->RallyValue(guards, Hex(5, 5)), 3);
    ListClear(engine->stacks(5, 5));
    UnitState& remnant = PutFacing(*engine, "3.7", 5, 5, Up, UnitFlag::Routed);
    EXPECT_EQ(engine->RallyValue(remnant, Hex(5, 5)), 2);
    // Never below 1.
    static_cast<UnitItem*>(Record(*engine, "3.7"))->quality = 1;
    EXPECT_EQ(engine->RallyValue(remnant, Hex(5, 5)), 1);
}

TEST_F(RoutTest, RallyRollsBelowTheRallyValueAndReleasesFixedUnits) {
    // Each routed unit's die is the one its seed gives: the n-th checked.
    UnitState& royals = PutFacing(*engine, "3.4", 2, 2, Down, UnitFlag::Routed);
    UnitState& guns = PutFacing(*engine, "3.6", 2, 2, Down, UnitFlag::Routed);
    PutFacing(*engine, "3.1", 2, 2, Up);
    PutFacing(*engine, "3.2", 2, 2, Up);
    const auto die = [&](const UnitState& unit, int n) {
        SetRandomSeed(ActionSeed(unit, 2, 2, engine->turn, engine->phase, n), true);
        return RollDie(6, true);
    };
    const bool royalsRally = die(royals, 1) < engine->RallyValue(royals, Hex(2, 2));
    const bool gunsRally = die(guns, 2) < engine->RallyValue(guns, Hex(2, 2));
    ASSERT_TRUE(royalsRally && gunsRally) << "the fixed clock no longer rallies both";
    // A fixed unit in an enemy zone is released but not counted.
    UnitState& fixed = PutFacing(*engine, "3.5", 8, 8, Up, UnitFlag::Fixed);
    PutFacing(*engine, "1.2", 8, 7, Down);
    EXPECT_EQ(Text(engine->RallyUnits(hexes)),
              "***** 2 units rallied out of 2 units checked *****\n");
    EXPECT_FALSE(royals.Has(UnitFlag::Routed));
    EXPECT_TRUE(royals.Has(UnitFlag::Disordered | UnitFlag::RoutTested));
    // Guns come back in order.
    EXPECT_FALSE(guns.Has(UnitFlag::Routed | UnitFlag::Disordered));
    EXPECT_FALSE(fixed.Has(UnitFlag::Fixed));
    EXPECT_EQ(ListCount(hexes), 2);
    // No routed unit: no paragraph.
    EXPECT_EQ(Text(engine->RallyUnits(hexes)), "");
}

TEST_F(RoutTest, ADetachmentFarFromItsBattalionCannotRally) {
    UnitState& detached =
        PutFacing(*engine, "3.4", 2, 2, Up, UnitFlag::Routed | UnitFlag::Skirmisher);
    PutFacing(*engine, "3.4", 9, 9, Up);
    EXPECT_EQ(Text(engine->RallyUnits(hexes)),
              "***** 0 units rallied out of 1 units checked *****\n");
    EXPECT_TRUE(detached.Has(UnitFlag::Routed));
}

TEST_F(RoutTest, FatigueRecovery) {
    engine->parameters.values.dayRecovery = 100000;
    UnitState& tired = PutFacing(*engine, "3.3", 2, 2, Up);
    tired.value16 = 300;
    UnitState& busy = PutFacing(*engine, "3.4", 2, 2, Up, UnitFlag::ActiveLastTurn);
    busy.value16 = 300;
    UnitState& routed = PutFacing(*engine, "3.5", 4, 4, Up, UnitFlag::Routed);
    routed.value16 = 300;
    UnitState& fresh = PutFacing(*engine, "3.6", 6, 6, Up);
    EXPECT_EQ(Text(engine->RecoverFatigue(hexes)),
              "***** 1 units recovered all fatigue out of 1 units checked *****\n");
    EXPECT_EQ(tired.value16, 0);
    EXPECT_EQ(busy.value16, 300);
    EXPECT_FALSE(busy.Has(UnitFlag::ActiveLastTurn));
    EXPECT_EQ(routed.value16, 300);
    EXPECT_EQ(fresh.value16, 0);
    ASSERT_EQ(ListCount(hexes), 1);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(2, 2));
    // With no rest a unit sheds at most one point and is not rested.
    engine->parameters.values.dayRecovery = 0;
    tired.value16 = 300;
    EXPECT_EQ(Text(engine->RecoverFatigue(hexes)),
              "***** 0 units recovered all fatigue out of 2 units checked *****\n");
    EXPECT_GE(tired.value16, 299);
}

TEST_F(RoutTest, APassDisordersAndAFailRoutsAfterTheList) {
    UnitState& guards = PutFacing(*engine, "3.3", 2, 2, Up, Pending);
    PutFacing(*engine, "3.1", 2, 2, Up);
    UnitState& weak = Weak("3.4", 6, 6, Pending);
    const Direction facing = weak.facing;
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 1 units routed out of 2 units checked *****\n"
                                              "Royals at (6, 6)\n");
    EXPECT_TRUE(guards.Has(UnitFlag::Disordered));
    EXPECT_FALSE(guards.Has(UnitFlag::Routed));
    EXPECT_TRUE(weak.Has(UnitFlag::Routed | UnitFlag::Column));
    EXPECT_NE(weak.facing, facing);
    for (const UnitState* unit : {&guards, &weak}) {
        EXPECT_FALSE(unit->Has(UnitFlag::MoraleCheck | UnitFlag::RoutTested |
                               UnitFlag::RoutedThisPass | UnitFlag::Flanked));
    }
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "");
}

// A battle file may give a unit any quality the int holds: the morale and
// rally sums saturate instead of wrapping (which aborted under the checks
// of the sanitizer build), and such a unit simply always passes.
TEST_F(RoutTest, TheLargestQualityNeitherWrapsNorFails) {
    auto* royalsRecord = static_cast<UnitItem*>(Record(*engine, "3.4"));
    royalsRecord->quality = INT_MAX;
    royalsRecord->fanatical = true;
    engine->parameters.values.fanaticalBonus = 1000000;
    engine->SetRules(engine->rules | OptionalRule::RoutLimiting);
    UnitState& royals = PutFacing(*engine, "3.4", 5, 5, Up, UnitFlag::Routed);
    PutFacing(*engine, "3.1", 5, 5, Up);
    PutFacing(*engine, "3.2", 5, 4, Up);
    EXPECT_EQ(engine->RallyValue(royals, Hex(5, 5)), INT_MAX);
    EXPECT_EQ(engine->MoraleValue(royals, Hex(5, 5), true), INT_MAX);
    EXPECT_EQ(Text(engine->RallyUnits(hexes)),
              "***** 1 units rallied out of 1 units checked *****\n");
    royals.flags |= Pending;
    EXPECT_EQ(Text(engine->CheckDisorder(hexes)),
              "***** 0 units disordered out of 1 units checked *****\n");
    // A second battalion, tested through a spread from a rout next door,
    // with its bonus (the rallied one is spared this turn).
    UnitState& steady = PutFacing(*engine, "3.4", 5, 5, Up);
    Weak("3.5", 5, 6, Pending);
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 1 units routed out of 2 units checked *****\n"
                                              "Royal Dragoons at (5, 6)\n");
    EXPECT_FALSE(royals.Has(UnitFlag::Routed));
    EXPECT_FALSE(steady.Has(UnitFlag::Routed));
}

TEST_F(RoutTest, ARoutedUnitLosesStragglersButKeepsOneMan) {
    UnitState& last = Weak("3.7", 2, 2, Pending | UnitFlag::Routed);
    last.strength = 1;
    UnitState& royals = Weak("3.4", 6, 6, Pending | UnitFlag::Routed);
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 2 units routed out of 2 units checked *****\n"
                                              "Remnant at (2, 2) [lost stragglers]\n"
                                              "Royals at (6, 6) [lost stragglers]\n");
    EXPECT_EQ(last.strength, 1);
    EXPECT_EQ(engine->CasualtiesAt(2, 2, 0), 0);
    // Morale 0 against a die d: d x 25 men.
    const int lost = 500 - royals.strength;
    EXPECT_EQ(lost % 25, 0);
    EXPECT_GE(lost, 25);
    EXPECT_LE(lost, 150);
    EXPECT_EQ(engine->CasualtiesAt(6, 6, 0), lost);
}

TEST_F(RoutTest, ARoutSpreadsAlongAChainTestingEachUnitOnce) {
    const Hex a(5, 3);
    const Hex b = Next(a, Down);
    const Hex c = Next(b, Down);
    Weak("3.4", a.x, a.y, Pending);
    Weak("3.5", a.x, a.y);
    Weak("3.7", b.x, b.y);
    Weak("3.3", c.x, c.y);
    // Two hexes off the chain: never reached.
    UnitState& far = Weak("3.3", 10, 10);
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 4 units routed out of 4 units checked *****\n"
                                              "Royals at (5, 3)\n"
                                              "Royal Dragoons at (5, 3)\n"
                                              "Remnant at (5, 4)\n"
                                              "Coldstream at (5, 5)\n");
    EXPECT_FALSE(far.Has(UnitFlag::Routed));
    // The three hexes of the chain; the empty ones are no side's.
    EXPECT_EQ(ListCount(hexes), 3);
}

TEST_F(RoutTest, ARoutOfSkirmishersSpreadsToSkirmishersOnly) {
    const Hex a(5, 3);
    const Hex b = Next(a, Down);
    Weak("3.4", a.x, a.y, Pending | UnitFlag::Skirmisher);
    UnitState& formed = Weak("3.3", b.x, b.y);
    UnitState& skirmishers = Weak("3.5", b.x, b.y, UnitFlag::Skirmisher);
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 2 units routed out of 2 units checked *****\n"
                                              "Royals at (5, 3)\n"
                                              "Royal Dragoons at (5, 4)\n");
    EXPECT_FALSE(formed.Has(UnitFlag::Routed));
    EXPECT_TRUE(skirmishers.Has(UnitFlag::Routed));
}

TEST_F(RoutTest, UnlimberedGunsNeitherRoutNorSpreadARout) {
    const Hex a(5, 3);
    UnitState& guns = Weak("3.6", a.x, a.y, Pending);
    UnitState& next = Weak("3.3", Next(a, Down).x, Next(a, Down).y);
    EXPECT_EQ(Text(engine->CheckRout(hexes)),
              "***** 0 units routed out of 1 units checked *****\n");
    EXPECT_FALSE(guns.Has(UnitFlag::Routed | UnitFlag::Disordered));
    EXPECT_FALSE(next.Has(UnitFlag::Routed));
    // Limbered they rout like any other unit.
    guns.flags |= Pending | UnitFlag::Column | Shaken;
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 2 units routed out of 2 units checked *****\n"
                                              "Foot Battery at (5, 3)\n"
                                              "Coldstream at (5, 4)\n");
}

TEST_F(RoutTest, UnderRoutLimitingTheBonusGrowsWithTheDepth) {
    engine->SetRules(OptionalRule::RoutLimiting);
    const Hex a(5, 3);
    const Hex b = Next(a, Down);
    const Hex c = Next(b, Down);
    Weak("3.4", a.x, a.y, Pending);
    // Morale 0 + 1 at the first ring.
    UnitState& remnant = Weak("3.7", b.x, b.y);
    // Morale 4 (a leader, fatigue 600) + 2 at the second ring.
    UnitState& guards = PutFacing(*engine, "3.3", c.x, c.y, Up);
    guards.value16 = 600;
    PutFacing(*engine, "3.1", c.x, c.y, Up);
    ASSERT_EQ(engine->MoraleValue(guards, c, true), 4);
    // A turn whose dice rout the remnant and roll a 6 for the guards, which
    // a bonus of 1 at the second ring would not withstand.
    const auto die = [&](UnitState unit, const Hex& at, int n) {
        unit.flags |= UnitFlag::RoutTested;
        SetRandomSeed(ActionSeed(unit, at.x, at.y, engine->turn, engine->phase, n), true);
        return RollDie(6, true);
    };
    for (engine->turn = 1; engine->turn < 200; ++engine->turn) {
        if (die(remnant, b, 2) > 1 && die(guards, c, 3) == 6) {
            break;
        }
    }
    ASSERT_LT(engine->turn, 200);
    EXPECT_EQ(Text(engine->CheckRout(hexes)), "***** 2 units routed out of 3 units checked *****\n"
                                              "Royals at (5, 3)\n"
                                              "Remnant at (5, 4)\n");
    EXPECT_TRUE(guards.Has(UnitFlag::Disordered));
    EXPECT_FALSE(guards.Has(UnitFlag::Routed));
}

TEST_F(RoutTest, TheListNamesEightAndThenOthers) {
    for (int i = 0; i < 10; ++i) {
        Weak("3.4", 2 + i % 5, 2 + 2 * (i / 5), Pending);
    }
    const std::string text = Text(engine->CheckRout(hexes));
    EXPECT_EQ(text.rfind("***** 10 units routed out of 10 units checked *****\n", 0), 0u);
    const std::string tail = "Royals at (5, 4)\nand others...\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find("at (6, 2)"), std::string::npos);
}

class RoutedMoveTest : public RoutTest {
protected:
    RoutedMoveTest() {
        // The French stand to the north; the British fall back south.
        PutFacing(*engine, "1.2", 5, 0, Down);
    }
    Hex Find(const UnitState& unit) const {
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                for (const UnitState& other : engine->stacks(x, y)) {
                    if (other.item == unit.item) {
                        return Hex(x, y);
                    }
                }
            }
        }
        return Hex(-1, -1);
    }
    // The steps of one retreat from (5, 3): the hexes left after the first.
    int Retreat() {
        const UnitState& royals = PutFacing(*engine, "3.4", 5, 3, Down, UnitFlag::Routed);
        const UnitState copy = royals;
        PutFacing(*engine, "3.1", 5, 3, Up);
        List<Hex> path;
        engine->MoveRoutedUnits(hexes, path);
        end = Find(copy);
        return ListCount(path) + 1;
    }

    Hex end;
};

TEST_F(RoutedMoveTest, ThreeStepsWhileUnseen) {
    EXPECT_EQ(Retreat(), 3);
    EXPECT_LE(HexDistance(end, Hex(5, 3)), 3);
    // The leader went with it: the hex held no formed unit.
    EXPECT_TRUE(engine->stacks(5, 3).IsEmpty());
    ASSERT_EQ(ListCount(engine->stacks(end.x, end.y)), 2);
    const UnitState& royals = At(end.x, end.y, 1);
    EXPECT_EQ(royals.value20,
              engine->parameters.MoveAllowance(*royals.item, royals.flags, 0, false) / 2);
    EXPECT_FALSE(royals.Has(UnitFlag::Fixed));
    // The start and the last hex.
    EXPECT_EQ(ListCount(hexes), 2);
}

// With an allowance of 1 a routed unit has nothing spent after its retreat;
// the hexes it falls back into lie further on in the scan, and it must not
// retreat again from each of them.
TEST_F(RoutedMoveTest, AUnitRetreatsOnceEvenWithNothingLeftSpent) {
    engine->parameters.values.infantryAllow = 1;
    // French to the west as well: the way out lies east, later in the scan.
    PutFacing(*engine, "1.3", 2, 3, Down);
    EXPECT_EQ(Retreat(), 3);
    EXPECT_GT(end.x, 5);
    EXPECT_LE(HexDistance(end, Hex(5, 3)), 3);
    EXPECT_EQ(At(end.x, end.y, 1).value20, 0);
}

TEST_F(RoutedMoveTest, OnWhileSeenUntilNoEnemyIsNear) {
    engine->spotted[0].Fill(1);
    const int steps = Retreat();
    EXPECT_GT(steps, 3);
    EXPECT_LE(steps, 6);
}

TEST_F(RoutedMoveTest, DisorderTerrainStopsItAfterThreeStepsEvenWhenSeen) {
    engine->spotted[0].Fill(1);
    for (int x = 0; x < engine->Width(); ++x) {
        for (int y = 1; y < engine->Height(); ++y) {
            SetTerrain(*engine, x, y, kForest);
        }
    }
    EXPECT_EQ(Retreat(), 3);
}

TEST_F(RoutedMoveTest, ABoxedInUnitEndsWithNothingSpent) {
    UnitState& royals = PutFacing(*engine, "3.4", 0, 0, Down, UnitFlag::Routed);
    royals.value20 = 0;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (engine->Neighbour(d, 0, 0, n)) {
            SetTerrain(*engine, n.x, n.y, kWater);
        }
    }
    List<Hex> path;
    engine->MoveRoutedUnits(hexes, path);
    EXPECT_EQ(ListCount(engine->stacks(0, 0)), 1);
    EXPECT_EQ(royals.value20, 0);
    EXPECT_FALSE(royals.Has(UnitFlag::Fixed));
    ASSERT_EQ(ListCount(hexes), 1);
    EXPECT_EQ(ListCount(path), 0);
}

TEST_F(RoutedMoveTest, LeadersStayWithFormedUnitsUnderAPlayer) {
    PutFacing(*engine, "3.4", 5, 3, Down, UnitFlag::Routed);
    PutFacing(*engine, "3.3", 5, 3, Up);
    PutFacing(*engine, "3.1", 5, 3, Up);
    const UnitSelection player = engine->LeaderPositions(At(5, 3, 1), Hex(5, 3));
    ASSERT_EQ(player.Size(), 1);
    EXPECT_EQ(player.positions[0], 1);
}

} // namespace
