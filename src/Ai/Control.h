#pragma once
// The top of the engine object: who plays each side (the control modes) and
// the planning of the computer opponent. The program, the tools and the tests
// create the engine as a Control.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIMove.h"
#include "src/Ai/AIOrder.h"
#include "src/Ai/ObjectiveEntry.h"
#include "src/Ai/SideControl.h"

class Item;

class Control : public AIMove {
public:
    enum Mode : int { kManual = 0, kCommandControl = 1, kAutomatic = 2 };
    static constexpr int kModes = 3;
    // The end of the status line while the side to move is not played by hand.
    static constexpr const char* kAIStatusSuffix = " (A/I Control)";

    Control();
    ~Control() override;

    // The mode changes of the A/I menu, the new-battle dialogs and the
    // multi-player code. A side other than 0 or 1 changes nothing.
    void SetManual(int side);
    // The person commands the organisations under the leaders; the A/I the rest.
    void SetCommandControl(int side, const List<Item*>& leaders);
    void SetAutomatic(int side, bool fog);
    // Automatic with fog of war.
    void SetAutomatic(int side);
    void SetAIFogOfWar(int side, bool fog);
    // An empty battle with both sides played by hand.
    void Reset();

    // The side's A/I runs: not played by hand, and no leader chosen.
    bool IsAIRunning(int side) const override;
    // The lower layers' text, then the suffix above when the side to move is
    // not played by hand.
    void StatusText(CharString& text) const override;

    // The chained operations. A new battle takes who plays each side.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn, const SideControl& control = {});
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
    // A saved battle with its A/I state. A tail that does not read leaves the
    // engine reset, as a failed battle-file read does.
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    // A scenario file as it stands: the battle up to its A/I scripts (the
    // designer and description lines after them are not read), without the
    // script draw and the work of a new battle; the A/I layers as a new
    // battle leaves them, both sides played by hand.
    bool ReadScenario(std::istream& in);
    // The orders still to plan name hexes of the old map: they go too.
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // Planning of the side to move: starts it, and works the organisations
    // still to plan (true when it stopped at one under a chosen leader,
    // whose order `order` then holds).
    void Prime();
    bool Need(AIOrder& order, List<AIOrder>& scratch);
    // The organisation summaries of the side to move rebuilt from its units on
    // the map and its arrived groups, and its orders refreshed from them.
    void RefreshOrders();

    // The need list's front order moves into its side's list (its earlier
    // order replaced, the list sorted, its first order made current); the
    // scratch orders go to the back of the need list.
    void PlaceOrders(const AIOrder& order, List<AIOrder>& scratch);
    // The current script's orders for the organisation that hold by today:
    // each applied (unless a chosen leader commands it) and removed from
    // the script; `changed` set when one applied.
    void ApplyScript(AIOrder& order, bool& changed);

    // The pieces of the planning, open to the tests.
    // Prime's objective list: the hexes with an objective above 0, by
    // column then row, scored and weighted for the side.
    void RebuildObjectives(int side);
    // The order Prime or Need builds for an organisation of the side to move.
    AIOrder BuildOrder(Item* organisation);
    // The objective picks for the side; null when the list has no entry.
    ObjectiveEntry* WeightedPick(int side);
    ObjectiveEntry* DefendPick(int side);
    ObjectiveEntry* FallbackPick(int side);
    // What the hex's units are worth to the side: its own count, the
    // others' against it. With `formation`, only units of that formation.
    long long SideStrengthValue(int x, int y, int side, const Item* formation = nullptr) const;

    // The subordinates' orders in `scratch` get kinds and targets from the
    // order of their parent organisation.
    void Distribute(const AIOrder& order, List<AIOrder>& scratch, bool changed);
    // The summary's organisation may be given an order under a parent of
    // the kind.
    bool PassesStrengthFilter(const OrgSummary& summary, int parentKind) const;
    // The two points beside the order's target where its next subordinates
    // are sent, spread from the hexes already taken.
    void FrontagePoints(const AIOrder& order, const Hex& centre, const List<Hex>& taken, Hex& p1,
                        Hex& p2) const;
    // One queued order given its part of the parent order and moved to
    // `scratch`; false when none can be.
    bool Assign(const AIOrder& order, const Hex& centre, List<AIOrder>& scratch,
                List<AIOrder>& queue, List<Hex>& taken, bool parentMounted, bool parentArtillery);

