// The step message of the movement step's actions, and the opportunity fire
// that an action draws.
#include <vector>

#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr const char* kUnknownLocation = "Movement at unknown location";
constexpr const char* kUnitsAtUnknownLocation = "Moving units at unknown location\n";

} // namespace

// Stays empty when fog of war hides the side to move. Positions that no longer match a unit are
// skipped.
CharString AIMove::SelectedNames(const UnitSelection& selection) const {
    CharString names;
    if (IsAIFogOfWar(SideToMove())) {
        return names;
    }
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr) {
            names += "    " + CommanderName(*unit) + "\n";
        }
    }
    return names;
}

// Replaces the step message as a whole. An unseen hex hides the action, the names and the report
// alike.
void AIMove::WriteCommandMessage(const char* action, const UnitSelection& selection,
                                 const CharString& report) {
    const Hex& hex = selection.hex;
    if (!OpponentSeesHex(hex.x, hex.y)) {
        stepMessage = kUnknownLocation;
        return;
    }
    stepMessage =
        CharString(action) + LocationText(hex.x, hex.y) + "\n" + SelectedNames(selection) + report;
}

// Only the first half of a move message: AppendDestinationSuffix adds the end once the walk is
// over. Both forms end in a line break, so that text starts on its own line.
void AIMove::WriteMoveMessage(const UnitSelection& selection) {
    const Hex& hex = selection.hex;
    if (!OpponentSeesHex(hex.x, hex.y)) {
        stepMessage = kUnitsAtUnknownLocation;
        return;
    }
    // One unit that is not a leader, or a selected position with no unit, turns the text to
    // "Moving units"; so does an empty selection.
    bool leadersOnly = selection.Size() > 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || !UnitRole::IsLeader(*unit)) {
            leadersOnly = false;
        }
    }
    stepMessage = CharString(leadersOnly ? "Moving leader" : "Moving units") +
                  LocationText(hex.x, hex.y) + "\n" + SelectedNames(selection);
}

CharString AIMove::EliminatedText(const Hex& hex) {
    return "eliminated at hex" + LocationText(hex.x, hex.y);
}

void AIMove::AppendDestinationSuffix(const Hex& destination, bool eliminated) {
    // The hex is spotted first, so that the test below asks what the opponent sees after the
    // arrival.
    SpotHex(destination);
    if (!OpponentSeesHex(destination.x, destination.y)) {
        stepMessage += "to hex at unknown location";
    } else if (eliminated) {
        // Reached only for a hex the opponent sees; otherwise the loss is not told.
        stepMessage += EliminatedText(destination);
    } else {
        stepMessage += "to hex" + LocationText(destination.x, destination.y);
    }
}

void AIMove::AppendExitText(const Hex& hex) {
    if (OpponentSeesHex(hex.x, hex.y)) {
        stepMessage += "\nRemoving units from map";
    }
}

void AIMove::InvokeOpportunityFire() {
    // Without a callback no fire is resolved and the step simply goes on.
    if (opportunityFireCallback) {
        opportunityFireCallback();
    }
}

// Returns whether anything is left of the selection after the fire. The selection is moved to hex
// even when no fire is drawn, so callers can go on using it.
bool AIMove::OpportunityFireOn(const Hex& hex, UnitSelection& selection) {
    selection.hex = hex;
    if (FindTripFire(hex)) {
        // The fire may take units out of the stack and shift the others.
        const std::vector<UnitState*> units = SelectedUnits(selection);
        InvokeOpportunityFire();
        // Positions are worked out again from the units noted before the fire, since the old
        // numbers may now point to other units.
        RewriteSelection(selection, units);
    }
    return selection.Size() > 0;
}

// Like OpportunityFireOn for a unit that changed formation where it stands, but it also reports
// the loss if the fire leaves nobody. False tells the caller to stop using the selection.
bool AIMove::AfterFormationChange(UnitSelection& selection) {
    const Hex hex = selection.hex;
    if (OpportunityFireOn(hex, selection)) {
        return true;
    }
    if (OpponentSeesHex(hex.x, hex.y)) {
        stepMessage += "\n" + EliminatedText(hex);
    }
    return false;
}
