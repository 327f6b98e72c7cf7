// The checks before a fire: the order as a whole, each firing unit, and one
// unit against the target hex.
#include <string>

#include "src/Rules/Target.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kDefensiveFire = 1;
constexpr int kOffensiveFire = 2;
constexpr int kMeleePhase = 3;

bool IsFirePhase(int phase) {
    return phase == kDefensiveFire || phase == kOffensiveFire;
}

bool IsUnitRecord(const UnitState& unit) {
    return UnitRole::KindOf(unit) == kUnitKind;
}

bool IsShip(const UnitState& unit) {
    return UnitRole::KindOf(unit) == kShipKind;
}

// A blank stands for a unit without an item; CheckWeaponRange lets it pass without a look at the
// weapon table.
char WeaponOf(const UnitState& unit) {
    return unit.item == nullptr ? ' ' : unit.item->WeaponCode();
}

std::string Hexes(int n) {
    return std::to_string(n) + (n == 1 ? " hex" : " hexes");
}

} // namespace

// Returns false in both cases, so a check can refuse and return in one statement. The text is
// recorded only while fireReport_ is set, which lets the same checks run as a silent probe.
bool Target::RefuseFire(const char* text) {
    if (fireReport_) {
        Refuse(text);
    }
    return false;
}

// A fully spotted hex counts even if HexHasUnits is false. Fire uses the same test to choose
// between fire at units and fire at a bridge.
bool Target::ShowsUnits(const Hex& hex) const {
    return HexHasUnits(hex.x, hex.y) || IsHexFullySpotted(hex.x, hex.y);
}

bool Target::CheckFire(const Hex& firing, UnitSelection& selection, const Hex& target,
                       bool report) {
    // The setting stays in the member after the call, and the checks below read it through
    // RefuseFire. An entry point that skips this line would report or stay silent as the previous
    // caller wished.
    fireReport_ = report;
    return CheckOrder(firing, selection, target);
}

// Stops at the first refusal, so the order of the tests decides which message the player gets. The
// selection may come back shorter, because missing units are dropped before it is counted.
bool Target::CheckOrder(const Hex& firing, UnitSelection& selection, const Hex& target) {
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return RefuseFire("No units have been selected to fire");
    }
    if ((rules & OptionalRule::Phases) != 0 && !IsFirePhase(phase)) {
        return RefuseFire("Cannot fire on units except in fire phases");
    }
    if ((rules & OptionalRule::SeparateMelee) != 0 && phase == kMeleePhase) {
        return RefuseFire("Cannot fire on units in melee Phase");
    }
    if (SideOfHex(firing.x, firing.y) != side) {
        return RefuseFire("Cannot fire using units from other side");
    }
    // Emptiness is held against the order only when the hex is in line of sight. An unseen empty
    // hex goes on to the unit checks, where direct fire fails on CanSee and indirect fire may
    // still pass.
    if (IsInLineOfSight(firing, target) && !HexHasUnits(target.x, target.y) &&
        !IsHexFullySpotted(target.x, target.y) && !HexHasBridge(target.x, target.y)) {
        return RefuseFire("Target hex is empty");
    }
    if (!CheckFiringStack(firing)) {
        return false;
    }
    bool anyFirer = false;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        // Leaders are passed over without a refusal, but they do not count as firers: a selection
        // of leaders alone ends in the message after the loop.
        if (unit == nullptr || UnitRole::IsLeader(*unit)) {
            continue;
        }
        anyFirer = true;
        if (!CheckFireAtHex(firing, *unit, target)) {
            return false;
        }
    }
    return anyFirer || RefuseFire("No valid firing units have been selected");
}

// An empty string means the order may go ahead. The check must run with reporting on, or
// LastMessage would not hold the reason for this refusal.
CharString Target::FireCheckResult(const Hex& firing, UnitSelection& selection, const Hex& target) {
    if (!CheckFire(firing, selection, target, true)) {
        return LastMessage();
    }
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr && IsUnitRecord(*unit) && !HasPartInFront(*unit, firing)) {
            Refuse("No part of unit is in front");
            return LastMessage();
        }
    }
    return CharString();
}

bool Target::CheckFiringStack(const Hex& firing) {
    int weight = 0;
    for (const UnitState& unit : stacks(firing.x, firing.y)) {
        weight += CounterWeight(unit);
    }
    const ParameterValues& v = parameters.values;
    // A stack with a weight of 1 or less may exceed the point limit, but it must still meet the
    // attack limit in the next test. With limits of 1000 points and weight 8, a lone counter of
    // 1200 points passes if its weight is 1, while two such counters weighing 2 do not.
    const bool withinPoints = HexStackPoints(firing) <= v.maxStacking || weight <= 1;
    if (withinPoints && weight <= v.attackStackLimit) {
        return true;
    }
    return RefuseFire("Cannot fire from over-stacked hex");
}

