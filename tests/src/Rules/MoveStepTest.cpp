// The checks of a one-hex step, each reached from the smallest battle that
// shows it with no earlier check in the way; a refused step leaves the
// battle as it was. Then the step itself, charges, overrun and boats.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t Column = UnitFlag::Column;
// For cavalry this is set together with Column, which keeps it mounted. A charging unit follows
// rules of its own: it may step outside the Movement Phase, but only into its target, and it may
// not turn.
constexpr std::uint32_t Charging = UnitFlag::Charging;

// Asks the battle for the neighbour, so a test need not know how the hex columns are offset. The
// function returns a value, so it can use EXPECT but not ASSERT; past the map edge the test fails
// and goes on with whatever n holds.
Hex Next(const Control& e, const Hex& hex, Direction d) {
    Hex n;
    EXPECT_TRUE(e.Neighbour(d, hex.x, hex.y, n));
    return n;
}

// A move before it is made. The hex it starts from is held inside the selection, so a setup that
// replaces the selection can also change the start.
struct Step {
    UnitSelection selection;
    Hex to;
};
using StepSetup = std::function<Step(Control&)>;

struct StepRefusal {
    // Serves as the expected answer, as the label of a failure and as the key that finds
    // duplicates.
    const char* text;
    StepSetup setup;
};

// The units of the paths at (2, 2), all selected, stepping Up.
StepSetup Units(std::vector<const char*> paths, std::uint32_t set = 0, std::uint32_t clear = 0,
                Direction d = Direction::Up) {
    // The paths and masks are copied into the setup, since it runs long after the call that built
    // it has returned.
    return [=](Control& e) {
        UnitSelection selection(Hex(2, 2));
        for (const char* path : paths) {
            PutUnit(e, path, 2, 2, set, clear);
            // Stack positions count from 1 and each unit goes behind the last, so the size before
            // adding, plus one, is the new unit's position: 1 for the first, 2 for the second.
            selection.Add(selection.Size() + 1);
        }
        return Step{selection, Next(e, Hex(2, 2), d)};
    };
}

// Runs the first setup, then changes both the battle and the step. The change comes last, so it
// can use the target already worked out, replace it, or swap the selection.
StepSetup Then(StepSetup setup, std::function<void(Control&, Step&)> change) {
    return [=](Control& e) {
        Step step = setup(e);
        change(e, step);
        return step;
    };
}

void ExpectStepRefusals(const std::vector<StepRefusal>& refusals) {
    std::set<std::string> texts;
    for (const StepRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        // insert reports false for a text that is already in the set, so a table that lists one
        // refusal twice fails.
        EXPECT_TRUE(texts.insert(refusal.text).second) << "reached twice";
        std::unique_ptr<Control> engine = MakeCommandBattle();
        Step step = refusal.setup(*engine);
        // Taken after the setup and before the command, so the comparison below sees the effects
        // of the refused step alone.
        const std::string before = SaveText(*engine);
        const Hex from = step.selection.hex;
        CharString report;
        const CharString text = engine->MoveUnitsResult(from, step.selection, step.to, report);
        EXPECT_EQ(text, refusal.text);
        // The text must come back in two ways, as the result and as the battle's last message.
        EXPECT_EQ(engine->LastMessage(), refusal.text);
        EXPECT_EQ(SaveText(*engine), before);
        // The counterpart is the check after a successful step further down, which expects a
        // snapshot to be there.
        EXPECT_TRUE(engine->snapshots.IsEmpty()) << "a refused step takes no snapshot";
    }
}

class MoveStepTest : public CommandTest {
protected:
    // Moves the selection from its hex; "" or the refusal.
    CharString Go(UnitSelection& selection, const Hex& to) {
        // The selection is passed on by reference and a successful step rewrites its hex and
        // positions. Tests can therefore call this again with the same selection to continue from
        // the new hex.
        return engine->MoveUnitsResult(selection.hex, selection, to, report);
    }
    Hex Up(const Hex& hex) { return Next(*engine, hex, Direction::Up); }
};

