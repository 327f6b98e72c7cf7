#pragma once
// The engine layer of path search: multi-hex paths for a mover (a selection
// of one hex, or one unit) over the hex grid, by our A* solver (FAST, SLOW
// and SHRT searches), by a greedy walk (charge paths, other SHRT methods),
// and the flood of a movement range.
#include <memory>
#include <vector>

#include "common/addons/lib/List.h"
#include "platform/pather/PathSolver.h"
#include "src/Ai/ReachEntry.h"
#include "src/Base/DirectionSet.h"
#include "src/Base/Hex.h"
#include "src/Rules/MoverProfile.h"
#include "src/Rules/Scenario.h"
#include "src/Units/HexGrid.h"

class MinPath : public Scenario {
public:
    // What the step costs of a search are (StepCost by mode).
    enum SearchMode : int {
        kNoSearch = 0,
        kPlainSearch = 1,
        kFastSearch = 2,
        kSlowSearch = 3,
        kTargetSearch = 4,
        kFloodSearch = 5,
        kUnobstructedSearch = 6, // no obstructed steps off the road for formed movers
        kClassSearch = 7,        // the class step test; the class is the mode parameter
    };
    // Cells of the greedy walk and the flood.
    enum CellState : int { kNewCell = 0, kOpenCell = 1, kClosedCell = 2 };

    static constexpr int kInitialStates = 10000;
    static constexpr int kAdjacency = 6;
    // The shell's move command searches up to this cost.
    static constexpr int kMoveLimit = 250;
    // The retrying walk: its steps, and the second chooser's tries.
    static constexpr int kWalkSteps = 100;
    static constexpr int kWalkRetries = 10;

    MinPath();
    ~MinPath() override;

    // Slot 12: a new solver and cell grid for the map loaded.
    bool LoadMapAndOrderOfBattle() override;

    // Solver searches for the selected units of `start` (with `asGroup` false
    // and one unit, that unit alone, keeping its facing). `path` gets the
    // hexes from the start to the target. The number of hexes; 0 when start
    // is the target (the target alone is in the list); -1 when none.
    int FindFastPath(const Hex& start, const Hex& target, const int* positions, int count,
                     List<Hex>& path, bool asGroup, int limit);
    int FindSlowPath(const Hex& start, const Hex& target, const int* positions, int count,
                     List<Hex>& path, bool asGroup, int limit);
    // Slot 27, for the mover already set. Method 1 asks the solver (cost
    // gets the path's cost), any other the retrying walk; `mode` is the
    // search mode, `scale` its parameter. The number of steps; 0 when start
    // is the target; -1 when none.
    int FindShortPath(const Hex& start, const Hex& target, List<Hex>& route, int& cost, int method,
                      int scale, int mode, int limit) override;
    // A charge path by the retrying walk: -1 when start is the target or
    // there is none, else the number of hexes (the start first). A valid
    // `charge` rides the way as a charge with that facing, as a charging
    // mover rides with its own: a charge may not turn.
    int FindPathToTarget(const Hex& start, const Hex& target, const int* positions, int count,
                         List<Hex>& path, Direction charge = Direction::None);
    // Every hex the mover can reach with its remaining allowance, cheapest
    // first (the start hex is not listed).
    void FloodReach(const Hex& start, const UnitState& unit, List<ReachEntry>& reach);
    void FloodReach(const Hex& start, const int* positions, int count, List<ReachEntry>& reach);

    // Slot 24: the step cost of the search mode; 0 is impassable.
    int StepCost(const Hex& from, const Hex& to) override;
    // The flood's step cost; 0 outside a flood. `finalStep` spares the last
    // step of a move the formation-break penalty.
    int StepCostMode5(const Hex& from, const Hex& to, bool finalStep);

    // The mover profile.
    void SetMoverFromUnits(const Hex& hex, const int* positions, int count, bool asGroup);
    void SetMoverFromUnit(const UnitState& unit, const Hex& hex);
    // The smallest allowance of the selected units (0 with none).
    int MinMoveAllowance(const Hex& hex, const int* positions, int count) const;

    int searchMode = kNoSearch;
    int modeParameter = 0;
    Hex startHex;
    Hex targetHex;
    DirectionSet allowedDirections{0x3f};
    MoverProfile mover;
    HexGrid<int> cells;

    const pather::PathSolver& Solver() const { return *solver_; }
    // The states of the last solver search.
    const std::vector<int>& PathStates() const { return pathStates_; }

protected:
    // The selection of the hex's units, the positions checked.
    UnitSelection Selected(const Hex& hex, const int* positions, int count) const;

private:
    // A solver and cell grid for the map as it is now.
    void FitToMap();
    // FAST or SLOW for the selected units.
    int GroupSearch(int mode, const Hex& start, const Hex& target, const int* positions, int count,
                    List<Hex>& path, bool asGroup, int limit);
    int SolverSearch(const char* tag, const Hex& start, const Hex& target, List<Hex>& path,
                     float limit, float* cost);
    // The base cost of a step: the path-step test that lets it pass, then
    // the profile's class cost.
    int AllowedCost(const Hex& from, const Hex& to);
    int ZOCCost(const Hex& from, const Hex& to);
    int FastStepCost(const Hex& from, const Hex& to, bool slow);
    int ObstructionPenalty(const Hex& from, const Hex& to, int c, bool slow);
    int TargetStepCost(const Hex& from, const Hex& to);
    int UnobstructedStepCost(const Hex& from, const Hex& to);
    bool WouldMixInOwnHex(const Hex& from, const Hex& to) const;
    bool IsFormationBreak(const Hex& from, const Hex& to) const;
    void Flood(const Hex& start, List<ReachEntry>& reach);
    // The retrying walk to the target within `allowance`; the hexes walked,
    // start first, into `path`. True when it reached the target.
    bool Walk(const Hex& start, const Hex& target, int allowance, List<Hex>& path);
    Hex GreedyStep(const Hex& at, const Hex& target, int allowance, int& best);
    Hex SecondChoice(const Hex& at, const Hex& target, int allowance);

    std::unique_ptr<pather::PathSolver> solver_;
    std::vector<int> pathStates_;
    // The units the mover was set from (empty for a single unit).
    UnitSelection moverSelection_;
    // Totals and parents of the walk and the flood, by hex.
    HexGrid<int> costs_;
    HexGrid<Hex> parents_;
};
