// garvessa-tool rules run: the unit commands, each given to the current
// selection. A refusal prints the command's text; a threat check prints its
// lines either way.
#include "RulesCommand.h"
#include "RulesVerbs.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// A verb of a command without operands.
template <bool (Move::*Do)(UnitSelection&)> void Plain(const char* name) {
    static const RegisterVerb registration(name, [name](RunState& state, const tool::Args& words) {
        NoWords(name, words);
        return Outcome(state.engine, (state.engine.*Do)(state.selection), CharString());
    });
}

// A verb of a command that runs a threat check.
template <bool (Move::*Do)(UnitSelection&, CharString&)> void Threatened(const char* name) {
    static const RegisterVerb registration(name, [name](RunState& state, const tool::Args& words) {
        NoWords(name, words);
        CharString report;
        const bool done = (state.engine.*Do)(state.selection, report);
        return Outcome(state.engine, done, report);
    });
}

// The wrappers that give a text rather than a flag.
template <CharString (Move::*Do)(UnitSelection&)> void Worded(const char* name) {
    static const RegisterVerb registration(name, [name](RunState& state, const tool::Args& words) {
        NoWords(name, words);
        const CharString text = (state.engine.*Do)(state.selection);
        return VerbResult{text.Length() == 0,
                          text.Length() == 0 ? std::string() : std::string(text.View()) + "\n"};
    });
}

struct Registrations {
    Registrations() {
        Worded<&Move::ToTopOfStack>("top");
        Worded<&Move::ToBottomOfStack>("bottom");
        Worded<&Move::MoveToFrontPosition>("front");
        Worded<&Move::MoveToRearPosition>("rear");
        Plain<&Move::TurnClockwise>("cw");
        Plain<&Move::TurnCounterClockwise>("ccw");
        Plain<&Move::AboutFace>("about");
        Plain<&Move::ToggleBreastworks>("breastworks");
        Plain<&Move::RepairBridge>("repair");
        Plain<&Move::RemoveFromMap>("remove");
        Threatened<&Move::ChangeFormation>("formation");
        Threatened<&Move::ChangeSquare>("square");
        Threatened<&Move::ChangeToCharging>("charge");
    }
};

const Registrations registrations;
} // namespace

} // namespace rules_tool
