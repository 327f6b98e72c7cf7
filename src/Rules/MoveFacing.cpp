/*
 * Turns the selected units by one or two hexsides, or about. The public turns all go through
 * TurnSelection, which first tests the hex and the selection as a whole, then each unit by
 * CheckTurnOfUnit, and changes no unit until all have passed. Only then does it remember the hex,
 * charge movement and fatigue, and apply the turn step by step.
 */
#include <algorithm>

#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Facing

namespace {

// Leaders and skirmishers turn for nothing.
bool PaysToTurn(const UnitState& unit) {
    return !IsLeader(unit) && !IsSkirmisher(unit);
}

} // namespace

bool Move::CheckTurnOfUnit(const UnitState& unit, Turn turn, int cost, bool testFresh) {
    if (unit.Has(UnitFlag::Uncrewed)) {
        return Refuse("Uncrewed unit cannot change facing");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot change facing");
    }
    if (unit.Has(UnitFlag::Square)) {
        return Refuse("Units in square cannot change facing");
    }
    const bool charging = unit.Has(UnitFlag::Charging);
    if (turn != Turn::About && charging) {
        return Refuse("Charging cavalry cannot change facing");
    }
    // A fresh unit may always turn one hexside or about.
    const bool tested = PaysToTurn(unit) && (testFresh || unit.value20 > 0);
    // testFresh is set for turns of more than one hexside, where even a unit that has spent
    // nothing must have the movement for it.
    if (tested && WouldPassAllowance(unit, cost)) {
        return Refuse("Movement allowance exceeded");
    }
    if (!CheckFiredOrMeleed(unit)) {
        return false;
    }
    // Reached by a charging unit only for an about face, which is refused after the movement and
    // fire tests instead of before them.
    if (charging) {
        return Refuse("Charging cavalry cannot change facing");
    }
    return true;
}

bool Move::TurnSelection(UnitSelection& selection, Turn turn, int hexsides) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse(turn == Turn::About ? "No units have been selected to about face"
                                          : "No units have been selected to change facing");
    }
    if (!IsMovementPhase()) {
        return Refuse("Units can change facing only in their Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot change facing of units from other side");
    }
    const std::vector<UnitState*> units = SelectedUnits(selection);
    const bool anyInLine = std::any_of(units.begin(), units.end(), [](const UnitState* u) {
        return Count::IsDeployedInfantryOrCavalry(*u, true);
    });
    // One in-line unit in the selection binds every other in-line unit of the hex. Units are
    // matched by address, so the selection has to point into this same stack.
    if (anyInLine) {
        for (const UnitState& unit : stacks(hex.x, hex.y)) {
            if (IsDeployedInfantryOrCavalry(unit, true) &&
                std::find(units.begin(), units.end(), &unit) == units.end()) {
                return Refuse("All in-line units in hex must be turned at same time");
            }
        }
    }
    // An about face is still open to units in a water hex.
    if (turn != Turn::About && IsOpenWater(hex)) {
        return Refuse("Cannot change facing in water hex");
    }
    // Evaluated again when paying, so check and payment use one formula. At 2 points a hexside, a
    // double turn costs 4; an about face has its own price, not multiplied.
    const auto cost = [&](const UnitState& unit) {
        return turn == Turn::About ? AboutFaceCost(unit) : FacingChangeCost(unit) * hexsides;
    };
    for (const UnitState* unit : units) {
        if (!CheckTurnOfUnit(*unit, turn, cost(*unit), hexsides > 1)) {
            return false;
        }
    }
    // Taken after the last refusal and before the first change, so it holds the hex as it stood
    // before the turn.
    RememberHex(hex.x, hex.y);
    for (UnitState* unit : units) {
        if (PaysToTurn(*unit)) {
            unit->value20 += cost(*unit);
            AddActionFatigue(*unit);
        }
    }
    // A double turn is two single steps. About face comes in with hexsides at 1, since a second
    // pass would turn the units back.
    for (int i = 0; i < hexsides; ++i) {
        switch (turn) {
        case Turn::Clockwise:
            TurnSelectedClockwise(selection);
            break;
        case Turn::CounterClockwise:
            TurnSelectedCounterClockwise(selection);
            break;
        case Turn::About:
            AboutFaceSelected(selection);
            break;
        }
    }
    ChangePosition(selection);
    return true;
}

bool Move::TurnClockwise(UnitSelection& selection) {
    return TurnSelection(selection, Turn::Clockwise, 1);
}

bool Move::TurnCounterClockwise(UnitSelection& selection) {
    return TurnSelection(selection, Turn::CounterClockwise, 1);
}

bool Move::AboutFace(UnitSelection& selection) {
    return TurnSelection(selection, Turn::About, 1);
}

bool Move::TurnClockwiseTwice(UnitSelection& selection) {
    return TurnSelection(selection, Turn::Clockwise, 2);
}

bool Move::TurnCounterClockwiseTwice(UnitSelection& selection) {
    return TurnSelection(selection, Turn::CounterClockwise, 2);
}

CharString Move::TurnClockwiseResult(UnitSelection& selection) {
    return Wrapped(TurnClockwise(selection));
}

CharString Move::TurnCounterClockwiseResult(UnitSelection& selection) {
    return Wrapped(TurnCounterClockwise(selection));
}

CharString Move::AboutFaceResult(UnitSelection& selection) {
    return Wrapped(AboutFace(selection));
}
