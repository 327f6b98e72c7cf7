// The numbers of a fire: the modifier against one target unit, the fire
// value of each firing unit and the casualty draw.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Target.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/Helpers.h"
#include "src/util/HexGeometry.h"

namespace {

// Kinds of fortification as HasFortification takes them.
constexpr int kAbatis = 1;
constexpr int kTrench = 2;
// Added to the cover when the line of fire passes over skirmishers.
constexpr int kPassedOverSkirmishers = -20;
// Cover by itself takes off nine tenths of a fire at most.
constexpr int kCoverFloor = -90;
constexpr int kNotChosen = -50;

bool IsShip(const UnitState& unit) {
    return UnitRole::KindOf(unit) == kShipKind;
}

// A unit without an item has a blank for its weapon code.
char WeaponOf(const UnitState& unit) {
    return unit.item == nullptr ? ' ' : unit.item->WeaponCode();
}

// Each halving of a fire value keeps it at 1 at least.
int Halved(int value) {
    // Zero stays zero, so a unit without fire does not gain any: 5 becomes 2, then 1, and stays 1.
    return value > 0 ? std::max(1, value / 2) : value;
}

bool IsInfantrySquareOrColumn(const UnitState& unit) {
    return UnitRole::IsInfantry(unit) && !UnitRole::IsSkirmisher(unit) &&
           unit.Has(UnitFlag::Square | UnitFlag::Column);
}

} // namespace

// The same unit, hexes, turn, phase, position and extra give the same seed, so a fire can be
// repeated exactly. The sum is unsigned and may wrap.
std::uint32_t Target::FireSeed(const UnitState& unit, const Hex& target, int position,
                               const Hex& firing, std::uint32_t extra) const {
    const std::uint32_t more =
        static_cast<std::uint32_t>(position) + PairKey(firing.x, firing.y) + extra;
    return ActionSeed(unit, target.x, target.y, turn, phase, more);
}

int Target::TerrainModifier(const Hex& firing, const Hex& target, const UnitState& unit) const {
    // The range test guards the table index at the end; terrain outside the table gives no
    // modifier.
    const int terrain = TerrainAt(target.x, target.y);
    if (terrain < 0 || terrain >= kTerrainCount) {
        return 0;
    }
    // Buildings and rough ground cover skirmishers only; any other unit there counts as in the
    // open.
    if (IsBuildingOrRough(target.x, target.y) && !UnitRole::IsSkirmisher(unit)) {
        return 0;
    }
    // Guns out of column lose the cover of a village or forest when they stand at its edge: if the
    // neighbour hex toward the firer is neither, the modifier is 0. Of the two directions only the
    // first is tried, and with no neighbour on that side the cover stays.
    if (UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Column) &&
        IsVillageOrForest(target.x, target.y)) {
        Direction a, b;
        DirectionsToward(target, firing, a, b);
        Hex next;
        if (Neighbour(a, target.x, target.y, next) && !IsVillageOrForest(next.x, next.y)) {
            return 0;
        }
    }
    return parameters.values.terrainModifier[static_cast<std::size_t>(terrain)];
}

// The directions run from the firer to the target, so their opposites are the target's own sides
// that face the fire. A feature found on both sides counts once, and so does a breastwork.
int Target::HexsideModifier(const Hex& firing, const Hex& target) const {
    Direction a, b;
    DirectionsToward(firing, target, a, b);
    const Direction sideA = OppositeDirection(a);
    const Direction sideB = OppositeDirection(b);
    const ParameterValues& v = parameters.values;
    int sum = 0;
    for (int k = 0; k < kHexsideFeatureCount; ++k) {
        if (HexsideCarries(target, sideA, k) || HexsideCarries(target, sideB, k)) {
            sum += v.hexsideModifier[static_cast<std::size_t>(k)];
        }
    }
    const DirectionSet works = BreastworkSides(target.x, target.y);
    if (works.Contains(sideA) || works.Contains(sideB)) {
        sum += v.breastworkModifier;
    }
    return sum;
}

