#pragma once
// The base layer of the engine object: the whole state of one battle (the
// map, the clock and phase, the order of battle, every unit on the map, the
// per-hex grids, the schedules, losses and A/I scripts), the engine's virtual
// operations with their base answers, and the bottom of every chained
// operation. Every layer above reads this state directly.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Base/DirectionSet.h"
#include "src/Base/Hex.h"
#include "src/Base/Map.h"
#include "src/Base/Phase.h"
#include "src/Units/AIScript.h"
#include "src/Units/Arrival.h"
#include "src/Units/BridgeRecord.h"
#include "src/Units/HexGrid.h"
#include "src/Units/LossSummary.h"
#include "src/Units/LostLeader.h"
#include "src/Units/ObjectiveRecord.h"
#include "src/Units/OrderOfBattle.h"
#include "src/Units/ReinforcementEntry.h"
#include "src/Units/ReleaseEntry.h"
#include "src/Units/StrengthEntry.h"
#include "src/Units/UnitStack.h"
#include "src/Units/UnitState.h"
#include "src/Units/WithdrawalEntry.h"

class Forces : public Map, public Phase {
public:
    static constexpr int CurrentVersion = 14;
    static constexpr int MaxForces = 6;

    Forces();
    Forces(const Forces&) = delete;
    Forces& operator=(const Forces&) = delete;

    // The engine's virtual operations, in slot order.
    virtual bool IsAIRunning(int side) const;
    virtual ~Forces();
    // The date, ", ", the side to move and the phase caption.
    virtual void StatusText(CharString& text) const;
    virtual bool HexHasUnits(int x, int y) const;
    virtual int ControlMode(int side) const;
    virtual int AIStackPercent() const;
    virtual int AIStrongpointStackPercent() const;
    virtual int AIStackRange(int side) const;
    virtual int SpareHook() const;
    virtual bool IsAIFogOfWar(int side) const;
    virtual void SpotFromHex(const Hex& hex, int side, int range);
    virtual int NearestSeenDistance(const Hex& hex, int side, int range);
    // Loads the map and the order of battle named by the file names and sizes
    // every per-hex grid for the map. On any failure the grids are still valid
    // for the map then held.
    virtual bool LoadMapAndOrderOfBattle();
    virtual int AISkirmisherRange() const;
    virtual int AIMapRange() const;

    // Stores the optional-rules word; without phase play the phase becomes 0.
    void SetRules(std::uint32_t mask);
    // Empties the state for a new battle; the map size and file names stay.
    void Reset();

    // The bottom of the chained operations.
    bool LoadScenario(std::istream& in);
    bool ReadBattleFile(std::istream& in, bool currentFormat);
    bool WriteBattleFile(std::ostream& out);
    CharString PhaseReports(List<Hex>& hexes, List<Arrival>& arrivals, List<int>& released,
                            List<int>& withdrawn);
    CharString ReinforcementReport(List<Arrival>& arrivals);
    CharString ReleaseReport(List<int>& released, List<Hex>& hexes);
    CharString WithdrawalReport(List<int>& withdrawn, List<Hex>& hexes);

    // The schedules. One reinforcement arrives: the entry at the 1-based
    // schedule position, at (x, y), or at its own hex for (-1, -1). False,
    // with nothing changed, for a position outside the schedule or a hex off
    // the map (the position may come from another machine's message).
    bool ArriveGroup(int position, int x, int y);
    // The arrived groups of a side that wait to be placed; -1 is the side to move.
    List<UnitStack>& ArrivedList(int side);
    // The Movement phase, and the side to move has groups to place.
    bool HasArrivalsToPlace() const;
    // The first release entry of the record or one of its parents, at once.
    CharString ReleaseFormation(const Item* record, List<int>& released, List<Hex>& hexes);
    void ReleaseSpottedFixed(List<Hex>& hexes);
    // Sets the fixed flag of every unit on the map under one of the records,
    // or clears it with `release`; the hexes of changed units are listed.
    void SetFixed(const ItemList& records, List<Hex>& hexes, bool release);

