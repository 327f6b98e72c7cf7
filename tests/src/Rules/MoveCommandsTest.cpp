// The unit commands that are carried out: what each changes, who pays, the
// fatigue and the undo snapshot.
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t Column = UnitFlag::Column;
// Expected on units that pay movement points for a stack move, a turn, a formation change or a
// square.
constexpr std::uint32_t Active = UnitFlag::ActiveLastTurn;

using MoveCommandsTest = CommandTest;

// The selection starts as positions 1 and 3 of leader, 1er Ligne, 2e Leger. Sent to the bottom,
// the two keep their order among themselves, so the stack becomes 1er Ligne, leader, 2e Leger. A
// third of the infantry allowance of 6 is the 2 points charged in value20.
TEST_F(MoveCommandsTest, StackOrderCostsEachNonLeaderAThirdOfItsAllowance) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2);
    PutUnit(*engine, "1.3", 2, 2);
    // Positions count from 1 and follow stack order, the order of the PutUnit calls.
    UnitSelection selection = Selection(2, 2, {1, 3});
    EXPECT_EQ(engine->ToBottomOfStack(selection), "");
    EXPECT_EQ(Unit(2, 2, 1).item->name, "1er Ligne");
    EXPECT_EQ(Unit(2, 2, 2).item->name, "General Briand");
    EXPECT_EQ(Unit(2, 2, 2).value20, 0) << "leaders move in the stack for nothing";
    EXPECT_EQ(Unit(2, 2, 3).value20, 2);
    EXPECT_TRUE(Unit(2, 2, 3).Has(Active));
    EXPECT_EQ(Unit(2, 2, 1).value20, 0) << "an unselected unit pays nothing";
    // The command rewrites the selection to follow the units it moved, from 1 and 3 to 2 and 3.
    // Without that, a second command on the same selection would act on the wrong units.
    EXPECT_EQ(selection.count, 2);
    EXPECT_EQ(selection.positions[0], 2);
    EXPECT_EQ(selection.positions[1], 3);
    EXPECT_EQ(Snapshots(), 1);

    UnitSelection last = Selection(2, 2, {3});
    EXPECT_EQ(engine->ToTopOfStack(last), "");
    EXPECT_EQ(Unit(2, 2, 1).item->name, "2e Leger");
    // The charge adds up over commands: 2 for the move to the bottom and 2 more for this one.
    EXPECT_EQ(Unit(2, 2, 1).value20, 4);
    EXPECT_EQ(last.positions[0], 1);
}

// Both calls must succeed in phase 2 and leave value20 at zero. No snapshot is taken either, so
// undo does not cover a change of place within the hex.
TEST_F(MoveCommandsTest, PlacesInTheHexNeedNoPhaseAndCostNothing) {
    engine->phase = 2;
    PutUnit(*engine, "1.2", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->MoveToRearPosition(selection), "");
    // The unit faces Up, and its place in the hex is stored as a direction: Down for the rear and
    // Up for the front.
    EXPECT_EQ(Unit(2, 2, 1).position, Direction(Direction::Down));
    EXPECT_EQ(engine->MoveToFrontPosition(selection), "");
    EXPECT_EQ(Unit(2, 2, 1).position, Direction(Direction::Up));
    EXPECT_EQ(Unit(2, 2, 1).value20, 0);
    EXPECT_EQ(Snapshots(), 0);
}

