#pragma once
// A group of units scheduled to arrive: from its date, with its chance (plus
// the delay grown by failed tries), at its own hex or an alternative one.
#include <iosfwd>

#include "common/addons/lib/List.h"
#include "src/Base/Date.h"
#include "src/Units/ArrivalHex.h"
#include "src/Units/UnitStack.h"

class OrderOfBattle;

struct ReinforcementEntry {
    UnitStack stack;
    Date date;
    int chance = 0;
    int delay = 0;
    List<ArrivalHex> hexes;

    // Reads the battle-file text; `version` is the file's (no delay before
    // 12, no alternative hexes before 10). Hexes are not checked against a map.
    bool Read(std::istream& in, const OrderOfBattle& oob, int version);
};

// date chance delay, the stack text, four blanks and the number of
// alternative hexes, then one line of four blanks and x y percentage each.
void ReinforcementEntryText(const ReinforcementEntry& entry, std::ostream& out,
                            const OrderOfBattle& oob);
