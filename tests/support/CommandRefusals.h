#pragma once
// The refusal tables of the unit-command tests: a command given through its
// wrapper to a selection set up on a fresh command battle, the text it must
// refuse with, and the check that the battle stays as it was.
#include <functional>
#include <vector>

#include "src/Ai/Control.h"

namespace testing_support {

enum class UnitCommand {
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
CharString Give(Control& engine, UnitCommand command, UnitSelection& selection, const Hex& partner);
using Setup = std::function<UnitSelection(Control&)>;

struct Refusal {
    UnitCommand command;
    const char* text;
    Setup setup;
    Hex partner = Hex();
};

// Each refusal once: its text, the same in the last message, the saved
// battle unchanged and no undo snapshot.
void ExpectRefusals(const std::vector<Refusal>& refusals);

// One unit of the record at (2, 2) with flag bits set and cleared, selected.
Setup One(const char* path, std::uint32_t set = 0, std::uint32_t clear = 0);
// The setup in another phase, or with (2, 2) of another terrain.
Setup InPhase(int phase, Setup setup);
Setup OnTerrain(int terrain, Setup setup);
// A unit that left the hex: the selection names a position past the stack.
Setup Gone(const char* path);
// The other side's leader and battalion at (2, 2), the battalion selected.
Setup Enemy();
// The setup, then a change to the battle.
Setup Then(Setup setup, std::function<void(Control&)> change);

} // namespace testing_support
