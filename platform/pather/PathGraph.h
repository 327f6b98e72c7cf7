#pragma once
// The graph that the A* path solver searches: states are numbered hexes; the
// owner of the graph answers the cost estimates, the costed neighbours of a
// state and a description of a state for tracing.
#include <vector>

namespace pather {

// One neighbour of a state and the cost of stepping to it.
struct StateCost {
    int state = 0;
    float cost = 0.0f;
};

class PathGraph {
public:
    virtual ~PathGraph() = default;
    // A cost estimate from one state to another that never overstates the true cost.
    virtual float LeastCostEstimate(int from, int to) = 0;
    // Appends each neighbour of the state with the cost of the step to it.
    virtual void AdjacentCost(int state, std::vector<StateCost>& adjacent) = 0;
    // Describes the state on the trace output.
    virtual void PrintStateInfo(int state) = 0;
};

} // namespace pather