TEST(MoveStepChecks, EachCheckInOrderLeavesTheBattleAsItWas) {
    // A setup has to pass the checks that come before its own, so many entries carry something
    // extra, such as Column on a battery that must be limbered to get as far as the bridge.
    ExpectStepRefusals({
        {"No units have been selected to move",
         Then(Units({"1.2"}), [](Control&, Step& s) { s.selection.Clear(); })},
        {"Cannot move units unless in Movement Phase",
         Then(Units({"1.2"}), [](Control& e, Step&) { e.phase = 1; })},
        {"Cannot move units from other side",
         Then(Units({"1.2"}), [](Control& e, Step&) { e.side = 1; })},
        {"Cannot move units to non-adjacent hex",
         Then(Units({"1.2"}), [](Control&, Step& s) { s.to = Hex(2, 4); })},
        {"Cannot overrun or pushback enemy units in destination hex",
         Then(Units({"1.2"}), [](Control& e, Step& s) { PutUnit(e, "4.2", s.to.x, s.to.y); })},
        {"Cannot move units into blocked hex",
         Then(Units({"1.2"}), [](Control& e, Step& s) { e.SetTerrain(s.to.x, s.to.y, kBlocked); })},
        {"Bridge too weak to support movement",
         Then(Units({"1.9"}, Column),
              [](Control& e, Step& s) {
                  // The gun load is too much for a strength of 100; the same bridge carries
                  // cavalry in a later test.
                  e.bridges(s.to.x, s.to.y) = BridgeRecord{Direction::Up, 100};
              })},
        {"Crossing water without boats only possible by road movement across bridges or fords",
         Then(Units({"1.2"}), [](Control& e, Step& s) { e.SetTerrain(s.to.x, s.to.y, kWater); })},
        {"Cannot cross creek except by road movement",
         Then(Units({"1.2", "1.3"}),
              [](Control& e, Step&) {
                  // The hexside has a road as well as the creek, and the step is still refused:
                  // two battalions in line do not move by road merely because one is there.
                  SetHexside(e, 2, 2, Direction::Up, kCreek);
                  SetHexside(e, 2, 2, Direction::Up, kRoad);
              })},
        {"Movement exceeds maximum stacking limitation", Then(Units({"1.2"}),
                                                              [](Control& e, Step& s) {
                                                                  // Two battalions put 1200 men in the target hex, and
                                                                  // the moving 600 would make 1800.
                                                                  PutUnit(e, "1.3", s.to.x, s.to.y);
                                                                  PutUnit(e, "1.4", s.to.x, s.to.y);
                                                              })},
        {"Movement exceeds maximum counter limitation", Then(Units({"1.2"}),
                                                             [](Control& e, Step& s) {
                                                                 // With one battalion on each side of the step there
                                                                 // are only 1200 men, which the stacking limit
                                                                 // allows, so the counter limit of 1 is what refuses.
                                                                 e.parameters.values.maxCounters =
                                                                     1;
                                                                 PutUnit(e, "1.3", s.to.x, s.to.y);
                                                             })},
        {"Cannot move units from enemy ZOC to enemy ZOC",
         Then(Units({"1.2"}, 0, 0, Direction::Down), [](Control& e, Step&) { Threaten(e); })},
        {"Cannot leave leaders behind in water hexes", Then(Units({"1.1", "1.2"}),
                                                            [](Control& e, Step& s) {
                                                                e.SetTerrain(2, 2, kWater);
                                                                // The path lets the battalion step out of the water
                                                                // hex, so that check does not answer first.
                                                                SetHexside(e, 2, 2, Direction::Up,
                                                                           kPath);
                                                                // Units selected the leader as well. Selecting only
                                                                // position 2 makes the step leave him alone in the
                                                                // water.
                                                                s.selection = Selection(2, 2, {2});
                                                            })},
        {"Leader movement prevent by enemy threat",
         Then(Units({"1.1"}), [](Control& e, Step&) { PutUnit(e, "4.2", 2, 4); })},
        {"Cannot move off map",
         [](Control& e) {
             // Written by hand because Next expects a neighbour on the map, and there is none
             // above row 0.
             PutUnit(e, "1.2", 2, 0);
             return Step{Selection(2, 0, {1}), Hex(2, -1)};
         }},
        {"Artillery must be limbered to move", Units({"1.9"}, 0, Column)},
        {"Cannot move skirmishers further away from parent unit",
         Then(Units({"1.2"}, UnitFlag::Skirmisher),
              [](Control& e, Step&) { PutUnit(e, "1.2", 2, 5); })},
        {"Cannot move part of extended unit further away from other part",
         Then(Units({"1.2"}, UnitFlag::ExtendedLine),
              [](Control& e, Step&) { PutUnit(e, "1.2", 2, 5, UnitFlag::ExtendedLine); })},
        {"Unit that has fired cannot move", Units({"1.2"}, UnitFlag::Fired)},
        {"Cavalry is not allowed to enter Chateau hexes",
         Then(Units({"1.7"}), [](Control& e, Step& s) { e.SetTerrain(s.to.x, s.to.y, kChateau); })},
        {"Artillery is not allowed to enter Chateau hexes",
         Then(Units({"1.9"}, Column),
              [](Control& e, Step& s) { e.SetTerrain(s.to.x, s.to.y, kChateau); })},
        {"Unit is not allowed to make requested move",
         Then(Units({"1.2"}),
              [](Control& e, Step&) { SetHexside(e, 2, 2, Direction::Up, kHigh); })},
        {"Movement allowance exceeded",
         Then(Units({"1.2"}),
              [](Control& e, Step&) { ListAt(e.stacks(2, 2), 1)->value.value20 = 6; })},
        {"Routed units can only increase distance to nearby enemies",
         Then(Units({"1.2"}, UnitFlag::Routed),
              [](Control& e, Step&) { PutUnit(e, "4.2", 2, 0); })},
        {"Cannot move supply unit into hex with another supply unit",
         Then(Units({"2"}), [](Control& e, Step& s) { PutUnit(e, "2", s.to.x, s.to.y); })},
        {"Cavalry cannot change facing during charge",
         Units({"1.7"}, Column | Charging, 0, Direction::Down)},
    });
}

