/*
 * Plays out the dated entries of the side to move: arrivals, releases and withdrawals. Each pass
 * walks one list in Forces, compares the entry's date with the current one, rolls a percentage die
 * and changes the map's stacks or the lists of arrived and removed units. The report text is
 * returned, while the entries that fired and the hexes that changed go into lists passed in by the
 * caller.
 */
#include "src/Units/ScheduleChecks.h"

#include <string>

#include "src/Units/Forces.h"
#include "src/util/Dice.h"

namespace {

constexpr int MaxDelay = 10;
// Heading lines and name lines stop at this many; one summary line follows.
constexpr int MaxNamedEntries = 9;
constexpr int WarningHours = 24;

// The side of the force a record belongs to.
int SideOf(const Item* record) {
    // The -1 keeps an entry without a record from matching either side.
    return record == nullptr ? -1 : SideOfForce(record->force);
}

CharString NameLine(const Item* formation) {
    return CharString("    ") + formation->name + "\n";
}

bool UnderAny(const ItemList& records, const Item* record) {
    for (const Item* formation : records) {
        if (formation->IsAncestorOf(record)) {
            return true;
        }
    }
    return false;
}

} // namespace

void AddHexOnce(List<Hex>& hexes, const Hex& hex) {
    for (const Hex& held : hexes) {
        if (held == hex) {
            return;
        }
    }
    ListAppend(hexes, hex);
}

ScheduleChecks::ScheduleChecks(Forces& forces) : f_(forces) {}

// ---------------------------------------------------------------------------
// Reinforcements

CharString ScheduleChecks::Reinforcements(List<Arrival>& arrivals) {
    const Date& now = f_;
    bool arrived = false;
    for (ListNode<ReinforcementEntry>* node = ListAt(f_.reinforcements, 1); node != nullptr;) {
        // Fetched first, because Arrive removes the node.
        ListNode<ReinforcementEntry>* next = node->Next();
        ReinforcementEntry& entry = node->value;
        if (entry.date <= now && UnitListSide(entry.stack.units) == f_.side) {
            // Each failed roll adds a point until the delay reaches MaxDelay: a chance of 40 with
            // a delay of 3 succeeds on 43 or less. The sum is 64 bits wide, as both numbers can
            // come from a file.
            const long long chance = static_cast<long long>(entry.delay) + entry.chance;
            if (RollDie(100, false) <= chance) {
                const Hex hex = ArrivalHexOf(entry);
                // The index is taken before the removal and counts the list as it then stands: two
                // neighbouring entries that both arrive give the same index twice. Whoever repeats
                // the removals must keep this order.
                ListAppend(arrivals, Arrival{ListIndexOf(f_.reinforcements, node), hex});
                Arrive(node, hex.x, hex.y);
                arrived = true;
            } else if (entry.delay < MaxDelay) {
                ++entry.delay;
            }
        }
        node = next;
    }
    return arrived ? CharString("***** Reinforcements have arrived *****\n") : CharString();
}

Hex ScheduleChecks::ArrivalHexOf(const ReinforcementEntry& entry) {
    const int roll = RollDie(100, false);
    long long sum = 0; // percentages from a file may be anything
    for (const ArrivalHex& hex : entry.hexes) {
        sum += hex.percentage;
        // With hexes of 30 and 20 percent, a roll of 25 takes the first, 45 the second (sum 50),
        // and 80 falls through to the stack's own hex.
        if (sum >= roll) {
            return Hex(hex.x, hex.y);
        }
    }
    return entry.stack.hex;
}

void ScheduleChecks::Arrive(ListNode<ReinforcementEntry>* node, int x, int y) {
    UnitStack& stack = node->value.stack;
    // A default Hex stands for no choice, and the stack then keeps its own.
    if (Hex(x, y) != Hex()) {
        stack.hex = Hex(x, y);
    }
    const int side = UnitListSide(stack.units);
    if (side == 0 || side == 1) {
        // Copied before ListRemove, as the stack is a reference into the node. With a side other
        // than 0 or 1 the entry is removed without joining a list.
        ListAppend(f_.arrived[side], stack);
    }
    ListRemove(f_.reinforcements, node);
}

