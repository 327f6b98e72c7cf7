/*
 * Runs the battle engine's rules on small maps: what a hex answers about its units, how units move
 * and die, how losses turn into victory points, and how phases, random shifts, supply and hex
 * marks change the state. The tests place units by record, set fields directly, then read the
 * engine's lists and grids. Two numberings run side by side: sides are 0 for the French and 1 for
 * the British, while forces, used for casualties and objective owners, are 1 for the French and 0
 * for the British.
 */
#include <limits>

#include <gtest/gtest.h>

#include "common/addons/lib/ProcessState.h"
#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/SmallBattle.h"

using testing_support::MakeSmallBattle;
using testing_support::Place;
using testing_support::Record;

namespace {

class UnitsTest : public ::testing::Test {
protected:
    // A new fixture object, and so a new battle, is made for each test. The random generator
    // belongs to the process instead, so a test that compares its seed has to set it first.
    std::unique_ptr<Control> engine = MakeSmallBattle(6, 5);
};

TEST_F(UnitsTest, HexQueriesFollowTheFirstCrewedUnit) {
    // A lone gun without crew still gives its side.
    UnitState& gun = Place(*engine, "1.2.4", 1, 1);
    gun.flags |= UnitFlag::Uncrewed;
    EXPECT_EQ(engine->SideOfHex(1, 1), 0);
    EXPECT_EQ(engine->ForceOfHex(1, 1), 1);
    EXPECT_FALSE(engine->HasSteadyCombatUnit(1, 1));
    EXPECT_FALSE(engine->NeedsSpotCheck(1, 1));

    // Behind an uncrewed British gun stands French infantry: the hex is French.
    UnitState& british = Place(*engine, "3.2", 2, 2);
    british.flags |= UnitFlag::Uncrewed;
    Place(*engine, "1.2.2", 2, 2);
    EXPECT_EQ(engine->SideOfHex(2, 2), 0);
    EXPECT_TRUE(engine->HasSteadyCombatUnit(2, 2));

    // An empty hex gives -1, null and 0, so a caller must test the side before using it as an
    // index.
    EXPECT_EQ(engine->SideOfHex(4, 4), -1);
    EXPECT_EQ(engine->FirstCrewedUnit(4, 4), nullptr);
    EXPECT_EQ(engine->EnemySpotLevel(4, 4), 0);

    Place(*engine, "1.2.1", 3, 3);
    Place(*engine, "1.2.3", 3, 3);
    // The leader stands at position 1 of the stack, yet the first non-leader is the cavalry at
    // position 2: NthNonLeader counts from 1, skips leaders and gives null past the last one.
    EXPECT_EQ(engine->CountNonLeaders(3, 3), 1);
    EXPECT_TRUE(engine->HexHasLeader(3, 3));
    EXPECT_FALSE(engine->HexHasInfantry(3, 3));
    EXPECT_EQ(engine->NthNonLeader(3, 3, 1)->item, Record(*engine, "1.2.3"));
    EXPECT_EQ(engine->NthNonLeader(3, 3, 2), nullptr);

    // The hex is held by side 0, so its spot level is read from the other side's grid, spotted[1].
    // Level 2 counts as fully spotted.
    engine->spotted[1](3, 3) = 2;
    EXPECT_EQ(engine->EnemySpotLevel(3, 3), 2);
    EXPECT_TRUE(engine->IsHexFullySpotted(3, 3));
    // (3, 3) is odd: its Up-Right neighbour is (4, 2).
    EXPECT_FALSE(engine->HasAdjacentEnemy(3, 3, 0));
    Place(*engine, "3.1", 4, 2);
    EXPECT_TRUE(engine->HasAdjacentEnemy(3, 3, 0));
    // The last argument is the side that asks. Seen from (4, 2) the French at (3, 3) are the
    // enemy, while -1, the side of an empty hex, has no enemies at all.
    EXPECT_TRUE(engine->HasAdjacentEnemy(4, 2, 1));
    EXPECT_FALSE(engine->HasAdjacentEnemy(4, 2, -1));
}

TEST_F(UnitsTest, SkirmisherRecordsArePlacedAsDetachmentsInColumn) {
    UnitState& skirmishers = Place(*engine, "1.2.5", 0, 0);
    EXPECT_TRUE(skirmishers.Has(UnitFlag::Skirmisher | UnitFlag::Column));
    // The last argument puts the unit at the front. The list has to keep its elements where they
    // are in memory, because Place hands out references that callers go on using.
    engine->PlaceUnit(UnitState(Record(*engine, "1.2.1")), 0, 0, true);
    EXPECT_EQ(ListAt(engine->stacks(0, 0), 1)->value.item, Record(*engine, "1.2.1"));
    EXPECT_EQ(ListCount(engine->stacks(0, 0)), 2);
    EXPECT_EQ(&ListAt(engine->stacks(0, 0), 2)->value, &skirmishers)
        << "placing at the front moved the units already there";
}

TEST_F(UnitsTest, MoveUnitsAppendsInOrderTurnsColumnsAndRewritesPositions) {
    Place(*engine, "1.2.1", 2, 2);
    Place(*engine, "1.2.2", 2, 2);
    Place(*engine, "1.2.3", 2, 2); // mounted: in column
    Place(*engine, "3.2", 2, 3);
    // Positions count from 1 in the source stack and are rewritten to places in the target. 3.2
    // stands there already, so 1.2.3 lands at 2 and 1.2.2 at 3, in the order named and not in
    // stack order. The repeated 3 becomes 0, which is no position.
    int positions[] = {3, 2, 3};
    engine->MoveUnits(Hex(2, 2), Hex(2, 3), positions, 3);

    const List<UnitState>& target = engine->stacks(2, 3);
    ASSERT_EQ(ListCount(target), 3);
    EXPECT_EQ(ListAt(target, 2)->value.item, Record(*engine, "1.2.3"));
    // A unit in column turns the way it marched, from (2, 2) Down to (2, 3); one in line keeps its
    // facing.
    EXPECT_EQ(ListAt(target, 2)->value.facing, Direction(Direction::Down));
    EXPECT_EQ(ListAt(target, 3)->value.item, Record(*engine, "1.2.2"));
    EXPECT_EQ(ListAt(target, 3)->value.facing, Direction(Direction::Up)); // in line
    EXPECT_EQ(positions[0], 2);
    EXPECT_EQ(positions[1], 3);
    EXPECT_EQ(positions[2], 0); // named twice: moved once
    ASSERT_EQ(ListCount(engine->stacks(2, 2)), 1);

    int first[] = {1};
    // With 3.2 gone from position 1 the units behind it move up, so positions held from before a
    // removal are out of date.
    engine->RemoveUnitsAt(2, 3, first, 1);
    EXPECT_EQ(ListAt(engine->stacks(2, 3), 1)->value.item, Record(*engine, "1.2.3"));
}

TEST_F(UnitsTest, FindEliminateAndPassTheDetachmentMark) {
    Place(*engine, "1.2.1", 0, 0);
    UnitState& parent = Place(*engine, "1.2.2", 1, 1);
    parent.flags |= UnitFlag::DetachmentParent;
    Place(*engine, "1.2.2", 5, 4); // far
    Place(*engine, "1.2.2", 2, 1); // next to (1, 1)
    Place(*engine, "1.2.2", 1, 0); // next to it too, and first in column order

    Hex hex;
    // The result is the position in the stack, or 0 when nothing is found, and hex tells where.
    // Column 1 is searched from row 0 on, so the unit at (1, 0) is met before the one at (1, 1).
    EXPECT_EQ(engine->FindUnitOfItem(Record(*engine, "1.2.2"), false, hex), 1);
    EXPECT_EQ(hex, Hex(1, 0));
    // No unit holds the record 1.2 itself; with true the brigade is matched through its brigadier
    // at (0, 0).
    EXPECT_EQ(engine->FindUnitOfItem(Record(*engine, "1.2"), true, hex), 1);
    EXPECT_EQ(hex, Hex(0, 0));
    EXPECT_EQ(engine->FindUnitOfItem(Record(*engine, "3.2"), false, hex), 0);

    // The unit leaves its stack here, so parent is not used again and the checks look at the entry
    // in eliminated. The mark has to pass to another unit of the same record, or none of them
    // would carry it.
    engine->EliminateUnit(&parent, 1, 1);
    EXPECT_TRUE(engine->stacks(1, 1).IsEmpty());
    ASSERT_EQ(ListCount(engine->eliminated), 1);
    EXPECT_FALSE(ListAt(engine->eliminated, 1)->value.Has(UnitFlag::DetachmentParent));
    // Distance 1 from (1, 1) at both (1, 0) and (2, 1): the first found,
    // columns then rows, takes the mark.
    EXPECT_TRUE(ListAt(engine->stacks(1, 0), 1)->value.Has(UnitFlag::DetachmentParent));
    EXPECT_FALSE(ListAt(engine->stacks(2, 1), 1)->value.Has(UnitFlag::DetachmentParent));
    EXPECT_FALSE(ListAt(engine->stacks(5, 4), 1)->value.Has(UnitFlag::DetachmentParent));
}

// A loss of 0x4000 men or more in one hex used to spill into the loss mark
// kept in the same word.
TEST_F(UnitsTest, CasualtiesCountLossesAndKeepTheMarksApart) {
    // 20000 is 0x4E20, which has bit 0x4000 set: sharing a word with the mark, it would read as
    // 3616 men and a mark. The British are force 0 in CasualtiesAt but side 1 in losses.
    engine->RecordCasualties(Record(*engine, "3.2"), 1, 1, 20000, false, false);
    EXPECT_EQ(engine->CasualtiesAt(1, 1, 0), 20000);
    EXPECT_FALSE(engine->HasArtilleryLossMark(1, 1));
    EXPECT_EQ(engine->losses[1], 20000);

    // The counter is twice the kind plus the side, with the kinds in the order infantry, cavalry,
    // artillery, supply, so side 0 has 0, 2, 4 and 6. Guns need lost material for the artillery
    // mark and lost horses for the horse mark, while infantry sets neither even with both
    // arguments true.
    struct Case {
        const char* path;
        bool horse, material;
        int counter;
        bool artilleryMark, horseMark, supplyMark;
    } cases[] = {
        {"1.2.2", true, true, 0, false, false, false},  // infantry: no marks
        {"1.2.3", false, false, 2, false, true, false}, // cavalry: horses always
        {"1.2.4", false, true, 4, true, false, false},
        {"1.2.4", true, false, 4, false, true, false},
        {"2", true, true, 6, false, true, true},
    };
    for (const Case& c : cases) {
        // Losses and marks add up within a battle, so each row needs its own, and the record has
        // to come from that same battle.
        auto fresh = MakeSmallBattle(3, 3);
        fresh->RecordCasualties(Record(*fresh, c.path), 2, 2, 50, c.horse, c.material);
        EXPECT_EQ(fresh->losses[c.counter], 50) << c.path;
        EXPECT_EQ(fresh->CasualtiesAt(2, 2, 1), 50) << c.path;
        EXPECT_EQ(fresh->HasArtilleryLossMark(2, 2), c.artilleryMark) << c.path;
        EXPECT_EQ(fresh->HasHorseLossMark(2, 2), c.horseMark) << c.path;
        EXPECT_EQ(fresh->HasSupplyLossMark(2, 2), c.supplyMark) << c.path;
        // A loss of 0 men must leave the count at 50, even with both arguments set.
        fresh->RecordCasualties(Record(*fresh, c.path), 2, 2, 0, true, true);
        EXPECT_EQ(fresh->CasualtiesAt(2, 2, 1), 50) << c.path;
    }

    // The file form keeps the mark in bit 0x4000 of forces 0-2.
    auto marked = MakeSmallBattle(3, 3);
    marked->RecordCasualties(Record(*marked, "1.2.4"), 0, 0, 30, false, true);
    // The place of the mark tells what was lost, not who lost it: the French battery's 30 men
    // stand in the word of force 1, its artillery mark in the word of force 0.
    EXPECT_EQ(marked->CasualtyWord(0, 0, 0), 0x4000);
    EXPECT_EQ(marked->CasualtyWord(0, 0, 1), 30);
    marked->SetCasualtyWord(1, 1, 2, 0x4000 | 12);
    EXPECT_EQ(marked->CasualtiesAt(1, 1, 2), 12);
    EXPECT_TRUE(marked->HasSupplyLossMark(1, 1));
    EXPECT_TRUE(marked->HasCasualties(1, 1));
    EXPECT_FALSE(marked->HasCasualties(2, 2));
}

TEST_F(UnitsTest, LossTotalsCountLeadersOnlyUnderTheLeaderRule) {
    engine->losses[0] = 250; // infantry side 0
    engine->losses[3] = 50;  // cavalry side 1
    engine->losses[4] = 2;   // guns side 0
    engine->losses[7] = 100; // supply side 1
    engine->victoryRates[0][0] = 2;
    engine->victoryRates[1][1] = 5;
    engine->victoryRates[2][0] = 7;
    engine->victoryRates[3][1] = 3;
    engine->victoryThresholds[3] = 1500;
    // kind is left at its default, which scores as killed.
    LostLeader killed;
    killed.unit = UnitState(Record(*engine, "1.1"));
    killed.hex = Hex(1, 1);
    ListAppend(engine->lostLeaders, killed);
    LostLeader nowhere = killed; // no hex: does not count
    nowhere.hex = Hex();
    ListAppend(engine->lostLeaders, nowhere);

    LossSummary totals;
    // Points are losses times the side's rate, divided by 25 for infantry and cavalry (250 x 2 /
    // 25 = 20 and 50 x 5 / 25 = 10) and by 10 for supply (100 x 3 / 10 = 30). Guns count singly: 2
    // x 7 = 14.
    engine->LossTotals(totals);
    EXPECT_EQ(totals.losses[LossSummary::Infantry][0], 250);
    EXPECT_EQ(totals.points[LossSummary::Infantry][0], 20);
    EXPECT_EQ(totals.points[LossSummary::Cavalry][1], 10);
    EXPECT_EQ(totals.points[LossSummary::Artillery][0], 14);
    EXPECT_EQ(totals.points[LossSummary::Supply][1], 30);
    EXPECT_EQ(totals.leaderCount[0], 0);
    EXPECT_EQ(totals.leaderPoints[0], 0);

    // The same losses are summed again with the rule on. One of the two entries has a hex, so the
    // count is 1, and the points stand under the side that lost the leader.
    engine->rules = OptionalRule::LeaderCasualtyPoints;
    engine->LossTotals(totals);
    EXPECT_EQ(totals.leaderCount[0], 1);
    EXPECT_EQ(totals.leaderPoints[0], 12); // (100 + 36) / 8 killed
    EXPECT_EQ(totals.leaderCount[1], 0);
}

TEST_F(UnitsTest, LostLeaderPointsByRankCommandAndFate) {
    engine->victoryThresholds[0] = 0;
    engine->victoryThresholds[3] = 1500; // adds 100
    struct Case {
        const char* path;
        std::uint32_t flags;
        int kind;
        int points;
    } cases[] = {
        {"1.1", 0, LostLeader::Captured, 17}, // division: (100 + 4 x 9) / 8
        {"1.1", 0, LostLeader::Wounded, 8},
        {"1.1", 0, LostLeader::Killed, 12},
        {"1.2.1", 0, LostLeader::Killed, 5},   // brigade: 124 / 16 x 0.75
        {"1.2.6", 0, LostLeader::Captured, 3}, // not commanding: halved
        {"1.2.6", UnitFlag::AttachedLeader, LostLeader::Captured, 7},
        {"1.2.6", UnitFlag::AnonymousLeader, LostLeader::Captured, 3},
    };
    // Capture gives the full value, 17 for the division's leader; a kill gives three quarters,
    // 12.75 cut to 12, and a wound half, 8.5 cut to 8. The colonel commands nothing and gets half,
    // but being attached brings him back to the full 7.
    for (const Case& c : cases) {
        LostLeader leader;
        leader.unit = UnitState(Record(*engine, c.path));
        leader.unit.flags |= c.flags;
        leader.kind = c.kind;
        EXPECT_EQ(engine->LostLeaderPoints(leader), c.points) << c.path << " " << c.kind;
    }

    // This battle has an order of battle of its own, with one leader whose numbers are all 0. His
    // capture still scores 1 point and does not round away to nothing.
    auto zero = MakeSmallBattle(2, 2, "2\nFrench B Brigade\n\tBegin\n\tL 0 0 0 Nobody\n\tEnd\n");
    LostLeader captured;
    captured.unit = UnitState(Record(*zero, "1.1"));
    captured.kind = LostLeader::Captured;
    EXPECT_EQ(zero->LostLeaderPoints(captured), 1);
}

TEST_F(UnitsTest, UnitPointsByKind) {
    engine->victoryRates[0][0] = 5;
    engine->victoryRates[1][0] = 4;
    engine->victoryRates[2][0] = 30;
    engine->victoryRates[3][0] = 2;
    // The divisors match those for loss points, applied to the unit's strength: 600 x 5 / 25 =
    // 120, 400 x 4 / 25 = 64, 8 x 30 = 240 and 500 x 2 / 10 = 100.
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "1.2.2"))), 120);
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "1.2.3"))), 64);
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "1.2.4"))), 240);
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "2"))), 100);
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "3.2"))), 0); // side 1 rates are 0
    EXPECT_EQ(engine->UnitPoints(UnitState(Record(*engine, "1.1"))), 0);
}

