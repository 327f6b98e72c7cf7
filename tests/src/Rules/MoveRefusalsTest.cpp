// Every refusal of the unit commands, each from the smallest battle that
// shows it; a refused command leaves the battle as it was.
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/clock/Clock.h"
#include "src/Base/MapCell.h"
#include "tests/support/BattleFixtures.h"
#include "tests/support/CommandBattle.h"

using namespace testing_support;

namespace {

enum class Command {
    Top,
    Bottom,
    Front,
    Clockwise,
    AboutFace,
    Formation,
    Square,
    Skirmish,
    DeployAll,
    CanExtend,
    Extend,
    Charge,
    Breastworks,
    Repair,
    Remove,
};

// The command through its wrapper: "" or the refusal.
CharString Give(Control& engine, Command command, UnitSelection& selection, const Hex& partner) {
    CharString report;
    switch (command) {
    case Command::Top:
        return engine.ToTopOfStack(selection);
    case Command::Bottom:
        return engine.ToBottomOfStack(selection);
    case Command::Front:
        return engine.MoveToFrontPosition(selection);
    case Command::Clockwise:
        return engine.TurnClockwiseResult(selection);
    case Command::AboutFace:
        return engine.AboutFaceResult(selection);
    case Command::Formation:
        return engine.ChangeFormationResult(selection, report);
    case Command::Square:
        return engine.ChangeSquareResult(selection, report);
    case Command::Skirmish:
        return engine.ChangeSkirmishersResult(selection, false);
    case Command::DeployAll:
        return engine.ChangeSkirmishersResult(selection, true);
    case Command::CanExtend:
        return engine.CanChangeExtendedLineResult(selection);
    case Command::Extend:
        return engine.ChangeExtendedLineResult(selection, partner, report);
    case Command::Charge:
        return engine.ChangeToChargingResult(selection, report);
    case Command::Breastworks:
        return engine.ToggleBreastworks(selection) ? CharString() : engine.LastMessage();
    case Command::Repair:
        return engine.RepairBridgeResult(selection);
    case Command::Remove:
        return engine.RemoveFromMapResult(selection);
    }
    return CharString();
}

using Setup = std::function<UnitSelection(Control&)>;

struct Refusal {
    Command command;
    const char* text;
    Setup setup;
    Hex partner = Hex();
};

constexpr std::uint32_t Fired = UnitFlag::Fired;
constexpr std::uint32_t Meleed = UnitFlag::Meleed;
constexpr std::uint32_t Column = UnitFlag::Column;

// One unit of the record at (2, 2), selected.
Setup One(const char* path, std::uint32_t set = 0, std::uint32_t clear = 0) {
    return [=](Control& e) {
        PutUnit(e, path, 2, 2, set, clear);
        return Selection(2, 2, {1});
    };
}

// The same in another phase, in Water, in Forest, on the map edge.
Setup InPhase(int phase, Setup setup) {
    return [=](Control& e) {
        e.phase = phase;
        return setup(e);
    };
}
Setup OnTerrain(int terrain, Setup setup) {
    return [=](Control& e) {
        e.SetTerrain(2, 2, terrain);
        return setup(e);
    };
}

// A unit that left the hex: the selection names a position past the stack.
Setup Gone(const char* path) {
    return [=](Control& e) {
        PutUnit(e, path, 2, 2);
        return Selection(2, 2, {3});
    };
}

Setup Enemy() {
    return [](Control& e) {
        PutUnit(e, "4.1", 2, 2);
        PutUnit(e, "4.2", 2, 2);
        return Selection(2, 2, {2});
    };
}

// A line battalion sent out as skirmishers of 150, the parent left with 450.
Setup Detached(std::uint32_t skirmisherSet) {
    return [=](Control& e) {
        PutUnit(e, "1.2", 2, 2, UnitFlag::Skirmisher | Column | skirmisherSet).strength = 150;
        PutUnit(e, "1.2", 2, 2, UnitFlag::DetachmentParent).strength = 450;
        return Selection(2, 2, {1});
    };
}

// The two halves of a battalion in extended line, the second at (2, 3).
Setup Extended(std::function<void(Control&, UnitState& other)> change) {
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
        PutUnit(e, "1.2", 2, 2, set).strength = 700;
        return Selection(2, 2, {1});
    };
}

