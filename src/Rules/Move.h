#pragma once
// The engine layer of unit commands and one-hex moves. It is also the graph
// that the path solver searches: states are hexes (row x width + column),
// neighbours the adjacent hexes costed by StepCost.
#include <vector>

#include "common/addons/lib/List.h"
#include "platform/pather/PathGraph.h"
#include "src/Base/Hex.h"
#include "src/Rules/Count.h"
#include "src/Units/UnitSelection.h"

class Move : public Count, public pather::PathGraph {
public:
    Move();
    ~Move() override;

    // Virtual operations declared here, in slot order.
    // The cost of a step for the path search; 0 means impassable.
    virtual int StepCost(const Hex& from, const Hex& to);
    // The per-hex factor of the path search's estimate.
    virtual int HeuristicStepCost() const;
    // The next hex of a retreat of the selected units; (-1, -1) when none.
    virtual Hex ChooseRetreatHex(const Hex& hex, const int* positions, int count, bool firstMode,
                                 bool secondMode);
    // The number of steps of a short path (0 when start is target), -1 when none.
    virtual int FindShortPath(const Hex& start, const Hex& target, List<Hex>& route, int& cost,
                              int method, int scale, int mode, int limit);

    // Appends to the selection (for its hex) the positions of every unit of
    // the hex, or with `topLeaders` the leaders from the top down to and
    // including the first non-leader. Stops when the selection is full; the
    // number of positions appended.
    int SelectStackUnits(UnitSelection& selection, bool topLeaders) const;

    // The path graph.
    float LeastCostEstimate(int from, int to) override;
    void AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) override;
    void PrintStateInfo(int state) override;

    int StateOfHex(const Hex& hex) const { return hex.y * Width() + hex.x; }
    Hex HexOfState(int state) const { return Hex(state % Width(), state / Width()); }
};