TEST_F(UnitsTest, StepPhaseClearsTheFlagsEachNewPhaseStartsWithout) {
    engine->rules = OptionalRule::Phases;
    engine->lastTurn = 5;
    UnitState& french = Place(*engine, "1.2.2", 1, 1);
    UnitState& british = Place(*engine, "3.2", 4, 4);
    const std::uint32_t all = UnitFlag::Fired | UnitFlag::Acted | UnitFlag::Meleed;
    // The engine carries side and phase from one row to the next, so the rows must stay in this
    // order. The step into phase 3 clears none of the three flags.
    struct Step {
        int side, phase;
        std::uint32_t frenchFlags, britishFlags;
    } steps[] = {
        {1, 1, UnitFlag::Fired | UnitFlag::Meleed, UnitFlag::Acted | UnitFlag::Meleed},
        {0, 2, UnitFlag::Acted, UnitFlag::Fired},
        {0, 3, all, all},
        {1, 0, UnitFlag::Fired, UnitFlag::Acted},
    };
    for (const Step& s : steps) {
        // The flags are set again before each step, so a row shows what that one step clears and
        // not the sum of the steps so far.
        french.flags = british.flags = all;
        french.value20 = 3;
        const std::uint32_t marks =
            UnitFlag::PushedBack2 | UnitFlag::MovingMark2 | UnitFlag::AIPassedOver2;
        french.flags2 = marks | UnitFlag::NewDisorder2;
        ASSERT_TRUE(engine->StepPhase(0, 20));
        EXPECT_EQ(engine->side, s.side);
        EXPECT_EQ(engine->phase, s.phase);
        // The step into phase 0 hands the turn to the other side. The French, who just had it, get
        // ActiveLastTurn, their value20 drops to 0 and the three marks go, while NewDisorder2
        // stays.
        const std::uint32_t turnMark = s.phase == 0 ? UnitFlag::ActiveLastTurn : 0;
        EXPECT_EQ(french.flags, s.frenchFlags | turnMark) << "phase " << s.phase;
        EXPECT_EQ(british.flags, s.britishFlags) << "phase " << s.phase;
        EXPECT_EQ(french.value20, s.phase == 0 ? 0 : 3);
        EXPECT_EQ(french.flags2,
                  s.phase == 0 ? UnitFlag::NewDisorder2 : marks | UnitFlag::NewDisorder2);
    }
}

