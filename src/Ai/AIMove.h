#pragma once
// The engine layer of the computer opponent's movement step: where the
// current order's units are being led this phase and how far its sweeps have
// got. Its state goes with the battle file after the A/I layer's orders.
#include <functional>
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIFire.h"
#include "src/Base/Hex.h"

class AIMove : public AIFire {
public:
    // The commander-hex mode: 0 normally; 1 or 2, alternating, while an
    // order's line is built out from its commander hex.
    static constexpr int kNoCommanderLine = 0;
    static constexpr int kLastCommanderHexMode = 2;

    AIMove();
    ~AIMove() override;

    // The chained operations. Each sets the sweep flags again; a new battle
    // and phase work also forget every hex of the last order.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
    // After the A/I layer's part: the way point, the second way point, the
    // commander hex and the commander-hex mode. A hex off the map (other
    // than none) or a mode outside 0..2 fails the read, which then keeps
    // them as they were.
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    // The hexes name the old map: they go with the orders they served.
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // The text of the last action.
    CharString stepMessage;
    bool placingReinforcements = true;
    bool skirmisherSweepPending = true;
    bool chargeSweepPending = true;
    // The current order's area is still to be rebuilt from the map this phase.
    bool orderSetUpPending = true;
    Hex wayPoint;
    // The goal of the order's skirmisher screen.
    Hex secondWayPoint;
    Hex destination;
    Hex infantryLineHex;
    Hex cavalryLineHex;
    Hex artilleryLineHex;
    int commanderHexMode = kNoCommanderLine;
    Hex commanderHex;
    // Run after an action that set up opportunity fire; installed by the shell.
    std::function<void()> opportunityFireCallback;

protected:
    // Every hex to none and the commander-hex mode to 0.
    void ResetMoveHexes();
    void SetSweepFlags();
};
