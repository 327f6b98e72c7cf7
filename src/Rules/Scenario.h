#pragma once
// The engine layer of the work that runs when a battle begins, when a saved
// battle is loaded and when a new phase begins, with the phase report; the
// weather, the squadrons of large cavalry units, breastworks and bridges, the
// status line, victory points and the next-unit scan of the shell.
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/Date.h"
#include "src/Base/Hex.h"
#include "src/Rules/Isolation.h"
#include "src/Rules/VictoryLevel.h"
#include "src/Units/Arrival.h"
#include "src/Units/ItemExtent.h"

class RedrawHexes;
struct AIScriptOrder;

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
    // The next phase, with the turn length of the day or of the night; false
    // when the battle is over.
    bool AdvancePhase();
    // Back to an empty battle, with the scan cursor unset and no melee
    // declared.
    void ResetState();

    // The Forces text, then daylight, visibility and the current weather.
    void StatusText(CharString& text) const override;

    // Weather: at a new game turn (the first side to move) each later record
    // may take over; at a new battle the leading records already begun.
    void ChangeWeather();
    void SetInitialWeather();

    // Cavalry units above the squadron threshold split into squadrons, on
    // the map and in the reinforcement schedule.
    void SplitSquadrons();
    void SplitSquadronsOf(List<UnitState>& units);

    // The end-of-turn works of the side to move; each adds the hexes it
    // changed to `hexes` once and returns its report text.
    CharString BuildBreastworks(List<Hex>& hexes);
    CharString RepairBridges(List<Hex>& hexes);
    CharString RandomBridgeDamage(List<Hex>& hexes);
    CharString RecrewBatteries(List<Hex>& hexes);

    // Net objective points of the first side.
    int VictoryPoints() const;
    // The first side's score and level, as the end of the battle shows them.
    VictoryLevel Victory() const;
    // The mean hex of the units (under `record` when one is given).
    Hex CentreOfUnits(const Item* record);
    CharString Title() const;

    // The next (previous) hex of the side to move holding a unit that can
    // still act in this phase, from the scan cursor; (-1, -1) past the end.
    // In the Movement phase `moving` asks for units that can still move
    // rather than fire.
    Hex NextActiveHex(bool moving);
    Hex PreviousActiveHex(bool moving);

    // Extents of organisations for the map display.
    void ComputeItemExtents(List<ItemExtent>& extents) const;
    static Hex ItemLocation(const List<ItemExtent>& extents, const Item* record);
    void CollectScriptItems(int side, List<ItemExtent>& extents) const;
    Hex PreviousScriptHex(int side, const AIScriptOrder& order) const;
    Date NextScriptDate(int side, const AIScriptOrder& order) const;

    // The last hex the next-unit scan stopped at; (-1, -1) when unset.
    Hex scanCursor;

protected:
    // The procedures of a new player turn in their order; each text is
    // appended to the report.
    CharString StartOfPlayerTurn(List<Hex>& hexes, List<Hex>& routPath);
    // Each hex of the redraw list once, where it was first listed.
    void DropRepeatedHexes(List<Hex>& hexes) const;
    // Whether the unit at `hex` can still act in the phase now played.
    bool CanActInPhase(UnitState& unit, const Hex& hex, bool moving);
    bool CanDeclareMeleeFrom(const Hex& hex);

private:
    Hex ScanActiveHex(bool moving, bool forward);
    bool HexCanAct(const Hex& hex, bool moving);
    // The breastworks chance test of a unit: a draw per man, past a cap of
    // men one draw for the rest.
    bool BreastworksDone(const UnitState& unit) const;
    // The damaged bridge a repairing unit works on; (-1, -1) when none.
    Hex RepairTarget(const UnitState& unit, const Hex& hex) const;
    bool RepairsBridge(UnitState& unit, const Hex& hex, RedrawHexes& redraw);
    void StopRepairing(UnitState& unit, const Hex& hex, RedrawHexes& redraw);
    bool RecrewedHere(const Hex& hex) const;
    // The ammunition that placing the scheduled batteries will add is taken
    // off now, so a battle starts with what the scenario gives.
    void ReserveReinforcementAmmunition();
    // The side's orders of the script in force given to the record or one
    // of its superiors.
    template <class Visit> void VisitScriptOrders(int side, const Item* record, Visit visit) const;
};
