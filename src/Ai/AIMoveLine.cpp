// Approach and line marches: the lead unit and the leaders that go with it.
#include "src/Ai/AIMove.h"

bool AIMove::ApproachMove(AIOrder&, List<Hex>&) {
    return false;
}

bool AIMove::LineMove(AIOrder&, List<Hex>&) {
    return false;
}

bool AIMove::FindLeadUnit(const AIOrder&, const Hex&, bool, Hex&, int&) {
    return false;
}

bool AIMove::IsFreeToLeave(const UnitState&, const Hex&, const AIOrder&) {
    return false;
}

void AIMove::AddLeadersTakenAlong(UnitSelection&, const Item*, bool, bool, bool) {}

bool AIMove::LeaderJoinMove(const Hex&, const Hex&, UnitSelection&, int, List<Hex>&) {
    return false;
}

bool AIMove::IsMarching(const AIOrder&) {
    return false;
}

bool AIMove::HoldsTarget(const AIOrder&, int) {
    return false;
}

bool AIMove::MustHold(const UnitState&, const Hex&) {
    return false;
}
