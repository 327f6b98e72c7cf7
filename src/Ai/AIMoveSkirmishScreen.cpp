// The screen of skirmisher detachments ahead of their parents: the
// detachment's choice between screening and falling back, the screen move
// toward the second way point, and the hexes a screen may stand on.
#include <array>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Passed as the last argument to the path searches of both the fall-back and the screen move.
constexpr int kPathLimit = 250;
// How far a detachment strays from its parent (or the record's other units).
constexpr int kParentReach = 3;
// A screen stops on an objective it can hold with this many units or fewer.
constexpr int kObjectiveHolders = 3;
// The skirmishers a hex takes: the maximum stacking over this, and over the
// smaller one in disorder terrain or on an objective.
constexpr int kScreenShare = 12;
// A smaller divisor lets more skirmishers in: with a maximum stacking of 2400, this gives 300 and
// kScreenShare gives 200.
constexpr int kTightScreenShare = 8;
// Read during the walk by ScreenStopsBefore, while the two shares above serve the choice of a goal
// in IsScreenHex.
constexpr int kSkirmisherShare = 8;

using Row = std::array<int, 3>;
// The neighbours a screen moves to, by the scan code of the order's walk.
constexpr std::array<Row, 8> kScreenDirections = {{
    {Direction::DownLeft, Direction::Down, Direction::DownRight},
    {Direction::DownRight, Direction::Down, Direction::DownLeft},
    {Direction::UpLeft, Direction::Up, Direction::UpRight},
    {Direction::UpRight, Direction::Up, Direction::UpLeft},
    {Direction::UpRight, Direction::DownRight, Direction::Down},
    {Direction::UpLeft, Direction::DownLeft, Direction::Down},
    {Direction::DownRight, Direction::UpRight, Direction::Up},
    {Direction::DownLeft, Direction::UpLeft, Direction::Up},
}};

} // namespace

// Out-of-range arguments give a default Direction, which FindScreenHex filters with IsValid. Scan
// code 4 with i = 1 gives DownRight.
Direction AIMove::ScreenDirection(int scanCode, int i) {
    if (scanCode < 0 || scanCode >= static_cast<int>(kScreenDirections.size()) || i < 0 ||
        i >= static_cast<int>(Row().size())) {
        return Direction();
    }
    return Direction(kScreenDirections[scanCode][i]);
}

// Works on the stack at the cursor, so a caller holding its own hex must have the cursor there.
// The mark set below makes a second call for the same detachment return false while it stands.
// Falling back is decided before screening, and true means that a walk took place.
bool AIMove::ScreenDetachment(int position, List<Hex>& hexes) {
    const Hex hex = cursor;
    UnitState* detachment = StackUnitAt(hex, position);
    if (detachment == nullptr || detachment->item == nullptr ||
        !UnitRole::IsSkirmisher(*detachment) ||
        (detachment->flags2 & UnitFlag::AIPassedOver2) != 0) {
        return false;
    }
    // The A/I's own mark, not the rules' moving mark: the walk below is not
    // charged as a pushed-back step.
    detachment->flags2 |= UnitFlag::AIPassedOver2;
    // Tested after the mark is set, so a fixed detachment is passed over from then on as well.
    if (detachment->Has(UnitFlag::Fixed)) {
        return false;
    }
    UnitSelection selection(hex);
    selection.Add(position);
    WriteMoveMessage(selection);
    Hex parentHex;
    // An independent skirmisher unit keeps the empty parent hex. A parent in the same hex is reset
    // to empty too, so hasParent means a parent standing somewhere else, and a recall then looks
    // for shelter instead of a path to its own hex.
    if (!detachment->item->IsSkirmisherUnit()) {
        FindScreenParent(*detachment, parentHex);
        if (parentHex == hex) {
            parentHex = Hex();
        }
    }
    const bool hasParent = parentHex != Hex();
    const bool weakParent = ParentTooWeak(*detachment);
    const int enemy = EnemyDistanceAt(hex);
    // A detachment stacked with formed troops and with no parent elsewhere does not count as
    // exposed, even in the open with cavalry near.
    const bool exposed = EnemyCavalryClose(hex) && IsOpenTerrain(hex) &&
                         (hasParent || HexOnlySkirmishers(hex.x, hex.y));
    // Exposure and rout recall any detachment. A weak parent or a distant enemy matters here only
    // when there is a parent elsewhere to return to.
    const bool recalled = exposed || detachment->Has(UnitFlag::Routed) ||
                          (hasParent && (weakParent || enemy > SideApproachReach()));
    const bool strayed = hasParent && HexDistance(hex, parentHex) > kParentReach;
    if (recalled || strayed) {
        // Only a detachment that merely strayed stops short of its parent.
        return FallBack(selection, parentHex, recalled ? 0 : kParentReach, hexes);
    }
    // The weak parent is tested again because a parent in this same hex did not trigger the recall
    // above, yet still keeps its detachment from going out.
    if (enemy <= AIStackRange(SideToMove()) && HexView(hex).distance[kFormedMap] > 1 &&
        !MustHold(*detachment, hex) && !weakParent) {
        return ScreenMove(position, hexes);
    }
    ListClear(hexes);
    return false;
}

