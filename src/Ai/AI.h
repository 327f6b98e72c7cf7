#pragma once
// The engine layer of the computer opponent's orders, areas and distance maps.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Rules/Column.h"
#include "src/Units/Arrival.h"

class AI : public Column {
public:
    AI();
    ~AI() override;

    // The chained operations: new battle, load, save, phase work.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
};
