// garvessa-tool rules run: the select verbs, which set the selection that
// the later verbs of the script act on.
#include "RulesCommand.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

std::string SelectionText(const UnitSelection& selection) {
    std::string text = "selected";
    for (int i = 0; i < selection.Size(); ++i) {
        text += " " + std::to_string(selection.positions[i]);
    }
    return text + "\n";
}

// select X Y all | select X Y leaders | select X Y P1 P2 ...
VerbResult Select(RunState& state, const tool::Args& words) {
    if (words.size() < 3) {
        throw Malformed("select needs X Y and all, leaders or positions");
    }
    const Hex hex = ParseHex(state.engine, words[0], words[1]);
    UnitSelection& selection = state.selection;
    selection = UnitSelection(hex);
    if (words.size() == 3 && (words[2] == "all" || words[2] == "leaders")) {
        state.engine.SelectStackUnits(selection, words[2] == "leaders");
    } else {
        for (std::size_t i = 2; i < words.size(); ++i) {
            const int position = ParsePosition(state.engine, hex, words[i]);
            if (selection.Contains(position)) {
                throw Malformed("position " + words[i] + " is given twice");
            }
            if (!selection.Add(position)) {
                return {false, "at most " + std::to_string(UnitSelection::Capacity) +
                                   " units can be selected\n"};
            }
        }
    }
    if (selection.Size() == 0) {
        return {false, "no units in the hex\n"};
    }
    return {true, SelectionText(selection)};
}

const RegisterVerb registration("select", Select);

} // namespace

} // namespace rules_tool