// All three units start facing Up and turn together, but the facing cost falls on the formed
// battalion alone. Its value20 runs 2, 4, then 5 over the three commands, which stays within the
// allowance of 6.
TEST_F(MoveCommandsTest, ATurnCostsFormedUnitsAndNotLeadersOrSkirmishers) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2);
    // The Column flag is set beside Skirmisher here, and the unit still turns for nothing.
    PutUnit(*engine, "1.3", 2, 2, UnitFlag::Skirmisher | Column);
    engine->parameters.values.changeFacingCost[kInfantryArm] = 2;
    UnitSelection selection = Selection(2, 2, {1, 2, 3});
    EXPECT_EQ(engine->TurnClockwiseResult(selection), "");
    for (int position = 1; position <= 3; ++position) {
        EXPECT_EQ(Unit(2, 2, position).facing, Direction(Direction::UpRight));
    }
    EXPECT_EQ(Unit(2, 2, 1).value20, 0);
    EXPECT_EQ(Unit(2, 2, 2).value20, 2);
    EXPECT_TRUE(Unit(2, 2, 2).Has(Active));
    EXPECT_EQ(Unit(2, 2, 3).value20, 0);
    EXPECT_EQ(Snapshots(), 1);
    // Turning back is a new turn with its own cost, not an undo: the facing returns to Up while
    // the points paid stay paid.
    EXPECT_EQ(engine->TurnCounterClockwiseResult(selection), "");
    EXPECT_EQ(Unit(2, 2, 2).facing, Direction(Direction::Up));
    EXPECT_EQ(Unit(2, 2, 2).value20, 4);
    EXPECT_EQ(Snapshots(), 1) << "a hex is remembered once";

    // An about-face has a cost of its own, so the reversal adds 1 and not three times the facing
    // cost of 2.
    engine->parameters.values.aboutFaceCost[kInfantryArm] = 1;
    EXPECT_EQ(engine->AboutFaceResult(selection), "");
    EXPECT_EQ(Unit(2, 2, 2).facing, Direction(Direction::Down));
    EXPECT_EQ(Unit(2, 2, 2).value20, 5);
}

// A unit with value20 at zero may make a single turn even when the cost of 10 exceeds its
// allowance of 6, and it is charged in full. The second turn finds points already spent, so the
// allowance is tested and the command refused.
TEST_F(MoveCommandsTest, AFreshUnitMayAlwaysTurnButAUnitThatMovedMayNotPassItsAllowance) {
    engine->parameters.values.changeFacingCost[kInfantryArm] = 10;
    PutUnit(*engine, "1.2", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->TurnClockwiseResult(selection), "");
    EXPECT_EQ(Unit(2, 2, 1).value20, 10);
    EXPECT_EQ(engine->TurnClockwiseResult(selection), "Movement allowance exceeded");

    // Two hexsides at once test every unit, fresh or not.
    engine->parameters.values.changeFacingCost[kInfantryArm] = 4;
    // A new unit in another hex is needed, because the first one has already spent 10 points.
    PutUnit(*engine, "1.3", 3, 3);
    UnitSelection fresh = Selection(3, 3, {1});
    // Two hexsides at 4 points come to 8, over the allowance of 6, so the double turn is refused
    // although the unit has spent nothing. These calls return a bool and leave the reason in
    // LastMessage, unlike the Result calls that return the text.
    EXPECT_FALSE(engine->TurnClockwiseTwice(fresh));
    EXPECT_EQ(engine->LastMessage(), "Movement allowance exceeded");
    engine->parameters.values.changeFacingCost[kInfantryArm] = 3;
    // Two hexsides at 3 points come to exactly 6. Spending the whole allowance is permitted; the
    // limit is passed only above it.
    EXPECT_TRUE(engine->TurnCounterClockwiseTwice(fresh));
    // From Up, two steps counterclockwise go through UpLeft to DownLeft.
    EXPECT_EQ(Unit(3, 3, 1).facing, Direction(Direction::DownLeft));
    EXPECT_EQ(Unit(3, 3, 1).value20, 6);
}

// The refusal depends on which in-line units the selection leaves out. A selection holding no unit
// in line may turn by itself, whatever else stands in the hex.
TEST_F(MoveCommandsTest, SkirmishersAndColumnsMayTurnOneAtATime) {
    PutUnit(*engine, "1.2", 2, 2, Column);
    PutUnit(*engine, "1.3", 2, 2, UnitFlag::Skirmisher | Column);
    PutUnit(*engine, "1.7", 2, 2);
    UnitSelection selection = Selection(2, 2, {2});
    EXPECT_EQ(engine->TurnClockwiseResult(selection), "");
    // The column was not selected and must keep its facing when the skirmishers turn.
    EXPECT_EQ(Unit(2, 2, 1).facing, Direction(Direction::Up));
    EXPECT_EQ(Unit(2, 2, 2).facing, Direction(Direction::UpRight));

    // A line battalion joins: now every unit in line must turn with the others.
    PutUnit(*engine, "1.11", 2, 2);
    UnitSelection column = Selection(2, 2, {1});
    EXPECT_EQ(engine->TurnClockwiseResult(column), "");
    // Position 4 is the new battalion. It is the one unit that has to be included, so adding the
    // column at position 1 does no harm.
    UnitSelection line = Selection(2, 2, {1, 4});
    EXPECT_EQ(engine->TurnClockwiseResult(line), "");
    UnitSelection withoutLine = Selection(2, 2, {1, 2});
    // This second battalion in line takes position 5. The selection of 1 and 4 now leaves it out
    // and is refused, while the selection of 1 and 2 holds no unit in line and still passes.
    PutUnit(*engine, "1.2", 2, 2);
    EXPECT_EQ(engine->TurnClockwiseResult(line),
              "All in-line units in hex must be turned at same time");
    EXPECT_EQ(engine->TurnClockwiseResult(withoutLine), "");
}

