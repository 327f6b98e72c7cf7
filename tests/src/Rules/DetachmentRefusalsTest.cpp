// Every refusal of skirmishers, squadrons and extended line, each from the
// smallest battle that shows it; a refused command leaves the battle as it
// was.
#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "tests/support/CommandBattle.h"
#include "tests/support/CommandRefusals.h"

using namespace testing_support;

namespace {

// Checks the refusal texts of the skirmish, deploy and extended-line commands by running one table
// of small battles through ExpectRefusals. The local helpers do not build a battle themselves;
// they return a function that places units in the Control it is given and returns the selection
// the command is tried on. Such functions can be wrapped, so a row takes a setup that would
// otherwise serve and spoils one thing in it. A wrapped change runs after the units are placed,
// since several rows reach into the stack to alter a unit already standing there.
constexpr std::uint32_t Fired = UnitFlag::Fired;
constexpr std::uint32_t Meleed = UnitFlag::Meleed;
constexpr std::uint32_t Column = UnitFlag::Column;

// A line battalion sent out as skirmishers of 150, the parent left with 450.
Setup Detached(std::uint32_t skirmisherSet) {
    // The captures are by value because the function runs after Detached has returned. Both pieces
    // come from record 1.2, and the skirmishers are placed first so that position 1, the one
    // selected, is the detachment and not its parent. The extra flags go on the skirmishers alone:
    // Detached(Fired) leaves the parent without the Fired mark.
    return [=](Control& e) {
        PutUnit(e, "1.2", 2, 2, UnitFlag::Skirmisher | Column | skirmisherSet).strength = 150;
        PutUnit(e, "1.2", 2, 2, UnitFlag::DetachmentParent).strength = 450;
        return Selection(2, 2, {1});
    };
}

// The two halves of a battalion in extended line, the second at (2, 3).
Setup Extended(std::function<void(Control&, UnitState& other)> change) {
    // The change runs last, when both halves stand on the map, and gets the unselected half by
    // reference, so a row can alter either that unit or the ground between the two. Hex (2, 3)
    // lies Down from (2, 2), which is why the hedge row puts its feature on that hexside.
    return [=](Control& e) {
        PutUnit(e, "1.2", 2, 2, UnitFlag::ExtendedLine).strength = 300;
        UnitState& other = PutUnit(e, "1.2", 2, 3, UnitFlag::ExtendedLine);
        other.strength = 300;
        change(e, other);
        return Selection(2, 2, {1});
    };
}

// A battalion long enough for extended line.
Setup Long(std::uint32_t set = 0) {
    return [=](Control& e) {
        // The strength is raised to 700 so that the test for enough men does not answer first. The
        // same record without the raise, as One("1.2"), is the row that gets the refusal for too
        // few men.
        PutUnit(e, "1.2", 2, 2, set).strength = 700;
        return Selection(2, 2, {1});
    };
}

class DetachmentRefusalsTest : public ::testing::Test {
protected:
    // The clock is chosen through a static call, so the choice would outlast the test and reach
    // later ones in the same process.
    void TearDown() override { Clock::UseSystemClock(); }
};

// A row holds only if its refusal is the first one met, so a setup must pass whatever is tested
// earlier. Reordering the checks in the engine can therefore change the text a row gets, even when
// each check still works.
TEST_F(DetachmentRefusalsTest, EachRefusalLeavesTheBattleAsItWas) {
    // A row gives the command, the expected text and the setup; the Extend rows add the hex the
    // line is to grow into, which the CanExtend rows do not need. As an example of the numbers,
    // the skirmisher stacking row joins 150 men to a parent of 450, and the 600 together pass the
    // limit of 500 set for it.
    ExpectRefusals({
        // Skirmishers and squadrons
        {UnitCommand::Skirmish, "Cannot change skirmishers/squadron unless in Movement Phase",
         InPhase(1, One("1.2"))},
        {UnitCommand::Skirmish, "Cannot change skirmishers/squadron of units from other side",
         Enemy()},
        {UnitCommand::Skirmish, "No units have been selected to change skirmishers/squadron",
         Gone("1.2")},
        {UnitCommand::Skirmish, "Maximum counter limits exceeded in hex",
         Then(One("1.2"), [](Control& e) { e.parameters.values.maxCounters = 1; })},
        {UnitCommand::Skirmish,
         "Only light/guard and pioneer units can send out multiple skirmisher units",
         One("1.2", UnitFlag::DetachmentParent)},
        {UnitCommand::DeployAll, "Only one unit can been selected to deploy at the same time",
         [](Control& e) {
             // Both units are selected, since the refusal depends on the size of the selection and
             // not on how many units stand in the hex.
             PutUnit(e, "1.3", 2, 2);
             PutUnit(e, "1.11", 2, 2);
             return Selection(2, 2, {1, 2});
         }},
        {UnitCommand::Skirmish, "Fixed units cannot change skirmishers/squadron",
         One("1.7", UnitFlag::Fixed)},
        {UnitCommand::Skirmish, "Invalid unit selected for changing skirmishers/squadron",
         One("1.9")},
        {UnitCommand::Skirmish, "Change exceeds maximum stacking limitation",
         Then(Detached(0), [](Control& e) { e.parameters.values.maxStacking = 500; })},
        {UnitCommand::Skirmish, "Skirmishers which have fired cannot join parent in same turn",
         Detached(Fired)},
        {UnitCommand::Skirmish, "Disordered or routed units cannot change skirmishers/squadron",
         Detached(UnitFlag::Disordered)},
        {UnitCommand::Skirmish, "Parent unit of skirmishers/squadron is not in hex",
         One("1.2", UnitFlag::Skirmisher)},
        {UnitCommand::DeployAll, "Unit is already deployed", Detached(0)},
        {UnitCommand::Skirmish, "Restricted units cannot form skirmishers", One("1.5")},
        {UnitCommand::Skirmish, "Units making breastworks cannot send out skirmishers",
         One("1.2", UnitFlag::MakingBreastworks)},
        {UnitCommand::Skirmish, "Militia units cannot form skirmishers", One("1.4")},
        {UnitCommand::Skirmish, "Unit strength is too low to deploy skirmishers",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.strength = 174; })},
        // Extended line
        {UnitCommand::CanExtend, "No units have been selected to change extended line",
         Gone("1.2")},
        {UnitCommand::CanExtend,
         "Only one unit can been selected to change extended line at the same time",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1, 2});
         }},
        {UnitCommand::CanExtend, "Cannot change extended line of units unless in Movement Phase",
         InPhase(1, Long())},
        {UnitCommand::CanExtend, "Cannot change extended line of units from other side", Enemy()},
        {UnitCommand::CanExtend, "Cannot change extended line in water hex",
         OnTerrain(kWater, Long())},
        {UnitCommand::CanExtend, "Only infantry and artillery can form extended line", One("1.7")},
        {UnitCommand::CanExtend, "Infantry in column cannot go into extended line", Long(Column)},
        {UnitCommand::CanExtend, "Unit does not have enough men to go into extended line",
         One("1.2")},
        {UnitCommand::CanExtend, "Unit does not have enough guns to go into extended formation",
         Then(One("1.9"), [](Control& e) { e.parameters.values.extendedLineArtillery = 8; })},
        {UnitCommand::CanExtend, "Movement allowance of other part exceeded",
         Extended([](Control&, UnitState& other) { other.value20 = 6; })},
        {UnitCommand::CanExtend, "Other part of extended line is not in same or adjacent hex",
         Long(UnitFlag::ExtendedLine)},
        {UnitCommand::CanExtend, "Cannot combine extended line across obstructed hexside",
         Extended(
             [](Control& e, UnitState&) { e.SetFeatureSymmetric(2, 2, Direction::Down, kHedge); })},
        {UnitCommand::CanExtend, "Units making breastworks cannot change extended line",
         Long(UnitFlag::MakingBreastworks)},
        {UnitCommand::CanExtend, "Units in square cannot go into extended line",
         Long(UnitFlag::Square)},
        {UnitCommand::CanExtend, "Emplaced units cannot go into extended line", One("1.10")},
        {UnitCommand::CanExtend, "Ships cannot change extended line", One("3")},
        {UnitCommand::CanExtend, "Skirmishers cannot go into extended line",
         Long(UnitFlag::Skirmisher)},
        {UnitCommand::CanExtend, "Fixed units cannot go into extended line", Long(UnitFlag::Fixed)},
        {UnitCommand::CanExtend, "Cannot change extended line of routed or disordered unit",
         Long(UnitFlag::Disordered)},
        {UnitCommand::Extend, "Cannot form extended line into enemy units",
         Then(Long(), [](Control& e) { PutUnit(e, "4.2", 2, 3); }), Hex(2, 3)},
        {UnitCommand::Extend, "Cannot extend line into a water hex",
         Then(Long(), [](Control& e) { e.SetTerrain(2, 3, kWater); }), Hex(2, 3)},
        {UnitCommand::Extend, "Cannot form extended line across obstructed hexside",
         Then(Long(), [](Control& e) { e.SetFeatureSymmetric(2, 2, Direction::Down, kWall); }),
         Hex(2, 3)},
        {UnitCommand::Extend, "Cannot extend unit from enemy ZOC to enemy ZOC",
         Then(Long(), [](Control& e) { PutUnit(e, "4.2", 3, 3).facing = Direction::DownLeft; }),
         Hex(2, 3)},
        {UnitCommand::Extend, "Change exceeds maximum stacking limitation in flank hex",
         Then(Long(),
              [](Control& e) {
                  // Two units fill the flank hex before the line arrives, so the limit is passed
                  // there with the battle's own stacking parameter left alone.
                  PutUnit(e, "1.3", 2, 3);
                  PutUnit(e, "1.4", 2, 3);
              }),
         Hex(2, 3)},
        {UnitCommand::Extend, "Change exceeds maximum counter limitation in flank hex",
         Then(Long(),
              [](Control& e) {
                  // One unit in the flank hex keeps the men within the stacking limit, so the
                  // counter limit is what refuses. With a limit of 1 the starting hex, holding one
                  // counter, is still within it, while the flank hex would go from one counter to
                  // two.
                  PutUnit(e, "1.3", 2, 3);
                  e.parameters.values.maxCounters = 1;
              }),
         Hex(2, 3)},
    });
}

} // namespace
