// garvessa-tool rules run: procedure undisorder, the command chain and the
// undisorder rolls of the side to move.
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

const RegisterProcedure undisorder("undisorder", [](Control& engine, ProcedureHexes& hexes) {
    return engine.Undisorder(hexes.redraw);
});

} // namespace

} // namespace rules_tool
