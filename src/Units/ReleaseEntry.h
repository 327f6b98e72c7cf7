#pragma once
// A formation released from (or, with bit 0x1 of flags, fixed in) place from its date on.
#include <cstdint>
#include <iosfwd>

#include "src/Base/Date.h"

class Item;
class OrderOfBattle;

struct ReleaseEntry {
    static constexpr std::uint32_t FixInstead = 0x1;

    Date date;
    int chance = 100;
    Item* formation = nullptr;
    std::uint32_t flags = 0;

    // Reads the battle-file text (no flags before version 9); a path that
    // names no record fails.
    bool Read(std::istream& in, const OrderOfBattle& oob, int version);
};

// date chance path flags, and the line end.
void ReleaseEntryText(const ReleaseEntry& entry, std::ostream& out, const OrderOfBattle& oob);