// Points already spent are first converted to the infantry scale of 6, and then the cost of the
// change is added. The conversion matters when a unit changes between mounted and dismounted,
// since its allowance changes with it.
TEST_F(MoveCommandsTest, AFormationChangeCostsHalfTheAllowanceOnTheInfantryScale) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2).value20 = 1;
    PutUnit(*engine, "1.8", 2, 2).value20 = 4; // mounted: 4 of 12 is 2 of 6
    PutUnit(*engine, "1.9", 2, 2);
    UnitSelection selection = Selection(2, 2, {1, 2, 3, 4});
    // The returned text is the reason for a refusal, empty on success. What happened to the units
    // during the command goes to the report.
    EXPECT_EQ(engine->ChangeFormationResult(selection, report), "");
    EXPECT_EQ(report, "") << "nothing threatens the hex";
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(Unit(2, 2, 1).value20, 0);
    EXPECT_TRUE(Unit(2, 2, 2).Has(Column));
    EXPECT_EQ(Unit(2, 2, 2).value20, 1 + 3);
    EXPECT_TRUE(Unit(2, 2, 2).Has(Active));
    EXPECT_FALSE(Unit(2, 2, 3).Has(Column)) << "the dragoons dismount";
    // The dragoons had spent 4 of 12, which becomes 2 of 6 on foot. Half of 6 is then added,
    // giving 5; without the conversion they would stand at 7, beyond the allowance.
    EXPECT_EQ(Unit(2, 2, 3).value20, 2 + 3);
    EXPECT_TRUE(Unit(2, 2, 4).Has(Column)) << "the battery limbers";
    // Limbering charges the battery 2 points where the battalion paid 3, so the cost is not one
    // flat number for all arms.
    EXPECT_EQ(Unit(2, 2, 4).value20, 2);
}

// The battalion's morale is 0 (a poor unit, worn out and outflanked): with
// an enemy near, every threat check fails.
UnitState& Shaken(Control& engine, int x, int y) {
    UnitState& unit = PutUnit(engine, "1.11", x, y, UnitFlag::Flanked);
    unit.value16 = 600;
    return unit;
}

TEST_F(MoveCommandsTest, AFailedThreatCheckLeavesTheChangeWithoutUndo) {
    Shaken(*engine, 2, 2);
    Threaten(*engine);
    UnitSelection selection = Selection(2, 2, {1});
    // The command itself counts as carried out, so the result is empty. The failure shows in the
    // report and in the state of the unit.
    EXPECT_EQ(engine->ChangeFormationResult(selection, report), "");
    EXPECT_EQ(report, "Grenadiers failed threat check, became disordered and lost movement\n");
    // No snapshot may remain, or the player could undo the failed check and try it again.
    EXPECT_EQ(Snapshots(), 0);
    UnitState& unit = Unit(2, 2, 1);
    EXPECT_TRUE(unit.Has(UnitFlag::Disordered));
    EXPECT_FALSE(unit.Has(Column)) << "a disordered unit keeps its formation";
    EXPECT_EQ(unit.value20, 3) << "the disordered allowance, all spent";
}

