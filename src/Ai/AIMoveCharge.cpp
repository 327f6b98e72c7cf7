// The charges of an order's mounted cavalry.
#include "src/Ai/AIMove.h"

bool AIMove::CrossingTest(const Hex&, const Hex&, const AIOrder&, int) {
    return false;
}

bool AIMove::ChargeSweep(AIOrder&, List<Hex>&) {
    return false;
}
