#pragma once
// The turn structure on top of the clock: the side to move, the phase, and the
// turn out of the last turn. The engine object derives from it, so its own
// clock is the Date part.
#include "src/Base/Date.h"

#include <iosfwd>

class CharString;

class Phase : public Date {
public:
    int side = 0;  // side to move: 0 the first side, 1 the second
    int phase = 0; // 0 movement, 1 defensive fire, 2 offensive fire, 3 melee
    int turn = 1;
    int lastTurn = 1;
    // Session flags of the engine, owned by the upper layers and the shell.
    bool localControl = true;
    bool replayRunning = false;
    bool aiRunning = false;

    int SideToMove() const { return side; }
    int CurrentPhase() const { return phase; }

    Phase() = default;
    Phase(int side, int phase, const Date& date);
    Phase(const Phase&) = default;
    Phase& operator=(const Phase&) = default;
    virtual ~Phase() = default;

    // Back to the default clock, side, phase and turns. The session flags stay:
    // every battle read starts with a reset, also while a replay or the A/I runs.
    void Reset();
    // Takes the clock, side, phase and turns of `other`, not its session flags.
    void Assign(const Phase& other);

    // Steps to the next phase; false, with nothing changed, once the last phase
    // of the last turn is reached. `firstSide` is the scenario's first side and
    // `minutes` the turn length added when a new game turn begins. With
    // `phaseMode` every player turn has four phases; without it, `meleeRule`
    // adds a melee phase after movement.
    bool AdvancePhase(int firstSide, int minutes, bool phaseMode, bool meleeRule);

    // "Melee Phase, Turn 3 of 10" with phaseMode, else "Turn, Turn 3 of 10" or
    // "Turn (Melee), Turn 3 of 10".
    CharString TurnCaption(bool phaseMode, bool meleeRule) const;

    // The date, then side, phase, turn and last turn. A negative turn reads as
    // 0. A side or phase out of range fails the stream; on any failure side,
    // phase and turns keep their old values.
    std::istream& Read(std::istream& is);
    std::ostream& Write(std::ostream& os) const;

private:
    void StepClock(int minutes);
};

// "Movement Phase", "Defensive Fire Phase", "Offensive Fire Phase",
// "Melee Phase"; "Unknown" for anything else.
const char* PhaseName(int phase);
// "Turn (Melee)" in the melee phase under the melee rule, else "Turn".
const char* TurnWord(int phase, bool meleeRule);
// 1 for 0, 0 for 1, -1 for anything else.
int OtherSide(int side);
// The first side's nation has force index 1; -1 (no force) has no side.
int SideOfForce(int forceIndex);
