#include "src/Rules/Scenario.h"

Scenario::Scenario() = default;

Scenario::~Scenario() = default;

bool Scenario::NewBattle(std::istream& in, CharString&, List<Hex>&, List<Arrival>&, List<int>&,
                         List<int>&) {
    return LoadScenario(in);
}

bool Scenario::Load(std::istream& in, bool currentFormat) {
    return ReadBattleFile(in, currentFormat);
}

CharString Scenario::NextPhase(List<Hex>& hexes, List<Hex>&, List<Arrival>& arrivals,
                               List<int>& released, List<int>& withdrawn) {
    return PhaseReports(hexes, arrivals, released, withdrawn);
}
