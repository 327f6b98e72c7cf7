// The movement range: a flood from the mover's hex over the flood's own step
// cost, cheapest hexes first, as far as the remaining allowance goes.
#include <algorithm>
#include <climits>
#include <queue>
#include <tuple>
#include <vector>

#include "src/Ai/MinPath.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"

// Lists the hexes a mover can reach by a cheapest-first search from its own hex. FloodReach fits
// the grids to the map and sets the mover, then Flood takes hexes off a queue and prices each step
// to a neighbour with StepCostMode5, which answers only while searchMode is kFloodSearch. Costs
// are judged against the remainder at the start of the flood, and the running total decides where
// it ends.
int MinPath::StepCostMode5(const Hex& from, const Hex& to, bool finalStep) {
    if (searchMode != kFloodSearch || !InBounds(from.x, from.y) || !InBounds(to.x, to.y)) {
        return 0;
    }
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    const int a = mover.allowance;
    const int r = mover.remaining;
    const int q = mover.thirdValue;
    const bool road = IsRoadMove(from, to, mover.notLeader ? 1 : 0, mover.bridgeLoad, false);
    if (!(road && !mover.charging) &&
        (IsBridgedHexside(from, to, mover.bridgeLoad) || IsFordMove(from, to))) {
        return 0;
    }
    if (RoadCrossesCreek(from, d) && (!mover.column || !road)) {
        return 0;
    }
    if ((mover.mounted || mover.guns > 0) && TerrainAt(to.x, to.y) == kChateau) {
        return 0;
    }
    int c = AllowedCost(from, to);
    if (c == 0) {
        return 0;
    }
    if (mover.charging && mover.chargeExcess && HasOpenTerrainInFront(to, mover.facing)) {
        return 1;
    }
    if ((rules & OptionalRule::WeakZoneOfControl) != 0 && IsInSeenEnemyZOC(to, mover.side)) {
        c = std::max(c, r - q);
    } else if (!mover.disorderedOrRouted && !finalStep && IsFormationBreak(from, to)) {
        const ParameterValues& v = parameters.values;
        const int b =
            v.halfSpeedDenominator != 0 ? a * v.halfSpeedNumerator / v.halfSpeedDenominator : 0;
        mover.formationBreak = true;
        // A break adds the allowance less b, but is capped at what is left. With a = 6, b = 3, c =
        // 2 and q = 0, the step costs 5 when r is 6, and 4 when r is 4.
        c = a + c - b < r - q ? a + c - b : std::max(c, r - q);
    }
    // With a = r = 4 a step of 6 is cut to 4, which uses up the whole move; with r = 3 it is
    // refused.
    if (q == 0 && c > r) {
        // A fresh mover may always make one step.
        c = r == a ? r : 0;
    }
    return c;
}

bool MinPath::IsFormationBreak(const Hex& from, const Hex& to) const {
    const bool own = !stacks(to.x, to.y).IsEmpty() && SideOfHex(to.x, to.y) == mover.side;
    if (mover.unit.item != nullptr && StepDisorders(mover.unit, from, to, true)) {
        return true;
    }
    if (!own) {
        return false;
    }
    if (mover.unit.item != nullptr &&
        UnitWouldMixFormations(mover.unit, to.x, to.y, parameters.values.maxStacking)) {
        return true;
    }
    if (mover.notFormed || HexLacksFormedTroops(to.x, to.y)) {
        return false;
    }
    const bool inLine = HexHasUnitInLine(to.x, to.y);
    // A column breaks on joining a hex with a unit in line, and a mover not in column on joining
    // one without.
    return mover.column ? inLine : !inLine;
}

void MinPath::FloodReach(const Hex& start, const UnitState& unit, List<ReachEntry>& reach) {
    FitToMap();
    ListClear(reach);
    if (!InBounds(start.x, start.y)) {
        return;
    }
    SetMoverFromUnit(unit, start);
    Flood(start, reach);
}

void MinPath::FloodReach(const Hex& start, const int* positions, int count,
                         List<ReachEntry>& reach) {
    FitToMap();
    ListClear(reach);
    if (!InBounds(start.x, start.y)) {
        return;
    }
    SetMoverFromUnits(start, positions, count, false);
    Flood(start, reach);
}

void MinPath::Flood(const Hex& start, List<ReachEntry>& reach) {
    const int savedMode = searchMode;
    searchMode = kFloodSearch;
    startHex = start;
    // A charge keeps to its front.
    DirectionSet allowed(0x3f);
    if (mover.charging && mover.facing.IsValid()) {
        // Only the facing and the next direction clockwise stay open.
        allowed = DirectionSet(mover.facing.Value() | RotateClockwise(mover.facing).Value());
    }
    cells.Fill(kNewCell);
    // parents_ needs no clearing: an entry is read only after this flood has written it along with
    // its cost.
    costs_.Fill(INT_MAX);
    // Cheapest total first; of equal ones the earlier column, then row.
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    costs_(start.x, start.y) = 0;
    parents_(start.x, start.y) = Hex();
    cells(start.x, start.y) = kOpenCell;
    open.emplace(0, start.x, start.y);
    while (!open.empty()) {
        const auto [total, x, y] = open.top();
        open.pop();
        // The queue cannot lower an entry, so a hex queued at 7 and then at 5 is in it twice; the
        // 5 closes it and the 7 is skipped here.
        if (cells(x, y) == kClosedCell || total != costs_(x, y)) {
            continue;
        }
        // Totals come out in rising order, so everything still queued is too dear as well.
        if (total > mover.remaining) {
            break;
        }
        cells(x, y) = kClosedCell;
        const Hex at(x, y);
        if (at != start) {
            ListAppend(reach, ReachEntry{at, total, parents_(x, y)});
        }
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            // Neighbour has to succeed before n may index the grid, so the order of these tests
            // matters.
            if (!allowed.Contains(d) || !Neighbour(d, x, y, n) || cells(n.x, n.y) == kClosedCell) {
                continue;
            }
            const int c = StepCostMode5(at, n, false);
            // On a tie the parent found first stays.
            if (c == 0 || total + c >= costs_(n.x, n.y)) {
                continue;
            }
            costs_(n.x, n.y) = total + c;
            parents_(n.x, n.y) = at;
            cells(n.x, n.y) = kOpenCell;
            open.emplace(total + c, n.x, n.y);
        }
    }
    // Restored so that a later StepCost call prices by the caller's mode again.
    searchMode = savedMode;
}
