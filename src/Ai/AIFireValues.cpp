// What the fire step weighs: how far a unit fires, whom it may fire at, what
// a hex is worth as a target, the unit aimed at, and the preference classes.
#include <climits>

#include "common/addons/lib/RandomSource.h"
#include "src/Ai/AIFire.h"
#include "src/Base/MapCell.h"
#include "src/Rules/Count.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kDefensiveFirePhase = 1;
// A friend this near an unseen hex lets indirect fire aim at it.
constexpr int kSpotterReach = 3;
// The skirmishers of a hex screen it above this share of the stacking limit.
constexpr int kScreenDivisor = 8;

// A unit without an item gets a blank code, so callers can pass the result on without a null test.
char WeaponOf(const UnitState& unit) {
    return unit.item == nullptr ? ' ' : unit.item->WeaponCode();
}

// Maps a preference class to its counterpart for a target in cover. The results rise in the order
// of the cases, from 5 for mounted troops or guns to 12 for skirmishers. Classes without a case,
// such as charging cavalry, come back unchanged.
int Covered(int preference) {
    switch (preference) {
    case AIFire::kMountedOrGuns:
        return 5;
    case AIFire::kColumn:
        return 7;
    case AIFire::kDeployed:
        return 8;
    case AIFire::kArtillery:
        return 9;
    case AIFire::kScreened:
        return 10;
    case AIFire::kSkirmishers:
        return 12;
    default:
        return preference;
    }
}

} // namespace

// In the defensive fire phase, a side whose control mode is 0 fires at its automatic range, and
// `half` is ignored.
int AIFire::FireRange(const UnitState& unit, bool half) const {
    if (CurrentPhase() == kDefensiveFirePhase && ControlMode(UnitRole::SideOf(unit)) == 0) {
        return AutoFireRange(unit);
    }
    const int longest = WeaponMaxRange(unit);
    // Halving drops the fraction before adding one: a longest range of 7 gives 4, and 8 gives 5.
    return half ? longest / 2 + 1 : longest;
}

// Judges the target unit only; line of sight and range are left to the callers. A supply unit that
// passes its setting still goes through the skirmisher test below.
bool AIFire::MayEngage(const UnitState& firer, const UnitState& unit, int distance) const {
    if (unit.Has(UnitFlag::Uncrewed)) {
        return false;
    }
    if (UnitRole::IsSupply(unit)) {
        // The setting read is that of the firing side, not of the side owning the supply.
        const int setting = AutoFireSetting(UnitRole::SideOf(firer), true);
        if (setting == 0 || setting == 1) {
            return false;
        }
    }
    if (unit.Has(UnitFlag::Skirmisher)) {
        return distance <= (UnitRole::IsArtillery(firer) ? 2 : 1);
    }
    return true;
}

// Supply counts for a quarter, rounded down: 7 expected casualties become 1, and 3 become 0, which
// TargetValue never takes as a best.
int AIFire::ExpectedAgainst(const UnitState& firer, const Hex& from, const UnitState& unit,
                            const Hex& hex) const {
    const int expected = ExpectedCasualties(firer, from, unit, hex);
    return UnitRole::IsSupply(unit) ? expected / 4 : expected;
}