// ---------------------------------------------------------------------------
// Releases

bool ScheduleChecks::ScriptReleases(const Item* formation) const {
    if (f_.aiScriptSelected < 0 || f_.aiScriptSelected >= static_cast<int>(f_.aiScripts.size())) {
        return false;
    }
    const Date& now = f_;
    for (const AIScriptOrder& order :
         f_.aiScripts[static_cast<std::size_t>(f_.aiScriptSelected)].orders) {
        // The order must name this very formation; one for a formation above it does not count.
        if (order.item == formation && order.date <= now) {
            return true;
        }
    }
    return false;
}

CharString ScheduleChecks::Releases(List<int>& released, List<Hex>& hexes) {
    const Date& now = f_;
    CharString releasedText;
    CharString fixedText;
    ItemList releasedRecords;
    ItemList fixedRecords;
    for (ListNode<ReleaseEntry>* node = ListAt(f_.releases, 1); node != nullptr;) {
        ListNode<ReleaseEntry>* next = node->Next();
        ReleaseEntry& entry = node->value;
        const int side = SideOf(entry.formation);
        if (entry.date <= now && side == f_.side) {
            // The die is rolled for each due entry of the side, and the script is asked only after
            // a failed roll, so a running AI does not change the number of rolls.
            const bool fires = RollDie(100, false) <= entry.chance ||
                               (f_.IsAIRunning(side) && ScriptReleases(entry.formation));
            if (fires) {
                const bool fix = (entry.flags & ReleaseEntry::FixInstead) != 0;
                (fix ? fixedText : releasedText) += NameLine(entry.formation);
                (fix ? fixedRecords : releasedRecords).push_back(entry.formation);
                // Name, record and index are taken while the node exists; the entry is gone after
                // ListRemove.
                ListAppend(released, ListIndexOf(f_.releases, node));
                ListRemove(f_.releases, node);
            }
        }
        node = next;
    }
    // Fixing goes first, so a release wins where both cover a unit: if a corps is fixed and one of
    // its divisions released in the same call, the division ends up free.
    SetFixed(fixedRecords, hexes, false);
    SetFixed(releasedRecords, hexes, true);
    CharString report;
    if (releasedText.Length() > 0) {
        report += "***** Units that have been released *****\n";
        report += releasedText;
    }
    if (fixedText.Length() > 0) {
        report += "***** Units that have been fixed *****\n";
        report += fixedText;
    }
    return report;
}

CharString ScheduleChecks::ReleaseFormation(const Item* record, List<int>& released,
                                            List<Hex>& hexes) {
    for (ListNode<ReleaseEntry>* node = ListAt(f_.releases, 1); node != nullptr;
         node = node->Next()) {
        Item* formation = node->value.formation;
        // Neither date nor chance is looked at, and the search ends with the first entry whose
        // formation stands above the record.
        if (formation == nullptr || !formation->IsAncestorOf(record)) {
            continue;
        }
        const CharString line = NameLine(formation);
        ListAppend(released, ListIndexOf(f_.releases, node));
        ListRemove(f_.releases, node);
        SetFixed(ItemList{formation}, hexes, true);
        return CharString("***** Units that have been released *****\n") + line;
    }
    return CharString();
}

void ScheduleChecks::SetFixed(const ItemList& records, List<Hex>& hexes, bool release) {
    if (records.empty()) {
        return;
    }
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            bool changed = false;
            for (UnitState& unit : f_.stacks(x, y)) {
                if (unit.item == nullptr || !UnderAny(records, unit.item)) {
                    continue;
                }
                const std::uint32_t before = unit.flags;
                if (release) {
                    unit.flags &= ~UnitFlag::Fixed;
                } else {
                    unit.flags |= UnitFlag::Fixed;
                }
                // Only a real change of the flag reports the hex, so releasing units that were
                // already free adds nothing.
                changed = changed || unit.flags != before;
            }
            if (changed) {
                AddHexOnce(hexes, Hex(x, y));
            }
        }
    }
}

