// Reinforcements, releases and withdrawals worked at the start of a Movement
// phase, with their report texts, and the arrivals a message applies.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "common/addons/lib/RandomSC.h"
#include "src/Units/Item.h"
#include "src/Units/OrderOfBattleFile.h"
#include "src/util/Dice.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// The dice the checks will throw: the global stream seeded the same way.
class Dice {
public:
    // Must be built right before the throws it is to predict: anything drawn from the global
    // stream in between puts the two out of step.
    explicit Dice(std::uint32_t seed) : probe_(seed) { SetRandomSeed(seed, false); }
    // Gives 1 to 100. That is why a chance of 100 always succeeds and a chance of 0 never does by
    // itself.
    int Next() { return static_cast<int>(probe_.next() * 100) + 1; }

private:
    RandomSC probe_;
};

class ScheduleTest : public ::testing::Test {
protected:
    ScheduleTest() {
        // The engine is itself a Date; the qualified call sets the date and time and leaves the
        // rest of the engine alone.
        engine->Date::operator=(Date(1810, 5, 2, 8, 0));
        engine->side = 0;
        // Phase 0 is the Movement phase, the one in which the schedules are worked.
        engine->phase = 0;
    }
    Item* R(const char* path) { return Record(*engine, path); }
    // Returns the entry inside the engine's list, not the local one, so a test can still change
    // its date, delay or arrival hexes.
    ReinforcementEntry& AddReinforcement(const char* path, int chance, Hex hex) {
        ReinforcementEntry entry;
        // Copies only the date part of the engine, which makes the entry due at the current time.
        entry.date = *engine;
        entry.chance = chance;
        entry.stack.hex = hex;
        ListAppend(entry.stack.units, UnitState(R(path)));
        return ListAppend(engine->reinforcements, entry)->value;
    }
    void AddRelease(const char* path, int chance, std::uint32_t flags = 0) {
        ReleaseEntry entry;
        entry.date = *engine;
        entry.chance = chance;
        entry.formation = R(path);
        entry.flags = flags;
        ListAppend(engine->releases, entry);
    }
    WithdrawalEntry& AddWithdrawal(const char* path, int chance, int minutesAhead = 0) {
        WithdrawalEntry entry;
        entry.date = *engine;
        // With minutes added the entry lies in the future, which gives a notice of the withdrawal
        // instead of the withdrawal itself.
        entry.date.AddMinutes(minutesAhead);
        entry.chance = chance;
        entry.formation = R(path);
        return ListAppend(engine->withdrawals, entry)->value;
    }
    CharString PhaseWork() { return engine->PhaseReports(hexes, arrivals, released, withdrawn); }

    std::unique_ptr<Control> engine = MakeSmallBattle(8, 6);
    List<Hex> hexes;
    List<Arrival> arrivals;
    List<int> released;
    List<int> withdrawn;
};

