// Column moves: the route kinds, the connected search and the start of a
// move with its head.
#include "src/Rules/Column.h"

#include <algorithm>

#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

Column::Column() = default;

Column::~Column() = default;

// The order of the tests ranks the flags: a skirmisher counts as one even with the column or
// square flag set, and square wins over column. Line is what remains when no flag applies.
int Column::RouteKind(const UnitState& unit) {
    if (!IsCombatUnit(unit) || !(IsInfantry(unit) || IsCavalry(unit)) ||
        unit.Has(UnitFlag::Routed)) {
        return kNoRoute;
    }
    const bool column = unit.Has(UnitFlag::Column);
    const bool square = unit.Has(UnitFlag::Square);
    if (IsSkirmisher(unit)) {
        return kSkirmisherRoute;
    }
    if (square) {
        return kSquareRoute;
    }
    return column ? kColumnRoute : kLineRoute;
}

bool Column::InFormation(const UnitState& unit) const {
    if (formationMoved == nullptr || unit.item == nullptr) {
        return false;
    }
    // The first comparison serves supply units: TakeSelected makes such a unit's own item the
    // formation moved.
    return unit.item == formationMoved || formationMoved->IsAncestorOf(unit.Formation());
}

// Needs formationMoved to be set, since InFormation matches nothing without it. Skirmishers are
// left out of the count, so they neither decide the kind nor make it ambiguous.
int Column::HexRouteKind(const Hex& hex, int side) const {
    bool kinds[5] = {};
    bool any = false;
    const auto count = [&](const Hex& h) {
        for (const UnitState& unit : stacks(h.x, h.y)) {
            const int kind = RouteKind(unit);
            if (InFormation(unit) && kind != kNoRoute && kind != kSkirmisherRoute) {
                kinds[kind] = true;
                any = true;
            }
        }
    };
    count(hex);
    // The neighbours are asked only when the hex itself holds no unit that counts; all of them are
    // then taken together.
    if (!any) {
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            if (Neighbour(d, hex.x, hex.y, n) && !stacks(n.x, n.y).IsEmpty() &&
                SideOfHex(n.x, n.y) == side) {
                count(n);
            }
        }
    }
    // Adds up the kinds seen, not the units: three line units give 1, a line and a column give 2
    // and so no route.
    const int found = kinds[kColumnRoute] + kinds[kLineRoute] + kinds[kSquareRoute];
    if (found != 1) {
        return kNoRoute;
    }
    return kinds[kColumnRoute] ? kColumnRoute : kinds[kLineRoute] ? kLineRoute : kSquareRoute;
}

// Fills formationHexes and aheadHexes in step, so the same index names a hex and the one it was
// found from. Following the hexes ahead from any entry therefore leads back to the start, which is
// the path the followers take.
void Column::CollectFormationHexes(const Hex& hex, int side, int kind) {
    const auto holdsKind = [&](const Hex& h) {
        return std::any_of(
            stacks(h.x, h.y).begin(), stacks(h.x, h.y).end(),
            [&](const UnitState& u) { return InFormation(u) && RouteKind(u) == kind; });
    };
    // Depth first: each hex found is searched from before the next neighbour.
    struct Visit {
        Hex hex;
        Direction next;
    };
    std::vector<Visit> stack{{hex, Direction::Up}};
    while (!stack.empty() && static_cast<int>(formationHexes.size()) < kMaxFormationHexes) {
        Visit& top = stack.back();
        if (!top.next.IsValid()) {
            stack.pop_back();
            continue;
        }
        const Direction d = top.next;
        // Advanced before the tests, so that a rejected neighbour is not tried again when the loop
        // comes back to this hex.
        top.next.Next();
        Hex n;
        if (!Neighbour(d, top.hex.x, top.hex.y, n) || n == columnStart ||
            stacks(n.x, n.y).IsEmpty() || SideOfHex(n.x, n.y) != side ||
            std::find(formationHexes.begin(), formationHexes.end(), n) != formationHexes.end() ||
            !holdsKind(n)) {
            continue;
        }
        formationHexes.push_back(n);
        // Must come before the push on `stack`, which may reallocate and leave `top` dangling.
        aheadHexes.push_back(top.hex);
        stack.push_back({n, Direction::Up});
    }
}

