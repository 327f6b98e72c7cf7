// garvessa-tool rules run: move X Y steps the selection into the adjacent
// hex. On success the selection names the moved units there, so that a
// script can march them on, and the opportunity fire the step draws is
// resolved, each fire's report printed.
#include <string>

#include "RulesCommand.h"
#include "RulesTripFire.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

VerbResult MoveVerb(RunState& state, const tool::Args& words) {
    if (words.size() != 2) {
        throw Malformed("move needs X Y");
    }
    const Hex to = ParseHex(state.engine, words[0], words[1]);
    CharString report;
    const bool done = state.engine.MoveUnits(state.selection.hex, state.selection, to, report);
    // A failed threat check refuses with its own lines: print them once.
    if (!done && report == state.engine.LastMessage()) {
        report = CharString();
    }
    VerbResult result = Outcome(state.engine, done, report);
    if (done) {
        result.text += "at " + std::to_string(to.x) + " " + std::to_string(to.y) + ":";
        for (int i = 0; i < state.selection.Size(); ++i) {
            result.text += " " + std::to_string(state.selection.positions[i]);
        }
        result.text += "\n";
        result.text += ResolveOpportunityFire(state.engine, to);
        state.engine.DropMissingSelected(state.selection);
    }
    return result;
}

const RegisterVerb registration("move", MoveVerb);

} // namespace

} // namespace rules_tool
