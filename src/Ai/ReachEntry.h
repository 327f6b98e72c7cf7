#pragma once
// One hex of a movement range: where, what reaching it costs in all, and the
// hex it is reached from.
#include "src/Base/Hex.h"

struct ReachEntry {
    Hex hex;
    int cost = 0;
    Hex parent;
};