TEST_F(MoveStepTest, AStepPaysItsCostAndTheSelectionFollowsTheUnits) {
    PutUnit(*engine, "1.1", 2, 2);
    PutUnit(*engine, "1.2", 2, 2, Column);
    UnitSelection selection = Selection(2, 2, {2});
    // The cost is worked out before the step, while the unit is still at (2, 2); afterwards that
    // position is gone from the stack.
    const int cost = engine->MoveCost(Unit(2, 2, 2), Hex(2, 2), Direction::Up, 1, false, 50);
    // A cost of 0 stands for an impossible step, so the comparison further down would mean
    // nothing.
    ASSERT_GT(cost, 0);
    EXPECT_EQ(Go(selection, Up(Hex(2, 2))), "");
    EXPECT_EQ(selection.hex, Hex(2, 1));
    ASSERT_EQ(selection.Size(), 1);
    // The battalion was second behind the leader but is alone in the new hex, so its position
    // changes from 2 to 1 along with the hex.
    EXPECT_EQ(selection.positions[0], 1);
    EXPECT_EQ(Unit(2, 1, 1).value20, cost);
    EXPECT_EQ(Count(2, 2), 1);
    EXPECT_FALSE(engine->snapshots.IsEmpty());
    // The mark is left on the hex that the unit came from, not on the one it entered.
    EXPECT_EQ(engine->TrailMark(2, 2), 1);
}

TEST_F(MoveStepTest, AFreshUnitMayTakeOneStepDearerThanItsAllowance) {
    PutUnit(*engine, "1.2", 2, 2, Column);
    engine->SetTerrain(2, 1, kForest);
    engine->SetTerrain(2, 0, kForest);
    const int cost = engine->MoveCost(Unit(2, 2, 1), Hex(2, 2), Direction::Up, 1, false, 50);
    ASSERT_GE(cost, 2);
    // One point less than the step costs. If the forest costs 2, the allowance is 1: the fresh
    // unit still enters, is charged 1 rather than 2, and has nothing left for the second forest.
    // The assertion above keeps the allowance at 1 or more.
    engine->parameters.values.infantryAllow = cost - 1;
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(Go(selection, Hex(2, 1)), "");
    // Spent movement never passes the allowance.
    EXPECT_EQ(Unit(2, 1, 1).value20, cost - 1);
    EXPECT_EQ(Go(selection, Hex(2, 0)), "Movement allowance exceeded");
}

TEST_F(MoveStepTest, ASeenEnemyZoneEndsMovementAndZoneToZoneNeedsTheRule) {
    Threaten(*engine);
    PutUnit(*engine, "1.2", 2, 1, Column);
    UnitSelection selection = Selection(2, 1, {1});
    EXPECT_EQ(Go(selection, Hex(2, 2)), "");
    // The whole allowance of 6 is gone after one step, whatever the step itself cost.
    EXPECT_EQ(Unit(2, 2, 1).value20, 6);
    // Without this reset the next step would fail for lack of movement and say nothing about the
    // zones. The rule is then what allows it: the refusal table has the same step without the
    // rule.
    Unit(2, 2, 1).value20 = 0;
    engine->rules |= OptionalRule::WeakZoneOfControl;
    EXPECT_EQ(Go(selection, Hex(2, 3)), "");
}

