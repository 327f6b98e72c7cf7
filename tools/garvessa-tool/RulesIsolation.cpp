// garvessa-tool rules run: procedure isolation, which does its work, as in
// play, only under the isolation rule.
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

const RegisterProcedure isolation("isolation", [](Control& engine, ProcedureHexes& hexes) {
    return engine.ReportIsolated(hexes.redraw);
});

} // namespace

} // namespace rules_tool
