/*
 * Turns selected units, hands out their places in the hex and switches them between formations. A
 * place of Direction::None means not yet assigned, so the callers of AssignPositions clear the
 * places they want dealt out again, and places still set count as taken. Changes of formation go
 * through ReformSelected, which afterwards lines up the facing of line infantry and disorders
 * units if the hex now holds mixed formations.
 */
#include "src/Units/Changes.h"

#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Facing, positions and formation

void Changes::AboutFaceSelected(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->AboutFace();
    }
}

void Changes::TurnSelectedClockwise(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->TurnClockwise();
    }
}

void Changes::TurnSelectedCounterClockwise(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->TurnCounterClockwise();
    }
}

namespace {

// The first side clockwise from `start` that no other unit of the stack holds;
// with all six taken, `start` itself.
Direction FirstFreeSide(const List<UnitState>& stack, const UnitState& unit, Direction start) {
    // The unit's own place is left out of the count. If start and the next side clockwise are
    // taken, the result is the third side.
    DirectionSet taken;
    for (const UnitState& other : stack) {
        if (&other != &unit && other.position.IsValid()) {
            taken.Add(other.position);
        }
    }
    Direction d = start;
    for (int turn = 0; turn < 6; ++turn, d = RotateClockwise(d)) {
        if (!taken.Contains(d)) {
            return d;
        }
    }
    return start;
}

} // namespace

// Each unit without a place takes the first free side counting from its
// facing (or the opposite).
void Changes::AssignPositions(int x, int y, bool reversed) {
    List<UnitState>& stack = stacks(x, y);
    for (UnitState& unit : stack) {
        if (unit.position.IsValid()) {
            continue;
        }
        Direction start = reversed ? OppositeDirection(unit.facing) : unit.facing;
        if (!start.IsValid()) {
            start = Direction::Up;
        }
        // The place is stored before the next unit is looked at, so units earlier in the stack
        // choose first and a later one sees their sides as taken. With all six sides held, a unit
        // shares its starting side.
        unit.position = FirstFreeSide(stack, unit, start);
    }
}

void Changes::ChangeSelectedPosition(const UnitSelection& selection, bool reversed) {
    const std::vector<UnitState*> units = SelectedUnits(selection);
    if (units.empty()) {
        return;
    }
    // The places are all cleared before the first is dealt out, so the selected units do not block
    // each other with their old ones.
    for (UnitState* unit : units) {
        unit->position = Direction::None;
    }
    AssignPositions(selection.hex.x, selection.hex.y, reversed);
}

void Changes::ChangePosition(const UnitSelection& selection) {
    ChangeSelectedPosition(selection, false);
}

void Changes::ChangePositionReversed(const UnitSelection& selection) {
    ChangeSelectedPosition(selection, true);
}

void Changes::ReassignHexPositions(int x, int y) {
    for (UnitState& unit : stacks(x, y)) {
        unit.position = Direction::None;
    }
    AssignPositions(x, y, false);
}

void Changes::SetSelectedCharging(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && IsInGoodOrder(*unit)) {
            unit->flags |= UnitFlag::Charging;
        }
    }
}

void Changes::ReformSelected(const UnitSelection& selection, bool (*eligible)(const UnitState&),
                             void (UnitState::*toggle)()) {
    const std::vector<UnitState*> units = SelectedUnits(selection);
    // Without this exit DisorderMixedFormations would still act on the hex although nothing was
    // reformed.
    if (units.empty()) {
        return;
    }
    for (UnitState* unit : units) {
        if (eligible(*unit)) {
            (unit->*toggle)();
        }
    }
    // Runs after the toggles, because FirstLineInfantryFacing skips units in column and must see
    // the new formations.
    AlignSelectedFacing(selection, selection.hex.x, selection.hex.y);
    DisorderMixedFormations(selection.hex.x, selection.hex.y);
}

void Changes::ChangeFormation(const UnitSelection& selection) {
    ReformSelected(
        selection,
        [](const UnitState& u) { return IsCombatUnit(u) && !IsSkirmisher(u) && IsInGoodOrder(u); },
        &UnitState::ToggleColumn);
}

void Changes::ChangeSquare(const UnitSelection& selection) {
    ReformSelected(
        selection, [](const UnitState& u) { return IsInfantry(u) && IsInGoodOrder(u); },
        &UnitState::ToggleSquare);
}

// The facing is read from (x2, y2), which need not be the selection's hex. Units in column keep
// their own facing.
void Changes::AlignSelectedFacing(const UnitSelection& selection, int x2, int y2) {
    const Direction facing = FirstLineInfantryFacing(x2, y2);
    if (!facing.IsValid()) {
        return;
    }
    for (UnitState* unit : SelectedUnits(selection)) {
        if (IsInfantry(*unit) && !unit->Has(UnitFlag::Column)) {
            unit->facing = facing;
        }
    }
}

void Changes::DisorderMixedFormations(int x, int y) {
    if (!HexHasMixedFormations(x, y)) {
        return;
    }
    for (UnitState& unit : stacks(x, y)) {
        const bool formedFoot = IsInfantry(unit) && !IsSkirmisher(unit);
        if ((formedFoot || IsCavalry(unit)) && !unit.Has(UnitFlag::Routed)) {
            unit.SetDisordered(false);
        }
    }
}