TEST_F(MoveStepTest, ABridgeOfStrength100CarriesCavalryAndRefusesArtillery) {
    engine->bridges(2, 1) = BridgeRecord{Direction::Up, 100};
    PutUnit(*engine, "1.7", 2, 2);
    PutUnit(*engine, "1.9", 2, 3, Column);
    UnitSelection cavalry = Selection(2, 2, {1});
    // The cavalry goes first and clears (2, 2), which the guns need to come up to the bridge.
    EXPECT_EQ(Go(cavalry, Hex(2, 1)), "");
    UnitSelection guns = Selection(2, 3, {1});
    EXPECT_EQ(Go(guns, Hex(2, 2)), "");
    // The guns have just moved normally, so they are limbered and able to step; the bridge alone
    // holds them back.
    EXPECT_EQ(Go(guns, Hex(2, 1)), "Bridge too weak to support movement");
}

TEST_F(MoveStepTest, AChargeStepsOutsideTheMovementPhaseOnlyIntoItsTarget) {
    engine->phase = 3;
    PutUnit(*engine, "1.7", 2, 2, Column | Charging);
    // Cut to 100 men, the skirmishers are ridden down. In the next test they keep their full
    // strength and stop the same cavalry.
    PutUnit(*engine, "4.2", 2, 1, UnitFlag::Skirmisher).strength = 100;
    UnitSelection selection = Selection(2, 2, {1});
    // There is nothing to charge in that hex, so the ordinary phase rule applies to the charging
    // unit again.
    EXPECT_EQ(Go(selection, Next(*engine, Hex(2, 2), Direction::UpRight)),
              "Cannot move units unless in Movement Phase");
    EXPECT_EQ(Go(selection, Hex(2, 1)), "");
    EXPECT_EQ(report, "*** Overrun units ***\nColdstream\n");
    // The single unit left is the cavalry; the overrun skirmishers are gone from the hex.
    EXPECT_EQ(Count(2, 1), 1);
}

TEST_F(MoveStepTest, SkirmishersStopAWeakerCharge) {
    PutUnit(*engine, "1.7", 2, 2, Column | Charging);
    PutUnit(*engine, "4.2", 2, 1, UnitFlag::Skirmisher);
    UnitSelection selection = Selection(2, 2, {1});
    // Neither an empty result nor a plain refusal: the step is not made, but the unit pays for it
    // below.
    EXPECT_EQ(Go(selection, Hex(2, 1)), "Charge stopped");
    EXPECT_EQ(report, "Cavalry stopped by presence of skirmishers in hex\n");
    // The cavalry is still at (2, 2) and its spent movement has been raised to the full allowance,
    // so the stopped charge ends its turn.
    EXPECT_EQ(Unit(2, 2, 1).value20,
              engine->parameters.MoveAllowance(*Unit(2, 2, 1).item, Unit(2, 2, 1).flags,
                                               Unit(2, 2, 1).value20, false));
}

TEST_F(MoveStepTest, AnOverrunCapturesLeadersAndSupply) {
    PutUnit(*engine, "4.1", 2, 1);
    PutUnit(*engine, "5", 2, 1);
    PutUnit(*engine, "1.2", 2, 2, Column);
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(Go(selection, Hex(2, 1)), "");
    EXPECT_EQ(report, "*** Overrun units ***\nGeneral Hale\nWagons\n");
    ASSERT_EQ(ListCount(engine->lostLeaders), 1);
    EXPECT_EQ(ListAt(engine->lostLeaders, 1)->value.kind, 2);
    ASSERT_EQ(Count(2, 1), 2);
    const UnitState& wagons = Unit(2, 1, 1);
    // The wagons change to the mover's own supply record and remain in the hex; the leader leaves
    // the map for the list of lost leaders.
    EXPECT_EQ(wagons.item, Record(*engine, "2"));
    EXPECT_EQ(wagons.strength, 200);
    EXPECT_EQ(selection.hex, Hex(2, 1));
    // The captured wagons keep the first place, so the battalion comes in behind them and the
    // selection has to follow it to position 2.
    EXPECT_EQ(selection.positions[0], 2);
}

