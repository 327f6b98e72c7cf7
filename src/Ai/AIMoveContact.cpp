// The contact move: a selection walks toward the way point while it keeps
// between a near and a far distance from the enemy, and faces like its
// commander where it stops.
#include <vector>

#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// A commander this far from the step makes obstructions count for his cavalry.
constexpr int kCommanderObstructionDistance = 6;
constexpr unsigned kAbatis = 0x1;

} // namespace

// Turns the selection to the commander's facing, or toward the enemy when the order has no
// commander hex or his facing is invalid or not allowed in this hex. The selection is first moved
// to hex and cleared of missing units, so callers may pass it straight after a step or after fire.
bool AIMove::FaceLikeCommander(const Hex& hex, UnitSelection& selection, const AIOrder& order,
                               List<Hex>& hexes) {
    selection.hex = hex;
    DropMissingSelected(selection);
    const Direction facing = order.commander.facing;
    if (order.commanderHex == Hex() || !facing.IsValid() || !FacingTest(hex, facing)) {
        return TurnToFaceEnemy(selection, hexes);
    }
    // Units of one facing turn together, each facing once.
    std::vector<Direction> done;
    // True as soon as one group has turned, even if another could not.
    bool turned = false;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || unit->facing == facing) {
            continue;
        }
        const Direction from = unit->facing;
        bool seen = false;
        for (const Direction d : done) {
            seen = seen || d == from;
        }
        // Matters when a group's turn failed: its other units still show the old facing and would
        // start the same attempt again. With facings Up, Down, Up there are two attempts at most.
        if (seen) {
            continue;
        }
        done.push_back(from);
        // The call stands left of the || so that it runs for each group, even after an earlier one
        // has turned.
        turned = TurnFacingGroup(selection, from, facing) || turned;
    }
    return turned;
}

// Runs the march column changes without letting them leave a new ArrivingLeader mark. Leaders that
// lacked the flag beforehand are remembered and have it cleared afterwards; those that already had
// it keep it.
bool AIMove::ContactColumnChange(const Hex& start, UnitSelection& selection, bool& changed,
                                 List<Hex>& hexes) {
    std::vector<UnitState*> unmarked;
    for (UnitState* unit : SelectedUnits(selection)) {
        if (UnitRole::IsLeader(*unit) && !unit->Has(UnitFlag::ArrivingLeader)) {
            unmarked.push_back(unit);
        }
    }
    const bool ended = MarchColumnChanges(start, selection, changed, hexes);
    // Opportunity fire may have taken some of them: only those still here.
    for (UnitState& unit : stacks(start.x, start.y)) {
        for (UnitState* leader : unmarked) {
            // Only addresses are compared, so a remembered leader who is gone is never read.
            if (leader == &unit) {
                unit.flags &= ~UnitFlag::ArrivingLeader;
            }
        }
    }
    return ended;
}

bool AIMove::AnyMixedCommandIn(const Hex& hex, const UnitSelection& selection) const {
    if ((rules & OptionalRule::MixedOrganization) == 0) {
        return false;
    }
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr && HasMixedCommandInHex(hex, *unit)) {
            return true;
        }
    }
    return false;
}

