// The greedy walk toward a target (charge paths, and the short path of the
// other methods): each step takes the cheapest acceptable neighbour that
// does not lead away from the target; when none is left the second chooser
// looks for a way round.
#include <algorithm>
#include <climits>
#include <vector>

#include "common/addons/lib/RandomSource.h"
#include "src/Ai/MinPath.h"
#include "src/util/HexGeometry.h"

int MinPath::FindPathToTarget(const Hex& start, const Hex& target, const int* positions, int count,
                              List<Hex>& path, Direction charge) {
    FitToMap();
    startHex = start;
    targetHex = target;
    searchMode = kTargetSearch;
    SetMoverFromUnits(start, positions, count, count != 1);
    ListClear(path);
    if (!InBounds(start.x, start.y) || !InBounds(target.x, target.y) || start == target) {
        return -1;
    }
    // A charge cannot change facing: each step goes the way it faces.
    if (charge.IsValid()) {
        mover.charging = true;
    } else if (mover.charging) {
        charge = mover.facing;
    }
    allowedDirections = charge.IsValid() ? DirectionSet(charge.Value()) : DirectionSet(0x3f);
    const bool reached = Walk(start, target, mover.remaining, path);
    allowedDirections = DirectionSet(0x3f);
    if (!reached) {
        ListClear(path);
        return -1;
    }
    return ListCount(path);
}

bool MinPath::Walk(const Hex& start, const Hex& target, int allowance, List<Hex>& path) {
    cells.Fill(kNewCell);
    cells(start.x, start.y) = kClosedCell;
    costs_(start.x, start.y) = 0;
    parents_(start.x, start.y) = Hex();
    int best = HexDistance(start, target);
    int retries = 0;
    Hex at = start;
    for (int steps = 0; steps < kWalkSteps && at != target; ++steps) {
        Hex next = GreedyStep(at, target, allowance, best);
        if (!InBounds(next.x, next.y) && retries < kWalkRetries) {
            ++retries;
            next = SecondChoice(at, target, allowance);
            if (InBounds(next.x, next.y)) {
                best = HexDistance(next, target);
            }
        }
        if (!InBounds(next.x, next.y)) {
            break;
        }
        at = next;
    }
    // Read back through the parents, then turn it round.
    std::vector<Hex> reversed;
    for (Hex h = at; InBounds(h.x, h.y); h = parents_(h.x, h.y)) {
        reversed.push_back(h);
    }
    ListClear(path);
    for (auto h = reversed.rbegin(); h != reversed.rend(); ++h) {
        ListAppend(path, *h);
    }
    return at == target;
}

Hex MinPath::GreedyStep(const Hex& at, const Hex& target, int allowance, int& best) {
    RandomSource ties;
    Hex chosen;
    int cheapest = INT_MAX;
    int nearest = INT_MAX;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!allowedDirections.Contains(d) || !Neighbour(d, at.x, at.y, n) ||
            cells(n.x, n.y) != kNewCell) {
            continue;
        }
        cells(n.x, n.y) = kOpenCell;
        const int distance = HexDistance(n, target);
        if (distance > best) {
            continue;
        }
        const int c = StepCost(at, n);
        if (c == 0) {
            continue;
        }
        const int total = costs_(at.x, at.y) + c;
        const bool enemyTarget = n == target && !stacks(n.x, n.y).IsEmpty() &&
                                 SideOfHex(n.x, n.y) == OtherSide(mover.side);
        if (!enemyTarget && total > allowance) {
            continue;
        }
        // Of equal costs the nearer to the target; the draw only between equals.
        if (total < cheapest || (total == cheapest && distance < nearest)) {
            cheapest = total;
            nearest = distance;
            chosen = n;
            ties.SetCounter(2);
        } else if (total == cheapest && distance == nearest && ties.Pick()) {
            chosen = n;
        }
    }
    if (InBounds(chosen.x, chosen.y)) {
        cells(chosen.x, chosen.y) = kClosedCell;
        costs_(chosen.x, chosen.y) = cheapest;
        parents_(chosen.x, chosen.y) = at;
        best = std::min(best, nearest);
    }
    return chosen;
}

// The way round: any neighbour not yet walked that the path-step tests let
// the mover enter within its allowance, even one farther from the target;
// the nearest to the target, then the cheapest, then the first clockwise.
Hex MinPath::SecondChoice(const Hex& at, const Hex& target, int allowance) {
    Hex chosen;
    int nearest = INT_MAX;
    int cheapest = INT_MAX;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!allowedDirections.Contains(d) || !Neighbour(d, at.x, at.y, n) ||
            cells(n.x, n.y) == kClosedCell) {
            continue;
        }
        const int c = AllowedCost(at, n);
        const int total = costs_(at.x, at.y) + c;
        if (c == 0 || total > allowance) {
            continue;
        }
        const int distance = HexDistance(n, target);
        if (distance < nearest || (distance == nearest && total < cheapest)) {
            nearest = distance;
            cheapest = total;
            chosen = n;
        }
    }
    if (InBounds(chosen.x, chosen.y)) {
        cells(chosen.x, chosen.y) = kClosedCell;
        costs_(chosen.x, chosen.y) = cheapest;
        parents_(chosen.x, chosen.y) = at;
    }
    return chosen;
}