TEST_F(MoveStepTest, ARoutedUnitMayOnlyOpenTheDistance) {
    PutUnit(*engine, "4.2", 2, 0);
    PutUnit(*engine, "1.2", 2, 2, UnitFlag::Routed | Column);
    UnitSelection selection = Selection(2, 2, {1});
    // The enemy is two hexes away at (2, 0). Stepping Up would make that one hex, stepping down
    // makes it three. The refusal changes nothing, so the same selection can be used for the
    // second try.
    EXPECT_EQ(Go(selection, Hex(2, 1)),
              "Routed units can only increase distance to nearby enemies");
    EXPECT_EQ(Go(selection, Hex(2, 3)), "");
}

// Boats: the land checks are never reached; a step costs 1.
TEST(MoveBoatChecks, EachCheckInOrderLeavesTheBattleAsItWas) {
    // Returns a setup with water at both ends of the step, because each end has its own check.
    // Entries then dry out one hex at a time: the ship's own hex gives "Unit cannot move", the
    // target gives the water-to-water text.
    const auto afloat = [](std::uint32_t set = 0) {
        return [=](Control& e) {
            e.SetTerrain(2, 2, kWater);
            e.SetTerrain(2, 1, kWater);
            PutUnit(e, "3", 2, 2, set);
            return Step{Selection(2, 2, {1}), Hex(2, 1)};
        };
    };
    ExpectStepRefusals({
        {"Cannot move units unless in Movement Phase",
         Then(afloat(), [](Control& e, Step&) { e.phase = 1; })},
        {"Cannot move units from other side",
         Then(afloat(), [](Control& e, Step&) { e.side = 1; })},
        {"Cannot move units to non-adjacent hex",
         Then(afloat(), [](Control&, Step& s) { s.to = Hex(2, 4); })},
        {"Unit cannot move", Then(afloat(), [](Control& e, Step&) { e.SetTerrain(2, 2, kClear); })},
        {"Must move boat units from one water hex to another",
         Then(afloat(), [](Control& e, Step&) { e.SetTerrain(2, 1, kClear); })},
        {"Boats cannot move under bridges",
         Then(afloat(),
              [](Control& e, Step&) {
                  e.bridges(2, 1) = BridgeRecord{Direction::Up, 100};
              })},
        {"Cannot overrun or pushback enemy units in destination hex",
         Then(afloat(), [](Control& e, Step&) { PutUnit(e, "4.2", 2, 1); })},
        {"Unit that has fired cannot move", afloat(UnitFlag::Fired)},
        {"Cannot move ship into hex with another ship",
         Then(afloat(), [](Control& e, Step&) { PutUnit(e, "3", 2, 1); })},
    });
}

TEST_F(MoveStepTest, ABoatStepCostsOneUntilSpentReachesTheAllowance) {
    engine->SetTerrain(2, 2, kWater);
    engine->SetTerrain(2, 1, kWater);
    UnitState& ship = PutUnit(*engine, "3", 2, 2);
    const int allowance = engine->parameters.MoveAllowance(*ship.item, ship.flags, 0, false);
    ASSERT_GT(allowance, 0);
    // One point is left, exactly the price of a step, so the first move succeeds and brings the
    // total up to the allowance.
    ship.value20 = allowance - 1;
    UnitSelection selection = Selection(2, 2, {1});
    EXPECT_EQ(Go(selection, Hex(2, 1)), "");
    EXPECT_EQ(Unit(2, 1, 1).value20, allowance);
    // The hex it came from is still open water, so only the spent movement can refuse the way
    // back.
    EXPECT_EQ(Go(selection, Hex(2, 2)), "Movement allowance exceeded");
}

// The rules battle has the enemy cavalry and guns, and a third nation joins
// the British.
std::unique_ptr<Control> AlliedBattle() {
    // The extra nation is added at the end, so the paths of the existing records stay as they were
    // and its battalion becomes 6.1. The string is static, which keeps the text behind c_str alive
    // after the function returns.
    static const std::string oob = std::string(kRulesOrderOfBattle) + "Prussian B Landwehr\n"
                                                                      "\tBegin\n"
                                                                      "\tU 600 3 I M 0 0 Landwehr\n"
                                                                      "\tEnd\n";
    std::unique_ptr<Control> engine = MakeRulesBattle(6, 6, oob.c_str());
    // Movement commands need the side that owns the unit and phase 0, so both are set here; a test
    // that moves the other side changes side afterwards.
    engine->side = 0;
    engine->phase = 0;
    return engine;
}