void ScheduleChecks::ReleaseSpottedFixed(List<Hex>& hexes) {
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            if (f_.SideOfHex(x, y) != f_.side || f_.EnemySpotLevel(x, y) != 1) {
                continue;
            }
            bool changed = false;
            for (UnitState& unit : f_.stacks(x, y)) {
                if (unit.Has(UnitFlag::ReleaseWhenSpotted)) {
                    // Both flags go, so being spotted frees a unit once and does not undo a later
                    // fixing.
                    unit.flags &= ~(UnitFlag::ReleaseWhenSpotted | UnitFlag::Fixed);
                    changed = true;
                }
            }
            if (changed) {
                AddHexOnce(hexes, Hex(x, y));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Withdrawals

bool ScheduleChecks::WithdrawUnits(const Item* formation, List<Hex>& hexes) {
    bool any = false;
    for (int x = 0; x < f_.Width(); ++x) {
        for (int y = 0; y < f_.Height(); ++y) {
            List<UnitState>& stack = f_.stacks(x, y);
            bool left = false;
            for (ListNode<UnitState>* node = ListAt(stack, 1); node != nullptr;) {
                ListNode<UnitState>* next = node->Next();
                const UnitState& unit = node->value;
                // Isolated units stay on the map; a later call can take them once the flag is
                // cleared.
                if (unit.item != nullptr && formation->IsAncestorOf(unit.item) &&
                    !unit.Has(UnitFlag::Isolated)) {
                    // Copied first, because the unit is a reference into the node that ListRemove
                    // takes away.
                    ListAppend(f_.removed, unit);
                    ListRemove(stack, node);
                    left = true;
                }
                node = next;
            }
            if (left) {
                AddHexOnce(hexes, Hex(x, y));
                any = true;
            }
        }
    }
    return any;
}

CharString ScheduleChecks::Withdrawals(List<int>& withdrawn, List<Hex>& hexes) {
    const Date& now = f_;
    CharString coming;
    CharString pending;
    CharString gone;
    int comingCount = 0;
    int pendingCount = 0;
    int position = 0;
    for (WithdrawalEntry& entry : f_.withdrawals) {
        // Counted before the tests, so the position is the entry's place from 1 in the whole list.
        // Entries are not removed here, so positions do not shift.
        ++position;
        if (entry.formation == nullptr || SideOf(entry.formation) != f_.side) {
            continue;
        }
        if (now < entry.date) {
            const int hours = Date::HoursBetween(entry.date, now);
            if (hours <= WarningHours) {
                if (comingCount < MaxNamedEntries) {
                    coming +=
                        ("*** Withdrawal in " + std::to_string(hours) + " hours for ***\n").c_str();
                    coming += NameLine(entry.formation);
                } else if (comingCount == MaxNamedEntries) {
                    // The counter runs on past nine, so the tenth entry adds this line and the
                    // eleventh nothing.
                    coming += "*** Other withdrawals within 24 hours ***\n";
                }
                ++comingCount;
            }
        } else if (RollDie(100, false) <= entry.chance) {
            // The entry stays listed after its units have gone; a later call then finds nothing to
            // withdraw and reports nothing.
            if (WithdrawUnits(entry.formation, hexes)) {
                // Later percentage rolls now succeed, so units left behind as isolated can follow
                // without being listed as pending.
                entry.chance = 100;
                ListAppend(withdrawn, position);
                gone += NameLine(entry.formation);
            }
        } else {
            if (pendingCount < MaxNamedEntries) {
                pending += NameLine(entry.formation);
            } else if (pendingCount == MaxNamedEntries) {
                pending += "*** Other withdrawals pending ***\n";
            }
            ++pendingCount;
        }
    }
    CharString report;
    // Three separate texts give the report a fixed order, pending, coming, gone, whatever the
    // order of the entries.
    if (pending.Length() > 0) {
        report += "*** Withdrawal is pending for ***\n";
        report += pending;
    }
    report += coming;
    if (gone.Length() > 0) {
        report += "*** Units that have been withdrawn ***\n";
        report += gone;
    }
    return report;
}