TEST_F(ScheduleTest, PhaseWorkReportsEveryScheduleWithItsTexts) {
    // Only the seeding is used here; chances of 100 and 0 settle each result whatever is thrown.
    Dice dice(1815);
    AddReinforcement("1.2.5", 100, Hex(0, 0));
    // Fixed, so the release of brigade 1.2 has something to undo. The Train at (1, 4) starts
    // without the flag and has to gain it.
    Place(*engine, "1.2.2", 2, 2).flags |= UnitFlag::Fixed;
    Place(*engine, "2", 1, 4);
    Place(*engine, "1.2.3", 3, 3);
    Place(*engine, "1.2.4", 4, 4);
    Place(*engine, "1.2.6", 5, 5);
    AddRelease("1.2", 100);
    AddRelease("2", 100, ReleaseEntry::FixInstead);
    // The three withdrawals cover the three outcomes: 1.2.3 is due and certain, 1.2.4 is five
    // hours off, and 1.2.6 is due but fails its throw. The report groups them by outcome, not by
    // their order in the schedule.
    AddWithdrawal("1.2.3", 100);
    AddWithdrawal("1.2.4", 100, 5 * 60);
    AddWithdrawal("1.2.6", 0);
    engine->MarkHexMeleed(6, 1);

    EXPECT_EQ(PhaseWork(), "***** Reinforcements have arrived *****\n"
                           "***** Units that have been released *****\n"
                           "    1re Brigade\n"
                           "***** Units that have been fixed *****\n"
                           "    Train\n"
                           "*** Withdrawal is pending for ***\n"
                           "    Colonel Morel\n"
                           "*** Withdrawal in 5 hours for ***\n"
                           "    Batterie Fol\n"
                           "*** Units that have been withdrawn ***\n"
                           "    2e Hussards\n");
    ASSERT_EQ(ListCount(arrivals), 1);
    // Entries are reported by their position in the schedule, counted from 1, as it stood when
    // they were taken.
    EXPECT_EQ(ListAt(arrivals, 1)->value.entry, 1);
    EXPECT_TRUE(engine->reinforcements.IsEmpty());
    EXPECT_EQ(ListCount(engine->arrived[0]), 1);
    // An entry that fixes units counts as worked too, so both releases are listed.
    EXPECT_EQ(ListCount(released), 2);
    EXPECT_TRUE(engine->releases.IsEmpty());
    EXPECT_FALSE(ListAt(engine->stacks(2, 2), 1)->value.Has(UnitFlag::Fixed));
    EXPECT_TRUE(ListAt(engine->stacks(1, 4), 1)->value.Has(UnitFlag::Fixed));
    ASSERT_EQ(ListCount(withdrawn), 1);
    EXPECT_EQ(ListAt(withdrawn, 1)->value, 1);
    EXPECT_FALSE(engine->HexHasUnits(3, 3));
    EXPECT_EQ(ListCount(engine->removed), 1);
    EXPECT_EQ(ListCount(engine->withdrawals), 3) << "withdrawals stay in the schedule";
    // Hexes to redraw: the released and fixed units, the withdrawn unit, the meleed hex.
    int listed = 0;
    for (const Hex& hex : hexes) {
        // Each comparison adds 0 or 1, so the hexes may come in any order.
        listed += hex == Hex(2, 2) || hex == Hex(1, 4) || hex == Hex(3, 3) || hex == Hex(6, 1);
    }
    EXPECT_EQ(listed, 4);
    // The meleed marks are cleared by this work, after their hexes have been listed for redrawing.
    EXPECT_FALSE(engine->IsHexMeleed(6, 1));
}

TEST_F(ScheduleTest, PhaseWorkOutsideTheMovementPhaseDoesNothing) {
    AddReinforcement("1.2.5", 100, Hex(0, 0));
    engine->MarkHexMeleed(6, 1);
    engine->phase = 1;
    // Neither schedule nor mark may change, since the same entries are still to be worked in the
    // next Movement phase.
    EXPECT_EQ(PhaseWork(), "");
    EXPECT_EQ(ListCount(engine->reinforcements), 1);
    EXPECT_TRUE(engine->IsHexMeleed(6, 1));
}

// Each failed throw adds 1 to the entry's delay, up to 10, and the delay is added to the chance.
// With chance 0 the first turn can't succeed, the second succeeds on a roll of 1, and from the
// eleventh turn on a roll of 10 or less is enough.
TEST_F(ScheduleTest, ChanceZeroArrivesOnlyOnceTheDelayHasGrown) {
    Dice dice(77);
    ReinforcementEntry* entry = &AddReinforcement("1.2.5", 0, Hex(0, 0));
    int delay = 0;
    for (int turn = 1; turn <= 500; ++turn) {
        const int roll = dice.Next();
        const bool arrives = roll <= delay;
        if (arrives) {
            // An arrival costs the engine a second throw, so the probe draws one as well to keep
            // step.
            dice.Next(); // the arrival hex
        }
        EXPECT_EQ(engine->ReinforcementReport(arrivals).Length() > 0, arrives) << turn;
        if (arrives) {
            EXPECT_GT(turn, 1) << "a roll is never below 1";
            EXPECT_TRUE(engine->reinforcements.IsEmpty());
            // The pointer entry must not be used past this point, because the arrival has taken
            // the entry out of the list.
            return;
        }
        delay = std::min(delay + 1, 10);
        // Reading through the pointer is fine here: the entry failed its throw and is still in the
        // schedule.
        EXPECT_EQ(entry->delay, delay);
    }
    FAIL() << "never arrived";
}

