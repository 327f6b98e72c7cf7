// garvessa-tool rules run: procedure weather, breastworks, repair-bridges,
// bridge-damage and recrew, the phase driver's own start-of-turn works.
#include "RulesProcedures.h"
#include "src/Ai/Control.h"

namespace rules_tool {

namespace {

const RegisterProcedure weather("weather", [](Control& engine, ProcedureHexes&) {
    engine.ChangeWeather();
    return CharString();
});
const RegisterProcedure breastworks("breastworks", [](Control& engine, ProcedureHexes& hexes) {
    return engine.BuildBreastworks(hexes.redraw);
});
const RegisterProcedure repair("repair-bridges", [](Control& engine, ProcedureHexes& hexes) {
    return engine.RepairBridges(hexes.redraw);
});
const RegisterProcedure damage("bridge-damage", [](Control& engine, ProcedureHexes& hexes) {
    return engine.RandomBridgeDamage(hexes.redraw);
});
const RegisterProcedure recrew("recrew", [](Control& engine, ProcedureHexes& hexes) {
    return engine.RecrewBatteries(hexes.redraw);
});

} // namespace

} // namespace rules_tool