bool AIFire::HasSpotterNear(const Hex& hex, int side) const {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    ClipSquare(hex.x, hex.y, kSpotterReach, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            // The corners of the square lie farther off than the reach, so each hex is measured
            // again. Distance 0 is left out: a unit in the hex itself is no spotter.
            const int d = HexDistance(hex.x, hex.y, x, y);
            if (d >= 1 && d <= kSpotterReach && HexView(x, y).side == side &&
                HasSteadyCombatUnit(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The value of a hex is the highest expected loss among the units the firer may engage, from the
// top of the stack down to the front position. 0 means not worth a shot.
int AIFire::TargetValue(const UnitState& firer, const Hex& from, const Hex& hex) {
    const int own = UnitRole::SideOf(firer);
    const AIHexView view = HexView(hex);
    if (own < 0 || view.side != OtherSide(own)) {
        return 0;
    }
    if (parameters.CanFireIndirect(WeaponOf(firer)) && !IsInLineOfSight(from, hex) &&
        !HasSpotterNear(hex, own)) {
        // Unseen and unwatched: only the enemy's objectives are worth a shot.
        const ObjectiveRecord& objective = *view.objective;
        // The size of the objective plays no part: a worth of 5 or 500 gives 1 alike, so such a
        // hex never outranks one with a higher expected loss.
        return objective.value > 0 && SideOfForce(objective.owner) == OtherSide(own) ? 1 : 0;
    }
    const int distance = HexDistance(from, hex);
    const int front = FiringUnitPosition(from, hex);
    const int portions = FireGroups(firer);
    int best = 0;
    int position = 0;
    for (const UnitState& unit : *view.units) {
        // Leaders are counted here although they are never scored, because `front` is a position
        // in the whole stack.
        ++position;
        if (!UnitRole::IsLeader(unit) && MayEngage(firer, unit, distance)) {
            const int expected = ExpectedAgainst(firer, from, unit, hex);
            // Fewer expected casualties than the firer has fire groups count as nothing: with 3
            // groups, 2 are ignored and 4 are taken.
            if (expected >= portions && expected > best) {
                best = expected;
            }
        }
        if (position == front) {
            break;
        }
    }
    return best;
}

// Returns a one-based number that counts units other than leaders, or 0 when there is none down to
// the front position. For a leader followed by units A and B, choosing B gives 2, not 3.
int AIFire::ChooseTargetUnit(const UnitState& firer, int position, const Hex& from,
                             const Hex& hex) {
    // Whom the firer would have picked does not matter here: the fire lands
    // on this hex, perhaps scattered to it.
    const AIHexView view = HexView(hex);
    const int front = FiringUnitPosition(from, hex);
    // Mixing in the position gives each position its own seed, even while RandomSeed() stays the
    // same.
    RandomSource ties(RandomSeed() ^ position);
    // Starting at the lowest int lets the first unit that is not a leader win even with 0 expected
    // casualties.
    int best = INT_MIN;
    int chosen = 0;
    int at = 0;
    int number = 0;
    for (const UnitState& unit : *view.units) {
        ++at;
        if (!UnitRole::IsLeader(unit)) {
            ++number;
            const int expected = ExpectedAgainst(firer, from, unit, hex);
            if (expected > best) {
                best = expected;
                chosen = number;
                // A strictly better unit restarts the tie counter, so draws among weaker units do
                // not bear on ties with this one.
                ties.SetCounter(2);
            } else if (expected == best && ties.Pick()) {
                chosen = number;
            }
        }
        if (at == front) {
            break;
        }
    }
    return chosen;
}

// The first matching class wins, so the order of the tests is part of the rule. Charging and
// declared melee return before the terrain is read, and cover never changes them.
int AIFire::PreferenceOf(const UnitState& unit, const Hex& hex, int distance) const {
    if (UnitRole::IsLeader(unit) || UnitRole::IsSupply(unit) || unit.item == nullptr) {
        return kNoClass;
    }
    if (unit.Has(UnitFlag::Charging)) {
        return kChargingCavalry;
    }
    if (unit.Has(UnitFlag::DeclaredMelee) && !unit.Has(UnitFlag::Skirmisher)) {
        return kDeclaredMelee;
    }
    const AIHexView view = HexView(hex);
    // Off the map the terrain is -1, which fails the range test below and keeps the table from
    // being indexed with it.
    const int terrain = view.onMap ? TerrainAt(hex.x, hex.y) : -1;
    const bool covered =
        terrain >= 0 && terrain < kTerrainCount &&
        parameters.values.terrainModifier[static_cast<std::size_t>(terrain)] < kCoveredModifier;
    int preference = kNoClass;
    // Guns out of column rank with mounted cavalry only when adjacent; from farther away they go
    // on to the later tests.
    if (UnitRole::IsMountedCavalry(unit) ||
        (distance == 1 && UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Column))) {
        preference = kMountedOrGuns;
    } else if (Count::IsFormedInfantryColumn(unit)) {
        preference = kColumn;
    } else if (!unit.Has(UnitFlag::Skirmisher) && Count::IsDeployedInfantryOrCavalry(unit, false)) {
        preference = kDeployed;
    } else if (UnitRole::IsArtillery(unit)) {
        // Artillery is settled before the screen is looked at, so skirmishers in its hex do not
        // make it a screened target.
        preference = kArtillery;
    } else if (SkirmisherStrength(hex) > parameters.values.maxStacking / kScreenDivisor) {
        preference = kScreened;
    } else if (unit.Has(UnitFlag::Skirmisher) && distance == 1) {
        preference = kSkirmishers;
    }
    return covered ? Covered(preference) : preference;
}