// Finds the nearest hex within the movement allowance that lies farther from enemy cavalry than
// this one and gives shelter: terrain that is not open, or an own stack that is not all
// skirmishers and has no mounted cavalry. An empty Hex means none was found.
Hex AIMove::FallBackHex(const UnitState& detachment, const Hex& hex) {
    const int reach = Allowance(detachment);
    const int riders = HexView(hex).distance[kCavalryMap];
    const int side = SideToMove();
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, reach, x0, x1, y0, y1);
    Hex best;
    // One past the reach, so a hex at exactly the reach still passes. The test against it also
    // drops corners of the square that are farther away in hexes, and on a tie the hex found first
    // stays.
    int nearest = reach + 1;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d < 1 || d >= nearest) {
                continue;
            }
            const AIHexView view = HexView(x, y);
            // Equal distance is not enough: with cavalry at 2 here, a hex at 2 is refused and one
            // at 3 is accepted.
            if (view.distance[kCavalryMap] <= riders) {
                continue;
            }
            bool shelter = !IsOpenTerrain(view.hex);
            if (!shelter && view.side == side && !HexOnlySkirmishers(x, y)) {
                shelter = true;
                for (const UnitState& unit : *view.units) {
                    shelter = shelter && !UnitRole::IsMountedCavalry(unit);
                }
            }
            if (shelter) {
                best = view.hex;
                nearest = d;
            }
        }
    }
    return best;
}

// The goal is the parent's hex, or the nearest shelter when there is no parent elsewhere. With
// neither, the list is emptied and nothing moves.
bool AIMove::FallBack(UnitSelection& selection, const Hex& parentHex, int stopWithin,
                      List<Hex>& hexes) {
    const Hex start = selection.hex;
    const UnitState* detachment = SelectedUnit(selection, 0);
    const Hex goal = parentHex != Hex() ? parentHex : FallBackHex(*detachment, start);
    if (goal == Hex()) {
        ListClear(hexes);
        return false;
    }
    List<Hex> path;
    FindFastPath(start, goal, selection.positions, selection.Size(), path, true, kPathLimit);
    // Zero switches the early stop off, so a recalled detachment walks on to the goal. With 3, one
    // that starts 5 hexes away halts once it stands 3 from the parent.
    const auto stop = [&](const Hex& current, const Hex&) {
        return stopWithin > 0 && HexDistance(current, goal) <= stopWithin;
    };
    return WalkDetachment(path, selection, stop, hexes).acted;
}

// Shared by the fall-back and the screen move. It lists the start hex, then each hex entered, and
// empties the list again if no step succeeded, so callers can pass the list on as it is. The
// selection is carried from step to step by ExecuteMove.
AIMove::DetachmentWalk
AIMove::WalkDetachment(const List<Hex>& path, UnitSelection& selection,
                       const std::function<bool(const Hex&, const Hex&)>& stop, List<Hex>& hexes) {
    DetachmentWalk walk;
    walk.last = selection.hex;
    ListAppend(hexes, walk.last);
    for (const Hex& next : path) {
        // A path may begin with the hex the unit already stands on, which is not a step.
        if (next == walk.last) {
            continue;
        }
        // The stop test comes first, so a refused step is never executed. It sees the hex being
        // left and the one ahead.
        if (stop(walk.last, next) || !ExecuteMove(walk.last, selection, next)) {
            break;
        }
        walk.moved = true;
        walk.last = next;
        ListAppend(hexes, next);
        // A false result is taken as the loss of the detachment. The hex is already listed by
        // then, so the report includes the place where it fell.
        if (!OpportunityFireOn(next, selection)) {
            walk.eliminated = true;
            break;
        }
    }
    walk.acted = walk.moved || walk.eliminated;
    if (!walk.acted) {
        ListClear(hexes);
        return walk;
    }
    // Done once for the final hex, after the walk, so that the orders' areas follow the units that
    // have moved there.
    WidenHex(walk.last);
    AppendDestinationSuffix(walk.last, walk.eliminated);
    return walk;
}

