#pragma once
// An A* solver over a PathGraph whose states are the numbers 0 .. budget - 1
// (a map's hexes, row x width + column).
//
// Costs: an edge of the largest float (or of no finite, non-negative cost)
// is impassable and never used. With an estimate that never overstates the
// true cost the path returned costs the least.
//
// Tie order: the open state of the lowest cost plus estimate is expanded
// first; of equal ones the one with the lower estimate, then the lower state
// number. A state keeps the first parent that reached it at its least cost:
// a later parent of equal cost does not replace it.
//
// Limit: a path whose cost exceeds the limit is no solution; states dearer
// than the limit are never opened. Pass the largest float for none.
//
// Cache: with the cache on, each state's costed neighbours are asked of the
// graph once and kept until Reset(); the owner resets it whenever its costs
// change (a new mover, a new map).
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/pather/PathGraph.h"

namespace pather {

class PathSolver {
public:
    enum Result : int { Solved = 0, NoSolution = 1, StartEndSame = 2 };

    // `graph` is not owned and outlives the solver; `adjacency` is the usual
    // number of neighbours of a state (space is kept for that many).
    PathSolver(PathGraph* graph, int budget, int adjacency, bool cache);

    PathSolver(const PathSolver&) = delete;
    PathSolver& operator=(const PathSolver&) = delete;

    // A path from start to end, both included, into `path` (emptied first)
    // and its cost into `cost`: Solved; StartEndSame with the path {start}
    // and cost 0; NoSolution (a state outside the budget, no path, or none
    // within the limit) with an empty path and the largest float.
    int Solve(int start, int end, std::vector<int>* path, float* cost,
              float limit = std::numeric_limits<float>::max());

    // Forgets every cached neighbour cost.
    void Reset();

    int Budget() const { return budget_; }
    bool CacheOn() const { return cache_; }
    // States expanded since the solver was built (for measuring).
    std::int64_t Expansions() const { return expansions_; }

private:
    struct Node {
        float g = 0.0f;
        int parent = -1;
        std::uint32_t stamp = 0; // the search that last opened it
        bool closed = false;
    };
    struct Open {
        float f;
        float h;
        float g;
        int state;
    };
    static bool After(const Open& a, const Open& b);

    const std::vector<StateCost>& Neighbours(int state);
    void ReadBack(int end, std::vector<int>* path) const;

    PathGraph* graph_;
    int budget_;
    int adjacency_;
    bool cache_;
    std::vector<Node> nodes_;
    std::uint32_t search_ = 0;
    std::vector<Open> open_;
    // The cache: a state's neighbours are valid while its stamp is the generation.
    std::vector<std::vector<StateCost>> cached_;
    std::vector<std::uint32_t> cachedStamp_;
    std::uint32_t generation_ = 1;
    std::vector<StateCost> scratch_;
    std::int64_t expansions_ = 0;
};

} // namespace pather