    // The hex a worn-out organisation at `from` falls back to; false when
    // no neighbour lies farther from the enemy.
    bool FallBackHex(const Hex& from, Hex& to) const;
    // A chosen leader of the organisation's side commands the order of an
    // organisation above it (the organisation's own order is the person's to
    // give when Need stops at it).
    bool UnderChosenLeader(const Item* organisation) const;

    // The leaders whose organisations the person commands, per side.
    List<Item*> chosenLeaders[2];
    // The organisations still to plan in this A/I phase, worked front first.
    List<AIOrder> needList;
    // The candidate objectives of the current planning.
    List<ObjectiveEntry> objectiveList;

private:
    static bool IsSide(int side) { return side == 0 || side == 1; }
    // The side's orders go; mode, fog byte and leaders are set.
    void SetSide(int side, int mode, bool fog, const List<Item*>* leaders);
    // Maps and planning when the side to move is played by the A/I.
    void StartPlanningIfSideToMove(int side);
    void ClearLeaders();
    bool ReadSide(std::istream& in, int side);
    void WriteSide(std::ostream& out, int side) const;
    bool ReadNeedList(std::istream& in);
    void WriteNeedList(std::ostream& out) const;
    bool FailLoad(const std::string& reason);

    // Prime's share: objective scores and the stance of a force.
    // The entry's score and eligible flag for the side.
    void ScoreObjective(ObjectiveEntry& entry, int side) const;
    // What the side's defend orders aimed near the entry add to its score.
    long long DefendOrdersScore(const ObjectiveEntry& entry, int side) const;
    // The weights of the other side's entries scaled to 0..1 by score.
    void NormaliseWeights(int side);
    // The order kind the organisation's force takes by itself; "No Order"
    // for a force out of range.
    int StanceOf(const Item* organisation) const;
    // An attack order whose target the side now holds gives way to a new
    // one, unless its force stands fast or no enemy objective remains.
    bool ReplacesOrder(const AIOrder& order, int side) const;

    // The distribution of a parent order among its subordinates' orders.
    // The scenario's header bit for the Army and Wing distribution.
    static constexpr std::uint32_t kArmyWingDistribution = 0x1;
    // Both coordinates name a hex (not -1).
    static bool IsHex(const Hex& hex) { return hex.x != -1 && hex.y != -1; }
    void DistributeGeneral(const AIOrder& order, List<AIOrder>& scratch, bool changed);
    void DistributeArmyOrWing(const AIOrder& order, List<AIOrder>& scratch, bool changed);
    void RunAttackChain(const AIOrder& order, List<AIOrder>& scratch, int side);
    void RunDefendChain(const AIOrder& order, List<AIOrder>& scratch, int side);
    void RunReinforcementPass(const AIOrder& order, List<AIOrder>& scratch);
    // Assigns the queued orders one by one; the rest are dropped when one fails.
    void AssignQueue(const AIOrder& order, const Hex& centre, List<AIOrder>& scratch,
                     List<AIOrder>& queue, List<Hex>& taken, bool parentMounted,
                     bool parentArtillery);
    // The order with strength whose summary's centre lies nearest the hex
    // (the first on ties), of "No Order" ones only when asked; null when none.
    ListNode<AIOrder>* NearestOrder(List<AIOrder>& orders, const Hex& hex, bool onlyNoOrder);
    // The nearest for a parent of the kind: under kinds 0, 1 and 4 only
    // "No Order" subordinates are candidates.
    ListNode<AIOrder>* NearestSubordinateOrder(List<AIOrder>& scratch, const Hex& hex, int kind);
    // The summary of the order's organisation (made when it has none yet); an
    // empty one without organisation.
    const OrgSummary& SummaryOfOrder(const AIOrder& order);
    // The spacing e between frontage points.
    int FrontageSpacing(const AIOrder& order) const;
    bool IsWaterOrMarsh(const Hex& hex) const;
    // The frontage point an order of a kind other than attack is sent to;
    // false when there is none.
    bool ChoosePoint(const AIOrder& order, const Hex& p1, const Hex& p2, int n, Hex& point) const;

    // The need list's pieces.
    // The orders of the formations directly under the order's organisation
    // (a "No Order" one for each without); `changed` when its stored order
    // differs from the record in kind or target.
    void ExpandNeed(const AIOrder& order, List<AIOrder>& scratch, bool& changed);
    // A chosen leader of its side commands the order, unless anonymous.
    bool CommandedByChosenLeader(const AIOrder& order) const;
    // The order stored at the back of its side's list, the first order of
    // the side to move made current.
    void StoreAtBack(const AIOrder& order);
    // The passes after the need list is worked.
    void OrderArrivedReinforcements();
    void FallBackWornOut();
    void CounterAttack();
};