// True means that the selection stays in from. The test is not free of effects: it may turn the
// units before a step next to the enemy, and reports that through faced. The crossing exemption
// reads the order's flag, not the march argument of ContactMove.
bool AIMove::ContactStopsBefore(const Hex& from, const Hex& to, UnitSelection& selection,
                                int nearLimit, int farLimit, AIOrder& order, bool& faced,
                                bool& facedNearEnemy, List<Hex>& hexes) {
    const int here = EnemyDistanceAt(from);
    const int there = EnemyDistanceAt(to);
    // The near limit itself may be reached, the far limit may not. With limits 3 and 8, a step
    // from 4 to 3 is allowed and 3 to 2 refused; a step from 6 to 7 is allowed and 7 to 8 refused.
    // A negative farLimit switches the outer test off.
    if ((there < here && here <= nearLimit) ||
        (farLimit >= 0 && there > here && there >= farLimit)) {
        return true;
    }
    const bool crossing = (order.flags & AIOrder::kCrossing) != 0;
    if (!crossing && !AnySelectedMountedCavalry(selection)) {
        // The turn happens one hex before contact, and facedNearEnemy keeps it to once per move.
        if (here == 2 && there == 1 && !facedNearEnemy) {
            facedNearEnemy = true;
            faced = FaceLikeCommander(from, selection, order, hexes) || faced;
        }
        // Sliding along the enemy's front is allowed only for the step that ends on the way point.
        if (here == 1 && there == 1 && to != wayPoint) {
            return true;
        }
    }
    if (SelectionWouldMixFormations(selection, to.x, to.y, parameters.values.maxStacking) ||
        AnyMixedCommandIn(to, selection) || (order.IsWeak() && AnyTiredCombatUnit(selection))) {
        return true;
    }
    const bool obstruction = order.commanderHex != Hex() &&
                             HexDistance(from, order.commanderHex) >= kCommanderObstructionDistance;
    if (CavalryStepTest(from, to, selection, obstruction)) {
        return true;
    }
    return !AllSelectedLeaders(selection) && HoldsTarget(order, kBrigade) &&
           (HasFortification(to.x, to.y, kAbatis) || TerrainAt(to.x, to.y) == kMarsh);
}

// Adds unselected skirmishers of the hex to the selection, ahead of the units already in it. They
// qualify only if the order's organisation lies under their own formation and their allowance is
// no lower than that of the slowest selected unit, so they don't shorten the move.
void AIMove::PutSkirmishersInFront(const Hex& hex, UnitSelection& selection, const AIOrder& order) {
    if (!HexHasUnitInLine(hex.x, hex.y) || order.organisation == nullptr) {
        return;
    }
    const int slowest = MinMoveAllowance(hex, selection.positions, selection.Size());
    UnitSelection front(hex);
    int position = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++position;
        // The selection's own units keep their room however many screen them.
        if (front.Size() + selection.Size() >= UnitSelection::Capacity) {
            break;
        }
        const Item* formation = unit.Formation();
        if (UnitRole::IsSkirmisher(unit) && !selection.Contains(position) && formation != nullptr &&
            formation->IsAncestorOf(order.organisation) && Allowance(unit) >= slowest) {
            front.Add(position);
        }
    }
    if (front.Size() == 0) {
        return;
    }
    for (int i = 0; i < selection.Size(); ++i) {
        front.Add(selection.positions[i]);
    }
    selection = front;
}

// Returns whether a formation changed. Cavalry threat is answered first, by a square for a
// selection with no unit in column. A column goes on to ChangeFormation only when unthreatened,
// off disorder terrain and within skirmisher range of the enemy.
bool AIMove::ChangeAfterEntering(const Hex& hex, UnitSelection& selection, const AIOrder& order,
                                 bool crossing) {
    CharString report;
    const bool threatened = IsThreatenedByCavalry(hex);
    if (!crossing && NoneSelectedInColumn(selection) && threatened) {
        return ChangeSquare(selection, report);
    }
    if (FormationChangesHeld() || (order.flags & AIOrder::kCrossing) != 0 ||
        AnySelectedMountedCavalry(selection) || AnySelectedArtillery(selection) || threatened ||
        !AllSelectedInColumn(selection) || IsDisorderTerrain(hex.x, hex.y, true) ||
        EnemyDistanceAt(hex) > aiParameters[AIParameters::SkirmisherRange]) {
        return false;
    }
    return ChangeFormation(selection, report);
}

