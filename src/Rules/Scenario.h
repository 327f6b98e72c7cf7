#pragma once
// The engine layer of the work that runs when a battle begins, when a saved
// battle is loaded and when a new phase begins, with the phase report.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/Isolation.h"
#include "src/Units/Arrival.h"

class Scenario : public Isolation {
public:
    Scenario();
    ~Scenario() override;

    // The chained operations: new battle from a scenario, load of a saved
    // battle, phase work (the report of the phase now beginning).
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
};
