#pragma once
// What the tool commands that open a battle share: the choice of the home
// folder, opening a battle or scenario through the engine's chains and the
// safe save.
#include <string>

#include "ToolCommand.h"

class Control;

namespace tool {

// The home folder: "--home DIR" when it leads the arguments (taken out of
// them), else the folder above "Scenarios" or "Saves" when the file lies in
// one, else the working directory.
void ChooseHome(Args& args, const std::string& file);

// The file through the load chain; false with a one-line reason.
bool LoadBattle(Control& engine, const std::string& file, std::string& error);
// A ".scn" file (any letter case) through the new-scenario chain, any other
// through the load chain. `opening` (when given) gets a new battle's opening
// report, and stays empty for a load.
bool OpenBattle(Control& engine, const std::string& file, std::string& error,
                std::string* opening = nullptr);

// Saves the battle through SaveFile; false with a one-line reason.
bool SaveBattle(Control& engine, const std::string& target, std::string& error);

} // namespace tool