// Zero density together with a zero multiplier marks a unit behind the front of its stack; one of
// them being nonzero is enough to fire.
bool Target::HasPartInFront(const UnitState& unit, const Hex& hex) const {
    double multiplier = 0.0;
    const int density = UnitStackDensity(unit, hex, multiplier);
    return density != 0 || multiplier != 0.0;
}

bool Target::CheckFireAtHex(const Hex& firing, const UnitState& unit, const Hex& target,
                            bool phaseExempt) {
    const int range = HexDistance(firing, target);
    // Indirect fire is freed from the visibility limit and the sight test, but not from facing,
    // weapon range or the target checks.
    const bool indirect = parameters.CanFireIndirect(WeaponOf(unit));
    if (range == 0) {
        return RefuseFire("Cannot fire at own hex");
    }
    if (!indirect && range > MaximumVisibility()) {
        return RefuseFire("Maximum visibility exceeded");
    }
    if (!CheckFiringUnit(unit, firing, fireReport_, phaseExempt)) {
        return false;
    }
    // Skirmishers and squares skip the arc test, as do records that are not plain units, such as
    // ships.
    if (IsUnitRecord(unit) && !unit.Has(UnitFlag::Skirmisher | UnitFlag::Square) &&
        !HexInArc(firing, unit.facing, target)) {
        return RefuseFire("Firing unit is not facing target");
    }
    if (!CheckWeaponRange(unit, range)) {
        return false;
    }
    if (!indirect && !CanSee(firing, target, fireReport_)) {
        // With reporting on, the reason left in sightReason becomes the message. A silent probe
        // clears blockingHex instead, so that a trial leaves no blocking hex behind.
        if (fireReport_) {
            Refuse(sightReason.c_str());
        } else {
            blockingHex = Hex(-1, -1);
        }
        return false;
    }
    if ((UnitRole::IsSkirmisher(unit) || UnitRole::IsArtillery(unit)) &&
        IsShelteredBySquare(unit, firing)) {
        return RefuseFire("Skirmishers/Gunners sheltered in square");
    }
    return CheckTargetKind(unit, target);
}

bool Target::CheckWeaponRange(const UnitState& unit, int range) {
    const char code = WeaponOf(unit);
    // A weapon value of exactly zero means that the weapon has no effect at this range, be it too
    // far or too near.
    if (code == ' ' || parameters.WeaponValue(code, range) != 0.0) {
        return true;
    }
    const CharString text = RangeRefusalText(unit, range);
    return RefuseFire(text.c_str());
}

// For a weapon that works from 2 to 5 hexes, range 7 gives "exceeded by 2 hexes" and range 1 gives
// "lacking by 1 hex". A zero value between the two ends gives an empty text, though
// CheckWeaponRange still refuses.
CharString Target::RangeRefusalText(const UnitState& unit, int range) const {
    const char code = WeaponOf(unit);
    const int last = WeaponMaxRange(unit);
    int first = Weapons::kRanges;
    for (int r = 1; r <= Weapons::kRanges; ++r) {
        if (parameters.WeaponValue(code, r) != 0.0) {
            first = r;
            break;
        }
    }
    if (range - last >= 1) {
        return CharString(("Range of weapon exceeded by " + Hexes(range - last)).c_str());
    }
    if (first - range >= 1) {
        return CharString(("Range of weapon lacking by " + Hexes(first - range)).c_str());
    }
    return CharString();
}

bool Target::CheckTargetKind(const UnitState& unit, const Hex& target) {
    const bool artillery = UnitRole::IsArtillery(unit);
    // Artillery passes here whatever the target or the weather. Other units are turned away from a
    // hex that offers just a bridge, and elsewhere the weather decides.
    if (ShowsUnits(target) || !HexHasBridge(target.x, target.y) || artillery) {
        if (artillery || parameters.WeatherFire(weather) != 0) {
            return true;
        }
        return RefuseFire("Weather prevents firing by non-artillery units");
    }
    return RefuseFire("Only artillery may fire at bridges");
}

