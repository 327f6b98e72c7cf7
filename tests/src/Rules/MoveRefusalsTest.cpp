// Every refusal of the unit commands but those of detachments and extended
// line, each from the smallest battle that shows it; a refused command
// leaves the battle as it was.
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/CommandRefusals.h"

using namespace testing_support;

namespace {

// A fired unit is refused by several commands, each with its own text; for the stack order the
// flag counts even on a unit that is not selected.
constexpr std::uint32_t Fired = UnitFlag::Fired;
constexpr std::uint32_t Meleed = UnitFlag::Meleed;
// One bit with a meaning for each arm: infantry without it stands in line, artillery without it is
// unlimbered, and cavalry without it is dismounted. Entries pass it as the set or the clear mask
// to get the form they need.
constexpr std::uint32_t Column = UnitFlag::Column;

// A pioneer battalion facing a bridge of strength 100 at (2, 1).
Setup AtBridge(Direction facing, std::uint32_t set = 0) {
    // Captures facing and set by value, because the setup runs later, when ExpectRefusals has
    // built a battle for it.
    return [=](Control& e) {
        // The bridge lies in the hex above the pioneers, so facing Up looks at it and facing Down
        // looks away. The facing entry of the repair group turns the unit Down and leaves the rest
        // as it is.
        e.bridges(2, 1) = BridgeRecord{Direction::Up, 100};
        // PutUnit returns the placed unit by reference, so the facing is written into the battle
        // itself.
        PutUnit(e, "1.6", 2, 2, set).facing = facing;
        return Selection(2, 2, {1});
    };
}

class MoveRefusalsTest : public ::testing::Test {
protected:
    // The clock is set through static functions, so a clock fixed for a battle here would
    // otherwise stay fixed for the tests that run afterwards.
    void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(MoveRefusalsTest, EachRefusalLeavesTheBattleAsItWas) {
    // Each entry holds the command, the exact text and a setup. A setup must break one rule and
    // satisfy those tested before it, or an earlier refusal answers instead. Limits are hit at
    // their edge: 99 men where a square needs 100, and 6 points spent where the allowance is 6.
    // Changes wrapped in Then run once the unit stands at (2, 2), since they reach it through the
    // first position of that stack.
    ExpectRefusals({
        // Stack order
        {UnitCommand::Top, "No units have been selected to change position", Gone("1.2")},
        {UnitCommand::Top, "Cannot change units from other side", Enemy()},
        {UnitCommand::Top, "Cannot change stacking order except in Movement Phase",
         InPhase(1,
                 [](Control& e) {
                     // The leader goes in first so that the selected battalion is second and Top
                     // would really move it. With a single unit the request would be for the
                     // position it already has, which has a refusal of its own.
                     PutUnit(e, "1.1", 2, 2);
                     PutUnit(e, "1.2", 2, 2);
                     return Selection(2, 2, {2});
                 })},
        {UnitCommand::Top, "Cannot change stacking order of unlimbered or uncrewed artillery",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2);
             // Clearing Column leaves the battery unlimbered. It is placed second, so moving it to
             // the top would change the order and the formation is the only obstacle.
             PutUnit(e, "1.9", 2, 2, 0, Column);
             return Selection(2, 2, {2});
         }},
        {UnitCommand::Bottom, "Cannot change stacking order - not enough movement left",
         [](Control& e) {
             // With an allowance of 6 and 5 already spent, one point is left, which does not pay
             // for the change of order. The second battalion is there to give Bottom somewhere to
             // move the first.
             PutUnit(e, "1.2", 2, 2).value20 = 5;
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {UnitCommand::Top, "Cannot change stacking order if a unit has already fired",
         [](Control& e) {
             // The battalion that has fired is the first one, while the selection holds the
             // second. The whole stack is therefore looked at, not just the selected units.
             PutUnit(e, "1.2", 2, 2, Fired);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {2});
         }},
        {UnitCommand::Bottom, "Cannot change stacking order of square formations",
         [](Control& e) {
             // Here the square itself is selected. It stands first and asks for the bottom, so the
             // request is a real move and the formation refuses it.
             PutUnit(e, "1.2", 2, 2, UnitFlag::Square);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {UnitCommand::Top, "Unit is already at the requested position", One("1.2")},
        // Position
        {UnitCommand::Front, "Cannot change position of units from other side", Enemy()},
        // Facing
        {UnitCommand::Clockwise, "No units have been selected to change facing", Gone("1.2")},
        {UnitCommand::Clockwise, "Units can change facing only in their Movement Phase",
         InPhase(2, One("1.2"))},
        {UnitCommand::Clockwise, "Cannot change facing of units from other side", Enemy()},
        {UnitCommand::Clockwise, "All in-line units in hex must be turned at same time",
         [](Control& e) {
             // Neither battalion has the Column flag, so both are in line, and selecting just one
             // of them asks for half of the hex to turn. The facing entries after this one use a
             // single unit, which cannot run into this rule.
             PutUnit(e, "1.2", 2, 2);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {UnitCommand::Clockwise, "Cannot change facing in water hex",
         OnTerrain(kWater, One("1.2"))},
        {UnitCommand::Clockwise, "Movement allowance exceeded",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 6; })},
        {UnitCommand::Clockwise, "Unit that has meleed cannot move", One("1.2", Meleed)},
        {UnitCommand::Clockwise, "Unit that has fired cannot move", One("1.2", Fired)},
        {UnitCommand::Clockwise, "Charging cavalry cannot change facing",
         One("1.7", UnitFlag::Charging)},
        {UnitCommand::Clockwise, "Units in square cannot change facing",
         One("1.2", UnitFlag::Square)},
        {UnitCommand::Clockwise, "Units making breastworks cannot change facing",
         One("1.2", UnitFlag::MakingBreastworks)},
        {UnitCommand::Clockwise, "Uncrewed unit cannot change facing",
         One("1.9", UnitFlag::Uncrewed)},
        {UnitCommand::AboutFace, "No units have been selected to about face", Gone("1.2")},
        // Formation
        {UnitCommand::Formation, "No units have been selected to change formation", Gone("1.2")},
        {UnitCommand::Formation, "Cannot change formation of units from other side", Enemy()},
        {UnitCommand::Formation, "Formation changes are only possible in Movement Phase",
         InPhase(3, One("1.2"))},
        {UnitCommand::Formation, "Cannot change formation in water hex",
         OnTerrain(kWater, One("1.2"))},
        {UnitCommand::Formation, "Non-Dragoon Cavalry units cannot change formation", One("1.7")},
        {UnitCommand::Formation, "Artillery cannot unlimber within forests and villages",
         OnTerrain(kForest, One("1.9", Column))},
        {UnitCommand::Formation, "Units making breastworks cannot change formation",
         One("1.2", UnitFlag::MakingBreastworks)},
        {UnitCommand::Formation, "Skirmishers cannot change formation",
         One("1.3", UnitFlag::Skirmisher)},
        {UnitCommand::Formation, "Charging cavalry units cannot change formation",
         One("1.8", UnitFlag::Charging)},
        {UnitCommand::Formation, "Ships cannot change formation", One("3")},
        {UnitCommand::Formation, "Supply wagons cannot change formation", One("2")},
        {UnitCommand::Formation, "Emplaced units cannot change formation", One("1.10")},
        {UnitCommand::Formation, "Uncrewed unit cannot change formation",
         One("1.9", UnitFlag::Uncrewed)},
        {UnitCommand::Formation, "Cannot change formation of routed or disordered unit",
         One("1.2", UnitFlag::Disordered)},
        // Square
        {UnitCommand::Square, "No units have been selected to change square", Gone("1.2")},
        {UnitCommand::Square, "Cannot change square unless in Movement Phase",
         InPhase(1, One("1.2"))},
        {UnitCommand::Square, "Cannot change square of units from other side", Enemy()},
        {UnitCommand::Square, "Units cannot form square in obstructed terrain",
         OnTerrain(kForest, One("1.2"))},
        {UnitCommand::Square, "Cannot change square in water hex", OnTerrain(kWater, One("1.2"))},
        {UnitCommand::Square, "Units smaller than 100 men cannot form square",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.strength = 99; })},
        {UnitCommand::Square, "Units that have fired cannot change square", One("1.2", Fired)},
        {UnitCommand::Square, "Routed or disordered units cannot form square",
         One("1.2", UnitFlag::Routed)},
        {UnitCommand::Square, "Skirmishers cannot form square", One("1.3", UnitFlag::Skirmisher)},
        {UnitCommand::Square, "Militia units cannot form squares", One("1.4")},
        {UnitCommand::Square, "Only infantry units can form square", One("1.7")},
        {UnitCommand::Square, "Pioneer units cannot change square", One("1.6")},
        {UnitCommand::Square, "Units making breastworks cannot change square",
         One("1.2", UnitFlag::MakingBreastworks)},
        // Charge
        {UnitCommand::Charge, "No units have been selected to charge", Gone("1.7")},
        {UnitCommand::Charge, "Cannot charge unless in Movement Phase", InPhase(3, One("1.7"))},
        {UnitCommand::Charge, "Cannot charge with units from other side", Enemy()},
        {UnitCommand::Charge, "Units cannot charge in obstructed terrain",
         OnTerrain(kMarsh, One("1.7"))},
        {UnitCommand::Charge, "Cannot charge in water hex", OnTerrain(kWater, One("1.7"))},
        {UnitCommand::Charge, "Cannot perform cavalry charges in this weather",
         Then(One("1.7"),
              [](Control& e) {
                  // The weather check needs cavalry that could otherwise charge, so the unit is
                  // mounted, fresh and in the Movement Phase. The entries that follow take these
                  // conditions away one by one: a spent point, disorder, the Column flag, and
                  // finally the cavalry itself.
                  WeatherRecord storm;
                  // The flag must be set before the record is added, since push_back stores a copy
                  // and later changes to the local record would not reach the battle.
                  storm.flags = WeatherRecord::kNoCharges;
                  e.parameters.weather.push_back(storm);
                  // Adding the record does not put it in force; this number selects the weather
                  // that the charge command looks at.
                  e.weather = 1;
              })},
        {UnitCommand::Charge, "Units can only charge before moving that turn",
         Then(One("1.7"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {UnitCommand::Charge, "Routed or disordered units cannot charge",
         One("1.7", UnitFlag::Disordered)},
        {UnitCommand::Charge, "Cavalry units must be mounted to charge", One("1.7", 0, Column)},
        {UnitCommand::Charge, "Only cavalry units can charge", One("1.2")},
        // Breastworks
        {UnitCommand::Breastworks, "No units have been selected to make breastworks", Gone("1.2")},
        {UnitCommand::Breastworks, "Can only start or stop making breastworks in Movement Phase",
         InPhase(1, One("1.2"))},
        {UnitCommand::Breastworks, "Cannot make breastworks with units from other side", Enemy()},
        {UnitCommand::Breastworks, "Cannot create breastworks in water hex",
         OnTerrain(kWater, One("1.2"))},
        {UnitCommand::Breastworks, "Breastworks already exist on facing side",
         Then(One("1.2"), [](Control& e) { e.AddBreastworks(2, 2, DirectionSet(Direction::Up)); })},
        {UnitCommand::Breastworks, "Units that have moved cannot make breastworks",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {UnitCommand::Breastworks, "Disordered and routed units cannot make breastworks",
         One("1.2", UnitFlag::Disordered)},
        {UnitCommand::Breastworks, "Only infantry in-line can make breastworks",
         One("1.2", Column)},
        // Bridge repair
        {UnitCommand::Repair, "No units have been selected to repair", Gone("1.6")},
        {UnitCommand::Repair, "Can only toggle repairing in Movement Phase",
         InPhase(1, AtBridge(Direction::Up))},
        {UnitCommand::Repair, "Cannot toggle repairing with units from other side", Enemy()},
        {UnitCommand::Repair, "Units that have moved cannot repair bridges in same turn",
         Then(AtBridge(Direction::Up),
              [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {UnitCommand::Repair, "Disordered and routed units cannot repair bridges",
         AtBridge(Direction::Up, UnitFlag::Disordered)},
        {UnitCommand::Repair, "Cannot repair bridge occupied by other side",
         Then(AtBridge(Direction::Up), [](Control& e) { PutUnit(e, "4.2", 2, 1); })},
        {UnitCommand::Repair, "Repairing can only occur when facing hex containing damaged bridge",
         AtBridge(Direction::Down)},
        {UnitCommand::Repair, "Only pioneer units can repair bridges", One("1.2")},
        // Removal
        {UnitCommand::Remove, "No units have been selected to remove", Gone("1.2")},
        {UnitCommand::Remove, "Cannot remove units unless in Movement Phase",
         InPhase(1, One("1.2"))},
        {UnitCommand::Remove, "Cannot remove units from other side", Enemy()},
        {UnitCommand::Remove, "Units are not on a valid exit hex", One("1.2")},
        {UnitCommand::Remove, "Units making breastworks cannot be removed",
         [](Control& e) {
             // The last three entries stand at (0, 2), on the edge of the map, because the exit
             // hex is checked first: the battalion at (2, 2) in the entry above is turned down for
             // its place before its state matters.
             PutUnit(e, "1.2", 0, 2, UnitFlag::MakingBreastworks);
             // The selection has to name (0, 2) as well; its hex tells the command which stack
             // position 1 belongs to.
             return Selection(0, 2, {1});
         }},
        {UnitCommand::Remove, "Uncrewed unit cannot be removed",
         [](Control& e) {
             // The battery keeps its hex and side valid, so the missing crew is the one thing left
             // to refuse.
             PutUnit(e, "1.9", 0, 2, UnitFlag::Uncrewed);
             return Selection(0, 2, {1});
         }},
        {UnitCommand::Remove, "Fixed unit cannot be removed",
         [](Control& e) {
             // An ordinary battalion that could leave from this hex but for the Fixed flag.
             PutUnit(e, "1.2", 0, 2, UnitFlag::Fixed);
             return Selection(0, 2, {1});
         }},
    });
}

} // namespace