Setup Then(Setup setup, std::function<void(Control&)> change) {
    return [=](Control& e) {
        UnitSelection selection = setup(e);
        change(e);
        return selection;
    };
}

// A pioneer battalion facing a bridge of strength 100 at (2, 1).
Setup AtBridge(Direction facing, std::uint32_t set = 0) {
    return [=](Control& e) {
        e.bridges(2, 1) = BridgeRecord{Direction::Up, 100};
        PutUnit(e, "1.6", 2, 2, set).facing = facing;
        return Selection(2, 2, {1});
    };
}

const std::vector<Refusal>& Refusals() {
    static const std::vector<Refusal> refusals = {
        // Stack order
        {Command::Top, "No units have been selected to change position", Gone("1.2")},
        {Command::Top, "Cannot change units from other side", Enemy()},
        {Command::Top, "Cannot change stacking order except in Movement Phase",
         InPhase(1, [](Control& e) {
             PutUnit(e, "1.1", 2, 2);
             PutUnit(e, "1.2", 2, 2);
             return Selection(2, 2, {2});
         })},
        {Command::Top, "Cannot change stacking order of unlimbered or uncrewed artillery",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2);
             PutUnit(e, "1.9", 2, 2, 0, Column);
             return Selection(2, 2, {2});
         }},
        {Command::Bottom, "Cannot change stacking order - not enough movement left",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2).value20 = 5;
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {Command::Top, "Cannot change stacking order if a unit has already fired",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2, Fired);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {2});
         }},
        {Command::Bottom, "Cannot change stacking order of square formations",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2, UnitFlag::Square);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {Command::Top, "Unit is already at the requested position", One("1.2")},
        // Position
        {Command::Front, "Cannot change position of units from other side", Enemy()},
        // Facing
        {Command::Clockwise, "No units have been selected to change facing", Gone("1.2")},
        {Command::Clockwise, "Units can change facing only in their Movement Phase",
         InPhase(2, One("1.2"))},
        {Command::Clockwise, "Cannot change facing of units from other side", Enemy()},
        {Command::Clockwise, "All in-line units in hex must be turned at same time",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1});
         }},
        {Command::Clockwise, "Cannot change facing in water hex", OnTerrain(kWater, One("1.2"))},
        {Command::Clockwise, "Movement allowance exceeded",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 6; })},
        {Command::Clockwise, "Unit that has meleed cannot move", One("1.2", Meleed)},
        {Command::Clockwise, "Unit that has fired cannot move", One("1.2", Fired)},
        {Command::Clockwise, "Charging cavalry cannot change facing",
         One("1.7", UnitFlag::Charging)},
        {Command::Clockwise, "Units in square cannot change facing", One("1.2", UnitFlag::Square)},
        {Command::Clockwise, "Units making breastworks cannot change facing",
         One("1.2", UnitFlag::MakingBreastworks)},
        {Command::Clockwise, "Uncrewed unit cannot change facing", One("1.9", UnitFlag::Uncrewed)},
        {Command::AboutFace, "No units have been selected to about face", Gone("1.2")},
        // Formation
        {Command::Formation, "No units have been selected to change formation", Gone("1.2")},
        {Command::Formation, "Cannot change formation of units from other side", Enemy()},
        {Command::Formation, "Formation changes are only possible in Movement Phase",
         InPhase(3, One("1.2"))},
        {Command::Formation, "Cannot change formation in water hex", OnTerrain(kWater, One("1.2"))},
        {Command::Formation, "Non-Dragoon Cavalry units cannot change formation", One("1.7")},
        {Command::Formation, "Artillery cannot unlimber within forests and villages",
         OnTerrain(kForest, One("1.9", Column))},
        {Command::Formation, "Units making breastworks cannot change formation",
         One("1.2", UnitFlag::MakingBreastworks)},
        {Command::Formation, "Skirmishers cannot change formation",
         One("1.3", UnitFlag::Skirmisher)},
        {Command::Formation, "Charging cavalry units cannot change formation",
         One("1.8", UnitFlag::Charging)},
        {Command::Formation, "Ships cannot change formation", One("3")},
        {Command::Formation, "Supply wagons cannot change formation", One("2")},
        {Command::Formation, "Emplaced units cannot change formation", One("1.10")},
        {Command::Formation, "Uncrewed unit cannot change formation",
         One("1.9", UnitFlag::Uncrewed)},
        {Command::Formation, "Cannot change formation of routed or disordered unit",
         One("1.2", UnitFlag::Disordered)},
        // Square
        {Command::Square, "No units have been selected to change square", Gone("1.2")},
        {Command::Square, "Cannot change square unless in Movement Phase", InPhase(1, One("1.2"))},
        {Command::Square, "Cannot change square of units from other side", Enemy()},
        {Command::Square, "Units cannot form square in obstructed terrain",
         OnTerrain(kForest, One("1.2"))},
        {Command::Square, "Cannot change square in water hex", OnTerrain(kWater, One("1.2"))},
        {Command::Square, "Units smaller than 100 men cannot form square",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.strength = 99; })},
        {Command::Square, "Units that have fired cannot change square", One("1.2", Fired)},
        {Command::Square, "Routed or disordered units cannot form square",
         One("1.2", UnitFlag::Routed)},
        {Command::Square, "Skirmishers cannot form square", One("1.3", UnitFlag::Skirmisher)},
        {Command::Square, "Militia units cannot form squares", One("1.4")},
        {Command::Square, "Only infantry units can form square", One("1.7")},
        {Command::Square, "Pioneer units cannot change square", One("1.6")},
        {Command::Square, "Units making breastworks cannot change square",
         One("1.2", UnitFlag::MakingBreastworks)},
        // Skirmishers and squadrons
        {Command::Skirmish, "Cannot change skirmishers/squadron unless in Movement Phase",
         InPhase(1, One("1.2"))},
        {Command::Skirmish, "Cannot change skirmishers/squadron of units from other side",
         Enemy()},
        {Command::Skirmish, "No units have been selected to change skirmishers/squadron",
         Gone("1.2")},
        {Command::Skirmish, "Maximum counter limits exceeded in hex",
         Then(One("1.2"), [](Control& e) { e.parameters.values.maxCounters = 1; })},
        {Command::Skirmish,
         "Only light/guard and pioneer units can send out multiple skirmisher units",
         One("1.2", UnitFlag::DetachmentParent)},
        {Command::DeployAll, "Only one unit can been selected to deploy at the same time",
         [](Control& e) {
             PutUnit(e, "1.3", 2, 2);
             PutUnit(e, "1.11", 2, 2);
             return Selection(2, 2, {1, 2});
         }},
        {Command::Skirmish, "Fixed units cannot change skirmishers/squadron",
         One("1.7", UnitFlag::Fixed)},
        {Command::Skirmish, "Invalid unit selected for changing skirmishers/squadron",
         One("1.9")},
        {Command::Skirmish, "Change exceeds maximum stacking limitation",
         Then(Detached(0), [](Control& e) { e.parameters.values.maxStacking = 500; })},
        {Command::Skirmish, "Skirmishers which have fired cannot join parent in same turn",
         Detached(Fired)},
        {Command::Skirmish, "Disordered or routed units cannot change skirmishers/squadron",
         Detached(UnitFlag::Disordered)},
        {Command::Skirmish, "Parent unit of skirmishers/squadron is not in hex",
         One("1.2", UnitFlag::Skirmisher)},
        {Command::DeployAll, "Unit is already deployed", Detached(0)},
        {Command::Skirmish, "Restricted units cannot form skirmishers", One("1.5")},
        {Command::Skirmish, "Units making breastworks cannot send out skirmishers",
         One("1.2", UnitFlag::MakingBreastworks)},
        {Command::Skirmish, "Militia units cannot form skirmishers", One("1.4")},
        {Command::Skirmish, "Unit strength is too low to deploy skirmishers",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.strength = 174; })},
        // Extended line
        {Command::CanExtend, "No units have been selected to change extended line", Gone("1.2")},
        {Command::CanExtend,
         "Only one unit can been selected to change extended line at the same time",
         [](Control& e) {
             PutUnit(e, "1.2", 2, 2);
             PutUnit(e, "1.3", 2, 2);
             return Selection(2, 2, {1, 2});
         }},
        {Command::CanExtend, "Cannot change extended line of units unless in Movement Phase",
         InPhase(1, Long())},
        {Command::CanExtend, "Cannot change extended line of units from other side", Enemy()},
        {Command::CanExtend, "Cannot change extended line in water hex",
         OnTerrain(kWater, Long())},
        {Command::CanExtend, "Only infantry and artillery can form extended line", One("1.7")},
        {Command::CanExtend, "Infantry in column cannot go into extended line", Long(Column)},
        {Command::CanExtend, "Unit does not have enough men to go into extended line",
         One("1.2")},
        {Command::CanExtend, "Unit does not have enough guns to go into extended formation",
         Then(One("1.9"), [](Control& e) { e.parameters.values.extendedLineArtillery = 8; })},
        {Command::CanExtend, "Movement allowance of other part exceeded",
         Extended([](Control&, UnitState& other) { other.value20 = 6; })},
        {Command::CanExtend, "Other part of extended line is not in same or adjacent hex",
         Long(UnitFlag::ExtendedLine)},
        {Command::CanExtend, "Cannot combine extended line across obstructed hexside",
         Extended([](Control& e, UnitState&) { e.SetFeatureSymmetric(2, 2, Direction::Down, kHedge); })},
        {Command::CanExtend, "Units making breastworks cannot change extended line",
         Long(UnitFlag::MakingBreastworks)},
        {Command::CanExtend, "Units in square cannot go into extended line",
         Long(UnitFlag::Square)},
        {Command::CanExtend, "Emplaced units cannot go into extended line", One("1.10")},
        {Command::CanExtend, "Ships cannot change extended line", One("3")},
        {Command::CanExtend, "Skirmishers cannot go into extended line",
         Long(UnitFlag::Skirmisher)},
        {Command::CanExtend, "Fixed units cannot go into extended line", Long(UnitFlag::Fixed)},
        {Command::CanExtend, "Cannot change extended line of routed or disordered unit",
         Long(UnitFlag::Disordered)},
        {Command::Extend, "Cannot form extended line into enemy units",
         Then(Long(), [](Control& e) { PutUnit(e, "4.2", 2, 3); }), Hex(2, 3)},
        {Command::Extend, "Cannot extend line into a water hex",
         Then(Long(), [](Control& e) { e.SetTerrain(2, 3, kWater); }), Hex(2, 3)},
        {Command::Extend, "Cannot form extended line across obstructed hexside",
         Then(Long(), [](Control& e) { e.SetFeatureSymmetric(2, 2, Direction::Down, kWall); }),
         Hex(2, 3)},
        {Command::Extend, "Cannot extend unit from enemy ZOC to enemy ZOC",
         Then(Long(),
              [](Control& e) { PutUnit(e, "4.2", 3, 3).facing = Direction::DownLeft; }),
         Hex(2, 3)},
        {Command::Extend, "Change exceeds maximum stacking limitation in flank hex",
         Then(Long(),
              [](Control& e) {
                  PutUnit(e, "1.3", 2, 3);
                  PutUnit(e, "1.4", 2, 3);
              }),
         Hex(2, 3)},
        {Command::Extend, "Change exceeds maximum counter limitation in flank hex",
         Then(Long(),
              [](Control& e) {
                  PutUnit(e, "1.3", 2, 3);
                  e.parameters.values.maxCounters = 1;
              }),
         Hex(2, 3)},
        // Charge
        {Command::Charge, "No units have been selected to charge", Gone("1.7")},
        {Command::Charge, "Cannot charge unless in Movement Phase", InPhase(3, One("1.7"))},
        {Command::Charge, "Cannot charge with units from other side", Enemy()},
        {Command::Charge, "Units cannot charge in obstructed terrain",
         OnTerrain(kMarsh, One("1.7"))},
        {Command::Charge, "Cannot charge in water hex", OnTerrain(kWater, One("1.7"))},
        {Command::Charge, "Cannot perform cavalry charges in this weather",
         Then(One("1.7"),
              [](Control& e) {
                  WeatherRecord storm;
                  storm.flags = WeatherRecord::kNoCharges;
                  e.parameters.weather.push_back(storm);
                  e.weather = 1;
              })},
        {Command::Charge, "Units can only charge before moving that turn",
         Then(One("1.7"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {Command::Charge, "Routed or disordered units cannot charge",
         One("1.7", UnitFlag::Disordered)},
        {Command::Charge, "Cavalry units must be mounted to charge", One("1.7", 0, Column)},
        {Command::Charge, "Only cavalry units can charge", One("1.2")},
        // Breastworks
        {Command::Breastworks, "No units have been selected to make breastworks", Gone("1.2")},
        {Command::Breastworks, "Can only start or stop making breastworks in Movement Phase",
         InPhase(1, One("1.2"))},
        {Command::Breastworks, "Cannot make breastworks with units from other side", Enemy()},
        {Command::Breastworks, "Cannot create breastworks in water hex",
         OnTerrain(kWater, One("1.2"))},
        {Command::Breastworks, "Breastworks already exist on facing side",
         Then(One("1.2"), [](Control& e) { e.AddBreastworks(2, 2, DirectionSet(Direction::Up)); })},
        {Command::Breastworks, "Units that have moved cannot make breastworks",
         Then(One("1.2"), [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {Command::Breastworks, "Disordered and routed units cannot make breastworks",
         One("1.2", UnitFlag::Disordered)},
        {Command::Breastworks, "Only infantry in-line can make breastworks", One("1.2", Column)},
        // Bridge repair
        {Command::Repair, "No units have been selected to repair", Gone("1.6")},
        {Command::Repair, "Can only toggle repairing in Movement Phase",
         InPhase(1, AtBridge(Direction::Up))},
        {Command::Repair, "Cannot toggle repairing with units from other side", Enemy()},
        {Command::Repair, "Units that have moved cannot repair bridges in same turn",
         Then(AtBridge(Direction::Up),
              [](Control& e) { ListAt(e.stacks(2, 2), 1)->value.value20 = 1; })},
        {Command::Repair, "Disordered and routed units cannot repair bridges",
         AtBridge(Direction::Up, UnitFlag::Disordered)},
        {Command::Repair, "Cannot repair bridge occupied by other side",
         Then(AtBridge(Direction::Up), [](Control& e) { PutUnit(e, "4.2", 2, 1); })},
        {Command::Repair, "Repairing can only occur when facing hex containing damaged bridge",
         AtBridge(Direction::Down)},
        {Command::Repair, "Only pioneer units can repair bridges", One("1.2")},
        // Removal
        {Command::Remove, "No units have been selected to remove", Gone("1.2")},
        {Command::Remove, "Cannot remove units unless in Movement Phase", InPhase(1, One("1.2"))},
        {Command::Remove, "Cannot remove units from other side", Enemy()},
        {Command::Remove, "Units are not on a valid exit hex", One("1.2")},
        {Command::Remove, "Units making breastworks cannot be removed",
         [](Control& e) {
             PutUnit(e, "1.2", 0, 2, UnitFlag::MakingBreastworks);
             return Selection(0, 2, {1});
         }},
        {Command::Remove, "Uncrewed unit cannot be removed",
         [](Control& e) {
             PutUnit(e, "1.9", 0, 2, UnitFlag::Uncrewed);
             return Selection(0, 2, {1});
         }},
        {Command::Remove, "Fixed unit cannot be removed",
         [](Control& e) {
             PutUnit(e, "1.2", 0, 2, UnitFlag::Fixed);
             return Selection(0, 2, {1});
         }},
    };
    return refusals;
}

class MoveRefusalsTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(MoveRefusalsTest, EachRefusalLeavesTheBattleAsItWas) {
    std::set<std::string> texts;
    for (const Refusal& refusal : Refusals()) {
        SCOPED_TRACE(refusal.text);
        EXPECT_TRUE(texts.insert(refusal.text).second) << "reached twice";
        std::unique_ptr<Control> engine = MakeCommandBattle();
        UnitSelection selection = refusal.setup(*engine);
        const std::string before = SaveText(*engine);
        const CharString text = Give(*engine, refusal.command, selection, refusal.partner);
        EXPECT_EQ(text, refusal.text);
        EXPECT_EQ(engine->LastMessage(), refusal.text);
        EXPECT_EQ(SaveText(*engine), before);
        EXPECT_TRUE(engine->snapshots.IsEmpty()) << "a refused command takes no snapshot";
    }
}

} // namespace
