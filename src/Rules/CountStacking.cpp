// Stack points, counter weights and the density of a stack.
#include <algorithm>
#include <cmath>

#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"

namespace {

constexpr double kFullHex = 100.0;
// Room left between neighbouring units of different items, in the same hundredths of a hex as
// kFullHex.
constexpr int kSpacing = 5;

// Divisors from scenario data or strengths: a zero counts as 1.
int Divisor(int value) {
    return value == 0 ? 1 : value;
}

// The portions of one counted unit.
struct Portions {
    // A unit is laid out as this many equal portions, so that one which does not fit whole can
    // still be counted in part.
    int count = 0;
    double density = 0.0;
    double multiplier = 0.0;
};

} // namespace

// Puts every arm on the scale of men: 12 guns at 25 men each are 300 points. The strength is
// widened before the product, so a large value is capped by SaturatedInt and does not overflow.
// Units that are not combat units take no points.
int Count::UnitStackPoints(const UnitState& unit) const {
    if (!UnitRole::IsCombatUnit(unit)) {
        return 0;
    }
    if (UnitRole::IsArtillery(unit)) {
        return SaturatedInt(static_cast<long long>(unit.strength) * parameters.values.menPerGun);
    }
    if (UnitRole::IsCavalry(unit)) {
        return SaturatedInt(static_cast<long long>(unit.strength) *
                            parameters.values.cavalryMenFactor);
    }
    return UnitRole::IsInfantry(unit) ? unit.strength : 0;
}

int Count::HexStackPoints(const Hex& hex) const {
    // In 64 bits: the strengths of a file may be any.
    long long points = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        points += UnitStackPoints(unit);
    }
    return SaturatedInt(points);
}

// Applies the positions of the selection to the given hex. The hex is set on a copy, so the
// caller's selection keeps its own.
int Count::HexStackPointsSelected(const Hex& hex, const UnitSelection& selection) const {
    UnitSelection at = selection;
    at.hex = hex;
    long long points = 0;
    for (int i = 0; i < at.Size(); ++i) {
        if (const UnitState* unit = SelectedUnit(at, i)) {
            points += UnitStackPoints(*unit);
        }
    }
    return SaturatedInt(points);
}

int Count::CounterWeight(const UnitState& unit) const {
    if (UnitRole::IsLeader(unit)) {
        return 0;
    }
    if (UnitRole::IsArtillery(unit)) {
        return parameters.values.artilleryCounterDivisor;
    }
    return UnitRole::IsCavalry(unit) ? parameters.values.cavalryCounterDivisor : 1;
}

int Count::SelectedCounterWeight(const UnitSelection& selection) const {
    int weight = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        if (const UnitState* unit = SelectedUnit(selection, i)) {
            weight += CounterWeight(*unit);
        }
    }
    return weight;
}

// The square itself is never sheltered; only the units that share its hex are.
bool Count::IsShelteredBySquare(const UnitState& unit, const Hex& hex) const {
    if (UnitRole::IsSquare(unit)) {
        return false;
    }
    for (const UnitState& other : stacks(hex.x, hex.y)) {
        if (UnitRole::IsSquare(other)) {
            return true;
        }
    }
    return false;
}

