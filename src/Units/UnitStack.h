#pragma once
// A group of units in stack order with a tag and a hex: a reinforcement group
// and its arrival hex, or a group waiting to be placed.
#include <iosfwd>

#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Units/UnitState.h"

class OrderOfBattle;

class UnitStack {
public:
    List<UnitState> units;
    int tag = 0;
    Hex hex;

    // Replaces the units by those read; `version` is the battle file's.
    // A path naming no unit record fails the read.
    bool Read(std::istream& in, const OrderOfBattle& oob, int version);
};

// tag x y count, then one line of four blanks and the unit text per unit.
void UnitStackText(const UnitStack& stack, std::ostream& out, const OrderOfBattle& oob);