void Column::DressLine(const Hex& hex) {
    if (!InBounds(hex.x, hex.y) || !leadingFacing.IsValid()) {
        return;
    }
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        if (IsLeader(unit)) {
            unit.facing = leadingFacing;
        }
    }
}

// Leaves the start, target, direction, leaderOnly and the two pull hexes alone; StartColumnMove
// sets them right afterwards.
void Column::ClearColumn() {
    routeTable.fill(ColumnRoute());
    routeCount = 0;
    waitingHexes.clear();
    formationHexes.clear();
    aheadHexes.clear();
    handledHexes.clear();
    queuedHexes_.clear();
    formationMoved = nullptr;
    routeKind = kNoRoute;
    leadingFacing = Direction::None;
    arrivedCount = 0;
}

bool Column::EnterRoute(const Item* item, const Hex& to) {
    // The table has its slots and no more: a unit without one stays behind.
    if (routeCount >= kRouteSlots) {
        return false;
    }
    // HasRoute looks units up here, and Followers passes over those it finds, so a unit that has
    // moved is not picked again as a follower.
    routeTable[static_cast<std::size_t>(routeCount++)] = {item, to.x, to.y};
    return true;
}

CharString Column::StartColumnMove(const Hex& start, const Hex& target, const int* positions,
                                   int count, bool leaderOnlyMove, bool limit, CharString& moves) {
    ClearColumn();
    columnStart = start;
    columnTarget = target;
    columnDirection = HexDirectionBetween(start.x, start.y, target.x, target.y);
    leaderOnly = leaderOnlyMove;
    // Set as if the head had already gone from start to target: the first PullStep then looks for
    // units around the start and does not turn back to the target.
    pullHex_ = start;
    pulledFrom_ = target;
    moves = CharString();
    // A hex off the map is refused by the checks of the move itself.
    waitingHexes.push_back(target);
    queuedHexes_.push_back(target);
    UnitSelection selection = Selected(start, positions, count);
    // Only a leader-only move may begin without a selection; MoveLeaderGroup then picks the units
    // itself.
    if (selection.Size() == 0) {
        if (leaderOnly) {
            return MoveLeaderGroup(start, target, moves);
        }
        return CharString("No leading unit selected");
    }
    CharString refusal;
    if (!TakeSelected(selection, refusal)) {
        // With nothing waiting, StepFormation reports the move as done at once.
        waitingHexes.clear();
        return refusal;
    }
    return PlanColumnMove(selection, limit, moves);
}

// The formation moved and the route kind, from the selected units in order.
bool Column::TakeSelected(const UnitSelection& selection, CharString& refusal) {
    const Hex start = selection.hex;
    const int moving = side;
    bool first = true;
    for (const UnitState* unit : std::as_const(*this).SelectedUnits(selection)) {
        // Overwritten for each unit, so the last one selected gives the facing that Followers and
        // DressLine use.
        leadingFacing = unit->facing;
        if (IsLeader(*unit)) {
            Item* formation = unit->Formation();
            // A leader of a formation higher up replaces the one found so far: a brigade's leader
            // followed by its division's leader moves the division.
            if (formationMoved == nullptr ||
                (formation != nullptr && formation->IsAncestorOf(formationMoved))) {
                formationMoved = formation;
            }
            // Only a leader at the head of the selection takes the kind from the hex. The
            // formation has to be settled first, as HexRouteKind counts its units alone.
            if (!leaderOnly && first) {
                routeKind = HexRouteKind(start, moving);
                if (routeKind == kNoRoute) {
                    refusal = "Ambiguous next unit to move";
                    return false;
                }
            }
        } else if (IsCombatUnit(*unit)) {
            if (formationMoved == nullptr) {
                formationMoved = unit->Formation();
            }
            if (!leaderOnly && (IsInfantry(*unit) || IsCavalry(*unit)) &&
                !unit->Has(UnitFlag::Routed)) {
                const int kind = RouteKind(*unit);
                // The first unit sets the kind and later ones must match it: a line unit followed
                // by a column unit is refused, as is a unit outside the formation.
                if ((routeKind != kNoRoute && kind != routeKind) || !InFormation(*unit)) {
                    refusal = "Ambiguous next unit to move";
                    return false;
                }
                routeKind = kind;
            }
        } else if (IsSupply(*unit)) {
            formationMoved = unit->item;
        }
        first = false;
    }
    // Reached when no selected unit gave a kind, for instance with supply or routed units alone.
    if (!leaderOnly && routeKind == kNoRoute) {
        refusal = "Ambiguous next unit to move";
        return false;
    }
    // Only StepFormation reads these hexes, and a leader-only move goes through PullStep instead.
    if (!leaderOnly) {
        CollectFormationHexes(start, moving, routeKind);
    }
    return true;
}

