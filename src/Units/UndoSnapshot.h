#pragma once
// A hex as it stood before the first move of the phase touched it: its unit
// stack and the owner of its objective.
#include "common/addons/lib/List.h"
#include "src/Units/UnitState.h"

struct UndoSnapshot {
    int x = 0;
    int y = 0;
    List<UnitState> stack;
    int owner = -1;
};
