/*
 * Starts a battle from a scenario stream, restores one from a battle file, or clears the state.
 * Each path first resets the scan cursor and the melee layer, so neither carries over from the
 * battle before. A new battle then goes through its opening steps and fills the caller's report
 * and lists, while a restored one only has its squadrons split.
 */
#include "src/Rules/Scenario.h"

#include <algorithm>

#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"

Scenario::Scenario() = default;

Scenario::~Scenario() = default;

// When loading fails the report and lists stay as passed in, but the cursor and melee state are
// already reset.
bool Scenario::NewBattle(std::istream& in, CharString& report, List<Hex>& hexes,
                         List<Arrival>& arrivals, List<int>& released, List<int>& withdrawn) {
    scanCursor = Hex();
    Melee::Reset();
    if (!LoadScenario(in)) {
        return false;
    }
    SplitSquadrons();
    SetInitialWeather();
    InitialCommandCheck();
    ReserveReinforcementAmmunition();
    report = ReinforcementReport(arrivals);
    report += ReleaseReport(released, hexes);
    report += WithdrawalReport(withdrawn, hexes);
    RecomputeAll();
    ReleaseSpottedFixed(hexes);
    return true;
}

bool Scenario::Load(std::istream& in, bool currentFormat) {
    scanCursor = Hex();
    Melee::Reset();
    if (!ReadBattleFile(in, currentFormat)) {
        return false;
    }
    SplitSquadrons();
    return true;
}

void Scenario::ResetState() {
    scanCursor = Hex();
    Melee::Reset();
    // Named: the melee layer's Reset hides the battle state's one.
    Forces::Reset();
}

// Each artillery unit still to arrive takes its force's resupply out of the pool, stopping at
// zero: with 10 in the pool and 4 per battery, three batteries leave 6, 2 and 0.
void Scenario::ReserveReinforcementAmmunition() {
    for (const ReinforcementEntry& entry : reinforcements) {
        for (const UnitState& unit : entry.stack.units) {
            const int force = unit.item != nullptr ? unit.item->force : -1;
            if (!UnitRole::IsArtillery(unit) || force < 0 || force >= MaxForces) {
                continue;
            }
            const int perBattery =
                Parameters::ForceValue(parameters.values.artilleryResupply, force);
            // In 64 bits: a file may give the least int.
            ammunition[force] =
                SaturatedInt(std::max(0LL, static_cast<long long>(ammunition[force]) - perBattery));
        }
    }
}