// Holds the tests that need no target, so it can be asked about a unit before a target is picked.
// It sets fireReport_ itself; CheckFireAtHex therefore hands the current value back in.
bool Target::CheckFiringUnit(const UnitState& unit, const Hex& firing, bool report,
                             bool phaseExempt) {
    fireReport_ = report;
    // Taken from the side holding the firing hex, not from the unit. Several of the tests below
    // bind only the side to move and leave the defender free to fire.
    const bool sideToMove = SideOfHex(firing.x, firing.y) == side;
    // Outside the fire phases a unit passes if the first bit of flags2 is set or the caller asked
    // for the exemption.
    if ((rules & OptionalRule::Phases) != 0 && !IsFirePhase(phase) && (unit.flags2 & 0x1) == 0 &&
        !phaseExempt) {
        return RefuseFire("Cannot fire on units except in fire phases");
    }
    if ((rules & OptionalRule::SeparateMelee) != 0 && phase == kMeleePhase && sideToMove) {
        return RefuseFire("Cannot fire on units in melee Phase");
    }
    if (unit.Has(UnitFlag::Uncrewed)) {
        return RefuseFire("Uncrewed artillery unit cannot fire");
    }
    if (WeaponMaxRange(unit) == 0) {
        return RefuseFire("Unit is not capable of firing");
    }
    // The low mark silences the side to move except in defensive fire. Its opponent may go on
    // firing until the unit is out.
    if (unit.Has(UnitFlag::AmmunitionMark) && sideToMove && phase != kDefensiveFire) {
        return RefuseFire("Units low on ammo cannot fire during their turn");
    }
    if (unit.Has(UnitFlag::OutOfAmmunition)) {
        return RefuseFire("Units with no ammo cannot fire");
    }
    // The mark is set for both sides after a fire but binds only the side to move, so a defending
    // unit may fire more than once.
    if (unit.Has(UnitFlag::Fired) && sideToMove) {
        return RefuseFire("Cannot fire using unit that has already fired");
    }
    if (unit.Has(UnitFlag::Meleed)) {
        return RefuseFire("Cannot fire using unit that has meleed");
    }
    if (unit.Has(UnitFlag::Routed)) {
        return RefuseFire("Routed units cannot fire");
    }
    if (UnitRole::IsArtillery(unit)) {
        // The Column flag is read by arm: for artillery it means limbered, for cavalry further
        // down it means mounted.
        if (unit.Has(UnitFlag::Column)) {
            return RefuseFire("Limbered artillery cannot fire");
        }
        if (unit.value20 > 0 && !UnitRole::IsHorseArtillery(unit) && !IsShip(unit)) {
            return RefuseFire("Only horse artillery and ships can move and fire in the same turn");
        }
        // The pool belongs to the force and not to the unit, so at zero the whole artillery of
        // that force falls silent. The unit must have an item here, as its force is read from it.
        if (ammunition[unit.item->force] == 0) {
            return RefuseFire("No artillery ammunition");
        }
    }
    if (UnitRole::IsCavalry(unit)) {
        if (unit.Has(UnitFlag::Column) && !parameters.CanFireMounted(WeaponOf(unit))) {
            return RefuseFire("Mounted cavalry cannot fire");
        }
        if (unit.Has(UnitFlag::Charging)) {
            return RefuseFire("Charging cavalry cannot fire");
        }
    }
    if (IsUnitRecord(unit) && !HasPartInFront(unit, firing)) {
        return RefuseFire("No part of unit is in front");
    }
    return true;
}

// A quick answer from the unit's own state, without hex, phase or message. It is stricter than
// CheckFiringUnit in places: the Fired flag counts here for both sides, and ships are refused
// because they are not unit records.
bool Target::CanFire(const UnitState& unit) const {
    constexpr std::uint32_t kCannotFire = UnitFlag::Routed | UnitFlag::Fired | UnitFlag::Uncrewed |
                                          UnitFlag::OutOfAmmunition | UnitFlag::Charging;
    // Stops the build if a flag value changes and the combined mask with it.
    static_assert(kCannotFire == 0x1100103);
    if (!IsUnitRecord(unit) || unit.Has(kCannotFire) || WeaponMaxRange(unit) == 0) {
        return false;
    }
    if (UnitRole::IsArtillery(unit) && unit.Has(UnitFlag::Column)) {
        return false;
    }
    return !UnitRole::IsMountedCavalry(unit) || parameters.CanFireMounted(WeaponOf(unit));
}

// Tests a single unit without the checks on the order as a whole, such as the side of the firing
// hex or an empty target.
bool Target::CanUnitFireAt(const UnitState& unit, const Hex& firing, const Hex& target,
                           bool report) {
    fireReport_ = report;
    if (!CheckFiringStack(firing) || !CheckFireAtHex(firing, unit, target)) {
        return false;
    }
    // CheckFiringUnit asks this of unit records alone; here the demand covers the other kinds too.
    return HasPartInFront(unit, firing) || RefuseFire("No part of unit is in front");
}
