// garvessa-tool rules run: the melee verbs. "melee X Y" declares hex X Y
// the defending hex (in the Melee Phase when the battle is played by
// phases), "attack" commits the selection, "predict" prints the odds and
// their level, "resolve" fights the melee and prints its report.
#include <string>

#include "RulesCommand.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

VerbResult Declared(const CharString& refusal) {
    return {refusal.Length() == 0, Lines(refusal)};
}

VerbResult MeleeVerb(RunState& state, const tool::Args& words) {
    if (words.size() != 2) {
        throw Malformed("melee needs X Y");
    }
    const Hex hex = ParseHex(state.engine, words[0], words[1]);
    return Declared(state.engine.BeginMeleeResult(hex, true));
}

VerbResult AttackVerb(RunState& state, const tool::Args& words) {
    NoWords("attack", words);
    UnitSelection& selection = state.selection;
    if (selection.hex.x < 0) {
        throw Malformed("attack needs a selection");
    }
    return Declared(state.engine.AddAttackersResult(selection.hex, selection));
}

VerbResult PredictVerb(RunState& state, const tool::Args& words) {
    NoWords("predict", words);
    int odds = 0;
    const CharString text = state.engine.Predict(odds);
    return {true, Lines(text) + "level " + std::to_string(odds) + "\n"};
}

VerbResult ResolveVerb(RunState& state, const tool::Args& words) {
    NoWords("resolve", words);
    CharString report;
    const bool done = state.engine.Resolve(report);
    return {done, Lines(report)};
}

const RegisterVerb melee("melee", MeleeVerb);
const RegisterVerb attack("attack", AttackVerb);
const RegisterVerb predict("predict", PredictVerb);
const RegisterVerb resolve("resolve", ResolveVerb);

} // namespace

} // namespace rules_tool