    // The texts of the game-action messages: one hex's state (the message
    // writes the hex before it), the lost leaders, ammunition and losses.
    void HexStateRecord(std::ostream& out, const Hex& hex) const;
    // Replaces the hex's stack and takes each further value that reads and
    // lies in range; the spotted levels only with `applySpotting`.
    bool ReadHexState(const Hex& hex, std::istream& in, bool applySpotting);
    void WriteLostLeaders(std::ostream& out) const;
    bool ReadLostLeaders(std::istream& in);
    void WriteSideTotals(std::ostream& out) const;
    bool ReadSideTotals(std::istream& in);
    // Empties the orders of the script in force.
    void ClearCurrentAIScript();

    int NationCount() const;
    // Number of casualty grids: one per force, at least three.
    int CasualtyGridCount() const;

    // Hex queries; (x, y) lies on the map.
    UnitState* FirstCrewedUnit(int x, int y);
    const UnitState* FirstCrewedUnit(int x, int y) const;
    int ForceOfHex(int x, int y) const;
    int SideOfHex(int x, int y) const;
    int CountNonLeaders(int x, int y) const;
    bool HasSteadyCombatUnit(int x, int y) const;
    DirectionSet BreastworkSides(int x, int y) const;
    void AddBreastworks(int x, int y, DirectionSet sides);
    bool HasFortification(int x, int y, unsigned bits) const;
    int EnemySpotLevel(int x, int y) const;
    bool IsHexFullySpotted(int x, int y) const;
    // The hex holds units that spotting can see: not only guns without crew.
    bool NeedsSpotCheck(int x, int y) const;
    bool IsHexMeleed(int x, int y) const;
    void MarkHexMeleed(int x, int y);
    void ClearHexMeleed(int x, int y);
    bool HexFlag200(int x, int y) const;
    void MarkHexBridgeAttacked(int x, int y);
    int CasualtiesAt(int x, int y, int force) const;
    bool HasCasualties(int x, int y) const;
    bool HasArtilleryLossMark(int x, int y) const;
    bool HasHorseLossMark(int x, int y) const;
    bool HasSupplyLossMark(int x, int y) const;
    void ClearSpotted();
    bool HasAdjacentEnemy(int x, int y, int side) const;

    // What the map view, the panel and the shell read of the state; (x, y)
    // lies on the map.
    const ObjectiveRecord& ObjectiveAt(int x, int y) const { return objectives(x, y); }
    // -1 when the hex is no supply source.
    int SupplySourceAt(int x, int y) const { return supplySources(x, y); }
    // Direction None when the hex has no bridge.
    const BridgeRecord& BridgeAt(int x, int y) const { return bridges(x, y); }
    // 0 normal, 1 Snow, 2 Frozen, 3 Autumn.
    int Season() const { return season; }
    // The counter colour 0..5 of a force: its nation's code, so a nation keeps
    // its colour in every battle; 0 for a force that does not exist.
    int ForceColorIndex(int force) const;

    // The casualty word of force k at a hex as the battle file and the hex
    // state record carry it (the loss mark in bit 0x4000 for forces 0-2), and
    // its reader.
    int CasualtyWord(int x, int y, int force) const;
    void SetCasualtyWord(int x, int y, int force, int word);
    // The hex word as the battle file and the hex state record carry it: the
    // bits of hexWord in the low half, the arrival counter (at most 0x7FFF)
    // above them; and its reader.
    int HexWordRecord(int x, int y) const;
    void SetHexWordRecord(int x, int y, int word);

    // Unit placement and removal.
    void PlaceUnit(const UnitState& unit, int x, int y, bool atFront);
    // Takes the unit (held in the stack of (x, y)) into `eliminated`.
    void EliminateUnit(const UnitState* unit, int x, int y);
    void PassDetachmentMark(int x, int y, UnitState* detachment);
    // The 1-based stack position and hex of the record's unit (with
    // `commanderOf`, of the leader commanding the formation); 0 when none.
    int FindUnitOfItem(const Item* record, bool commanderOf, Hex& hex) const;
    // Moves the units at the 1-based positions to the end of the target stack
    // and rewrites the positions to their places there.
    void MoveUnits(const Hex& from, const Hex& to, int* positions, int count);
    void RemoveUnitsAt(int x, int y, const int* positions, int count);
    // Exchanges the stack of the hex with the list, and the objective owner
    // with `owner` when one is given.
    void SwapStack(int x, int y, List<UnitState>& units, int* owner = nullptr);
    void UseAmmunition(int force, int amount);
    void RecordCasualties(const Item* record, int x, int y, int men, bool horseMark,
                          bool materialMark);
    void TallyStrengths();
    // Moves the map's cells and labels and every per-hex value by (dx, dy)
    // into the new size, with the hexes of the reinforcements, arrived groups
    // and fallen leaders (kept on the map) and the A/I script targets (dropped
    // when they leave it). An odd dx moves by the next even number away from
    // zero, as the map's own shift does. Layers with grids of their own remake
    // them for the new size.
    virtual void ShiftMap(int dx, int dy, int newWidth, int newHeight);

