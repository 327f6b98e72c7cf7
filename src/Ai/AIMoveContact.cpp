// Lines and contact: the area advance, the line hexes and the walk toward
// the enemy.
#include "src/Ai/AIMove.h"

bool AIMove::AdvanceHexTest(AIOrder&, List<Hex>&) {
    return false;
}

bool AIMove::BuildLine(int, AIOrder&, List<Hex>&) {
    return false;
}

Hex AIMove::FindLineHex(const Hex& hex, const UnitState&) {
    return hex;
}

bool AIMove::IsLineHex(const Hex&, const UnitState&) {
    return false;
}

bool AIMove::ContactMove(const Hex&, UnitSelection&, int, int, AIOrder&, bool, List<Hex>&) {
    return false;
}
