// Skirmishers, squadrons and extended line carried out: the detachments and
// halves, who pays, and the undo snapshots.
#include <gtest/gtest.h>

#include "src/Units/OptionalRules.h"
#include "tests/support/CommandBattle.h"

using namespace testing_support;

namespace {

using DetachmentCommandsTest = CommandTest;

// Carries out the skirmisher, squadron and extended line commands on stacks built with PutUnit,
// then reads strengths, flags, unit counts and snapshots back from the hexes. A UnitSelection
// names units by their position in the stack, counted from 1. New detachments go in ahead of their
// parent, so the command also updates the selection to the parent's new position. A command
// returns an empty text on success and the reason on refusal.
TEST_F(DetachmentCommandsTest, SkirmishersLeaveTheirParentAtLeastTwentyFiveMen) {
    PutUnit(*engine, "1.2", 2, 2).strength = 175;
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(selection, false), "");
    ASSERT_EQ(Count(2, 2), 2);
    EXPECT_EQ(Unit(2, 2, 1).strength, 150);
    EXPECT_TRUE(Unit(2, 2, 1).Has(UnitFlag::Skirmisher));
    EXPECT_EQ(Unit(2, 2, 2).strength, 25);
    EXPECT_TRUE(Unit(2, 2, 2).Has(UnitFlag::DetachmentParent));
    EXPECT_EQ(selection.positions[0], 2) << "the selection follows the parent";
    EXPECT_EQ(Snapshots(), 1);

