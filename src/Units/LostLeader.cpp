/*
 * Reads a lost leader's record in the layout that goes with the battle file's version, and writes
 * one as a single run of text.
 */
#include "src/Units/LostLeader.h"

#include <istream>
#include <ostream>

namespace {
constexpr int FirstVersionWithKind = 2;
constexpr int FirstVersionWithSecondFlags = 14;
} // namespace

bool LostLeader::Read(std::istream& in, const OrderOfBattle& oob, int version) {
    if (!unit.Read(in, oob, version >= FirstVersionWithSecondFlags)) {
        return false;
    }
    hex.Read(in);
    // Set before the version test: a version 1 record ends here as killed and not replaced, even
    // when the object held other values.
    kind = Killed;
    replaced = false;
    if (version >= FirstVersionWithKind) {
        int replacedWord = 0;
        in >> kind >> replacedWord;
        if (!in || kind < Killed || kind > Captured || replacedWord < 0 || replacedWord > 1) {
            return false;
        }
        replaced = replacedWord == 1;
    }
    return static_cast<bool>(in);
}

void LostLeaderText(const LostLeader& leader, std::ostream& out, const OrderOfBattle& oob) {
    UnitStateText(leader.unit, out, oob);
    out << ' ' << leader.hex.x << ' ' << leader.hex.y << ' ' << leader.kind << ' '
        << (leader.replaced ? 1 : 0);
}
