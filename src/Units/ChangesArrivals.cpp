/*
 * Moves units between hexes, within a stack, onto the map and off it, and keeps objectives and
 * selections in step. Selections name stack places, which shift when units move, so the moving
 * methods rewrite them. Units entering a hex may change its objective's owner, and a reordered
 * stack has its hex positions assigned anew.
 */
#include "src/Units/Changes.h"

#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Objectives, moving, removing and placing units

void Changes::UpdateObjectiveOwner(int x, int y) {
    ObjectiveRecord& objective = objectives(x, y);
    // Values below zero mark exit hexes, which RemoveSelectedFromMap handles; they are never taken
    // over here.
    if (objective.value <= 0 || !HexHasObjectiveHolder(x, y)) {
        return;
    }
    const int force = ForceOfHex(x, y);
    if (objective.owner != force) {
        objective.owner = force;
        objective.flag = 0;
    }
}

void Changes::MoveSelectedUnits(UnitSelection& selection, int x2, int y2) {
    if (!stacks.Contains(selection.hex.x, selection.hex.y) || !stacks.Contains(x2, y2)) {
        return;
    }
    // Runs before the move, while the selection still names the units in their old hex and the
    // target's first line infantry is not one of the newcomers.
    AlignSelectedFacing(selection, x2, y2);
    // Positions that name no unit would make the move skip entries: keep only
    // the units that are there.
    std::vector<UnitState*> units = SelectedUnits(selection);
    RewriteSelection(selection, units);
    MoveUnits(selection.hex, Hex(x2, y2), selection.positions, selection.Size());
    selection.hex = Hex(x2, y2);
    UpdateObjectiveOwner(x2, y2);
    DisorderMixedFormations(x2, y2);
}

void Changes::MoveSelectedToBottom(UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    List<UnitState> moved;
    for (UnitState* unit : units) {
        ListAppend(moved, *unit);
        TakeOutOfHex(x, y, unit);
    }
    List<UnitState>& stack = stacks(x, y);
    // Counted after the removal: with units 2 and 4 of five selected, 3 are kept and the selection
    // becomes 4 and 5.
    const int kept = ListCount(stack);
    selection.Clear();
    for (const UnitState& unit : moved) {
        ListAppend(stack, unit);
        selection.Add(kept + selection.Size() + 1);
    }
    ReassignHexPositions(x, y);
}

void Changes::MoveSelectedToTop(UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    // Going backwards keeps the selected order: for 2 and 4, unit 4 goes to the front first and
    // unit 2 then lands above it. The copy is needed because taking a unit out frees it.
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const UnitState copy = **it;
        TakeOutOfHex(x, y, *it);
        InsertAtFront(x, y, copy);
    }
    selection.Clear();
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        selection.Add(i + 1);
    }
    ReassignHexPositions(x, y);
}

void Changes::RemoveSelectedFromMap(const UnitSelection& selection) {
    const int x = selection.hex.x;
    const int y = selection.hex.y;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    int points = 0;
    for (const UnitState* unit : units) {
        points += UnitPoints(*unit);
        ListAppend(removed, *unit);
    }
    ObjectiveRecord& objective = objectives(x, y);
    // An exit value of -20 drops to -35 when 15 points leave. The hex's force is asked for while
    // the units still stand there, so they are taken out only afterwards.
    if (objective.value < 0 && objective.owner == ForceOfHex(x, y)) {
        objective.value -= points;
    }
    for (const UnitState* unit : units) {
        TakeOutOfHex(x, y, unit);
    }
}

void Changes::PlaceArrivingUnits(const UnitStack& group, int step) {
    const int x = group.hex.x;
    const int y = group.hex.y;
    if (!stacks.Contains(x, y)) {
        return;
    }
    // Read once, so the whole group starts equal. With 4 spent, a step of 2 and three combat units
    // plus a leader, each unit gets 4 and the counter ends at 10.
    const int spent = arrivalSpent(x, y);
    int combatUnits = 0;
    for (const UnitState& unit : group.units) {
        UnitState placed = unit;
        placed.value20 = spent;
        if (IsLeader(placed)) {
            placed.flags |= UnitFlag::ArrivingLeader;
        }
        if (IsCombatUnit(placed)) {
            ++combatUnits;
        }
        PlaceUnit(placed, x, y, false);
    }
    arrivalSpent(x, y) = spent + step * combatUnits;
    UpdateObjectiveOwner(x, y);
}
