/*
 * Parses and prints one scheduled release, naming its formation by a path that ReadItemPath looks
 * up and ItemPath writes out.
 */
#include "src/Units/ReleaseEntry.h"

#include <istream>
#include <ostream>

#include "src/Units/BattleText.h"
#include "src/Units/OrderOfBattle.h"

namespace {
constexpr int FirstVersionWithFlags = 9;
} // namespace

bool ReleaseEntry::Read(std::istream& in, const OrderOfBattle& oob, int version) {
    // Cleared so that text before version 9 yields a plain release, not a fix left from earlier
    // use.
    flags = 0;
    if (!date.Read(in) || !(in >> chance)) {
        return false;
    }
    formation = ReadItemPath(in, oob);
    if (!in || formation == nullptr) {
        return false;
    }
    if (version >= FirstVersionWithFlags && !(in >> flags)) {
        return false;
    }
    return true;
}

void ReleaseEntryText(const ReleaseEntry& entry, std::ostream& out, const OrderOfBattle& oob) {
    entry.date.Write(out);
    out << ' ' << entry.chance << ' ' << oob.ItemPath(entry.formation) << ' ' << entry.flags
        << '\n';
}
