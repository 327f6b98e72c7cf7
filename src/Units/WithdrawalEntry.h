#pragma once
// A formation that leaves the battle from its date on.
#include <iosfwd>

#include "src/Base/Date.h"

class Item;
class OrderOfBattle;

struct WithdrawalEntry {
    Date date;
    int chance = 100;
    Item* formation = nullptr;

    // Reads the battle-file text; a path that names no record fails.
    bool Read(std::istream& in, const OrderOfBattle& oob);
};

// date chance path; no line end.
void WithdrawalEntryText(const WithdrawalEntry& entry, std::ostream& out, const OrderOfBattle& oob);