TEST_F(UnitsTest, StepPhaseEndsWhenNoSideCanReachAGoal) {
    struct Case {
        const char* name;
        // A positive value is a place to hold, a negative one an exit. owner is a force, 1 for the
        // French and 0 for the British. A place is a goal for a side that does not hold it yet, an
        // exit for the side that owns it.
        int value, owner; // the objective at (0, 0)
        bool frenchUnits, britishUnits, britishReinforcement;
        bool goesOn;
    } cases[] = {
        {"an objective and no units left", 10, 1, false, false, false, false},
        {"no objective at all", 0, -1, false, false, false, true},
        {"French can take a British objective", 10, 0, true, false, false, true},
        {"a neutral objective", 10, -1, true, false, false, true},
        {"French hold their own objective only", 10, 1, true, false, false, false},
        {"French units and a French exit", -5, 1, true, false, false, true},
        {"a British exit and only French units", -5, 0, true, false, false, false},
        {"British reinforcements for a British exit", -5, 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        auto battle = MakeSmallBattle(3, 3);
        battle->rules = OptionalRule::Phases;
        battle->lastTurn = 9;
        battle->objectives(0, 0) = ObjectiveRecord{c.value, c.owner, 0};
        if (c.frenchUnits) {
            Place(*battle, "1.2.2", 1, 1);
        }
        if (c.britishUnits) {
            Place(*battle, "3.2", 1, 2);
        }
        // The entry is not on the map, yet it has to keep the battle going: a unit still to arrive
        // can use the exit later.
        if (c.britishReinforcement) {
            ReinforcementEntry entry;
            ListAppend(entry.stack.units, UnitState(Record(*battle, "3.2")));
            ListAppend(battle->reinforcements, entry);
        }
        EXPECT_EQ(battle->StepPhase(0, 20), c.goesOn) << c.name;
        // When the battle ends the phase stays where it was, so a false result leaves the last
        // phase to be shown.
        EXPECT_EQ(battle->phase, c.goesOn ? 1 : 0) << c.name;
    }

    // The last phase of the last turn ends the battle too.
    engine->rules = 0;
    engine->side = 1;
    EXPECT_FALSE(engine->StepPhase(0, 20));
}

TEST_F(UnitsTest, AdvantageMovesValuesOnlyWhenSet) {
    RandomSC& generator = GetProcessState().randomSC;
    // The seed moves on with each draw, so finding 12345 unchanged proves that an advantage of 0
    // leaves the random sequence alone.
    generator.SetSeed(12345);
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 0), 4);
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 1), 4);
    EXPECT_EQ(generator.Seed(), 12345u); // no draw taken

    // The value moves between 0 and the bound, here 9. A positive advantage pushes it down for 0
    // and up for 1, and a negative one swaps the two.
    engine->advantage = 100; // every draw passes
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 0), 0);
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 1), 9);
    engine->advantage = -100;
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 1), 0);
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 0), 9);
}

