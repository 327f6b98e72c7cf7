// Opportunity fire: which unit of the firing hex fires, at which target unit,
// and how far.
#include <vector>

#include "common/addons/lib/RandomSource.h"
#include "src/Rules/TripFire.h"
#include "src/Units/UnitRole.h"
#include "src/Units/Unknown.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kShortArtilleryRange = 4;
constexpr int kShortRange = 1;

// The spotted maps are indexed by side, so any other side number has to be kept away from them.
bool IsPlayingSide(int side) {
    return side == 0 || side == 1;
}

} // namespace

int TripFire::AutoFireSetting(int forSide, bool artillery) const {
    // The four header words hold the settings of side 0 and side 1 for
    // other units, then for artillery.
    const int index = (artillery ? 2 : 0) + (forSide == 1 ? 1 : 0);
    // Artillery of side 1 reads word 3, other units of side 0 word 0. Any side but 1 is read as
    // side 0.
    return headerWords[index];
}

int TripFire::TripFireRange(const UnitState& unit) const {
    const int longest = WeaponMaxRange(unit);
    const int half = longest / 2 + 1;
    const bool artillery = UnitRole::IsArtillery(unit);
    // A side with a control mode other than zero does not use its setting: its artillery fires at
    // full range while ammunition can be spared, and everything else at half. A longest range of
    // 10 gives a half range of 6.
    if (ControlMode(UnitRole::SideOf(unit)) != 0) {
        return artillery && unit.item != nullptr && HasAmmunitionToSpare(unit.item->force) ? longest
                                                                                           : half;
    }
    return AutoFireRange(unit);
}

// The short ranges are fixed and do not depend on the weapon. Any setting other than 0 and 1 means
// full range.
int TripFire::AutoFireRange(const UnitState& unit) const {
    const int longest = WeaponMaxRange(unit);
    const bool artillery = UnitRole::IsArtillery(unit);
    switch (AutoFireSetting(UnitRole::SideOf(unit), artillery)) {
    case 0:
        return artillery ? kShortArtilleryRange : kShortRange;
    case 1:
        return longest / 2 + 1;
    default:
        return longest;
    }
}

// The modifier is 0, so cover, flank and height are left out of the estimate, while the firer's
// quality and fatigue still count inside FireValue. Leaving out FireModifier also means that
// weighing a target does not mark it as flanked.
int TripFire::ExpectedCasualties(const UnitState& unit, const Hex& hex, const UnitState& victim,
                                 const Hex& target) const {
    const int value = FireValue(unit, hex, HexDistance(hex, target), 0, victim, target);
    return parameters.FireCasualties(value, true);
}

// The mark, the range and the general fire rules are tested before the costlier estimate for each
// target unit.
bool TripFire::CanUnitTripFire(const UnitState& unit, const Hex& hex, const Hex& target) {
    if (!UnitRole::IsCombatUnit(unit) ||
        unit.Has(UnitFlag::TripFired | UnitFlag::RepairingBridge)) {
        return false;
    }
    const int d = HexDistance(hex, target);
    if (d > TripFireRange(unit) || !CanUnitFireAt(unit, hex, target, false)) {
        return false;
    }
    // Skirmishers with an enemy in the next hex hold their fire for adjacent targets.
    if (UnitRole::IsSkirmisher(unit) && d > 1 &&
        NearestSideHexDistance(hex, OtherSide(UnitRole::SideOf(unit)), 2, Hex(-1, -1)) == 1) {
        return false;
    }
    // The fire has to promise at least one casualty for each portion: with 2 portions, an expected
    // 1 is not enough. Supply units count as victims here but not in ChooseTargetPass, so a unit
    // that passes may still find no target.
    const int portions = FireGroups(unit);
    for (const UnitState& victim : stacks(target.x, target.y)) {
        if (!UnitRole::IsLeader(victim) &&
            ExpectedCasualties(unit, hex, victim, target) >= portions) {
            return true;
        }
    }
    return false;
}

