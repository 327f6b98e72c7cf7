/*
 * Moves the game from phase to phase and saves and restores that position. AdvancePhase works on
 * the side, phase and turn in place and calls StepClock when a new game turn begins, so the turn
 * number and the clock go forward together. Read and Write carry the same four numbers after the
 * date, and Reset and Assign copy them between objects.
 */
#include "src/Base/Phase.h"

#include "common/addons/lib/CharString.h"

#include <istream>
#include <ostream>
#include <string>

Phase::Phase(int side, int phase, const Date& date) : Date(date), side(side), phase(phase) {}

void Phase::Reset() {
    // Goes through Assign because operator= would overwrite the session flags too.
    Assign(Phase());
}

void Phase::Assign(const Phase& other) {
    static_cast<Date&>(*this) = other;
    side = other.side;
    phase = other.phase;
    turn = other.turn;
    lastTurn = other.lastTurn;
}

void Phase::StepClock(int minutes) {
    ++turn;
    AddMinutes(minutes);
}

bool Phase::AdvancePhase(int firstSide, int minutes, bool phaseMode, bool meleeRule) {
    int second = OtherSide(firstSide);
    // With phaseMode this also holds in the first side's defensive fire phase, where `side` is the
    // side firing, so the test below asks for phase 3 as well.
    bool lastPlayerTurn = side == second && turn == lastTurn;
    // Ends a player turn: the second side follows the first, and a new game
    // turn begins after the second.
    auto endPlayerTurn = [&] {
        phase = 0;
        if (side == firstSide) {
            side = second;
        } else {
            side = firstSide;
            StepClock(minutes);
        }
    };

    if (phaseMode) {
        if (phase == 3 && lastPlayerTurn) {
            return false;
        }
        // With first side 0 a turn runs side 0 phase 0, side 1 phase 1, side 0 phase 2, side 0
        // phase 3, then side 1 phase 0.
        switch (phase) {
        case 0: // the side not moving fires defensively
            phase = 1;
            side = OtherSide(side);
            break;
        case 1:
            phase = 2;
            side = OtherSide(side);
            break;
        case 2:
            phase = 3;
            break;
        default:
            endPlayerTurn();
            break;
        }
        return true;
    }
    if (meleeRule) {
        if (phase == 3 && lastPlayerTurn) {
            return false;
        }
        if (phase == 0) {
            phase = 3;
        } else {
            endPlayerTurn();
        }
        return true;
    }
    if (lastPlayerTurn) {
        return false;
    }
    phase = 0;
    side = OtherSide(side);
    // The side has already changed here: being back at the first side means both have moved.
    if (side == firstSide) {
        StepClock(minutes);
    }
    return true;
}

CharString Phase::TurnCaption(bool phaseMode, bool meleeRule) const {
    std::string text = phaseMode ? PhaseName(phase) : TurnWord(phase, meleeRule);
    text += ", Turn " + std::to_string(turn) + " of " + std::to_string(lastTurn);
    return CharString(text.c_str());
}

std::istream& Phase::Read(std::istream& is) {
    Date::Read(is);
    int readSide = 0, readPhase = 0, readTurn = 0, readLastTurn = 0;
    // A stream that failed in the date fails here as well, so one test covers both.
    if (!(is >> readSide >> readPhase >> readTurn >> readLastTurn)) {
        return is;
    }
    // Side and phase index per-side tables and pick the phase work.
    if (OtherSide(readSide) < 0 || readPhase < 0 || readPhase > 3) {
        is.setstate(std::ios::failbit);
        return is;
    }
    // The battle ends when the turn reaches the last turn; a last turn below
    // the current one would let it run for ever.
    const int storedTurn = readTurn < 0 ? 0 : readTurn;
    // Turn -3 of 5 passes as 0 of 5; turn 6 of 5 and turn 0 of 0 fail.
    if (readLastTurn < 1 || readLastTurn < storedTurn) {
        is.setstate(std::ios::failbit);
        return is;
    }
    // Stored only after every check, so a bad record leaves no mix of old and new values.
    side = readSide;
    phase = readPhase;
    turn = storedTurn;
    lastTurn = readLastTurn;
    return is;
}

std::ostream& Phase::Write(std::ostream& os) const {
    Date::Write(os);
    // The order must match Read, and the leading blank parts the side from the date.
    return os << ' ' << side << ' ' << phase << ' ' << turn << ' ' << lastTurn;
}

const char* PhaseName(int phase) {
    switch (phase) {
    case 0:
        return "Movement Phase";
    case 1:
        return "Defensive Fire Phase";
    case 2:
        return "Offensive Fire Phase";
    case 3:
        return "Melee Phase";
    default:
        return "Unknown";
    }
}

const char* TurnWord(int phase, bool meleeRule) {
    return meleeRule && phase == 3 ? "Turn (Melee)" : "Turn";
}

int OtherSide(int side) {
    switch (side) {
    case 0:
        return 1;
    case 1:
        return 0;
    default:
        return -1;
    }
}

int SideOfForce(int forceIndex) {
    if (forceIndex == -1) {
        return -1;
    }
    // Any index but 1 and -1 gives the second side, 0 included.
    return forceIndex == 1 ? 0 : 1;
}
