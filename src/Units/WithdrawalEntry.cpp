/*
 * Reads and writes one withdrawal as battle-file text, the formation travelling as a path through
 * the order of battle.
 */
#include "src/Units/WithdrawalEntry.h"

#include <istream>
#include <ostream>

#include "src/Units/BattleText.h"
#include "src/Units/OrderOfBattle.h"

bool WithdrawalEntry::Read(std::istream& in, const OrderOfBattle& oob) {
    if (!date.Read(in) || !(in >> chance)) {
        return false;
    }
    // Date and chance are already stored, so a failed path leaves a partly filled entry.
    formation = ReadItemPath(in, oob);
    return in && formation != nullptr;
}

void WithdrawalEntryText(const WithdrawalEntry& entry, std::ostream& out,
                         const OrderOfBattle& oob) {
    entry.date.Write(out);
    out << ' ' << entry.chance << ' ' << oob.ItemPath(entry.formation);
}