TEST_F(UnitsTest, AFullAdvantageTakesTheDrawsOfEveryStepAtOnce) {
    RandomSC& generator = GetProcessState().randomSC;
    RandomSC stepped(777);
    // A second generator with the same seed is stepped one draw at a time as a yardstick. It keeps
    // its state between calls, so each number counts the draws since the last comparison, and the
    // calls must stay in order.
    const auto drawn = [&stepped](int draws) {
        for (int i = 0; i < draws; ++i) {
            stepped.next();
        }
        return stepped.Seed();
    };
    generator.SetSeed(777);
    engine->advantage = 100;
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 1), 9);
    EXPECT_EQ(generator.Seed(), drawn(6)); // five steps up, one draw ends the run
    EXPECT_EQ(engine->ApplyAdvantage(4, 9, 0), 0);
    // Four steps from 4 down to 0 and the closing draw make 5. A value already at its bound, as in
    // the next two calls, costs the closing draw alone.
    EXPECT_EQ(generator.Seed(), drawn(5));
    EXPECT_EQ(engine->ApplyAdvantage(9, 9, 1), 9);
    EXPECT_EQ(generator.Seed(), drawn(1));
    EXPECT_EQ(engine->ApplyAdvantage(0, 9, 0), 0);
    EXPECT_EQ(generator.Seed(), drawn(1));
    // An advantage above 100 must still carry the value all the way to the bound.
    engine->advantage = 250;
    // A bound as large as an int is reached without a draw per man.
    EXPECT_EQ(engine->ApplyAdvantage(0, std::numeric_limits<int>::max(), 1),
              std::numeric_limits<int>::max());
}

