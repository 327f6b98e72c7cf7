// The solver searches (FAST, SLOW, SHRT) with their path-log lines.
#include <chrono>

#include "src/Ai/MinPath.h"
#include "src/util/HexGeometry.h"
#include "src/util/Log.h"

// Runs the solver for the FAST, SLOW and SHRT searches alike. The result is the number of hexes in
// the solved path, 0 when start and target are the same hex (the path then holds just the target),
// and -1 with an empty path when either hex lies off the map or no way is found.
int MinPath::SolverSearch(const char* tag, const Hex& start, const Hex& target, List<Hex>& path,
                          float limit, float* cost) {
    const auto began = std::chrono::steady_clock::now();
    ListClear(path);
    pathStates_.clear();
    if (!InBounds(start.x, start.y) || !InBounds(target.x, target.y)) {
        return -1;
    }
    const int result =
        solver_->Solve(StateOfHex(start), StateOfHex(target), &pathStates_, cost, limit);
    if (result == pather::PathSolver::StartEndSame) {
        ListAppend(path, target);
        return 0;
    }
    // The timing lines are for measuring; nothing in the game raises their level.
    const auto log = [&](char sign) {
        if (AiLogLevel() <= 0) {
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        LogMessage(LogDest::Path, false, LogSeverity::Error, 0, LOG_HERE, "SolverSearch",
                   "%c%s: %03d/%03d -> %03d/%03d Range: %03d Ret: %d in %.4f seconds.\n", sign, tag,
                   start.x, start.y, target.x, target.y, HexDistance(start, target), result,
                   seconds);
    };
    if (result != pather::PathSolver::Solved) {
        log('-');
        return -1;
    }
    for (int state : pathStates_) {
        ListAppend(path, HexOfState(state));
    }
    log('+');
    return static_cast<int>(pathStates_.size());
}

int MinPath::FindFastPath(const Hex& start, const Hex& target, const int* positions, int count,
                          List<Hex>& path, bool asGroup, int limit) {
    return GroupSearch(kFastSearch, start, target, positions, count, path, asGroup, limit);
}

int MinPath::FindSlowPath(const Hex& start, const Hex& target, const int* positions, int count,
                          List<Hex>& path, bool asGroup, int limit) {
    return GroupSearch(kSlowSearch, start, target, positions, count, path, asGroup, limit);
}

int MinPath::GroupSearch(int mode, const Hex& start, const Hex& target, const int* positions,
                         int count, List<Hex>& path, bool asGroup, int limit) {
    FitToMap();
    startHex = start;
    targetHex = target;
    searchMode = mode;
    SetMoverFromUnits(start, positions, count, asGroup);
    // The mover has just been set from the units given, so whatever the solver kept from an
    // earlier search is dropped each time.
    solver_->Reset();
    return SolverSearch(mode == kSlowSearch ? "SLOW" : "FAST", start, target, path,
                        static_cast<float>(limit), nullptr);
}

// Returns the steps, not the hexes: a route of 5 hexes, start included, gives 4. Unlike
// GroupSearch it takes no units and runs with the mover as it stands. Method 1 asks the solver;
// any other value takes the greedy Walk.
int MinPath::FindShortPath(const Hex& start, const Hex& target, List<Hex>& route, int& cost,
                           int method, int scale, int mode, int limit) {
    FitToMap();
    startHex = start;
    targetHex = target;
    searchMode = mode;
    modeParameter = scale;
    ListClear(route);
    if (method == 1) {
        // Without this flag, what the solver has cached carries over from the search before.
        if (mover.cacheReset) {
            solver_->Reset();
        }
        float total = 0.0f;
        const int hexes =
            SolverSearch("SHRT", start, target, route, static_cast<float>(limit), &total);
        // A failed search leaves the caller's cost as it was.
        if (hexes < 0) {
            return -1;
        }
        cost = static_cast<int>(total);
        // A 0 must stay 0 here, since taking one off would turn "already there" into the -1 of a
        // failure.
        return hexes == 0 ? 0 : hexes - 1;
    }
    if (!InBounds(start.x, start.y) || !InBounds(target.x, target.y)) {
        return -1;
    }
    if (start == target) {
        ListAppend(route, target);
        return 0;
    }
    // Walk fills the route with the part it managed even when it stops short, so a failure has to
    // empty it again.
    if (!Walk(start, target, limit, route)) {
        ListClear(route);
        return -1;
    }
    // Walk adds up costs hex by hex, so the target's entry is the total. It may exceed the limit
    // when an enemy stack holds the target, as GreedyStep lets that step through.
    cost = costs_(target.x, target.y);
    return ListCount(route) - 1;
}