CharString Column::PlanColumnMove(UnitSelection& selection, bool limit, CharString& moves) {
    const Hex start = columnStart;
    if (limit && routeKind != kSkirmisherRoute) {
        // The hex's leaders of the formation, or of one above it, go along.
        int position = 0;
        for (const UnitState& unit : stacks(start.x, start.y)) {
            // Counted up before use, since positions in a selection start at 1.
            ++position;
            if (selection.Size() >= parameters.values.maxCounters) {
                break;
            }
            const Item* formation = unit.Formation();
            if (IsLeader(unit) && !selection.Contains(position) && formation != nullptr &&
                (InFormation(unit) ||
                 (formationMoved != nullptr && formation->IsAncestorOf(formationMoved)))) {
                selection.Add(position);
            }
        }
    }
    const CharString text = MoveGroup(selection, columnTarget, moves);
    // A refused head must not be followed, so the waiting list is emptied; a line that did move
    // has the leaders in the target dressed to its facing.
    if (text.Length() != 0) {
        waitingHexes.clear();
    } else if (routeKind == kLineRoute) {
        DressLine(columnTarget);
    }
    return text;
}

CharString Column::MoveLeaderGroup(const Hex& from, const Hex& to, CharString& moves) {
    UnitSelection selection(from);
    // The stack of such a hex cannot be read, so the empty selection goes on and the move itself
    // answers.
    if (!InBounds(from.x, from.y)) {
        return MoveGroup(selection, to, moves);
    }
    // A small stack goes whole; of a large one only its leaders.
    const bool whole = HexStackPoints(from) <= parameters.values.squadronThreshold;
    int position = 0;
    for (const UnitState& unit : stacks(from.x, from.y)) {
        ++position;
        if (whole || IsLeader(unit)) {
            selection.Add(position);
        }
    }
    int count = selection.Size();
    TrimSelectionToStackLimit(from, selection, count);
    // Trimming changes the local count, which has to be written back to take effect.
    selection.count = count;
    return MoveGroup(selection, to, moves);
}

CharString Column::MoveGroup(UnitSelection& selection, const Hex& to, CharString& moves) {
    const Hex from = selection.hex;
    // Only units that get a route slot join the move.
    UnitSelection joining(from);
    std::vector<const Item*> items;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        // The units gathered so far count too, because slots are taken only after the move: with
        // 126 of 128 used, two of five units join.
        if (unit != nullptr && routeCount + static_cast<int>(items.size()) < kRouteSlots) {
            joining.Add(selection.positions[i]);
            // Noted before the move, as the positions in `from` no longer name these units once
            // they have left.
            items.push_back(unit->item);
        }
    }
    CharString report;
    const CharString text = MoveUnitsResult(from, joining, to, report);
    moves += report;
    // Hands back what really joined; StepFormation adds its size to arrivedCount.
    selection = joining;
    // A refused group takes no slots, so HasRoute does not bar it when its hex is tried again.
    if (text.Length() == 0) {
        for (const Item* item : items) {
            EnterRoute(item, to);
        }
    }
    return text;
}
