#pragma once
// A leader killed, wounded or captured: a copy of his unit, where he was lost,
// how, and whether a replacement has been named.
#include <iosfwd>

#include "src/Base/Hex.h"
#include "src/Units/UnitState.h"

class OrderOfBattle;

class LostLeader {
public:
    enum Kind { Killed = 0, Wounded = 1, Captured = 2 };

    UnitState unit;
    Hex hex;
    int kind = Killed;
    bool replaced = false;

    // `version` is the battle file's; older records carry no kind or flag.
    bool Read(std::istream& in, const OrderOfBattle& oob, int version);
};

// The unit text, x, y, kind and replaced (0 or 1); no line end.
void LostLeaderText(const LostLeader& leader, std::ostream& out, const OrderOfBattle& oob);
