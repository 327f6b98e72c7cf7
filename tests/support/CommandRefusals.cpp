/*
 * Runs tables of commands that must be refused. The Setup builders return closures that do nothing
 * until ExpectRefusals calls them on a new engine, and they nest, so a row can combine a unit, a
 * phase, a terrain and a later change. Give then turns the row's command into the matching engine
 * call and brings the results to one form, a text that is empty on success.
 */
#include "tests/support/CommandRefusals.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/BattleFixtures.h"
#include "tests/support/CommandBattle.h"

namespace testing_support {

// The command through its wrapper: "" or the refusal.
CharString Give(Control& engine, UnitCommand command, UnitSelection& selection,
                const Hex& partner) {
    // Filled by some of the calls and then dropped; the tables look at the refusal alone.
    CharString report;
    switch (command) {
    case UnitCommand::Top:
        return engine.ToTopOfStack(selection);
    case UnitCommand::Bottom:
        return engine.ToBottomOfStack(selection);
    case UnitCommand::Front:
        return engine.MoveToFrontPosition(selection);
    case UnitCommand::Clockwise:
        return engine.TurnClockwiseResult(selection);
    case UnitCommand::AboutFace:
        return engine.AboutFaceResult(selection);
    case UnitCommand::Formation:
        return engine.ChangeFormationResult(selection, report);
    case UnitCommand::Square:
        return engine.ChangeSquareResult(selection, report);
    case UnitCommand::Skirmish:
        return engine.ChangeSkirmishersResult(selection, false);
    case UnitCommand::DeployAll:
        return engine.ChangeSkirmishersResult(selection, true);
    case UnitCommand::CanExtend:
        return engine.CanChangeExtendedLineResult(selection);
    case UnitCommand::Extend:
        return engine.ChangeExtendedLineResult(selection, partner, report);
    case UnitCommand::Charge:
        return engine.ChangeToChargingResult(selection, report);
    case UnitCommand::Breastworks:
        // This call answers with a bool, so the refusal text has to come from the last message.
        return engine.ToggleBreastworks(selection) ? CharString() : engine.LastMessage();
    case UnitCommand::Repair:
        return engine.RepairBridgeResult(selection);
    case UnitCommand::Remove:
        return engine.RemoveFromMapResult(selection);
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // when a new command has no case.
    return CharString();
}

void ExpectRefusals(const std::vector<Refusal>& refusals) {
    std::set<std::string> texts;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        // The set spans one table, so a second row with the same text fails here, yet the row
        // still runs.
        EXPECT_TRUE(texts.insert(refusal.text).second) << "reached twice";
        std::unique_ptr<Control> engine = MakeCommandBattle();
        UnitSelection selection = refusal.setup(*engine);
        // Taken after the setup, which itself changes the battle, so that the comparison covers
        // the command alone.
        const std::string before = SaveText(*engine);
        const CharString text = Give(*engine, refusal.command, selection, refusal.partner);
        EXPECT_EQ(text, refusal.text);
        EXPECT_EQ(engine->LastMessage(), refusal.text);
        EXPECT_EQ(SaveText(*engine), before);
        EXPECT_TRUE(engine->snapshots.IsEmpty()) << "a refused command takes no snapshot";
    }
}

// Position 1 is the placed unit because (2, 2) is empty on a fresh battle. The closure keeps the
// path pointer, not a copy of the text, so pass a string literal.
Setup One(const char* path, std::uint32_t set, std::uint32_t clear) {
    return [=](Control& e) {
        PutUnit(e, path, 2, 2, set, clear);
        return Selection(2, 2, {1});
    };
}

// The phase is set before the inner setup runs, so an inner InPhase would win over an outer one.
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

Setup Gone(const char* path) {
    return [=](Control& e) {
        PutUnit(e, path, 2, 2);
        return Selection(2, 2, {3});
    };
}

// The leader goes down first and takes position 1, which makes the battalion position 2.
Setup Enemy() {
    return [](Control& e) {
        PutUnit(e, "4.1", 2, 2);
        PutUnit(e, "4.2", 2, 2);
        return Selection(2, 2, {2});
    };
}

// The change comes after the selection is made, so the selection may no longer match the stack.
// That is the difference from InPhase and OnTerrain, which act first.
Setup Then(Setup setup, std::function<void(Control&)> change) {
    return [=](Control& e) {
        UnitSelection selection = setup(e);
        change(e);
        return selection;
    };
}

} // namespace testing_support
