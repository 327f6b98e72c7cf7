#pragma once
// The engine layer of the computer opponent's working state: the order book
// with its current order and area cursor, the distance maps toward the enemy
// of the side to move, the hex claims, the control-mode and fog-of-war words
// of both sides (written by Control) and the per-phase action cap.
#include <climits>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIHexView.h"
#include "src/Ai/AIOrder.h"
#include "src/Ai/AIOrderBook.h"
#include "src/Ai/AIParameters.h"
#include "src/Base/Hex.h"
#include "src/Rules/Column.h"
#include "src/Units/Arrival.h"
#include "src/Units/HexGrid.h"

class AI : public Column {
public:
    // The distance maps, in the order of engine slots 16-20.
    enum DistanceMap : int {
        kEnemyMap = 0,
        kCavalryMap = 1,
        kFootMap = 2,
        kArtilleryMap = 3,
        kFormedMap = 4,
    };
    static constexpr int kMaps = AIHexView::kMaps;
    // The maps hold signed bytes.
    static constexpr int kLargestMapRange = 127;
    // Actions one side's A/I may take in one phase before it is stopped.
    static constexpr int kDefaultActionCap = 5000;

    // Loads the tuning values of "Data/main.ai" over their defaults.
    AI();
    ~AI() override;

    // Engine slots taken over here.
    bool HexHasUnits(int x, int y) const override;
    int ControlMode(int side) const override;
    int AIStackPercent() const override;
    int AIStrongpointStackPercent() const override;
    int AIStackRange(int side) const override;
    bool IsAIFogOfWar(int side) const override;
    bool LoadMapAndOrderOfBattle() override;
    int AISkirmisherRange() const override;
    int AIMapRange() const override;
    void RecomputeMaps() override;
    int EnemyDistance(int x, int y) const override;
    int EnemyCavalryDistance(int x, int y) const override;
    int EnemyFootDistance(int x, int y) const override;
    int EnemyArtilleryDistance(int x, int y) const override;
    int EnemyFormedDistance(int x, int y) const override;
    bool IsOpponentAIFogOfWar(int side) const override;
    int HeuristicStepCost() const override;
    // The maps and claims are remade for the new size; the orders, which name
    // hexes of the old map, are dropped for the next planning to renew.
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // The chained operations: new battle, load, save, phase work.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);

    // The layer's part of a saved battle: both sides' orders and the current
    // order with the cursor, after the A/I-script block.
    bool ReadOrderTail(std::istream& in);
    void WriteOrderTail(std::ostream& out) const;

    // The layer as a new battle leaves it: no orders or summaries, no current
    // order, the cursor off the map, no claims, no actions counted.
    void ClearOrders();

    // The one way the computer opponent reads a hex.
    AIHexView HexView(int x, int y) const;
    AIHexView HexView(const Hex& hex) const { return HexView(hex.x, hex.y); }
    // The distance of the map at (x, y): the range when farther, unreached or
    // off the map.
    int MapDistance(int map, int x, int y) const;

    // Empties the side's orders; for the side to move also the current order
    // and the cursor.
    void ClearSide(int side);
    // The side to move's opponent sees what its A/I does at the hex.
    bool OpponentSeesHex(int x, int y) const;
    void ClearHexClaims();
    // The seed of the tie-breaks of the upper layers: the cursor and the clock.
    int RandomSeed() const;

    // The area walk of the current order.
    void StartScan();
    // The next hex of the area; false (cursor (-1, -1)) past it.
    bool NextScanHex();
    // The walk of the whole map, column by column within a row.
    void StartMapSweep();
    bool NextMapHex();

    // The order the A/I works on (the order book keeps it); null when none.
    AIOrder* CurrentOrder() {
        return orderBook.current == nullptr ? nullptr : &orderBook.current->value;
    }
    const AIOrder* CurrentOrder() const {
        return orderBook.current == nullptr ? nullptr : &orderBook.current->value;
    }

    // The order kind of an organisation, "No Order" when it has none.
    int OrderKindOf(const Item* organisation) const;
    // The order of the unit's record, else of its formation; null when none.
    const AIOrder* OrderForUnit(const UnitState& unit) const;
    bool IsAttacking(const UnitState& unit) const;
    bool IsDefending(const UnitState& unit) const;

    // Areas of a side's orders rebuilt from its units on the map.
    void RebuildAreas(int side);
    // Areas widened to the hexes of a side's arrived groups.
    void WidenFromArrivals(int side);
    // The current order becomes the first of the side to move's list (sorted
    // by sequence) and its walk starts; none without orders.
    void StartFirstOrder();

    // One line of "ai.log" for the order, at an A/I log level of 1 or more.
    void LogOrder(const char* label, const AIOrder& order) const;
    // The line itself, without its line end.
    CharString OrderLogLine(const char* label, const AIOrder& order) const;

    // Counts one A/I action of this phase: false once the cap is passed (the
    // first time with one line in "error.log"); the caller then stops.
    bool CountAction(const char* caller);
    void ResetActionCount();
    bool ActionCapReached() const { return actionCount > actionCap; }

    // Who plays each side (0 manual, 1 command control, 2 automatic) and
    // whether its A/I plays with fog of war; written by Control.
    int controlModes[2] = {0, 0};
    std::uint8_t fogOfWar[2] = {0, 0};
    AIOrderBook orderBook;
    Hex cursor;
    int scanCode = 0;
    // Enemy distances over the current order's units at the start of its walk.
    int enemyDistanceMin = INT_MAX;
    int enemyDistanceMax = INT_MIN;
    HexGrid<Hex> claims;
    // Named apart from the scenario's `parameters` of the rules layers.
    AIParameters aiParameters;
    int actionCap = kDefaultActionCap;
    int actionCount = 0;

private:
    bool ReadOrders(std::istream& in);
    int MapRange() const;
    void AllocateMaps();
    void SeedMaps(std::vector<Hex>& queue);
    void FloodMaps(std::vector<Hex>& queue);
    void ScanEnemyDistances(const AIOrder& order);
    const AIOrder* OrderOf(const Item* organisation) const;

    HexGrid<signed char> maps_[kMaps];
};
