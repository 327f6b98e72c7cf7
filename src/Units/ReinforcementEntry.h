#pragma once
// A group of units scheduled to arrive: from its date, with its chance (plus
// the delay grown by failed tries), at its own hex or an alternative one.
#include "common/addons/lib/List.h"
#include "src/Base/Date.h"
#include "src/Units/ArrivalHex.h"
#include "src/Units/UnitStack.h"

struct ReinforcementEntry {
    UnitStack stack;
    Date date;
    int chance = 0;
    int delay = 0;
    List<ArrivalHex> hexes;
};