// Positions count from 1, so 0 stands for no unit. Pick is asked only for units that can fire, and
// the last one picked is taken.
bool TripFire::ChooseFiringUnit(const Hex& hex, const Hex& target) {
    RandomSource pick;
    int chosen = 0;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (CanUnitTripFire(unit, hex, target) && pick.Pick()) {
            chosen = position;
        }
    }
    UnitState* unit = StackUnit(stacks(hex.x, hex.y), chosen);
    if (unit == nullptr || !PrepareTripFire(*unit, hex, target)) {
        // Without a unit or a target nothing is pending: the shell would
        // otherwise fire at nobody.
        tripFiringHex = Hex(-1, -1);
        return false;
    }
    // Stored once the preparation has succeeded; PrepareTripFire has already stored the target's
    // number.
    tripFiringPosition = chosen;
    return true;
}

// The target is chosen first, because the steps after it change spotting, facing and the fire
// memory. Without a target they stay untouched.
bool TripFire::PrepareTripFire(UnitState& unit, const Hex& hex, const Hex& target) {
    tripTargetNumber = ChooseTarget(unit, hex, target);
    if (tripTargetNumber == 0) {
        return false;
    }
    const int targetSide = SideOfHex(target.x, target.y);
    const int own = UnitRole::SideOf(unit);
    if (IsInLineOfSight(hex, target) && IsPlayingSide(targetSide) && IsPlayingSide(own)) {
        spotted[targetSide](hex.x, hex.y) = Unknown::Spotted;
        spotted[own](target.x, target.y) = Unknown::Spotted;
    }
    UnitSelection selection(hex);
    int position = 0;
    for (const UnitState& other : stacks(hex.x, hex.y)) {
        ++position;
        // The selection works by stack position, so the unit is found by its address. It has to be
        // an element of this hex's stack and not a copy, or the selection stays empty.
        if (&other == &unit) {
            selection.Add(position);
        }
    }
    FaceSkirmishersToTarget(hex, selection, target);
    RememberFireUnits(selection, selection.Size(), hex, target, tripTargetNumber);
    return true;
}

// A later pass runs only when the one before found nobody, so the kind of target goes before the
// casualties: a charging battalion with 2 expected is taken before a steady one with 9. The last
// pass admits the routed and disordered too.
int TripFire::ChooseTarget(const UnitState& unit, const Hex& hex, const Hex& target) {
    int chosen = ChooseTargetPass(unit, hex, target, [](const UnitState& v) {
        return v.Has(UnitFlag::Charging | UnitFlag::DeclaredMelee) && !UnitRole::IsSkirmisher(v);
    });
    if (chosen == 0) {
        chosen = ChooseTargetPass(unit, hex, target, [](const UnitState& v) {
            return !v.Has(UnitFlag::Routed | UnitFlag::Disordered);
        });
    }
    if (chosen == 0) {
        chosen = ChooseTargetPass(unit, hex, target, [](const UnitState&) { return true; });
    }
    return chosen;
}

// The unit of the most expected casualties, at least the firer's fire
// portions; equal ones by the pick rule. Only the units up to the one that
// fills the front toward the firer are looked at.
template <class Admits>
int TripFire::ChooseTargetPass(const UnitState& unit, const Hex& hex, const Hex& target,
                               Admits admits) {
    const int front = FiringUnitPosition(hex, target);
    RandomSource ties;
    // Starting at the portions makes them the least that counts: fewer are passed over, and
    // exactly as many go to the pick.
    int best = FireGroups(unit);
    int chosen = 0;
    int position = 0;
    int number = 0;
    for (const UnitState& victim : stacks(target.x, target.y)) {
        ++position;
        if (!UnitRole::IsLeader(victim)) {
            // Two counts run side by side: position takes in leaders and is compared with the
            // front, number leaves them out and is returned. In a stack of a leader and two
            // battalions, the first battalion has position 2 and number 1.
            ++number;
        }
        if (!UnitRole::IsLeader(victim) && !UnitRole::IsSupply(victim) && admits(victim)) {
            const int expected = ExpectedCasualties(unit, hex, victim, target);
            if (expected > best) {
                best = expected;
                chosen = number;
                // A new best starts a new group of equals with itself as the first. With 1 portion
                // and expected casualties of 3, 5 and 5, the first 5 replaces the 3 and the second
                // goes to the pick.
                ties.SetCounter(2);
            } else if (expected == best && ties.Pick()) {
                chosen = number;
            }
        }
        // Tested after the unit has been weighed, so the one that fills the front can still be the
        // target.
        if (position == front) {
            break;
        }
    }
    return chosen;
}