TEST_F(ScheduleTest, EntriesOfTheOtherSideOrStillToComeWait) {
    AddReinforcement("3.2", 100, Hex(0, 0));
    // One minute late is enough to hold the group back.
    AddReinforcement("1.2.5", 100, Hex(0, 0)).date.AddMinutes(1);
    EXPECT_EQ(engine->ReinforcementReport(arrivals), "");
    EXPECT_EQ(ListCount(engine->reinforcements), 2);
    // No throw was made for an entry that isn't due, so its delay hasn't started to grow.
    EXPECT_EQ(ListAt(engine->reinforcements, 2)->value.delay, 0);
}

TEST_F(ScheduleTest, AlternativeArrivalHexesAreTakenByTheirPercentages) {
    // Alternatives of 30 and 30: rolls 1-30 take the first, 31-60 the second,
    // 61-100 the group's own hex.
    struct Band {
        int low;
        int high;
        Hex hex;
    };
    const Band bands[] = {{1, 30, Hex(1, 0)}, {31, 60, Hex(2, 0)}, {61, 100, Hex(5, 5)}};
    for (const Band& band : bands) {
        // Looks for a seed whose second throw falls in the band. The first throw decides whether
        // the group arrives and the second picks the hex, so the probe skips one draw.
        std::uint32_t seed = 1;
        for (;; ++seed) {
            RandomSC probe(seed);
            probe.next();
            const int roll = static_cast<int>(probe.next() * 100) + 1;
            if (roll >= band.low && roll <= band.high) {
                break;
            }
        }
        SCOPED_TRACE(seed);
        SetRandomSeed(seed, false);
        // Chance 100 makes the arrival certain, but the throw for it is still made, which is why
        // the probe has to skip it.
        ReinforcementEntry& entry = AddReinforcement("1.2.5", 100, Hex(5, 5));
        ListAppend(entry.hexes, ArrivalHex{1, 0, 30});
        ListAppend(entry.hexes, ArrivalHex{2, 0, 30});
        // Only arrivals is cleared. The engine's arrived list grows with each band, and the check
        // on it looks for the newest group.
        ListClear(arrivals);
        engine->ReinforcementReport(arrivals);
        ASSERT_EQ(ListCount(arrivals), 1);
        EXPECT_EQ(ListAt(arrivals, 1)->value.hex, band.hex);
        EXPECT_EQ(ListAt(engine->arrived[0], 0)->value.hex, band.hex);
    }
}

// Chances and percentages come from the file unchecked: sums of huge ones
// must not overflow.
TEST_F(ScheduleTest, HugeChancesAndPercentagesDoNotOverflow) {
    const int huge = std::numeric_limits<int>::max();
    ReinforcementEntry& entry = AddReinforcement("1.2.5", huge, Hex(5, 5));
    // Adding this delay to the huge chance would pass the top of the int range.
    entry.delay = 5;
    // Two of these percentages together already lie below the int range. Summed without overflow
    // the running totals are -huge, -2 * huge and -huge, so no roll from 1 to 100 is reached and
    // the group's own hex is used.
    ListAppend(entry.hexes, ArrivalHex{1, 0, -huge});
    ListAppend(entry.hexes, ArrivalHex{2, 0, -huge});
    ListAppend(entry.hexes, ArrivalHex{3, 0, huge});
    SetRandomSeed(11, false);
    EXPECT_EQ(engine->ReinforcementReport(arrivals), "***** Reinforcements have arrived *****\n");
    ASSERT_EQ(ListCount(arrivals), 1);
    EXPECT_EQ(ListAt(arrivals, 1)->value.hex, Hex(5, 5)) << "the sum never reaches the roll";
}

TEST_F(ScheduleTest, TenWithdrawalsAtOnceNameNineAndSumUpTheRest) {
    struct Case {
        int chance;
        int minutesAhead;
        const char* heading;
        const char* named;
        const char* rest;
    };
    // A pending withdrawal shares one heading with the others, while a future one repeats its
    // heading for each name, since the hours can differ. The columns named and rest hold what
    // varies between the two.
    const Case cases[] = {
        {0, 0, "*** Withdrawal is pending for ***\n", "", "*** Other withdrawals pending ***\n"},
        {100, 120, "", "*** Withdrawal in 2 hours for ***\n",
         "*** Other withdrawals within 24 hours ***\n"},
    };
    for (const Case& c : cases) {
        ListClear(engine->withdrawals);
        // Eleven entries for one unit: nine are named, and the last two share a single closing
        // line.
        for (int i = 0; i < 11; ++i) {
            AddWithdrawal("1.2.2", c.chance, c.minutesAhead);
        }
        std::string expected = c.heading;
        for (int i = 0; i < 9; ++i) {
            expected += std::string(c.named) + "    1er Ligne\n";
        }
        expected += c.rest;
        EXPECT_EQ(engine->WithdrawalReport(withdrawn, hexes), expected.c_str());
    }
}

