// garvessa-tool ai step: the computer opponent's step of the phase, run one
// action at a time as the shell's step loop runs it, each action and its
// resolution printed on one line.
#include <iostream>
#include <string>
#include <vector>

#include "AiCommand.h"
#include "AiTextLine.h"
#include "BattleFiles.h"
#include "BattleOptions.h"
#include "src/Ai/AIDriver.h"
#include "src/Ai/Control.h"

namespace ai_tool {

namespace {

void PrintText(AIDriver::Text text, const CharString& message, const std::vector<Hex>& hexes) {
    std::cout << ActionLine(text, message, hexes) << '\n';
}

int Step(Session& session) {
    if (!session.operands.empty()) {
        return UsageFail("step");
    }
    std::uint32_t most = 0;
    const auto max = session.options.find("--max");
    const bool capped = max != session.options.end();
    if (capped && !tool::ParseUnsigned(max->second, false, most)) {
        return tool::Fail("--max: '" + max->second + "' is not a number");
    }
    Control& engine = session.engine;
    if (session.options.count("--fog") != 0) {
        engine.SetAIFogOfWar(engine.SideToMove(), true);
    }
    AIDriver driver(engine);
    driver.onText = PrintText;
    driver.StartPhase();
    std::uint32_t actions = 0;
    bool stopped = false;
    for (;;) {
        stopped = capped && actions >= most;
        if (stopped || !driver.Tick()) {
            break;
        }
        ++actions;
    }
    std::cout << (stopped ? "stopped" : "end") << '\n';
    const auto save = session.options.find("--save");
    if (save != session.options.end()) {
        std::string error;
        if (!tool::SaveBattle(engine, save->second, error)) {
            return tool::Fail(error);
        }
    }
    return 0;
}

// A scenario starts with both sides played by the A/I.
tool::ScenarioStart AutomaticStart() {
    tool::ScenarioStart start;
    start.control.modes[0] = Control::kAutomatic;
    start.control.modes[1] = Control::kAutomatic;
    return start;
}

const RegisterSubcommand registration(
    "step", "",
    "plans the side to move (a scenario opens with both sides automatic; --fog gives the side "
    "to move's A/I fog of war), then runs the step of the phase one action at a time, until "
    "none is left ('end') or after --max actions ('stopped'): '> ' the action's message, '= ' "
    "its resolution, line breaks shown as ' / ', then '@' and the hexes; --save writes the "
    "battle afterwards",
    Step, FileUse::Battle, {"--max", "--save"}, AutomaticStart(), {"--fog"});

} // namespace

} // namespace ai_tool
