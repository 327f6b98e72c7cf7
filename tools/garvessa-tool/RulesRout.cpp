// garvessa-tool rules run: the morale procedures of the side to move, as the
// phase driver runs them: disorder (the fire phase's check), end-charges,
// rally, recover, rout and routed-move. End-charges and routed-move write no
// paragraph of their own.
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

const RegisterProcedure disorder("disorder", [](Control& engine, ProcedureHexes& hexes) {
    return engine.CheckDisorder(hexes.redraw);
});

const RegisterProcedure endCharges("end-charges", [](Control& engine, ProcedureHexes& hexes) {
    engine.EndCharges(hexes.redraw);
    return CharString();
});

const RegisterProcedure rally("rally", [](Control& engine, ProcedureHexes& hexes) {
    return engine.RallyUnits(hexes.redraw);
});

const RegisterProcedure recover("recover", [](Control& engine, ProcedureHexes& hexes) {
    return engine.RecoverFatigue(hexes.redraw);
});

const RegisterProcedure rout("rout", [](Control& engine, ProcedureHexes& hexes) {
    return engine.CheckRout(hexes.redraw);
});

const RegisterProcedure routedMove("routed-move", [](Control& engine, ProcedureHexes& hexes) {
    engine.MoveRoutedUnits(hexes.redraw, hexes.routPath);
    return CharString();
});

} // namespace

} // namespace rules_tool
