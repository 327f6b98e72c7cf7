// Column moves: the steps after the head has moved. The followers close up
// one group per call, from the front backwards; leader-only moves and moves
// without a formation pull the next group in behind the last one.
#include <algorithm>
#include <climits>

#include "src/Base/MapCell.h"
#include "src/Rules/Column.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

CharString Column::ExecuteColumnMove(CharString& moves, List<Hex>& hexes, bool& done, bool& moved) {
    moves = CharString();
    ListClear(hexes);
    done = false;
    moved = false;
    if (leaderOnly || formationMoved == nullptr) {
        return PullStep(moves, hexes, done, moved);
    }
    return StepFormation(moves, hexes, done, moved);
}

Hex Column::AheadOf(const Hex& hex) const {
    if (hex == columnStart) {
        return columnTarget;
    }
    // The column ends at the target: what stands there goes no farther.
    if (hex == columnTarget) {
        return Hex();
    }
    const auto found = std::find(formationHexes.begin(), formationHexes.end(), hex);
    if (found == formationHexes.end()) {
        return Hex();
    }
    return aheadHexes[static_cast<std::size_t>(found - formationHexes.begin())];
}

bool Column::WasHandled(const Hex& hex) const {
    return std::find(handledHexes.begin(), handledHexes.end(), hex) != handledHexes.end();
}

bool Column::HasRoute(const UnitState& unit) const {
    for (int i = 0; i < routeCount; ++i) {
        if (routeTable[static_cast<std::size_t>(i)].item == unit.item) {
            return true;
        }
    }
    return false;
}

// The units of `hex` that follow into `ahead`: of the formation, of the
// column's kind and facing, with the movement for the step.
UnitSelection Column::Followers(const Hex& hex, const Hex& ahead) {
    UnitSelection selection(hex);
    const Direction d = HexDirectionBetween(hex.x, hex.y, ahead.x, ahead.y);
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (HasRoute(unit) || !InFormation(unit)) {
            continue;
        }
        const bool leader = IsLeader(unit);
        // A line keeps its front; a march column faces the way each unit last
        // stepped, so around a bend its units face other ways than its head.
        if (routeKind == kLineRoute && !leader && !IsSkirmisher(unit) &&
            !unit.Has(UnitFlag::Square) && unit.facing != leadingFacing) {
            continue;
        }
        if (leader ? routeKind == kSkirmisherRoute : RouteKind(unit) != routeKind) {
            continue;
        }
        SetMoverFromUnit(unit, hex);
        const int cost = ProfileStepCost(mover, hex, d);
        if (cost > 0 && Allowance(unit) >= unit.value20 + cost) {
            selection.Add(position);
        }
    }
    return selection;
}

CharString Column::StepFormation(CharString& moves, List<Hex>& hexes, bool& done, bool& moved) {
    while (!waitingHexes.empty()) {
        const Hex hex = waitingHexes.front();
        waitingHexes.erase(waitingHexes.begin());
        const bool retry = WasHandled(hex);
        if (!retry) {
            // The hexes behind this one may close up once it has moved; each
            // joins the list once (the target may itself be a formation hex
            // behind the start).
            const auto queue = [&](const Hex& behind) {
                if (std::find(queuedHexes_.begin(), queuedHexes_.end(), behind) ==
                    queuedHexes_.end()) {
                    queuedHexes_.push_back(behind);
                    waitingHexes.push_back(behind);
                }
            };
            if (hex == columnTarget) {
                queue(columnStart);
            }
            for (std::size_t i = 0; i < formationHexes.size(); ++i) {
                if (aheadHexes[i] == hex) {
                    queue(formationHexes[i]);
                }
            }
        }
        const Hex ahead = AheadOf(hex);
        if (!InBounds(ahead.x, ahead.y)) {
            continue;
        }
        UnitSelection selection = Followers(hex, ahead);
        if (selection.Size() == 0) {
            continue;
        }
        const CharString text = MoveToAdjacentHex(hex, ahead, selection)
                                    ? MoveGroup(selection, ahead, moves)
                                    : LastMessage();
        if (text.Length() != 0) {
            // The units ahead may make room meanwhile: once more, at the end.
            if (!retry) {
                waitingHexes.push_back(hex);
                handledHexes.push_back(hex);
            }
            return text;
        }
        ListAppend(hexes, hex);
        ListAppend(hexes, ahead);
        moved = true;
        if (routeKind == kLineRoute) {
            DressLine(ahead);
        }
        if (ahead == columnTarget) {
            arrivedCount += selection.Size();
        }
        return CharString();
    }
    done = true;
    return CharString();
}