// Guns without crew are left by cavalry and destroyed by infantry.
TEST_F(MoveStepTest, GunsWithoutCrewAreLeftByCavalryAndEliminatedByInfantry) {
    // Paths belong to an order of battle: in this one 1.6 is cavalry, while in the command battle
    // used above it is a pioneer battalion.
    for (const char* mover : {"1.6", "1.2"}) {
        SCOPED_TRACE(mover);
        std::unique_ptr<Control> e = AlliedBattle();
        PutUnit(*e, "5.4", 2, 1, UnitFlag::Uncrewed, Column);
        PutUnit(*e, mover, 2, 2, Column);
        UnitSelection selection = Selection(2, 2, {1});
        CharString lines;
        EXPECT_EQ(e->MoveUnitsResult(Hex(2, 2), selection, Hex(2, 1), lines), "");
        EXPECT_EQ(lines, "*** Overrun units ***\nFoot Battery\n");
        const bool cavalry = std::string(mover) == "1.6";
        // Cavalry rides in beside the guns, which makes two units; infantry removes them and
        // stands alone. The report is the same for both, so only the stack and the losses tell
        // them apart.
        EXPECT_EQ(ListCount(e->stacks(2, 1)), cavalry ? 2 : 1);
        if (cavalry) {
            EXPECT_TRUE(ListAt(e->stacks(2, 1), 1)->value.Has(UnitFlag::Uncrewed));
        }
        // The two entries are added up, so the test holds whichever of them receives the guns.
        // Nothing is booked when cavalry leaves them standing.
        EXPECT_EQ(e->losses[4] + e->losses[5] > 0, !cavalry) << "eliminated guns are booked";
    }
}

TEST_F(MoveStepTest, EnemyCavalryStopsSkirmishersInTheOpen) {
    std::unique_ptr<Control> e = AlliedBattle();
    // Two hexes from the skirmishers but next to the hex they want to enter.
    PutUnit(*e, "5.3", 2, 0);
    PutUnit(*e, "1.2", 2, 2, Column | UnitFlag::Skirmisher);
    UnitSelection selection = Selection(2, 2, {1});
    CharString lines;
    const std::string before = SaveText(*e);
    EXPECT_EQ(e->MoveUnitsResult(Hex(2, 2), selection, Hex(2, 1), lines),
              "Movement prevent by enemy cavalry");
    EXPECT_EQ(SaveText(*e), before);
    // Only the terrain of the target changes. The refused step left unit and selection untouched,
    // so the same call now succeeds and shows that the cavalry's effect is limited to open ground.
    e->SetTerrain(2, 1, kOrchard);
    EXPECT_EQ(e->MoveUnitsResult(Hex(2, 2), selection, Hex(2, 1), lines), "");
}

TEST_F(MoveStepTest, UnitsOfAnotherNationKeepTheirHex) {
    std::unique_ptr<Control> e = AlliedBattle();
    // Both units belong to this side, so the refusal comes from the difference in nation and not
    // from an enemy in the hex.
    e->side = 1;
    PutUnit(*e, "6.1", 2, 1);
    PutUnit(*e, "5.2", 2, 2);
    UnitSelection selection = Selection(2, 2, {1});
    CharString lines;
    const std::string before = SaveText(*e);
    EXPECT_EQ(e->MoveUnitsResult(Hex(2, 2), selection, Hex(2, 1), lines),
              "Cannot move into hex containing units from other nations");
    EXPECT_EQ(SaveText(*e), before);
}

// A poor battalion, worn out and outflanked, always fails a threat check.
TEST_F(MoveStepTest, UnderTheRuleAStepTowardTheEnemyRunsTheThreatCheck) {
    UnitState& unit = PutUnit(*engine, "1.11", 2, 1, UnitFlag::Flanked | Column);
    // Together with the Flanked flag this makes the check fail whatever is rolled, so the test can
    // expect one fixed text.
    unit.value16 = 600;
    Threaten(*engine);
    UnitSelection selection = Selection(2, 1, {1});
    // Turns on the threat check for steps toward the enemy. The earlier step into the same zone
    // runs without this bit and goes through.
    engine->rules |= 0x80000;
    const CharString text = Go(selection, Hex(2, 2));
    EXPECT_EQ(text, "Grenadiers failed threat check, became disordered and lost movement\n");
    // The failure is both returned and reported. By its own words it also disorders the unit and
    // takes its movement, so the saved battle is not compared here as it is for the refusals in
    // the tables.
    EXPECT_EQ(report, text);
    EXPECT_EQ(Count(2, 1), 1) << "the step is refused";
    EXPECT_TRUE(engine->snapshots.IsEmpty());
}

} // namespace