// The failed check has to discard snapshots taken earlier in the phase as well as its own.
// Otherwise undoing the earlier turn would restore the unit to the state it had before the
// disorder.
TEST_F(MoveCommandsTest, AFailedThreatCheckCannotBeTakenBackThroughAnEarlierSnapshot) {
    Shaken(*engine, 2, 2);
    Threaten(*engine);
    UnitSelection selection = Selection(2, 2, {1});
    ASSERT_EQ(engine->TurnClockwiseResult(selection), "");
    // Without a snapshot at this point, the later count of zero would prove nothing.
    ASSERT_EQ(Snapshots(), 1);
    EXPECT_EQ(engine->ChangeFormationResult(selection, report), "");
    ASSERT_TRUE(Unit(2, 2, 1).Has(UnitFlag::Disordered));
    EXPECT_EQ(Snapshots(), 0) << "the phase's moves become final";
    // With no snapshot left, restoring must change nothing.
    engine->RestoreSnapshots();
    EXPECT_TRUE(Unit(2, 2, 1).Has(UnitFlag::Disordered));
}

// Positions 1 to 4 cover the combinations of being disordered already and having movement left to
// lose. The report wording follows what actually changed for a unit, so one that had nothing left
// to lose gets no line.
TEST_F(MoveCommandsTest, TheThreatCheckNamesEachUnitThatFailed) {
    Shaken(*engine, 2, 2);
    // This unit has spent its full allowance of 6. It can only become disordered, and its value20
    // must stay at 6 instead of being lowered to the disordered allowance of 3.
    Shaken(*engine, 2, 2).value20 = 6;
    // Disordered already but with movement left, so the loss of movement is the only news for this
    // unit.
    Shaken(*engine, 2, 2).flags |= UnitFlag::Disordered;
    UnitState& spent = Shaken(*engine, 2, 2);
    spent.flags |= UnitFlag::Disordered;
    // Disordered, and its reduced allowance of 3 is already spent. Failing changes nothing, and
    // the report stays silent about it.
    spent.value20 = 3;
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.9", 2, 2);
    // The same state without the Charging flag would be open to the check.
    PutUnit(*engine, "1.7", 2, 2, UnitFlag::Charging);
    Threaten(*engine);
    UnitSelection selection = Selection(2, 2, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(engine->ThreatCheck(Hex(2, 2), false, selection, report));
    // The three lines belong to positions 1, 2 and 3 in that order. The leader and the battery at
    // positions 5 and 6 add none.
    EXPECT_EQ(report, "Grenadiers failed threat check, became disordered and lost movement\n"
                      "Grenadiers failed threat check and became disordered\n"
                      "Grenadiers failed threat check and lost movement\n");
    for (int position = 1; position <= 4; ++position) {
        EXPECT_TRUE(Unit(2, 2, position).Has(UnitFlag::Disordered));
        EXPECT_EQ(Unit(2, 2, position).value20, position == 2 ? 6 : 3);
    }
    EXPECT_FALSE(Unit(2, 2, 7).Has(UnitFlag::Disordered)) << "charging units are not checked";
}

// Disordered line battalions with different fatigue points, so that each
// draws from its own seed, and that each that fails loses its movement; the
// enemy at (3, 3) threatens the hex unless `alone`.
UnitSelection Battalions(Control& engine, int count, bool alone) {
    // The hex must be empty on entry: the units are appended, so unit i stands at position i only
    // when nothing was there before.
    UnitSelection selection(Hex(2, 2));
    for (int i = 1; i <= count; ++i) {
        // Fatigue runs 7, 14, 21 and so on. The units are disordered from the start, so a failure
        // shows as lost movement, which the tests below count through value20.
        PutUnit(engine, "1.2", 2, 2, UnitFlag::Disordered).value16 = 7 * i;
        selection.Add(i);
    }
    if (!alone) {
        Threaten(engine);
    }
    return selection;
}

// With no enemy near, 60 battalions with different fatigue all have to pass. Using many of them
// makes it likelier that a draw at the very edge of the range would show up as a failure.
TEST_F(MoveCommandsTest, AChanceOfNoneNeverFails) {
    const UnitSelection selection = Battalions(*engine, 60, true);
    EXPECT_TRUE(engine->ThreatCheck(Hex(2, 2), false, selection, report));
    EXPECT_EQ(report, "");
    EXPECT_EQ(Unit(2, 2, 1).value20, 0);
}

// Two battles built alike must give the same report, character for character. This holds only
// while the draws depend on the state of the battle and the fixed clock, and not on shared or
// global random state.
TEST_F(MoveCommandsTest, TheThreatCheckRepeatsWithTheClockFixed) {
    const UnitSelection selection = Battalions(*engine, 40, false);
    EXPECT_FALSE(engine->ThreatCheck(Hex(2, 2), false, selection, report));
    // A second battle is needed, because units that failed in the first have no movement left to
    // lose and would give no line in a second check.
    std::unique_ptr<Control> again = MakeCommandBattle();
    const UnitSelection same = Battalions(*again, 40, false);
    CharString second;
    again->ThreatCheck(Hex(2, 2), false, same, second);
    EXPECT_EQ(second, report);
    int stopped = 0;
    for (int position = 1; position <= 40; ++position) {
        stopped += Unit(2, 2, position).value20 > 0 ? 1 : 0;
    }
    // Both bounds matter: a check that fails everyone or no one would also repeat exactly.
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 40) << "a modest threat leaves most units moving";
    // A failed battalion gives exactly one line, since it was disordered beforehand and had spent
    // nothing.
    EXPECT_EQ(std::count(report.View().begin(), report.View().end(), '\n'), stopped);
}

