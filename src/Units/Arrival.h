#pragma once
// A reinforcement that has just arrived: its 1-based position in the
// schedule and the hex it arrived at.
#include "src/Base/Hex.h"

struct Arrival {
    int entry = 0;
    Hex hex;
};