bool Column::IsRoadJoined(const Hex& a, Direction d) const {
    Hex b;
    if (!Neighbour(d, a.x, a.y, b)) {
        return false;
    }
    if (IsBridgedHexside(a, b, kRoadBridgeLoad)) {
        return true;
    }
    const unsigned features = HexsideFeatures(a, d);
    return CarriesFeature(features, kPath) || CarriesFeature(features, kRoad) ||
           CarriesFeature(features, kPike) || CarriesFeature(features, kRail);
}

// The neighbour of the hex last vacated whose units come next, and the
// units of it that follow; (-1, -1) when none, or a refusal.
Hex Column::NextPulledHex(UnitSelection& selection, CharString& refusal) {
    const Hex at = pullHex_;
    Hex chosen;
    bool chosenByRoad = false;
    bool columnFound = false;
    int cheapest = INT_MAX;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, at.x, at.y, n) || n == pulledFrom_ || n == columnTarget ||
            stacks(n.x, n.y).IsEmpty() || SideOfHex(n.x, n.y) != side || WasHandled(n)) {
            continue;
        }
        const bool road = IsRoadJoined(at, d);
        if (formationMoved == nullptr) {
            // Any units will do; a road leads, and two roads leave it open.
            if (road && chosenByRoad) {
                refusal = "Ambiguous next unit to move";
                return Hex();
            }
            if (!InBounds(chosen.x, chosen.y) || (road && !chosenByRoad)) {
                chosen = n;
                chosenByRoad = road;
            }
            continue;
        }
        // The hex's first unit of the formation stands for its step cost; a
        // column on the road anywhere in the stack leads.
        bool costed = false;
        for (const UnitState& unit : stacks(n.x, n.y)) {
            if (!InFormation(unit)) {
                continue;
            }
            if (road && !IsLeader(unit) && unit.Has(UnitFlag::Column)) {
                chosen = n;
                columnFound = true;
                formationMoved = unit.Formation();
                break;
            }
            if (!costed) {
                costed = true;
                SetMoverFromUnit(unit, n);
                const int cost = ProfileStepCost(mover, n, OppositeDirection(d));
                if (cost > 0 && cost < cheapest) {
                    cheapest = cost;
                    chosen = n;
                }
            }
        }
        if (columnFound) {
            break;
        }
    }
    selection = UnitSelection(chosen);
    if (!InBounds(chosen.x, chosen.y)) {
        return chosen;
    }
    int position = 0;
    for (const UnitState& unit : stacks(chosen.x, chosen.y)) {
        ++position;
        const bool follows =
            formationMoved == nullptr ||
            (InFormation(unit) && (!columnFound || IsLeader(unit) || unit.Has(UnitFlag::Column)));
        if (follows) {
            selection.Add(position);
        }
    }
    return chosen;
}

CharString Column::PullStep(CharString& moves, List<Hex>& hexes, bool& done, bool& moved) {
    UnitSelection selection;
    CharString refusal;
    const Hex next = NextPulledHex(selection, refusal);
    if (refusal.Length() != 0) {
        done = true;
        return refusal;
    }
    if (!InBounds(next.x, next.y) || selection.Size() == 0) {
        done = true;
        return CharString();
    }
    const Hex into = pullHex_;
    handledHexes.push_back(into);
    pulledFrom_ = into;
    pullHex_ = next;
    int count = selection.Size();
    TrimSelectionToStackLimit(next, selection, count);
    selection.count = count;
    const CharString text = MoveGroup(selection, into, moves);
    if (text.Length() == 0) {
        ListAppend(hexes, next);
        ListAppend(hexes, into);
        moved = true;
    } else {
        done = true;
    }
    return text;
}
