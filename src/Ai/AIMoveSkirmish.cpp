// Skirmisher detachments: sent out, screening ahead and called back.
#include "src/Ai/AIMove.h"

bool AIMove::SkirmisherSweep(AIOrder&, List<Hex>&) {
    return false;
}

bool AIMove::RecallSkirmishers(const Hex&, bool, List<Hex>&) {
    return false;
}

bool AIMove::ScreenDetachment(int, List<Hex>&) {
    return false;
}

bool AIMove::ScreenMove(int, List<Hex>&) {
    return false;
}

Hex AIMove::FindScreenHex(const Hex& hex, const UnitState&) {
    return hex;
}

bool AIMove::IsScreenHex(const Hex&, const UnitState&) {
    return false;
}

bool AIMove::IsTooWeakForSkirmishers(const UnitState&, bool) const {
    return false;
}

bool AIMove::SkirmisherHold(const Hex&, const UnitState&) {
    return false;
}
