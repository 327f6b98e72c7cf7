// garvessa-tool rules run: the verb procedure NAME and its registry.
#include <map>

#include "RulesCommand.h"
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

// Built on first use, because the RegisterProcedure objects of other source files run during
// static initialization, in no fixed order between files.
std::map<std::string, ProcedureFn>& Procedures() {
    static std::map<std::string, ProcedureFn> procedures;
    return procedures;
}

VerbResult ProcedureVerb(RunState& state, const tool::Args& words) {
    if (words.size() != 1) {
        throw Malformed("procedure needs NAME");
    }
    const auto found = Procedures().find(words[0]);
    if (found == Procedures().end()) {
        std::string known;
        for (const std::string& name : ProcedureNames()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        throw Malformed("unknown procedure '" + words[0] + "' (known: " + known + ")");
    }
    ProcedureHexes hexes;
    // The hexes are collected because the procedures need somewhere to write them, then dropped.
    // The verb counts as ok even when the text is empty.
    const CharString text = found->second(state.engine, hexes);
    return {true, std::string(text.View())};
}

const RegisterVerb registration("procedure", ProcedureVerb);

} // namespace

// A name registered twice keeps the later function, without a message.
RegisterProcedure::RegisterProcedure(std::string name, ProcedureFn run) {
    Procedures()[std::move(name)] = std::move(run);
}

// The alphabetical order comes from the map's own key order, so no sort is needed.
std::vector<std::string> ProcedureNames() {
    std::vector<std::string> names;
    for (const auto& [name, run] : Procedures()) {
        names.push_back(name);
    }
    return names;
}

} // namespace rules_tool