    // Victory points.
    int UnitPoints(const UnitState& unit) const;
    void LossTotals(LossSummary& out) const;
    int LostLeaderPoints(const LostLeader& leader) const;

    // Per-hex grids, all allocated for the map size.
    void AllocateGrids();
    void ReleaseGrids();

    // State (read and written directly by the layers above, the map display
    // and the shell).
    int writeVersion = CurrentVersion;
    int readVersion = CurrentVersion;
    bool scriptNames = true;
    CharString mapFileName;
    CharString oobFileName;
    CharString parameterFileName;
    CharString title;
    std::uint32_t rules = 0;
    // Reports of results are shown on the map rather than in a dialog (set by the shell).
    bool onMapResults = true;
    OrderOfBattle orderOfBattle;
    List<StrengthEntry> strengthTable;
    HexGrid<List<UnitState>> stacks;
    HexGrid<ObjectiveRecord> objectives;
    HexGrid<int> spotted[2];
    HexGrid<int> supplySources;
    HexGrid<DirectionSet> breastworks;
    HexGrid<BridgeRecord> bridges;
    List<ReinforcementEntry> reinforcements;
    List<LostLeader> lostLeaders;
    List<ReleaseEntry> releases;
    List<WithdrawalEntry> withdrawals;
    List<UnitStack> arrived[2];
    int ammunition[MaxForces] = {};
    // Men lost: infantry side 0, side 1; cavalry; artillery; supply.
    int losses[8] = {};
    // Men lost by each force in each hex.
    std::vector<HexGrid<int>> casualties;
    // Loss marks of a hex: artillery, horses and supply lost there.
    HexGrid<std::uint8_t> lossMarks;
    // Points rates: infantry, cavalry, artillery, supply, each for side 0 and side 1.
    int victoryRates[4][2] = {};
    int victoryThresholds[4] = {};
    int nationValues[MaxForces] = {};
    std::uint32_t headerFlags = 0;
    int advantage = 0;
    // The automatic-defensive-fire settings (0 short, 1 half range, 2 full
    // range) of side 0 and side 1 for their other units, then for their
    // artillery; fire, opportunity fire and the shell's dialog share them.
    int headerWords[4] = {1, 1, 1, 1};
    std::vector<AIScript> aiScripts;
    int aiScriptCount = 1;
    int aiScriptSelected = 0;
    int season = 0;
    int weather = 0;
    HexGrid<unsigned> fortifications;
    HexGrid<int> hexWord;
    // Movement that the arrivals placed on each hex this turn have used up:
    // the next arriving group starts with it spent. Kept apart from hexWord's
    // bits and cleared with it.
    HexGrid<int> arrivalSpent;
    List<UnitState> removed;
    List<UnitState> eliminated;
    List<UnitState> unitList;
    // Why the last battle-file read (or load of the map and order of battle)
    // failed; "" after success.
    std::string loadError;

    // Bits of hexWord.
    static constexpr int HexMeleed = 0x100;
    static constexpr int HexBridgeAttacked = 0x200;
    // Bits of lossMarks.
    static constexpr std::uint8_t ArtilleryLost = 0x1;
    static constexpr std::uint8_t HorsesLost = 0x2;
    static constexpr std::uint8_t SupplyLost = 0x4;

protected:
    // The unit at a 1-based position of a stack, null when none.
    static UnitState* StackUnit(List<UnitState>& stack, int position);

private:
    void ClearGrids();
    void ResetScripts();
    // Empties every list whose entries point into the order of battle.
    void DropItemReferences();
    bool LoadMapFromFile();
    bool LoadOrderOfBattleFromFile();
    void ShiftListedHexes(int dx, int dy, int w, int h);
};