    // Light infantry may go out whole once too few would stay behind.
    PutUnit(*engine, "1.3", 3, 3).strength = 174;
    UnitSelection light = Selection(3, 3, {1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(light, false), "");
    ASSERT_EQ(Count(3, 3), 1);
    EXPECT_EQ(Unit(3, 3, 1).strength, 174);
    EXPECT_TRUE(Unit(3, 3, 1).Has(UnitFlag::Skirmisher));

    // Recalled, the skirmishers join their parent again.
    UnitSelection recall = Selection(2, 2, {1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(recall, false), "");
    ASSERT_EQ(Count(2, 2), 1);
    EXPECT_EQ(Unit(2, 2, 1).strength, 175);
    EXPECT_FALSE(Unit(2, 2, 1).Has(UnitFlag::DetachmentParent));
}

TEST_F(DetachmentCommandsTest, DeployAllStopsWhenNothingMoreCanGoOrTheHexIsFull) {
    PutUnit(*engine, "1.3", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(selection, true), "");
    // 600 men send out 150 three times; 150 more would leave none behind.
    ASSERT_EQ(Count(2, 2), 4);
    for (int position = 1; position <= 3; ++position) {
        EXPECT_EQ(Unit(2, 2, position).strength, 150);
        EXPECT_TRUE(Unit(2, 2, position).Has(UnitFlag::Skirmisher));
    }
    // 600 less three times 150 leaves 150. They stay formed under deploy-all, although the test
    // above shows that 1.3 can go out whole on a single command.
    EXPECT_EQ(Unit(2, 2, 4).strength, 150);
    EXPECT_FALSE(Unit(2, 2, 4).Has(UnitFlag::Skirmisher));
    EXPECT_EQ(selection.count, 1);
    EXPECT_EQ(selection.positions[0], 4);

    // The hex ends with five units under a limit of 4, so the leader 1.1 does not count against
    // it. The hussars still have 200 men, so it is the limit that stops them.
    engine->parameters.values.maxCounters = 4;
    PutUnit(*engine, "1.1", 3, 3);
    PutUnit(*engine, "1.7", 3, 3);
    PutUnit(*engine, "1.2", 3, 3);
    UnitSelection hussars = Selection(3, 3, {1, 2});
    EXPECT_EQ(engine->ChangeSkirmishersResult(hussars, true), "");
    EXPECT_EQ(Count(3, 3), 5) << "two squadrons of 100 fill the hex";
    EXPECT_EQ(Unit(3, 3, 1).strength, 100);
    EXPECT_TRUE(Unit(3, 3, 1).Has(UnitFlag::Squadron));
    // The two squadrons stand ahead of the hussars, who move from position 2 to position 4.
    EXPECT_EQ(Unit(3, 3, 4).strength, 200);
}

// A hex read from a file may hold more units than a selection can; every
// one of them counts against Max Counters.
TEST_F(DetachmentCommandsTest, EveryUnitOfACrowdedHexCountsAgainstMaxCounters) {
    constexpr int crowd = UnitSelection::Capacity + 1;
    for (int i = 0; i < crowd; ++i) {
        PutUnit(*engine, "1.2", 2, 2);
    }
    PutUnit(*engine, "1.3", 2, 2);
    // The hex holds exactly as many units as the limit allows, so one detachment more is too many.
    // A count that stopped at the selection's capacity would come out lower and let the command
    // through.
    engine->parameters.values.maxCounters = crowd + 1;
    UnitSelection selection = Selection(2, 2, {crowd + 1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(selection, false),
              "Maximum counter limits exceeded in hex");
    EXPECT_EQ(Count(2, 2), crowd + 1);
    EXPECT_EQ(Snapshots(), 0);
}

// However large the unit and loose the limits, deploy-all stops once the
// hex holds as many units as one selection can name.
TEST_F(DetachmentCommandsTest, DeployAllFillsAHexNoFurtherThanASelectionReaches) {
    PutUnit(*engine, "1.3", 2, 2).strength = 25 * 1000;
    // With detachments of 25, the 25000 men could send out 999 and keep 25, so neither the
    // strength nor this limit is what ends the deployment.
    engine->parameters.values.maxCounters = 1000000;
    engine->parameters.values.skirmisherFraction = 1000000;
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->ChangeSkirmishersResult(selection, true), "");
    EXPECT_EQ(Count(2, 2), UnitSelection::Capacity);
    EXPECT_EQ(Unit(2, 2, 1).strength, 25);
    // The parent stands last, at the highest position reached, and the selection can still name
    // it.
    EXPECT_EQ(selection.positions[0], UnitSelection::Capacity);
}

TEST_F(DetachmentCommandsTest, ExtendedLineSplitsIntoTheFlankHexAndJoinsAgain) {
    PutUnit(*engine, "1.2", 2, 2).strength = 700;
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->CanChangeExtendedLineResult(selection), "");
    EXPECT_EQ(Snapshots(), 0) << "the check alone changes nothing";
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(2, 3), report), "");
    // The split touches two hexes, the unit's own and the flank hex, and leaves a snapshot for
    // each.
    EXPECT_EQ(Snapshots(), 2);
    for (const Hex& hex : {Hex(2, 2), Hex(2, 3)}) {
        const UnitState& half = Unit(hex.x, hex.y, 1);
        EXPECT_EQ(half.strength, 350);
        EXPECT_TRUE(half.Has(UnitFlag::ExtendedLine));
        EXPECT_EQ(half.value20, 4) << "both halves have paid three quarters";
    }
    // Both halves get their movement back and the snapshots are cleared, so the 4 and the 2
    // checked below come from the join alone.
    Unit(2, 2, 1).value20 = 0;
    Unit(2, 3, 1).value20 = 0;
    engine->ClearSnapshots();
    // No other hex is named for joining; the command finds the second half itself and empties (2,
    // 3).
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(), report), "");
    EXPECT_EQ(Count(2, 3), 0);
    EXPECT_EQ(Unit(2, 2, 1).strength, 700);
    EXPECT_FALSE(Unit(2, 2, 1).Has(UnitFlag::ExtendedLine));
    EXPECT_EQ(Unit(2, 2, 1).value20, 4);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(DetachmentCommandsTest, ABatteryWithMoreGunsThanTheLineValueExtends) {
    PutUnit(*engine, "1.9", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    // Strength counts guns here, and 1.9 has 8, split below into 4 and 4. The number must be above
    // the parameter: 8 against 8 is refused, 8 against 7 passes.
    engine->parameters.values.extendedLineArtillery = 8;
    EXPECT_EQ(engine->CanChangeExtendedLineResult(selection),
              "Unit does not have enough guns to go into extended formation");
    engine->parameters.values.extendedLineArtillery = 7;
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(3, 2), report), "");
    EXPECT_EQ(Unit(2, 2, 1).strength, 4);
    EXPECT_EQ(Unit(3, 2, 1).strength, 4);
    EXPECT_TRUE(Unit(3, 2, 1).Has(UnitFlag::ExtendedLine));
}

TEST_F(DetachmentCommandsTest, WeakZonesOfControlLetALineExtendFromOneToAnother) {
    PutUnit(*engine, "1.2", 2, 2).strength = 700;
    Threaten(*engine);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(2, 3), report),
              "Cannot extend unit from enemy ZOC to enemy ZOC");
    // Refused calls leave the unit as it was, so the same selection serves for all three attempts.
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(4, 4), report),
              "Other part of extended line is not in same or adjacent hex");
    // The last call repeats the first one exactly; only the optional rule differs, so it alone
    // lifts the refusal.
    engine->SetRules(OptionalRule::WeakZoneOfControl);
    EXPECT_EQ(engine->ChangeExtendedLineResult(selection, Hex(2, 3), report), "");
}

} // namespace