// Leads the selection from start toward wayPoint and returns true if anything happened, be it a
// change, a turn or a step. wayPoint is also a result: it normally ends as the hex reached, which
// BuildLine stores for the next unit of that arm. The order of work is column changes, facing,
// fire at the start hex, then the steps.
bool AIMove::ContactMove(const Hex& start, UnitSelection& selection, int nearLimit, int farLimit,
                         AIOrder& order, bool march, List<Hex>& hexes) {
    selection.hex = start;
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return false;
    }
    WriteMoveMessage(selection);
    bool changed = StopBreastworks(selection);
    wayPoint = PathGoal(start, wayPoint, selection);
    List<Hex> path;
    // With a way point off the map the path stays empty, and the units can still change or turn
    // where they stand.
    if (InBounds(wayPoint.x, wayPoint.y)) {
        FindMovePath(start, wayPoint, selection, path);
    }
    bool crossing = march;
    // The look ahead is as long as the slowest unit's allowance. The flag is set on the order
    // itself, so it outlasts this selection's move.
    if (PathCrossesWater(path, MinMoveAllowance(start, selection.positions, selection.Size()))) {
        order.flags |= AIOrder::kCrossing;
        crossing = true;
    }
    // Far from the way point with no enemy in the maps' range (the distance
    // of a hex off the map): the march keeps its way point and its facing.
    const bool hold = HexDistance(start, wayPoint) > aiParameters[AIParameters::ObjectiveRadius] &&
                      EnemyDistanceAt(start) >= EnemyDistanceAt(Hex());
    if (crossing && ContactColumnChange(start, selection, changed, hexes)) {
        ListClear(hexes);
        ListAppend(hexes, start);
        if (!hold) {
            wayPoint = start;
        }
        return true;
    }
    bool faced = false;
    // A selection wholly in column and not yet at its way point marches without turning first.
    if (!hold && (!AllSelectedInColumn(selection) || start == wayPoint)) {
        faced = FaceLikeCommander(start, selection, order, hexes);
    }
    if ((changed || faced) && !OpportunityFireOn(start, selection)) {
        ListAppend(hexes, start);
        AppendDestinationSuffix(start, true);
        return true;
    }
    // Taken before the first step, to tell disorder met on the way from disorder brought along.
    const bool disorderedAtStart = AllSelectedDisordered(selection);
    ListAppend(hexes, start);
    Hex current = start;
    bool eliminated = false;
    bool facedNearEnemy = false;
    for (const Hex& next : path) {
        if (next == start) {
            continue;
        }
        if (ContactStopsBefore(current, next, selection, nearLimit, farLimit, order, faced,
                               facedNearEnemy, hexes)) {
            break;
        }
        // Repeated before each step, so skirmishers standing in a hex on the way are picked up
        // too.
        PutSkirmishersInFront(current, selection, order);
        if (!ExecuteMove(current, selection, next)) {
            break;
        }
        ListAppend(hexes, next);
        current = next;
        // The call comes first in the expression, because it must run in each hex entered even
        // when changed is already true.
        changed = ChangeAfterEntering(next, selection, order, crossing) || changed;
        if (!OpportunityFireOn(next, selection)) {
            eliminated = true;
            break;
        }
    }
    // Nothing was done, so hexes is emptied and the caller is free to try another unit.
    if (!eliminated && !changed && !faced && current == start) {
        ListClear(hexes);
        return false;
    }
    WidenHex(current);
    AppendDestinationSuffix(current, eliminated);
    if (eliminated) {
        return true;
    }
    // Units that reached their way off the map take it, as a path move's do.
    if (current != start && TakeExit(current, selection)) {
        wayPoint = current;
        return true;
    }
    if (current != start && !hold) {
        FaceLikeCommander(current, selection, order, hexes);
    }
    // A selection that became wholly disordered on the way keeps its old way point, so the line is
    // not continued from the place where it stuck.
    if (!hold && (disorderedAtStart || !AllSelectedDisordered(selection))) {
        wayPoint = current;
    }
    return true;
}