TEST_F(ScheduleTest, AWithdrawalWithNoUnitToTakeReportsNothingAndIsTriedAgain) {
    Place(*engine, "1.2.2", 2, 2).flags |= UnitFlag::Isolated;
    WithdrawalEntry& entry = AddWithdrawal("1.2", 100);
    // The throw succeeds, yet the only unit of the brigade is isolated and can't be taken, so
    // neither a pending line nor a withdrawn line is due.
    EXPECT_EQ(engine->WithdrawalReport(withdrawn, hexes), "");
    EXPECT_TRUE(engine->HexHasUnits(2, 2)) << "isolated units stay";
    Place(*engine, "1.2.3", 4, 4);
    entry.chance = 30;
    // Seeded after the first report, so that its throw doesn't shift the prediction.
    Dice dice(5);
    // Each pass predicts one throw and the report inside uses it up. The roll that ends the loop,
    // 30 or less, belongs to the report after it.
    while (dice.Next() > 30) {
        EXPECT_EQ(engine->WithdrawalReport(withdrawn, hexes),
                  "*** Withdrawal is pending for ***\n    1re Brigade\n");
    }
    EXPECT_EQ(engine->WithdrawalReport(withdrawn, hexes),
              "*** Units that have been withdrawn ***\n    1re Brigade\n");
    // A withdrawal that has begun becomes certain, so units left behind don't depend on another
    // lucky throw.
    EXPECT_EQ(entry.chance, 100);
    EXPECT_FALSE(engine->HexHasUnits(4, 4));
    EXPECT_TRUE(engine->HexHasUnits(2, 2));
}

TEST_F(ScheduleTest, ArrivalsWaitToBePlacedOnlyInTheMovementPhase) {
    EXPECT_FALSE(engine->HasArrivalsToPlace());
    ListAppend(engine->arrived[1], UnitStack());
    EXPECT_FALSE(engine->HasArrivalsToPlace()) << "the other side's arrivals";
    ListAppend(engine->arrived[0], UnitStack());
    EXPECT_TRUE(engine->HasArrivalsToPlace());
    // Side -1 selects the list of the side to move.
    EXPECT_EQ(&engine->ArrivedList(-1), &engine->arrived[0]);
    engine->phase = 2;
    EXPECT_FALSE(engine->HasArrivalsToPlace());
}

// The position comes from another machine's message: it is checked first.
TEST_F(ScheduleTest, AnArrivalByScheduleIsCheckedAgainstTheSchedule) {
    AddReinforcement("1.2.5", 10, Hex(3, 3));
    AddReinforcement("3.2", 10, Hex(4, 4));
    // Valid positions here are 1 and 2; below, past the end and negative are each refused, and
    // nothing is taken from the schedule.
    EXPECT_FALSE(engine->ArriveGroup(0, 1, 1));
    EXPECT_FALSE(engine->ArriveGroup(3, 1, 1));
    EXPECT_FALSE(engine->ArriveGroup(-7, 1, 1));
    // The map is 8 hexes wide, so the columns run from 0 to 7.
    EXPECT_FALSE(engine->ArriveGroup(1, 8, 1)) << "a hex off the map";
    EXPECT_EQ(ListCount(engine->reinforcements), 2);

    // The hex (-1, -1) means that the entry's own hex is used. Entry 2 goes first so that entry 1
    // keeps its position.
    EXPECT_TRUE(engine->ArriveGroup(2, -1, -1));
    // The group joins its own side's list even though side 0 is to move.
    ASSERT_EQ(ListCount(engine->arrived[1]), 1);
    EXPECT_EQ(ListAt(engine->arrived[1], 1)->value.hex, Hex(4, 4));
    // A hex on the map overrides the (3, 3) of the schedule.
    EXPECT_TRUE(engine->ArriveGroup(1, 6, 0));
    EXPECT_EQ(ListAt(engine->arrived[0], 1)->value.hex, Hex(6, 0));
    EXPECT_TRUE(engine->reinforcements.IsEmpty());
}