// Returns one share for each unit in stack order, leaders included, so that callers can index it
// by position. Units fill the hex from the front of the list until running would pass kFullHex. A
// multiplier of -1 marks units that take no part, while sheltered units, limbered or uncrewed guns
// and those behind a full hex keep an untouched share.
std::vector<StackShare> Count::StackDensity(const Hex& hex) const {
    const ParameterValues& v = parameters.values;
    std::vector<StackShare> shares;
    double running = 0.0;
    bool full = false;
    const UnitState* previous = nullptr;
    // One allowance for all skirmishers of the stack: with maxStacking 1000 it is 125, so after a
    // first 100 men the next unit can bring at most 25.
    int skirmisherMen = v.maxStacking / 8;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        StackShare& share = shares.emplace_back();
        // A ship's guns take their share as a battery's do.
        const bool ship = UnitRole::KindOf(unit) == kShipKind;
        if (!UnitRole::IsCombatUnit(unit) && !ship) {
            share.multiplier = -1.0;
            continue;
        }
        const bool artillery = UnitRole::IsArtillery(unit);
        // Once full is set it stays set, so a later unit gets nothing even if it is small enough
        // for the remaining room.
        if (full || IsShelteredBySquare(unit, hex) ||
            (artillery && unit.Has(UnitFlag::Column | UnitFlag::Uncrewed))) {
            continue;
        }
        const bool skirmisher = UnitRole::IsSkirmisher(unit);
        // No gap before the first unit that takes room, between two skirmisher units, between two
        // batteries, or between parts of the same item.
        if (running != 0.0 && previous != nullptr &&
            !(skirmisher && UnitRole::IsSkirmisher(*previous)) &&
            !(artillery && UnitRole::IsArtillery(*previous)) && unit.item != previous->item) {
            running += kSpacing;
        }
        previous = &unit;

        Portions portions;
        const int n = std::max(unit.strength, 0);
        const int columnFire = Parameters::ForceValue(v.columnFireModifier, unit.item->force);
        // The width of the unit in files, at most twice the column fire modifier. A strength of 0
        // gives 1, as w divides below.
        int w = Divisor(std::min(n, 2 * columnFire));
        if (artillery) {
            // One portion for each gun. With 24 guns to a line, a portion is 100/24 rounded down,
            // so that 24 of them cannot add up to slightly more than kFullHex and lose the last
            // gun.
            portions = {n, FloorToDecimals(kFullHex / Divisor(v.extendedLineArtillery), 5), 1.0};
        } else if (UnitRole::IsMountedCavalry(unit)) {
            // The number of hundreds that fill a hex: 1800 at a factor of 2 gives 9. A unit of 450
            // then has 100 portions of 0.5 and takes half the hex. If it can fire mounted, the
            // portions add up to half its strength, 225.
            const int divisor = std::max(1, v.maxStacking / Divisor(v.cavalryMenFactor) / 100);
            const bool firesMounted = parameters.CanFireMounted(unit.item->WeaponCode());
            portions = {100, n / 100.0 / divisor, firesMounted ? n / 100.0 / 2.0 : 0.0};
        } else if (UnitRole::IsCavalry(unit)) {
            // Dismounted cavalry fights with three quarters of its strength, as the rest is left
            // out here and in FootStrength alike.
            const double d = (3 * n / 4) / static_cast<double>(w);
            const int lines = Divisor(v.threeLineInfantry / w);
            portions = {w, d * FloorToDecimals(kFullHex / w, 5) / lines, d};
        } else {
            const bool twoRank = unit.item->IsTwoRankLine();
            const int lines = Divisor((twoRank ? v.twoLineInfantry : v.threeLineInfantry) / w);
            // The portion size and the lines are fixed from the full width, before an extended
            // line halves w.
            const double a = FloorToDecimals(kFullHex / w, 5);
            int men = n;
            if (unit.Has(UnitFlag::ExtendedLine)) {
                // Half the files with twice the depth. For 300 men, w 100 and 6 lines, the portion
                // is 1 either way, so the unit takes 50 of the hex and not 100.
                w = Divisor(w / 2);
            }
            int k = w;
            if (unit.Has(UnitFlag::Square)) {
                // A square shows a quarter of its files, rounded up: 100 files give 25 portions.
                k = std::max(1, (w + 3) / 4);
            } else if (unit.Has(UnitFlag::Column)) {
                k = w > 2 ? 2 : w;
            }
            bool topSkirmisher = false;
            if (skirmisher) {
                // Must be read before the allowance is reduced. Such a unit adds no density, so
                // running stays 0 and the next skirmishers may be on top too while the allowance
                // lasts.
                topSkirmisher = running == 0.0 && skirmisherMen > 0;
                men = std::min(n, std::max(skirmisherMen, 0));
                skirmisherMen -= men;
                k = 1;
                w = 1;
            }
            const double d = men / static_cast<double>(w);
            const double fire = twoRank ? 1.5 * d : d * (1.5 * 2.0 / 3.0);
            // With 600 men, w 100 and 6 lines, each of the 100 portions takes 1 and carries 6
            // men's fire, so the hex is just full. A thinner line is raised to 1 for each portion
            // and still needs the same width.
            portions = {k, std::max(1.0, d * a / lines), fire};
            if (topSkirmisher) {
                portions = {1, 0.0, 0.75 * d};
            }
        }
        double density = 0.0;
        for (int i = 0; i < portions.count; ++i) {
            // A portion goes in whole or not at all, and the rest of the unit then adds neither
            // density nor fire.
            if (running + portions.density > kFullHex) {
                full = true;
                break;
            }
            running += portions.density;
            density += portions.density;
            share.multiplier += portions.multiplier;
        }
        share.density = static_cast<int>(std::lround(density));
    }
    return shares;
}
