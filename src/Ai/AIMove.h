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
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitStack.h"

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

    // ---- The movement step: the driver, its messages and the shared move ----
    // One action of the side to move's Movement phase: empties `hexes`, then
    // fills it with the hexes the action changed and returns a copy of the
    // step message; the empty text once nothing is left to do this phase.
    CharString NextMoveAction(List<Hex>& hexes);

    // The step's work; false when no action is left.
    bool NextAction(List<Hex>& hexes);
    // The first arrived group of the side to move that can be placed.
    bool PlaceReinforcements(List<Hex>& hexes);
    bool PlaceArrivedGroup(ListNode<UnitStack>* node, List<Hex>& hexes);
    // A scripted order acts by night too.
    bool OrderMayAct(const AIOrder& order) const;
    // The order's own moves, while the scan cursor is on a hex.
    bool OrderStep(AIOrder& order, List<Hex>& hexes);
    // A leader's own order: the leader alone, from the cursor hex.
    bool LeaderOrderStep(AIOrder& order, List<Hex>& hexes);
    // A hex of the area holds a unit of the order that acted, beside more
    // than skirmishers.
    bool AreaHasActiveUnits(const AIOrder& order) const;
    // From the cursor over the rest of the area.
    bool AreaAdvanceSweep(AIOrder& order, List<Hex>& hexes);
    static bool BelongsToOrder(const UnitState& unit, const AIOrder& order);
    // The order's area as its units stand now.
    void RebuildOrderArea(AIOrder& order);
    // The rest of the order's area, unit by unit.
    bool AreaSweep(AIOrder& order, List<Hex>& hexes);
    // A unit of the hex that the order leads and that can still move.
    bool UnitQualifies(const UnitState& unit, const AIOrder& order) const;
    // The housekeeping of every hex of the side, from the map cursor on.
    bool WholeMapSweep(List<Hex>& hexes);

    // The step message. A command on a hex: the action, where and who (the
    // names unless the A/I is fogged), then the command's report; only
    // "Movement at unknown location" when the opponent does not see the hex.
    void WriteCommandMessage(const char* action, const UnitSelection& selection,
                             const CharString& report);
    // The opening of a move, from the selection's hex.
    void WriteMoveMessage(const UnitSelection& selection);
    // Marks the destination spotted and says where the units went.
    void AppendDestinationSuffix(const Hex& destination, bool eliminated);
    static CharString EliminatedText(const Hex& hex);
    // "    " + name + "\n" for each selected unit; empty when the A/I is fogged.
    CharString SelectedNames(const UnitSelection& selection) const;
    // After units left the map at the hex.
    void AppendExitText(const Hex& hex);
    // After a formation or square change: runs any opportunity fire it drew
    // and keeps the units still in the hex; false when none is left.
    bool AfterFormationChange(UnitSelection& selection);
    // After units entered `hex`: when opportunity fire falls on it, the
    // callback runs and the selection keeps the units still there; false
    // when none is left.
    bool OpportunityFireOn(const Hex& hex, UnitSelection& selection);
    void InvokeOpportunityFire();

    // One step of the selection from `from` into the adjacent `to`, pushing
    // enemy skirmishers back where they can be; true when the units moved
    // (the selection then names them in `to`).
    bool ExecuteMove(const Hex& from, UnitSelection& selection, const Hex& to);

    // Built with the order moves; until then they answer false.
    // The way to the destination crosses water or a creek within `limit`.
    bool CrossingTest(const Hex& start, const Hex& goal, const AIOrder& order, int limit);
    // Mounted cavalry of the area charges a target in reach.
    bool ChargeSweep(AIOrder& order, List<Hex>& hexes);
    // Skirmishers of the area deploy, screen or come back.
    bool SkirmisherSweep(AIOrder& order, List<Hex>& hexes);
    // An order without a commander hex closes on its destination.
    bool ApproachMove(AIOrder& order, List<Hex>& hexes);
    // The order's units march or form their line.
    bool LineMove(AIOrder& order, List<Hex>& hexes);
    // One hex of the area advances toward the line.
    bool AreaAdvanceTest(const Hex& hex, AIOrder& order, List<Hex>& hexes);
    // Hexes a test changed and then reported no action for; they go with the
    // next returned hex list, the one of the empty text too.
    List<Hex> unreportedHexes;
    // ---- end of the movement step ----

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
