// garvessa-tool rules run: the verbs of skirmishers, squadrons and extended
// line, each given to the current selection.
#include "RulesCommand.h"
#include "RulesVerbs.h"

namespace rules_tool {

namespace {

VerbResult Skirmish(RunState& state, const tool::Args& words, bool all) {
    NoWords(all ? "deploy-all" : "skirmish", words);
    return Outcome(state.engine, state.engine.ChangeSkirmishers(state.selection, all),
                   CharString());
}

// extend X Y: forms (or combines) with the second half in hex X Y.
VerbResult Extend(RunState& state, const tool::Args& words) {
    if (words.size() != 2) {
        throw Malformed("extend needs the partner hex X Y");
    }
    const Hex partner = ParseHex(state.engine, words[0], words[1]);
    CharString report;
    const bool done = state.engine.ChangeExtendedLine(state.selection, partner, report);
    return Outcome(state.engine, done, report);
}

VerbResult CanExtend(RunState& state, const tool::Args& words) {
    NoWords("can-extend", words);
    return Outcome(state.engine, state.engine.CanChangeExtendedLine(state.selection), CharString());
}

const RegisterVerb skirmish("skirmish", [](RunState& state, const tool::Args& words) {
    return Skirmish(state, words, false);
});
const RegisterVerb deployAll("deploy-all", [](RunState& state, const tool::Args& words) {
    return Skirmish(state, words, true);
});
const RegisterVerb extend("extend", Extend);

const RegisterVerb canExtend("can-extend", CanExtend);

} // namespace

} // namespace rules_tool