TEST_F(UnitsTest, SupplyAmmunitionAndStrengthTally) {
    Place(*engine, "2", 1, 1).strength = 30;
    // The first hex is where the supply stands, the second where it is used: 30 - 20 leaves 10.
    // The next draw asks for more than that, but the unit is kept because both hexes are the same;
    // the third, made from elsewhere, removes it.
    engine->DrawSupply(20, Hex(1, 1), Hex(2, 2));
    EXPECT_EQ(ListAt(engine->stacks(1, 1), 1)->value.strength, 10);
    engine->DrawSupply(20, Hex(1, 1), Hex(1, 1)); // drawn in its own hex: stays
    EXPECT_EQ(ListCount(engine->stacks(1, 1)), 1);
    engine->DrawSupply(5, Hex(1, 1), Hex(2, 2));
    EXPECT_TRUE(engine->stacks(1, 1).IsEmpty());

    engine->ammunition[1] = 10;
    engine->UseAmmunition(1, 4);
    EXPECT_EQ(engine->ammunition[1], 6);
    // Taking 40 from the 6 left stops at 0, so the stock never turns negative here. The force
    // number is checked too, which keeps 9 from reaching past the table.
    engine->UseAmmunition(1, 40);
    EXPECT_EQ(engine->ammunition[1], 0);
    engine->UseAmmunition(9, 1); // no such force: nothing

    Place(*engine, "1.2.2", 0, 0).flags |= UnitFlag::Disordered;
    Place(*engine, "1.2.3", 0, 1);
    Place(*engine, "1.2.1", 0, 1); // leaders add nothing
    Place(*engine, "3.2", 3, 3).strength = 650;
    engine->TallyStrengths();
    // Returns a copy of the entry. For a missing record it reports a failure and hands back an
    // empty entry, so the checks after it still run.
    auto entryFor = [&](const char* path) {
        for (const StrengthEntry& e : engine->strengthTable) {
            if (e.item == Record(*engine, path)) {
                return e;
            }
        }
        ADD_FAILURE() << "no entry for " << path;
        return StrengthEntry();
    };
    EXPECT_EQ(ListAt(engine->strengthTable, 1)->value.item, Record(*engine, "1"));
    // Formations add up the units below them: 600 infantry and 400 cavalry give 1000 for brigade
    // 1.2 and again for division 1. The disordered part is kept apart and is the infantry's 600
    // alone.
    EXPECT_EQ(entryFor("1").total, 1000);
    EXPECT_EQ(entryFor("1").routedOrDisordered, 600);
    EXPECT_EQ(entryFor("1.2").total, 1000);
    EXPECT_EQ(entryFor("1.2.3").total, 400);
    EXPECT_EQ(entryFor("1.2.1").total, 0);
    EXPECT_EQ(entryFor("3").total, 650);
    EXPECT_EQ(ListCount(engine->strengthTable), 14); // every record
}

