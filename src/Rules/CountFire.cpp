// Which units of a stack fire, and in how many groups.
#include <algorithm>

#include "src/Rules/Count.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// On the scale of StackDensity, where a hex is full at 100.
constexpr int kFrontDensity = 67;

} // namespace

// Walks the stack in order and adds up the density of the units that have the target in their arc.
// The position, counted from 1, at which the sum reaches kFrontDensity is returned: shares of 40
// and 30 make 70, so the second of them is the answer. 0 means that the sum never got there.
int Count::FiringUnitPosition(const Hex& target, const Hex& hex) const {
    const std::vector<StackShare> shares = StackDensity(hex);
    int sum = 0;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        const StackShare& share = shares[static_cast<std::size_t>(position)];
        // Counted before the arc test, so that units facing elsewhere still hold their place and
        // the index stays in step with the shares.
        ++position;
        if (!HexInArc(hex, unit.facing, target)) {
            continue;
        }
        sum += share.density;
        if (sum >= kFrontDensity) {
            return position;
        }
    }
    return 0;
}

// Turns the position into a count without leaders: with a leader first and position 3, the number
// is 2. Position 0 matches no unit, so the loop runs out and all non-leaders are counted.
int Count::FiringUnitNumber(const Hex& target, const Hex& hex) const {
    const int at = FiringUnitPosition(target, hex);
    int number = 0;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (!UnitRole::IsLeader(unit)) {
            ++number;
        }
        if (position == at) {
            return number;
        }
    }
    return number;
}

// A ship needs only the arc and the formation test, not a least strength. A battery needs at least
// 6 guns, and other units more than an eighth of maxStacking: at 1000 that is 125, so 126 men can
// fire and 125 cannot.
bool Count::CanFireTowards(const UnitState& unit, const Hex& target, const Hex& hex) const {
    if (unit.Has(UnitFlag::Column | UnitFlag::Square) || !HexInArc(hex, unit.facing, target)) {
        return false;
    }
    if (UnitRole::KindOf(unit) == kShipKind) {
        return true;
    }
    if (UnitRole::IsArtillery(unit)) {
        return !unit.Has(UnitFlag::Uncrewed) && unit.strength > 5;
    }
    return unit.strength > parameters.values.maxStacking / 8;
}

int Count::WeaponMaxRange(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return 0;
    }
    int cache = 0;
    return parameters.WeaponMaxRange(unit.item->WeaponCode(), cache).longest;
}

namespace {

// Any unit of the other side within the range of (x, y).
bool EnemyWithin(const Forces& forces, int x, int y, int range, int side) {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    forces.ClipSquare(x, y, range, x0, x1, y0, y1);
    for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
            // The clipped square reaches further than the range in its corners, so the true hex
            // distance is tested as well.
            if (HexDistance(x, y, i, j) <= range && forces.HexHasUnits(i, j) &&
                forces.SideOfHex(i, j) == OtherSide(side)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Compares the rounds per deployed battery with the turns left. The division drops the remainder:
// 30 rounds for 4 batteries give 7, which is enough with 6 turns to go but not with 7.
bool Count::HasAmmunitionToSpare(int force) const {
    if (force < 0 || force >= MaxForces) {
        return false;
    }
    const int forceSide = SideOfForce(force);
    int deployed = 0;
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            for (const UnitState& unit : stacks(x, y)) {
                if (!UnitRole::IsArtillery(unit) || unit.item->force != force ||
                    unit.Has(UnitFlag::Column)) {
                    continue;
                }
                // For a side played by the AI, only batteries with an enemy in range share the
                // ammunition, so idle ones do not lower the figure.
                if (IsAIRunning(forceSide) &&
                    !EnemyWithin(*this, x, y, WeaponMaxRange(unit), forceSide)) {
                    continue;
                }
                ++deployed;
            }
        }
    }
    // No deployed battery counts as one.
    return ammunition[force] / std::max(deployed, 1) > lastTurn - turn;
}

// A side not run by the AI always fires as one group. Otherwise guns may fire singly, up to
// extendedLineArtillery, and other units form one group for each full 50 men up to
// twoLineInfantry: 430 men under a limit of 500 make 8. The result is never below 1, even for 30
// men.
int Count::FireGroups(const UnitState& unit) const {
    if (unit.item == nullptr || !IsAIRunning(UnitRole::SideOf(unit))) {
        return 1;
    }
    const ParameterValues& v = parameters.values;
    if (UnitRole::IsInfantry(unit) && unit.Has(UnitFlag::OutOfCommand) &&
        (rules & OptionalRule::NoDetachedMelee) != 0) {
        return 1;
    }
    if (UnitRole::IsArtillery(unit)) {
        if (HasAmmunitionToSpare(unit.item->force)) {
            return 1;
        }
        return std::max(1, std::min(unit.strength, v.extendedLineArtillery));
    }
    return std::max(1, std::min(unit.strength, v.twoLineInfantry) / 50);
}