bool AIMove::ScreenMove(int position, List<Hex>& hexes) {
    const Hex hex = cursor;
    const UnitState* detachment = StackUnitAt(hex, position);
    if (detachment == nullptr || detachment->item == nullptr ||
        !UnitRole::IsSkirmisher(*detachment)) {
        return false;
    }
    // The second way point replaces the order's destination only while the enemy is within
    // approach reach.
    Hex goal = destination;
    if (secondWayPoint != Hex() && EnemyDistanceAt(hex) <= SideApproachReach()) {
        goal = FindScreenHex(secondWayPoint, *detachment);
    }
    // Stored before the checks below, so the new way point stays even when this detachment does
    // not move. The next detachment searches from it, which lines the screens up beside one
    // another.
    secondWayPoint = goal;
    if (goal == Hex() || goal == hex) {
        return false;
    }
    const AIOrder* order = OrderForUnit(*detachment);
    const Hex commander = order != nullptr ? order->commanderHex : Hex();
    UnitSelection selection(hex);
    selection.Add(position);
    WriteMoveMessage(selection);
    List<Hex> path;
    // A negative result from the fast search brings in the slow one with the same limit.
    if (FindFastPath(hex, goal, selection.positions, 1, path, false, kPathLimit) < 0) {
        FindSlowPath(hex, goal, selection.positions, 1, path, false, kPathLimit);
    }
    // Copied by value because the stop test reads item and strength all through the walk, while
    // the steps take the unit out of the stack that the pointer refers to.
    const UnitState screen = *detachment;
    const auto stop = [&](const Hex& current, const Hex& next) {
        return ScreenStopsBefore(current, next, screen, commander);
    };
    const DetachmentWalk walk = WalkDetachment(path, selection, stop, hexes);
    // The way point becomes the hex actually reached, or the start if no step was made. After a
    // loss it stays at the goal.
    if (!walk.eliminated) {
        secondWayPoint = walk.moved ? walk.last : hex;
    }
    return walk.acted;
}

// Called before each step, with the hex being left and the one ahead. The objective test looks at
// the current hex, so it can end the walk before the first step.
bool AIMove::ScreenStopsBefore(const Hex& current, const Hex& next, const UnitState& screen,
                               const Hex& commander) {
    const AIHexView here = HexView(current);
    if (here.HasObjective() && here.terrain != kClear &&
        CountNonLeadersInHex(current) <= kObjectiveHolders &&
        here.distance[kEnemyMap] <= 2 * aiParameters[AIParameters::SkirmisherRange]) {
        return true;
    }
    if (screen.item->IsSkirmisherUnit()) {
        // Both conditions are needed: going from 3 to 4 hexes away stops the walk, but going from
        // 6 to 5 is allowed, so a unit already too far out can still come back.
        if (commander != Hex() && HexDistance(next, commander) > kParentReach &&
            HexDistance(current, commander) < HexDistance(next, commander)) {
            return true;
        }
    } else {
        const int ahead = DistanceToItem(screen, next);
        if (ahead > kParentReach && DistanceToItem(screen, current) < ahead) {
            return true;
        }
    }
    // The hex ahead is refused when it is open, not held by the own side, close to enemy cavalry
    // and without foot within one hex or a unit in line to cover it.
    const AIHexView there = HexView(next);
    if (there.side != SideToMove() && EnemyCavalryClose(next) && there.distance[kFootMap] > 1 &&
        !HexHasUnitInLine(next.x, next.y) && IsOpenTerrain(next)) {
        return true;
    }
    // The limit counts only if a skirmisher there has value20 above zero. With a maximum stacking
    // of 2000 the limit is 250: a total of 250 passes and 251 stops the walk.
    bool movedScreen = false;
    for (const UnitState& unit : *there.units) {
        movedScreen = movedScreen || (UnitRole::IsSkirmisher(unit) && unit.value20 > 0);
    }
    return movedScreen && screen.strength + SkirmisherStrength(next) >
                              parameters.values.maxStacking / kSkirmisherShare;
}

// Tries the given hex, or the cursor if that is empty, then three neighbours in the order set by
// the scan code. If all fail it returns the starting hex anyway, so the result need not pass
// IsScreenHex.
Hex AIMove::FindScreenHex(const Hex& hex, const UnitState& unit) {
    const Hex from = hex != Hex() ? hex : cursor;
    if (IsScreenHex(from, unit)) {
        return from;
    }
    for (int i = 0; i < 3; ++i) {
        const Direction d = ScreenDirection(scanCode, i);
        Hex next;
        if (d.IsValid() && Neighbour(d, from.x, from.y, next) && IsScreenHex(next, unit)) {
            return next;
        }
    }
    return from;
}

bool AIMove::IsScreenHex(const Hex& hex, const UnitState& unit) {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    const AIHexView view = HexView(hex);
    if ((view.terrain == kWater && !IsFrozen()) || HasCrossingHazard(hex, false)) {
        return false;
    }
    // A hex not held by the own side is accepted at once; the stacking limits below concern own
    // stacks.
    if (view.side != SideToMove()) {
        return true;
    }
    for (const UnitState& other : *view.units) {
        if (UnitRole::IsMountedCavalry(other)) {
            return false;
        }
    }
    const int share = IsDisorderTerrain(hex.x, hex.y, true) || view.objective->value > 0
                          ? kTightScreenShare
                          : kScreenShare;
    // A hex without skirmishers accepts the first detachment whatever its strength; the share
    // limits those that join it.
    return !HexHasSkirmishers(hex.x, hex.y) ||
           SkirmisherStrength(hex) + unit.strength <= parameters.values.maxStacking / share;
}
