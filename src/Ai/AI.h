#pragma once
// The engine layer of the computer opponent's orders, areas and distance maps.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIParameters.h"
#include "src/Base/Hex.h"
#include "src/Rules/Column.h"
#include "src/Units/Arrival.h"

class AI : public Column {
public:
    // Loads the tuning values of "Data/main.ai" over their defaults.
    AI();
    ~AI() override;

    // The engine slots that hand the tuning values to the rules layers.
    int AIStackPercent() const override;
    int AIStrongpointStackPercent() const override;
    int AIStackRange(int side) const override;
    int AISkirmisherRange() const override;
    int AIMapRange() const override;

    // The chained operations: new battle, load, save, phase work.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);

    // Named apart from the scenario's `parameters` of the rules layers.
    AIParameters aiParameters;
};
