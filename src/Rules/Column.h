#pragma once
// The engine layer of column moves: the units of a formation in one hex and
// in the hexes joined to it step one hex on, one group per call, each group
// into the hex ahead of it, so that the column follows its head (how it
// steps: docs/column-moves.md).
#include <array>
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/MinPath.h"
#include "src/Base/Hex.h"
#include "src/Rules/ColumnRoute.h"
#include "src/Units/UnitSelection.h"

class Column : public MinPath {
public:
    // Route kinds: none (or ambiguous), column, line, skirmishers, square.
    enum RouteKindValue : int {
        kNoRoute = 0,
        kColumnRoute = 1,
        kLineRoute = 2,
        kSkirmisherRoute = 3,
        kSquareRoute = 4,
    };
    static constexpr int kRouteSlots = 128;
    static constexpr int kMaxFormationHexes = 128;
    // A road-joined hexside for the leader steps: a bridge that carries this load.
    static constexpr int kRoadBridgeLoad = 150;

    Column();
    ~Column() override;

    // Starts a column move from `start` to the adjacent `target` with the
    // selected units at its head, and moves the head: "" or the refusal.
    // `moves` gets the reports of the moves (overrun lines).
    CharString StartColumnMove(const Hex& start, const Hex& target, const int* positions, int count,
                               bool leaderOnly, bool limit, CharString& moves);
    // One step of the move: "" or a refusal. `hexes` gets the two hexes of
    // the step when a group moved; `done` is set when nothing is left to move.
    CharString ExecuteColumnMove(CharString& moves, List<Hex>& hexes, bool& done, bool& moved);

    static int RouteKind(const UnitState& unit);
    // The column's kind in the hex (or, with none of the formation there,
    // in its neighbours of the side): one kind only, else kNoRoute.
    int HexRouteKind(const Hex& hex, int side) const;
    // The hexes joined to `hex` holding the formation's units of the kind.
    void CollectFormationHexes(const Hex& hex, int side, int routeKind);
    // Every leader in the hex takes the leading facing.
    void DressLine(const Hex& hex);

    Hex columnStart;
    Hex columnTarget;
    Direction columnDirection = Direction::None;
    Direction leadingFacing = Direction::None;
    bool leaderOnly = false;
    const Item* formationMoved = nullptr;
    int routeKind = kNoRoute;
    std::array<ColumnRoute, kRouteSlots> routeTable{};
    int routeCount = 0;
    // Hexes still to move from; hexes found by the connected search, with
    // the hex ahead of each; hexes handled (left behind, or retried once).
    std::vector<Hex> waitingHexes;
    std::vector<Hex> formationHexes;
    std::vector<Hex> aheadHexes;
    std::vector<Hex> handledHexes;
    // Units that arrived at the target in the followers' steps.
    int arrivedCount = 0;

private:
    void ClearColumn();
    bool InFormation(const UnitState& unit) const;
    // Enters the unit in the route table; false when no slot is left.
    bool EnterRoute(const Item* item, const Hex& to);
    bool TakeSelected(const UnitSelection& selection, CharString& refusal);
    CharString PlanColumnMove(UnitSelection& selection, bool limit, CharString& moves);
    CharString MoveLeaderGroup(const Hex& from, const Hex& to, CharString& moves);
    // The selection of `from` trimmed to what enters the table, then moved.
    CharString MoveGroup(UnitSelection& selection, const Hex& to, CharString& moves);
    CharString StepFormation(CharString& moves, List<Hex>& hexes, bool& done, bool& moved);
    CharString PullStep(CharString& moves, List<Hex>& hexes, bool& done, bool& moved);
    bool HasRoute(const UnitState& unit) const;
    UnitSelection Followers(const Hex& hex, const Hex& ahead);
    Hex NextPulledHex(UnitSelection& selection, CharString& refusal);
    bool IsRoadJoined(const Hex& a, Direction d) const;
    Hex AheadOf(const Hex& hex) const;
    bool WasHandled(const Hex& hex) const;

    // The leader and formation-less steps: the hex last vacated and the one before.
    Hex pullHex_;
    Hex pulledFrom_;
    // Hexes that have joined the waiting list (the target is there from the start).
    std::vector<Hex> queuedHexes_;
};