// The limit of 100 men is inclusive and applies to forming a square, not to leaving it. Forming
// and breaking up cost 3 points each, half of the allowance of 6, so the unit ends at 6.
TEST_F(MoveCommandsTest, SquareNeedsAHundredMenAndEachToggledUnitPaysOnce) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2).strength = 100;
    UnitSelection selection = Selection(2, 2, {1, 2});
    EXPECT_EQ(engine->ChangeSquareResult(selection, report), "");
    EXPECT_TRUE(Unit(2, 2, 2).Has(UnitFlag::Square));
    EXPECT_EQ(Unit(2, 2, 2).value20, 3);
    EXPECT_TRUE(Unit(2, 2, 2).Has(Active));
    EXPECT_EQ(Unit(2, 2, 1).value20, 0) << "the leader forms no square";
    EXPECT_EQ(Snapshots(), 1);
    // Losses bring the battalion below the limit while it is in square.
    Unit(2, 2, 2).strength = 60;
    EXPECT_EQ(engine->ChangeSquareResult(selection, report), "") << "a small square may break up";
    EXPECT_FALSE(Unit(2, 2, 2).Has(UnitFlag::Square));
    EXPECT_EQ(Unit(2, 2, 2).value20, 6);
}

// One command works as a toggle: the first call sets Charging and the second clears it. The leader
// is in the selection but must not receive the flag.
TEST_F(MoveCommandsTest, AChargeIsDeclaredAndCalledOff) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.7", 2, 2);
    UnitSelection selection = Selection(2, 2, {1, 2});
    EXPECT_EQ(engine->ChangeToChargingResult(selection, report), "");
    EXPECT_TRUE(Unit(2, 2, 2).Has(UnitFlag::Charging));
    EXPECT_FALSE(Unit(2, 2, 1).Has(UnitFlag::Charging));
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(engine->ChangeToChargingResult(selection, report), "");
    EXPECT_FALSE(Unit(2, 2, 2).Has(UnitFlag::Charging));
}

// Starting the work at night adds 50 fatigue points to value16, and calling it off gives the same
// 50 back. Toggling twice therefore leaves the unit as it was.
TEST_F(MoveCommandsTest, BreastworksStartAndStopWithTheNightsFatigue) {
    engine->SetRules(OptionalRule::NightMovementFatigue);
    // High enough that the 50 points are not cut short by the maximum.
    engine->parameters.values.fatigueMaximum = 1000;
    engine->hour = 23;
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2);
    UnitSelection selection = Selection(2, 2, {1, 2});
    ASSERT_TRUE(engine->ToggleBreastworks(selection));
    EXPECT_TRUE(Unit(2, 2, 2).Has(UnitFlag::MakingBreastworks));
    EXPECT_EQ(Unit(2, 2, 2).value16, 50);
    EXPECT_FALSE(Unit(2, 2, 1).Has(UnitFlag::MakingBreastworks));
    EXPECT_EQ(Snapshots(), 1);
    ASSERT_TRUE(engine->ToggleBreastworks(selection));
    EXPECT_FALSE(Unit(2, 2, 2).Has(UnitFlag::MakingBreastworks));
    EXPECT_EQ(Unit(2, 2, 2).value16, 0);
}

