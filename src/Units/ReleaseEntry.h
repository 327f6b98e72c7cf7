#pragma once
// A formation released from (or, with bit 0x1 of flags, fixed in) place from its date on.
#include <cstdint>

#include "src/Base/Date.h"

class Item;

struct ReleaseEntry {
    static constexpr std::uint32_t FixInstead = 0x1;

    Date date;
    int chance = 100;
    Item* formation = nullptr;
    std::uint32_t flags = 0;
};
