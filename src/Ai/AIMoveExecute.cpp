// The one-hex step that every move of the computer opponent takes.
#include "src/Ai/AIMove.h"
#include "src/Units/OptionalRules.h"

bool AIMove::ExecuteMove(const Hex& from, UnitSelection& selection, const Hex& to) {
    selection.hex = from;
    CharString report;
    if (!CanPushBack(from, selection, to)) {
        return MoveUnits(from, selection, to, report);
    }
    // Skirmishers are not pushed away for a step the rules would refuse.
    if (!MoveWithPushBack(from, to, selection)) {
        return false;
    }
    if ((rules & OptionalRule::MovementThreatDisorder) != 0 &&
        !ThreatCheckAtHalfChance(to, selection, report)) {
        return false;
    }
    Hex pushedTo = to;
    if (!PushBackSkirmishers(pushedTo, false, report)) {
        return false;
    }
    SetMovingMark(selection, true);
    const bool moved = MoveUnits(from, selection, to, report);
    // The selection names the units where they now stand.
    SetMovingMark(selection, false);
    if (moved && pushedTo != to && SetTripFire(pushedTo, to)) {
        InvokeOpportunityFire();
    }
    return moved;
}