TEST_F(ScheduleTest, ReleasingAFormationTakesTheFirstEntryOfItOrAParent) {
    Place(*engine, "1.2.2", 2, 2).flags |= UnitFlag::Fixed;
    Place(*engine, "1.2.3", 3, 3).flags |= UnitFlag::Fixed;
    // The first entry belongs to another formation. The second names the division, a parent of
    // 1.2.2, and wins over the closer brigade entry because it comes earlier.
    AddRelease("3", 100);
    AddRelease("1", 10);
    AddRelease("1.2", 10);
    EXPECT_EQ(engine->ReleaseFormation(R("1.2.2"), released, hexes),
              "***** Units that have been released *****\n    1re Division\n");
    ASSERT_EQ(ListCount(released), 1);
    EXPECT_EQ(ListAt(released, 1)->value, 2);
    EXPECT_EQ(ListCount(engine->releases), 2);
    // The whole formation of the entry is released, not just the one asked for, so 1.2.3 is freed
    // as well and both hexes are listed.
    EXPECT_FALSE(ListAt(engine->stacks(3, 3), 1)->value.Has(UnitFlag::Fixed));
    EXPECT_EQ(ListCount(hexes), 2);
    EXPECT_EQ(engine->ReleaseFormation(R("2"), released, hexes), "");
}

TEST_F(ScheduleTest, FixedUnitsAreReleasedWhenTheEnemyHasSpottedThem) {
    const std::uint32_t waiting = UnitFlag::Fixed | UnitFlag::ReleaseWhenSpotted;
    Place(*engine, "1.2.2", 2, 2).flags |= waiting;
    Place(*engine, "1.2.3", 3, 3).flags |= waiting;
    Place(*engine, "1.2.4", 4, 4).flags |= waiting;
    // The first index is the side that sees, here the enemy. Level 1 releases the unit; level 2
    // doesn't, nor does an unseen hex.
    engine->spotted[1](2, 2) = 1;
    engine->spotted[1](3, 3) = 2;
    engine->ReleaseSpottedFixed(hexes);
    EXPECT_FALSE(ListAt(engine->stacks(2, 2), 1)->value.Has(waiting));
    EXPECT_TRUE(ListAt(engine->stacks(3, 3), 1)->value.Has(UnitFlag::Fixed));
    EXPECT_TRUE(ListAt(engine->stacks(4, 4), 1)->value.Has(UnitFlag::Fixed));
    ASSERT_EQ(ListCount(hexes), 1);
    EXPECT_EQ(ListAt(hexes, 1)->value, Hex(2, 2));
}

// An engine whose side to move is played by the A/I.
class AIRunningForces : public Forces {
public:
    bool IsAIRunning(int) const override { return true; }
};

TEST(ScriptReleaseTest, AnAISideIsReleasedWhenItsScriptOrdersTheFormation) {
    AIRunningForces engine;
    engine.ResizeMap(6, 6);
    std::istringstream oob(kSmallOrderOfBattle);
    ASSERT_TRUE(ReadOrderOfBattle(oob, engine.orderOfBattle, nullptr));
    engine.AllocateGrids();
    engine.Date::operator=(Date(1810, 5, 2, 8, 0));
    Item* brigade = Record(engine, "1.2");
    ReleaseEntry entry;
    entry.date = engine;
    // Chance 0 leaves the script order as the reason for the release.
    entry.chance = 0;
    entry.formation = brigade;
    ListAppend(engine.releases, entry);
    AIScriptOrder order;
    order.item = brigade;
    // One hour after the engine's time, so the first report has to leave the brigade waiting.
    order.date = Date(1810, 5, 2, 9, 0);
    ListAppend(engine.aiScripts[0].orders, order);
    List<int> released;
    List<Hex> hexes;
    SetRandomSeed(3, false);
    EXPECT_EQ(engine.ReleaseReport(released, hexes), "") << "the order is not due yet";
    // Moves the order to the current time. No unit of the brigade is on the map, and the entry is
    // still worked and named.
    ListAt(engine.aiScripts[0].orders, 1)->value.date = engine;
    EXPECT_EQ(engine.ReleaseReport(released, hexes),
              "***** Units that have been released *****\n    1re Brigade\n");
}

} // namespace