// The unit at (2, 2) faces Up, toward (2, 1), and the bridge is looked up in that hex. Strength
// 200 counts as sound and 199 as damaged.
TEST_F(MoveCommandsTest, PioneersRepairADamagedBridgeTheyFace) {
    engine->bridges(2, 1) = BridgeRecord{Direction::Up, 200};
    PutUnit(*engine, "1.6", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(engine->RepairBridgeResult(selection),
              "Repairing can only occur when facing hex containing damaged bridge")
        << "a bridge of 200 is sound";
    engine->bridges(2, 1).strength = 199;
    EXPECT_EQ(engine->RepairBridgeResult(selection), "");
    EXPECT_TRUE(Unit(2, 2, 1).Has(UnitFlag::RepairingBridge));
    EXPECT_EQ(Snapshots(), 1);
    // Points spent must not keep the unit from ending the work; they are set back to zero before
    // it starts again below.
    Unit(2, 2, 1).value20 = 3;
    EXPECT_EQ(engine->RepairBridgeResult(selection), "") << "work may always stop";
    EXPECT_FALSE(Unit(2, 2, 1).Has(UnitFlag::RepairingBridge));

    // A damaged bridge behind does not hide the one in front.
    Unit(2, 2, 1).value20 = 0;
    Unit(2, 2, 1).facing = Direction::Down;
    // The unit now faces Down toward this bridge, while the one at (2, 1) is still damaged behind
    // it. The search must go on past a damaged bridge on the wrong side.
    engine->bridges(2, 3) = BridgeRecord{Direction::Up, 150};
    EXPECT_EQ(engine->RepairBridgeResult(selection), "");
    EXPECT_TRUE(Unit(2, 2, 1).Has(UnitFlag::RepairingBridge));
    // Cleared so that the skirmishers below have one damaged bridge in reach, the one at (2, 1).
    engine->bridges(2, 3) = BridgeRecord{};

    // Skirmishers work on any side.
    PutUnit(*engine, "1.6", 1, 1, UnitFlag::Skirmisher | Column).facing = Direction::Down;
    engine->bridges(2, 1).direction = Direction::UpRight;
    UnitSelection skirmishers = Selection(1, 1, {1});
    EXPECT_EQ(engine->RepairBridgeResult(skirmishers), "");
}

TEST_F(MoveCommandsTest, RemovedUnitsLeaveTheMapAndThePhasesMovesBecomeFinal) {
    PutUnit(*engine, "1.1", 0, 2);
    PutUnit(*engine, "1.2", 0, 2);
    PutUnit(*engine, "1.3", 3, 3);
    // Remembers a hex that has nothing to do with the removal, so the zero below shows that the
    // command drops snapshots for the whole map.
    engine->RememberHex(3, 3);
    UnitSelection selection = Selection(0, 2, {1, 2});
    EXPECT_EQ(engine->RemoveFromMapResult(selection), "");
    EXPECT_EQ(Count(0, 2), 0);
    EXPECT_EQ(ListCount(engine->removed), 2);
    EXPECT_EQ(Snapshots(), 0);
    // The positions no longer name any unit, so the selection has to be emptied with the hex.
    EXPECT_EQ(selection.count, 0);
}

// An interior hex becomes an exit when a neighbor is blocked ground, unless a creek closes the
// hexside between them. A road on that same hexside opens it again.
TEST_F(MoveCommandsTest, ExitHexesLieAtTheEdgeOrBesideBlockedGround) {
    EXPECT_TRUE(engine->IsExitHex(Hex(0, 3)));
    EXPECT_TRUE(engine->IsExitHex(Hex(3, 5)));
    EXPECT_FALSE(engine->IsExitHex(Hex(2, 2)));
    engine->SetTerrain(2, 1, kBlocked);
    EXPECT_TRUE(engine->IsExitHex(Hex(2, 2))) << "no creek on the hexside";
    engine->SetFeatureSymmetric(2, 2, Direction::Up, kCreek);
    EXPECT_FALSE(engine->IsExitHex(Hex(2, 2)));
    engine->SetFeatureSymmetric(2, 2, Direction::Up, kRoad);
    EXPECT_TRUE(engine->IsExitHex(Hex(2, 2))) << "a road leaves across the creek";
}

// A unit may have several reasons for not moving, but one message is given. Each row but the last
// pairs a flag with the next one down, so the table fixes the order: fired, meleed, fixed,
// uncrewed, breastworks.
TEST_F(MoveCommandsTest, CommonBlockersOfMovement) {
    const struct {
        std::uint32_t flags;
        const char* text;
    } cases[] = {
        {UnitFlag::Fired | UnitFlag::Meleed, "Unit that has fired cannot move"},
        {UnitFlag::Meleed | UnitFlag::Fixed, "Unit that has meleed cannot move"},
        {UnitFlag::Fixed | UnitFlag::Uncrewed, "Fixed unit cannot move"},
        {UnitFlag::Uncrewed | UnitFlag::MakingBreastworks, "Uncrewed unit cannot move"},
        {UnitFlag::MakingBreastworks, "Units making breastworks cannot move"},
    };
    for (const auto& c : cases) {
        UnitState unit(Record(*engine, "1.2"));
        unit.flags = c.flags;
        EXPECT_FALSE(engine->CheckUnitCanMove(unit));
        EXPECT_EQ(engine->LastMessage(), c.text);
    }
    // A unit with none of these flags passes, so the refusals above come from the flags.
    EXPECT_TRUE(engine->CheckUnitCanMove(UnitState(Record(*engine, "1.2"))));
}

// A position is dropped when it is below 1, beyond the last unit, or already listed. The survivors
// keep the order in which they were picked, here 2 before 1, and are not sorted.
TEST_F(MoveCommandsTest, APrunedSelectionKeepsEachUnitThatIsStillThereOnce) {
    PutUnit(*engine, "1.2", 2, 2);
    PutUnit(*engine, "1.3", 2, 2);
    UnitSelection selection = Selection(2, 2, {2, 0, 2, 9, 1});
    selection.positions[1] = -4;
    engine->DropMissingSelected(selection);
    ASSERT_EQ(selection.count, 2);
    EXPECT_EQ(selection.positions[0], 2);
    EXPECT_EQ(selection.positions[1], 1);
    // No cell exists for this hex, so pruning must empty the selection without looking into a
    // stack.
    UnitSelection offMap = Selection(-1, 7, {1});
    engine->DropMissingSelected(offMap);
    EXPECT_EQ(offMap.count, 0);
}

TEST_F(MoveCommandsTest, TheHighestEchelonAndTheMovingMark) {
    PutUnit(*engine, "1.2", 2, 2);
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.3", 2, 2);
    EXPECT_EQ(engine->HighestEchelonInHex(Hex(2, 2)), &Unit(2, 2, 2));
    // Both selected units are battalions of equal rank. Position 1 wins although it was picked
    // second, so ties follow the stack and not the selection.
    EXPECT_EQ(engine->HighestEchelonSelected(Selection(2, 2, {3, 1})), &Unit(2, 2, 1))
        << "first in stack order";
    EXPECT_EQ(engine->HighestEchelonInHex(Hex(4, 4)), nullptr);
    // Fills the hex with as many battalions as a selection can hold, which puts the leader one
    // place beyond. A search that went through a full selection would miss him.
    for (int i = 0; i < UnitSelection::Capacity; ++i) {
        PutUnit(*engine, "1.2", 3, 3);
    }
    PutUnit(*engine, "1.1", 3, 3);
    EXPECT_EQ(engine->HighestEchelonInHex(Hex(3, 3)), &Unit(3, 3, UnitSelection::Capacity + 1))
        << "a crowded hex is searched to its last unit";
    const UnitSelection selection = Selection(2, 2, {1, 3});
    engine->SetMovingMark(selection, true);
    // The mark lives in flags2, so Has, which the tests use for the ordinary flags, is not used
    // here.
    EXPECT_TRUE((Unit(2, 2, 1).flags2 & UnitFlag::MovingMark2) != 0);
    EXPECT_FALSE((Unit(2, 2, 2).flags2 & UnitFlag::MovingMark2) != 0);
    engine->SetMovingMark(selection, false);
    EXPECT_FALSE((Unit(2, 2, 3).flags2 & UnitFlag::MovingMark2) != 0);
}

} // namespace
