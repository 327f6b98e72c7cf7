/*
 * Gathers the strength, position and make-up of an organisation from its units. AddUnit takes one
 * unit at a time and keeps running sums and flags; RollUpInto passes these on to a superior's
 * summary, so it has to come after the units are added. Centre, IsWeak and EffectivePercent work
 * from the sums as they stand at the call.
 */
#include "src/Ai/OrgSummary.h"

#include "src/Ai/AIOrder.h"
#include "src/Units/Fatigue.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr int kMenPerSummaryGun = 25;

} // namespace

bool IsCommanderOf(const Item* organisation, const UnitState& unit) {
    if (organisation == nullptr || unit.item == nullptr || !UnitRole::IsLeader(unit)) {
        return false;
    }
    return organisation->Commander() == unit.item;
}

long long SummaryStrength(const UnitState& unit) {
    const long long men = unit.strength;
    return UnitRole::IsArtillery(unit) ? men * kMenPerSummaryGun : men;
}

// Each halving rounds down: a disordered unit of 101 at fatigue level 1 counts 50, then 25.
int SummaryEffectiveStrength(const UnitState& unit) {
    if (unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed)) {
        return 0;
    }
    int value = unit.strength;
    if (unit.Has(UnitFlag::Disordered)) {
        value /= 2;
    }
    switch (Fatigue::FatigueLevel(unit)) {
    case 0:
        return value;
    case 1:
        return value / 2;
    default:
        return 0;
    }
}

void OrgSummary::AddUnit(const UnitState& unit, int x, int y, bool pendingMark) {
    if (UnitRole::IsSupply(unit)) {
        return;
    }
    extent.Include(x, y);
    const bool leader = UnitRole::IsLeader(unit);
    // Leaders widen the extent but stay out of the sums, so an organisation with only its
    // commander has count 0 and no centre.
    if (!leader) {
        strength += SummaryStrength(unit);
        columnSum += x;
        rowSum += y;
        ++count;
        effective += SummaryEffectiveStrength(unit);
        if (!unit.Has(UnitFlag::Fixed)) {
            allFixed = false;
        }
    }
    if (IsCommanderOf(organisation, unit)) {
        commander = unit;
        commanderHex = Hex(x, y);
    } else {
        // The commander never gets here, so his own role cannot clear these flags; any other
        // leader's can.
        if (!UnitRole::IsArtillery(unit)) {
            allArtillery = false;
        }
        if (!UnitRole::IsCavalry(unit) && !UnitRole::IsHorseArtillery(unit)) {
            allMounted = false;
        }
    }
    if (pendingMark) {
        pending = true;
    } else if (!leader) {
        onlyPending = false;
    }
}

// Every call adds again, so a second one for the same superior would count the units twice. The
// extent, the pending flag and the commander are not passed up.
void OrgSummary::RollUpInto(OrgSummary& superior) const {
    superior.strength += strength;
    superior.effective += effective;
    superior.columnSum += columnSum;
    superior.rowSum += rowSum;
    superior.count += count;
    superior.onlyPending = superior.onlyPending && onlyPending;
    superior.allFixed = superior.allFixed && allFixed;
    superior.allMounted = superior.allMounted && allMounted;
    superior.allArtillery = superior.allArtillery && allArtillery;
}

Hex OrgSummary::Centre() const {
    if (count == 0) {
        return Hex();
    }
    // The division drops the fraction: columns 3 and 6 give 4.
    return Hex(static_cast<int>(columnSum / count), static_cast<int>(rowSum / count));
}

bool OrgSummary::IsWeak() const {
    return strength != 0 &&
           static_cast<double>(effective) / static_cast<double>(strength) < AIOrder::kWeakShare;
}

int OrgSummary::EffectivePercent() const {
    // Multiplying first keeps the integer division from cutting the share to 0: 50 of 80 gives 62.
    return strength == 0 ? 0 : static_cast<int>(effective * 100 / strength);
}
