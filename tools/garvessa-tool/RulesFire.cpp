// garvessa-tool rules run: fire X Y [N] lets the selection fire at hex X Y
// with the N-th non-leader there as the chosen target (the first when N is
// not given). Refused, it prints the check's text; done, the report and the
// ammunition lines.
#include <string>

#include "RulesCommand.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

constexpr const char* kNoSight = "No LOS from firing unit to target";

VerbResult FireVerb(RunState& state, const tool::Args& words) {
    if (words.size() != 2 && words.size() != 3) {
        throw Malformed("fire needs X Y and may take N");
    }
    Control& engine = state.engine;
    const Hex target = ParseHex(engine, words[0], words[1]);
    const int chosen = words.size() == 3 ? ParseNumber(words[2]) : 1;
    if (chosen < 1) {
        throw Malformed("N must be 1 or more");
    }
    UnitSelection& selection = state.selection;
    const Hex firing = selection.hex;
    if (firing.x < 0) {
        throw Malformed("fire needs a selection");
    }
    const CharString refusal = engine.FireCheckResult(firing, selection, target);
    if (refusal.Length() > 0) {
        return {false, std::string(refusal.View()) + "\n"};
    }
    engine.FaceSkirmishersToTarget(firing, selection, target);
    CharString ammunition;
    const CharString report = engine.Fire(firing, selection, target, chosen, ammunition);
    if (report.View() == kNoSight) {
        return {false, Lines(report)};
    }
    return {true, Lines(report) + std::string(ammunition.View())};
}

const RegisterVerb registration("fire", FireVerb);

} // namespace

} // namespace rules_tool
