// The unit-level pieces the order moves bring; until then they answer false.
#include "src/Ai/AIMove.h"

bool AIMove::RecallSkirmishers(const Hex&, bool, List<Hex>&) {
    return false;
}

bool AIMove::ScreenMove(int, List<Hex>&) {
    return false;
}

bool AIMove::MustHold(const UnitState&, const Hex&) {
    return false;
}

bool AIMove::IsMarching(const AIOrder&) {
    return false;
}