// Not a plain query: it marks the unit as flanked and runs a sight check that updates
// passedOverSkirmishers.
int Target::FireModifier(const Hex& firing, const UnitSelection& selection, const Hex& target,
                         UnitState& unit, bool chosen) {
    const ParameterValues& v = parameters.values;
    const int range = HexDistance(firing, target);
    int m = 0;
    if (IsMountedCavalry(unit)) {
        // Full up to 6 hexes, half from 7 to 12, nothing beyond.
        m += range <= 6 ? v.mountedCavalryModifier : range <= 12 ? v.mountedCavalryModifier / 2 : 0;
    }
    // The copy is moved to the firing hex, so that the skirmisher test looks at the stack there
    // and the caller's selection stays as it was.
    UnitSelection at = selection;
    at.hex = firing;
    const bool flankExempt = AllSelectedSkirmishers(at) ||
                             unit.Has(UnitFlag::Square | UnitFlag::Column) || IsShip(unit) ||
                             HexInArc(target, unit.facing, firing);
    if (!flankExempt) {
        m += v.flankModifier;
        // The mark stays on the unit after the return; nothing here takes it off.
        unit.flags |= UnitFlag::Flanked;
    }
    int cover = TerrainModifier(firing, target, unit);
    // Hexside features and breastworks count only while value20 is zero.
    if (unit.value20 == 0) {
        cover += HexsideModifier(firing, target);
    }
    // An abatis goes before a trench; a hex with both gets the abatis modifier alone.
    if (HasFortification(target.x, target.y, kAbatis)) {
        cover += v.abatisModifier;
    } else if (HasFortification(target.x, target.y, kTrench)) {
        cover += v.trenchModifier;
    }
    // Only a target above the firer gains, and for two levels at most: three levels up count as
    // two, and a lower target gets nothing.
    const int levels = ElevationLevelAt(target.x, target.y) - ElevationLevelAt(firing.x, firing.y);
    if (levels > 0) {
        cover += std::min(levels, 2) * v.elevationModifier;
    }
    // CanSee is called for passedOverSkirmishers and its answer is dropped. The blocking hex is
    // put back afterwards, so that this check does not replace the one kept from before.
    const Hex blocking = blockingHex;
    CanSee(firing, target, false);
    blockingHex = blocking;
    if (passedOverSkirmishers) {
        cover += kPassedOverSkirmishers;
    }
    // The floor holds for cover alone, so the cavalry and flank modifiers still count in full.
    // Cover of -110 becomes -90; for a unit not chosen, with nothing else, the result is -140.
    m += std::max(cover, kCoverFloor);
    return chosen ? m : m + kNotChosen;
}

// The density call fills the multiplier; at zero or less the strength is 0 and so is the fire.
// With a weapon value of 2 and a strength of 6, artillery gets 600 and others 12.
int Target::UnitFireStrength(const UnitState& firer, const Hex& firing, int range) const {
    double multiplier = 0.0;
    UnitStackDensity(firer, firing, multiplier);
    const int strength = multiplier > 0.0 ? SaturatedInt(multiplier) : 0;
    const double perUnit = parameters.WeaponValue(WeaponOf(firer), range);
    const int factor = UnitRole::IsArtillery(firer) ? 50 : 1;
    return SaturatedInt(perUnit * strength * factor);
}

