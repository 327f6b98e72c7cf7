#pragma once
// The engine layer of the computer opponent's movement step.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIFire.h"
#include "src/Base/Hex.h"
#include "src/Units/Arrival.h"

class AIMove : public AIFire {
public:
    AIMove();
    ~AIMove() override;

    // The chained operations: new battle, load, save, phase work.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
};
