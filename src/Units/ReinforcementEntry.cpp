/*
 * Parses and prints one scheduled arrival of a stack of units. The reader skips the fields that
 * older file versions lack; the writer takes no version and puts out the delay and the hex list
 * each time.
 */
#include "src/Units/ReinforcementEntry.h"

#include <istream>
#include <ostream>

namespace {
constexpr int FirstVersionWithDelay = 12;
constexpr int FirstVersionWithHexes = 10;
} // namespace

// A false return can leave the entry partly filled, with the fields before the failure already
// overwritten.
bool ReinforcementEntry::Read(std::istream& in, const OrderOfBattle& oob, int version) {
    ListClear(hexes);
    // Reset first, because a file before version 12 does not set the delay.
    delay = 0;
    if (!date.Read(in) || !(in >> chance)) {
        return false;
    }
    if (version >= FirstVersionWithDelay && !(in >> delay)) {
        return false;
    }
    if (!stack.Read(in, oob, version)) {
        return false;
    }
    if (version < FirstVersionWithHexes) {
        return true;
    }
    int count = 0;
    if (!(in >> count) || count < 0) {
        return false;
    }
    // One at a time: the count is only believed as far as the text goes.
    for (int i = 0; i < count; ++i) {
        ArrivalHex hex;
        if (!(in >> hex.x >> hex.y >> hex.percentage)) {
            return false;
        }
        ListAppend(hexes, hex);
    }
    return true;
}

void ReinforcementEntryText(const ReinforcementEntry& entry, std::ostream& out,
                            const OrderOfBattle& oob) {
    entry.date.Write(out);
    out << ' ' << entry.chance << ' ' << entry.delay << ' ';
    UnitStackText(entry.stack, out, oob);
    out << "    " << ListCount(entry.hexes) << '\n';
    for (const ArrivalHex& hex : entry.hexes) {
        out << "    " << hex.x << ' ' << hex.y << ' ' << hex.percentage << '\n';
    }
}
