// garvessa-tool rules run: procedure resupply, ammunition from the wagons.
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

const RegisterProcedure resupply("resupply", [](Control& engine, ProcedureHexes& hexes) {
    return engine.Resupply(hexes.redraw);
});

} // namespace

} // namespace rules_tool
