// Units taken by a move into an enemy hex: the overrun, captured supply and
// the capture of a whole hex; and the stacking trim of retreat and melee.
#include <algorithm>

#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

namespace {

constexpr int kCapturedLeader = 2;

// The supply record of the force; null when it has none.
const Item* SupplyRecordOf(const OrderOfBattle& oob, int force) {
    // Scans the top level only and takes the first match; empty entries are passed over.
    for (int i = 0; i < oob.TopLevelCount(); ++i) {
        const Item* record = oob.TopLevel(i);
        if (record != nullptr && record->Kind() == kSupplyKind && record->force == force) {
            return record;
        }
    }
    return nullptr;
}

} // namespace

// Turns a supply unit over to the capturing force in place, without removing it from the stack.
// False means the unit was left untouched, and the callers then eliminate it.
bool Move::CaptureSupply(UnitState& unit, const Hex& hex, int capturingForce) {
    const Item* record = SupplyRecordOf(orderOfBattle, capturingForce);
    if (record == nullptr || !IsSupply(unit)) {
        return false;
    }
    // Recorded first, while item and strength are still those of the loser.
    RecordCasualties(unit.item, hex.x, hex.y, unit.strength, false, true);
    unit.item = const_cast<Item*>(record);
    // Half is kept, rounded down but at least 1: 7 becomes 3, and 1 stays 1.
    unit.strength = std::max(1, unit.strength / 2);
    unit.flags &= ~(UnitFlag::Routed | UnitFlag::Fixed);
    unit.value20 = Allowance(unit) / 2;
    return true;
}

void Move::OverrunReport(const UnitSelection& selection, const Hex& to, CharString& report) {
    const bool uncrews = AllSelectedLeadersCavalryOrSupply(selection);
    const int force = ForceOfHex(selection.hex.x, selection.hex.y);
    CharString lines;
    UnitSelection eliminated(to);
    int position = 0;
    for (UnitState& unit : stacks(to.x, to.y)) {
        // Counted from 1 and raised for units that stay as well, so each number matches the unit's
        // place in the untouched stack.
        ++position;
        lines += CommanderName(unit) + "\n";
        if (IsLeader(unit)) {
            RecordLostLeader(unit, to.x, to.y, kCapturedLeader);
        } else if (IsArtillery(unit) && !unit.Has(UnitFlag::Column) && uncrews) {
            // A battery already without crew stays as it is, and its loss is not recorded again.
            if (!unit.Has(UnitFlag::Uncrewed)) {
                RecordCasualties(unit.item, to.x, to.y, unit.strength, false, true);
                UncrewBattery(unit);
            }
            continue;
        } else if (IsSupply(unit) && CaptureSupply(unit, to, force)) {
            continue;
        }
        if (IsDetachment(unit) && unit.Has(UnitFlag::DetachmentParent)) {
            PassDetachmentMark(to.x, to.y, &unit);
        }
        eliminated.Add(position);
    }
    // Left until the loop is over, because removing units inside it would shift the positions and
    // upset the iteration.
    EliminateSelected(eliminated);
    if (lines.Length() > 0) {
        report += CharString("*** Overrun units ***\n") + lines;
    }
}

// Unlike an overrun, no battery is left behind uncrewed: apart from captured supply, the whole
// stack is eliminated.
void Move::CaptureHexUnits(const Hex& hex, int capturingForce) {
    if (!stacks.Contains(hex.x, hex.y)) {
        return;
    }
    UnitSelection eliminated(hex);
    int position = 0;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (IsLeader(unit)) {
            RecordLostLeader(unit, hex.x, hex.y, kCapturedLeader);
        } else if (IsDetachment(unit) && unit.Has(UnitFlag::DetachmentParent)) {
            PassDetachmentMark(hex.x, hex.y, &unit);
        } else if (IsSupply(unit) && CaptureSupply(unit, hex, capturingForce)) {
            continue;
        }
        eliminated.Add(position);
    }
    EliminateSelected(eliminated);
}

// count comes in as the number of units to consider and goes out as the number that fit, taken
// from the front.
void Move::TrimSelectionToStackLimit(const Hex& hex, const UnitSelection& selection,
                                     int& count) const {
    UnitSelection at = selection;
    at.hex = hex;
    const ParameterValues& v = parameters.values;
    int points = 0;
    int weight = 0;
    int supplies = 0;
    int kept = 0;
    for (int i = 0; i < at.Size() && i < count; ++i) {
        const UnitState* unit = SelectedUnit(at, i);
        if (unit == nullptr || IsLeader(*unit)) {
            ++kept;
            continue;
        }
        points += UnitStackPoints(*unit);
        // The first unit stays even when it alone is over the point limit. With a limit of 1000
        // and combat units of 600, 300 and 200, the sums 600, 900 and 1100 leave two.
        if (IsCombatUnit(*unit) && i > 0 && points > v.maxStacking) {
            break;
        }
        if (weight + 1 > v.maxCounters) {
            break;
        }
        weight += CounterWeight(*unit);
        if (IsSupply(*unit) && ++supplies > 1) {
            break;
        }
        ++kept;
    }
    count = kept;
}

// Pushed back, the hex's top units are asked in the pushed-back way; else
// they are asked as an ordinary retreat would ask.
bool Move::HasRetreatHex(const Hex& hex, bool pushedBack) {
    UnitSelection top(hex);
    SelectStackUnits(top, pushedBack);
    const Hex to = ChooseRetreatHex(hex, top.positions, top.Size(), !pushedBack, pushedBack);
    // A hex off the map is the answer for no retreat.
    return InBounds(to.x, to.y);
}
