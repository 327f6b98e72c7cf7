#pragma once
// The top of the engine object: who plays each side (the control modes) and
// the planning of the computer opponent. The program, the tools and the tests
// create the engine as a Control.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIMove.h"
#include "src/Base/Hex.h"
#include "src/Units/Arrival.h"

class Control : public AIMove {
public:
    Control();
    ~Control() override;

    // The chained operations: new battle, load, save, phase work.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
};
