#pragma once
// What the tool commands that open a battle share: the choice of the home
// folder, opening a battle or scenario through the engine's chains and the
// safe save.
#include <string>

#include "ToolCommand.h"
#include "src/Ai/SideControl.h"

class Control;

namespace tool {

// The home folder: "--home DIR" when it leads the arguments (taken out of
// them), else the folder above "Scenarios" or "Saves" when the file lies in
// one, else the working directory.
void ChooseHome(Args& args, const std::string& file);

// The kind of a file comes from its name alone: a ".scn" (any letter case)
// is a scenario, without the A/I state that other battle files carry.
bool IsScenarioFile(const std::string& file);

// The file as it stands: a scenario without the script draw or the work of
// a new battle (`after`, when given, gets the designer and description lines
// that follow its A/I scripts, byte for byte), any other file through the
// load chain. False with a one-line reason.
bool LoadBattle(Control& engine, const std::string& file, std::string& error,
                std::string* after = nullptr);
// A scenario through the new-scenario chain (each side played as `control`
// says: by hand unless told), any other file through the load chain.
// `opening` (when given) gets a new battle's opening report, and stays empty
// for a load.
bool OpenBattle(Control& engine, const std::string& file, std::string& error,
                std::string* opening = nullptr, const SideControl& control = {});

// Saves the battle through SaveFile in the form the target's name gives: a
// scenario as the battle up to its A/I scripts followed by `after`, any other
// file through the save chain. False with a one-line reason.
bool SaveBattle(Control& engine, const std::string& target, std::string& error,
                const std::string& after = std::string());

} // namespace tool