TEST_F(UnitsTest, HexMarksAndFlagClearing) {
    engine->MarkHexMeleed(1, 1);
    engine->MarkHexBridgeAttacked(1, 1);
    EXPECT_TRUE(engine->IsHexMeleed(1, 1));
    // The two marks on a hex must not disturb each other: clearing the melee leaves the bridge
    // mark, which is read back through HexFlag200.
    EXPECT_TRUE(engine->HexFlag200(1, 1));
    engine->ClearHexMeleed(1, 1);
    EXPECT_FALSE(engine->IsHexMeleed(1, 1));
    EXPECT_TRUE(engine->HexFlag200(1, 1));

    engine->AddBreastworks(2, 2, DirectionSet(Direction::Up));
    // Sides add up over calls: Up is 1 and Down is 8, so both are set afterwards and the second
    // call does not replace the first.
    engine->AddBreastworks(2, 2, DirectionSet(Direction::Down));
    EXPECT_EQ(engine->BreastworkSides(2, 2).Value(), Direction::Up | Direction::Down);
    engine->fortifications(2, 2) = 2;
    EXPECT_TRUE(engine->HasFortification(2, 2, 3));
    EXPECT_FALSE(engine->HasFortification(2, 2, 1));
    EXPECT_FALSE(engine->HexHasBridge(2, 2));
    engine->bridges(2, 2) = BridgeRecord{Direction::UpLeft, 100};
    EXPECT_TRUE(engine->HexHasBridge(2, 2));

    engine->spotted[0](1, 2) = 1;
    engine->ClearSpotted();
    EXPECT_EQ(engine->spotted[0](1, 2), 0);

    UnitState& a = Place(*engine, "1.2.2", 0, 0);
    UnitState& b = Place(*engine, "3.2", 0, 1);
    a.flags = b.flags = UnitFlag::Fixed | UnitFlag::Fired;
    // The three ways to clear differ in reach: one side, the whole map, one hex. Each takes off
    // just the flags it is given, so a still has Fixed after Fired is gone and reaches 0 only with
    // the last call.
    engine->ClearSideUnitFlags(UnitFlag::Fixed, 1);
    EXPECT_EQ(a.flags, UnitFlag::Fixed | UnitFlag::Fired);
    EXPECT_EQ(b.flags, UnitFlag::Fired);
    engine->ClearAllUnitFlags(UnitFlag::Fired);
    EXPECT_EQ(a.flags, UnitFlag::Fixed);
    engine->ClearHexFlags(0, 0, UnitFlag::Fixed);
    EXPECT_EQ(a.flags, 0u);
}

} // namespace
