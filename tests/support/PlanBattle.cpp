/*
 * Builds the planning battle in layers, each resting on the one before. MakePlanBattle gets an
 * engine with map, order of battle and parameters from MakeRulesBattle, then places the units of a
 * table by their dotted paths. Objectives, stances and scripts follow, then date and turn, and the
 * A/I maps are computed last from the finished state. The paths tie the order of battle text, the
 * placement table and the script orders together.
 */
#include "tests/support/PlanBattle.h"

#include "src/Units/AIScript.h"
#include "tests/support/SmallBattle.h"

namespace testing_support {

// Paths come from position: each entry takes the next number inside its Begin and End block, and
// the leader comes first. "2e Ligne" is the third entry of the second entry of 1.2, hence 1.2.2.3.
// Inserting or moving a line shifts the paths after it, which the placement table and AddScripts
// use.
const char* const kPlanOrderOfBattle = "2\n"
                                       "French C 1er Corps\n"
                                       "\tBegin\n"
                                       "\tL 5 4 0 Marechal Arnaud\n"
                                       "\tD 1re Division\n"
                                       "\t\tBegin\n"
                                       "\t\tL 4 4 0 General Aubert\n"
                                       "\t\tB 1re Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Briand\n"
                                       "\t\t\tU 600 4 I M 0 0 1er Ligne\n"
                                       "\t\t\tU 500 4 I M 0 0 2e Ligne\n"
                                       "\t\t\tEnd\n"
                                       "\t\tB 2e Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Cassin\n"
                                       "\t\t\tU 400 3 H S 0 0 3e Hussards\n"
                                       "\t\t\tU 400 3 H S 0 0 4e Hussards\n"
                                       "\t\t\tEnd\n"
                                       "\t\tEnd\n"
                                       "\tD 2e Division\n"
                                       "\t\tBegin\n"
                                       "\t\tL 4 4 0 General Duval\n"
                                       "\t\tB 3e Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 3 3 0 General Roux\n"
                                       "\t\t\tU 600 4 I M 0 0 5e Ligne\n"
                                       "\t\t\tU 300 4 S M 0 0 Tirailleurs\n"
                                       "\t\t\tEnd\n"
                                       "\t\tB 4e Brigade\n"
                                       "\t\t\tBegin\n"
                                       "\t\t\tL 2 2 0 Colonel Morel\n"
                                       "\t\t\tU 8 4 A C 0 0 Batterie Fol\n"
                                       "\t\t\tU 6 4 A C 0 0 Batterie Vive\n"
                                       "\t\t\tEnd\n"
                                       "\t\tEnd\n"
                                       "\tEnd\n"
                                       "British D Guards Division\n"
                                       "\tBegin\n"
                                       "\tL 4 5 0 General Hale\n"
                                       "\tB 1st Guards Brigade\n"
                                       "\t\tBegin\n"
                                       "\t\tL 3 4 0 General Maitland\n"
                                       "\t\tU 700 5 G M 0 0 Coldstream\n"
                                       "\t\tU 600 5 G M 0 0 Grenadiers\n"
                                       "\t\tEnd\n"
                                       "\tB Light Brigade\n"
                                       "\t\tBegin\n"
                                       "\t\tL 3 4 0 General Adam\n"
                                       "\t\tU 500 4 I M 0 0 Rifles\n"
                                       "\t\tU 400 4 D S 0 0 Royal Dragoons\n"
                                       "\t\tEnd\n"
                                       "\tEnd\n";

// Each brigade fills two hexes of one column: the leader shares the first with the first unit, and
// the second unit stands one row below, as with 1.2.2 at (8, 4) and (8, 5). Corps and division
// commanders stand alone.
const PlanPlacement kPlanPlacements[] = {
    {"1.1", {5, 8}},      {"1.2.1", {6, 5}},    {"1.2.2.1", {8, 4}},  {"1.2.2.2", {8, 4}},
    {"1.2.2.3", {8, 5}},  {"1.2.3.1", {6, 3}},  {"1.2.3.2", {6, 3}},  {"1.2.3.3", {6, 4}},
    {"1.3.1", {6, 11}},   {"1.3.2.1", {8, 10}}, {"1.3.2.2", {8, 10}}, {"1.3.2.3", {8, 11}},
    {"1.3.3.1", {6, 12}}, {"1.3.3.2", {6, 12}}, {"1.3.3.3", {6, 13}}, {"2.1", {15, 8}},
    {"2.2.1", {13, 5}},   {"2.2.2", {13, 5}},   {"2.2.3", {13, 6}},   {"2.3.1", {13, 10}},
    {"2.3.2", {13, 10}},  {"2.3.3", {13, 11}},
};
// Counted here because the header declares the array without a size, so other sources cannot
// measure it.
const int kPlanPlacementCount = static_cast<int>(std::size(kPlanPlacements));

namespace {

// Record throws on an unknown path before anything is appended, so a mistyped path stops the
// set-up with the script unchanged.
void AddScriptOrder(Control& engine, AIScript& script, const char* path, const Date& date,
                    const Hex& target, int kind) {
    AIScriptOrder order;
    order.item = Record(engine, path);
    order.date = date;
    order.target = target;
    order.value = kind;
    // Counted before the append, so the numbers run from 1 within each script: an empty list gives
    // 1, a list of one gives 2.
    order.sequence = ListCount(script.orders) + 1;
    ListAppend(script.orders, order);
}

void AddScripts(Control& engine) {
    const Date start(1815, 6, 18, 10, 0);
    const Date later(1815, 6, 18, 11, 0);
    // All scripts are created before any is filled, since hook and hold refer to elements of
    // aiScripts and adding elements later could invalidate them.
    engine.aiScripts.assign(kPlanScripts, AIScript{});
    AIScript& hook = engine.aiScripts[0];
    hook.name = "Left Hook";
    AddScriptOrder(engine, hook, "1.2.2", start, kPlanBridge, AIOrder::kAttack);
    AddScriptOrder(engine, hook, "1.3", later, kPlanFarm, AIOrder::kDefend);
    AIScript& hold = engine.aiScripts[1];
    hold.name = "Hold Fast";
    AddScriptOrder(engine, hold, "2.2", start, kPlanBridge, AIOrder::kDefendExtreme);
    AddScriptOrder(engine, hold, "1.3.3", start, kPlanFarm, AIOrder::kDefend);
    // The count and the selection are fields of their own, so a change to the number of scripts
    // must reach them too.
    engine.aiScriptCount = kPlanScripts;
    engine.aiScriptSelected = 0;
}

} // namespace

std::unique_ptr<Control> MakePlanBattle() {
    std::unique_ptr<Control> engine = MakeRulesBattle(kPlanWidth, kPlanHeight, kPlanOrderOfBattle);
    for (const PlanPlacement& placement : kPlanPlacements) {
        Place(*engine, placement.path, placement.hex.x, placement.hex.y);
    }
    // The first number is the value and the second the owning force: 0 for the British bridge and
    // village, 1 for the French farm.
    engine->objectives(kPlanBridge.x, kPlanBridge.y) = ObjectiveRecord{100, 0, 0};
    engine->objectives(kPlanVillage.x, kPlanVillage.y) = ObjectiveRecord{50, 0, 0};
    engine->objectives(kPlanFarm.x, kPlanFarm.y) = ObjectiveRecord{75, 1, 0};
    // French attack, British defend.
    engine->nationValues[1] = AIOrder::kAttack;
    // The index is the force, not the side: entry 0 is the British, who play side 1, and entry 1
    // the French, who play side 0.
    engine->nationValues[0] = AIOrder::kDefend;
    AddScripts(*engine);
    // Assigns only the Date part of the engine, replacing the noon clock of MakeRulesBattle. It
    // matches the date of the first order in script 0, while that script's second order lies an
    // hour ahead.
    static_cast<Date&>(*engine) = Date(1815, 6, 18, 10, 0);
    SetTurn(*engine, 0, 0);
    // Comes last because the maps are computed for the side to move, from the units and objectives
    // set above.
    engine->RecomputeMaps();
    return engine;
}

} // namespace testing_support