// The work is done in long long and brought back to int at the end. Divisions drop fractions, so
// the order of the steps matters.
int Target::TargetMultiplied(int value, const UnitState& firer, const UnitState& target,
                             const Hex& at) const {
    const ParameterValues& v = parameters.values;
    long long result = value;
    // With a maximum stacking of 1000, skirmishers of strength 125 or less in the hex take a
    // quarter of the fire.
    if (UnitRole::IsSkirmisher(target) && v.maxStacking / 8 >= SkirmisherStrength(at)) {
        result /= 4;
    }
    if (IsInfantrySquareOrColumn(target)) {
        // A value of 100 at infantry in square or column becomes 150 from artillery and 125 from
        // others.
        result = UnitRole::IsArtillery(firer) ? result * 3 / 2 : result * 5 / 4;
    } else if (UnitRole::IsArtillery(target) && target.Has(UnitFlag::Column)) {
        result = result * 3 / 2;
    }
    if (UnitRole::IsSupply(target)) {
        result *= 2;
    }
    if ((rules & OptionalRule::TargetDensity) != 0) {
        // Max Stacking is at least 2 in every parameter file read, so l >= 1.
        const int l = 2 * v.maxStacking / 3;
        const int points = HexStackPoints(at);
        if (points >= l) {
            // With a maximum stacking of 1200 the limit is 800, and 1000 points raise the fire by
            // a quarter. The value is held to int first, so that the product fits in long long.
            result = static_cast<long long>(SaturatedInt(result)) * points / l;
        }
    }
    return SaturatedInt(result);
}

// Halvings come first, then the summed percentages, the target's multipliers and the weather. Each
// halving applies on its own: a disordered unit that is also making breastworks fires at about a
// quarter.
int Target::FireValue(const UnitState& firer, const Hex& firing, int range, int modifier,
                      const UnitState& target, const Hex& at) const {
    const ParameterValues& v = parameters.values;
    int value = UnitFireStrength(firer, firing, range);
    if (firer.Has(UnitFlag::Disordered)) {
        value = Halved(value);
    }
    if (firer.value20 > 0) {
        value = Halved(value);
    }
    if (firer.Has(UnitFlag::MakingBreastworks | UnitFlag::RepairingBridge)) {
        value = Halved(value);
    }
    // Fire by the side other than `side` is halved, unless the target is in a declared melee.
    if (UnitRole::SideOf(firer) != side && !target.Has(UnitFlag::DeclaredMelee)) {
        value = Halved(value);
    }
    int t = modifier;
    const int quality = firer.Quality();
    // Quality 3 to 5 changes nothing.
    t += quality >= 6 ? 20 : quality <= 2 ? -20 : 0;
    const int level = FatigueLevel(firer);
    if (level == 1) {
        t -= 10;
    } else if (level == 2) {
        // At the second level, fatigue at its maximum costs 40 instead of 20.
        t -= firer.value16 == v.fatigueMaximum ? 40 : 20;
    }
    if (t != 0) {
        // A value of 200 with a modifier of -30 and quality 6 has t = -10 and becomes 180. Below
        // -100 the product would turn negative, so the value is set to 0.
        value = t < -100 ? 0 : SaturatedInt(static_cast<long long>(value) * (t + 100) / 100);
    }
    value = TargetMultiplied(value, firer, target, at);
    // Guns at close range (or firing indirect) fire whatever the weather,
    // as they may fire when muskets cannot.
    int percent = parameters.WeatherFire(weather);
    if (UnitRole::IsArtillery(firer)) {
        const bool indirect = parameters.CanFireIndirect(WeaponOf(firer));
        // Close range ends at 4 hexes.
        percent = range >= 5 && !indirect ? parameters.WeatherArtilleryFire(weather) : 100;
    }
    return SaturatedInt(static_cast<long long>(value) * percent / 100);
}

// The generator is seeded again on each call, so the same seed sum and value give the same
// casualties.
int Target::CasualtyDraw(int value) const {
    SetRandomSeed(seedSum, true);
    const int first = parameters.FireCasualties(value, false);
    if ((rules & OptionalRule::AveragedFireResults) == 0) {
        return first;
    }
    // The second draw needs a seed of its own, or it would repeat the first. The average drops the
    // half: 3 and 4 give 3.
    SetRandomSeed(~seedSum, true);
    return (first + parameters.FireCasualties(value, false)) / 2;
}
