// The attack value of each committed unit and the defence value of each
// defender, with the tests they are built from. A fraction of a value is
// taken in integers, and a non-zero value never falls to 0 by it.
#include <algorithm>

#include "src/Base/MapCell.h"
#include "src/Rules/Melee.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

using namespace UnitRole;

namespace {

constexpr int kBritish = 1;
// A battle file may give strengths near the int range: every value and sum
// stops here, so that no fraction or total of them overflows.
constexpr long long kMostForce = 1LL << 30;
constexpr char kLance = 'L';

// v x a / b, and 1 where that gives 0 for a non-zero v.
int Part(int v, int a, int b) {
    // A divisor of 0 or less leaves the value as it is. Otherwise Part(100, 3, 4) is 75 and
    // Part(2, 1, 3) is 1 instead of 0; the product is made in long long, so it cannot overflow.
    if (b <= 0) {
        return v;
    }
    const long long r = static_cast<long long>(v) * a / b;
    return r == 0 && v != 0 ? 1 : static_cast<int>(r);
}

int Capped(long long v) {
    return static_cast<int>(std::clamp(v, 0LL, kMostForce));
}

char WeaponOf(const UnitState& unit) {
    return unit.item == nullptr ? ' ' : unit.item->WeaponCode();
}

} // namespace

// Works in two stages: v is multiplied step by step for weapon, arm and formation, then the
// percentages, which are added up, are applied once at the end. CommitAttacker must have marked
// the unit first.
void Melee::AddAttackValue(const UnitState& unit, const Hex& h, bool leaderBonus) {
    const Hex& d = defendingHex;
    const ParameterValues& pv = parameters.values;
    int v = Capped(unit.strength);
    int percent = 0;
    actualAttack = Capped(static_cast<long long>(actualAttack) + unit.strength);
    const bool mounted = IsMountedCavalry(unit);
    // Done before the flag is used below: once a unit on foot has joined, the bonus for an attack
    // of mounted cavalry alone is gone for this unit and those after it.
    if (!mounted) {
        allMountedCavalry = false;
    }
    // Against a bridge neither weapons, formation, charge, flank nor defensive fire counts;
    // disorder, hexside, terrain, weather, quality, fatigue and leaders still do.
    if (!IsBridgeMelee()) {
        const char weapon = WeaponOf(unit);
        if (!parameters.HasBayonet(weapon)) {
            v = Part(v, 1, 3);
        }
        if (IsCavalry(unit) && !mounted) {
            v = Part(v, 3, 4);
        }
        // From 200 men, dragoons count 220 and other cavalry 250; light cavalry gets the larger
        // bonus only with the lance, and otherwise none.
        if (mounted && unit.item->IsDragoon()) {
            v += v / 10;
        } else if (mounted && (!unit.item->IsLight() || weapon == kLance)) {
            v += v / 4;
        }
        const bool column = IsInfantry(unit) && unit.Has(UnitFlag::Column) && !IsSkirmisher(unit);
        if (column && orderOfBattle.NationOfForce(unit.item->force) != kBritish) {
            v += v / 4;
        }
        // Only one of the three applies: a charge multiplies the value itself, cavalry alone in
        // open ground against no formed troops gets 80 percent, and other formed units get 40 for
        // the flank.
        int e = 0;
        if (IsCavalryCharge(unit, h, d, true)) {
            v = Capped(static_cast<long long>(v) * pv.cavalryChargeFactor);
        } else if (allMountedCavalry && IsOpenTerrain(d) && HexLacksFormedTroops(d.x, d.y)) {
            e = 80;
        } else if (!IsSkirmisher(unit)) {
            e = StrikesFlank(h, d) ? 40 : 0;
        }
        // A unit that can fire has 20 percent in hand. With a flank attack and a penalty of 10
        // that makes 40 + 20 - 10 = 50, and without fire 30.
        percent = e + 20 - (CanFire(unit) ? 0 : 20) - DefensiveFirePenalty(h, d);
    }
    if (AttacksAtDisadvantage(unit, h, d)) {
        v = Part(v, 1, 3);
    }
    percent += HexsideValue(h, d);
    const int terrain = TerrainAt(d.x, d.y);
    // The option replaces the fixed rule: either the table adds a percentage for the terrain, or
    // the Chateau alone halves the value.
    if ((rules & OptionalRule::MeleeTerrain) != 0) {
        if (terrain >= 0 && terrain < kTerrainCount) {
            percent += pv.terrainModifier[static_cast<std::size_t>(terrain)];
        }
    } else if (terrain == kChateau) {
        v = Part(v, 1, 2);
    }
    percent += parameters.WeatherAttackMod(weather);
    const int quality = unit.Quality();
    percent += quality > 5 ? 20 : quality <= 2 ? -20 : 0;
    const int level = FatigueLevel(unit);
    if (level == 1) {
        percent -= 10;
    } else if (level == 2) {
        percent -= unit.value16 >= pv.fatigueMaximum ? 40 : 20;
    }
    if (leaderBonus) {
        percent += 20;
    }
    // With v at 300, +50 percent gives 450 and -30 gives 210; below -100 nothing is left. The men
    // still count in actualAttack, which caps the losses in DecideLoser.
    long long gained = v;
    if (percent < -100) {
        gained = 0;
    } else if (percent != 0) {
        gained = (percent + 100LL) * v / 100;
    }
    effectiveAttack = Capped(effectiveAttack + gained);
    // These two sums are what CheckAgainstDefendingHex compares with the stacking limits for the
    // next unit; the counter weight also divides the attackers' loss later.
    attackCounterWeight += CounterWeight(unit);
    attackStackPoints += UnitStackPoints(unit);
    if (!IsSkirmisher(unit)) {
        allSkirmishers = false;
    }
}

// With movementCheck the unit must really be charging, with value20 above 0 and a clear way in;
// without it only the arm, the ground and the defenders are judged.
bool Melee::IsCavalryCharge(const UnitState& unit, const Hex& h, const Hex& d,
                            bool movementCheck) const {
    if (!IsCavalry(unit)) {
        return false;
    }
    if (movementCheck &&
        (!unit.Has(UnitFlag::Charging) || unit.value20 <= 0 || IsObstructedMove(h, d, true))) {
        return false;
    }
    if (IsObstructedHex(h, true) || HexFormedUnitsMountedOrSquare(d.x, d.y)) {
        return false;
    }
    if (TerrainAt(d.x, d.y) == kBuilding && HexOnlySkirmishers(d.x, d.y)) {
        return false;
    }
    // Militia and cossacks charge only what is already broken or scattered.
    return !unit.item->IsMilitiaOrCossack() || !HexAllFormedNonArtillery(d.x, d.y);
}

// One reason is enough, and several do not add up. Column order carries infantry through rough
// ground or over an obstacle without loss, but cavalry suffers there in any formation. The last
// test is the reverse: it strikes infantry just because it is in column.
bool Melee::AttacksAtDisadvantage(const UnitState& unit, const Hex& h, const Hex& d) const {
    if (unit.Has(UnitFlag::Disordered)) {
        return true;
    }
    const Direction toward = HexDirectionBetween(h.x, h.y, d.x, d.y);
    const bool obstacle =
        toward.IsValid() && IsObstacleHexside(h.x, h.y, toward, IsFrozen() ? 2 : 0);
    if ((IsDisorderTerrain(d.x, d.y, true) || obstacle) &&
        (!unit.Has(UnitFlag::Column) || IsCavalry(unit))) {
        return true;
    }
    return IsDisorderTerrain(d.x, d.y, false) &&
           (rules & OptionalRule::ColumnMovementRestriction) != 0 && IsFormedInfantryColumn(unit);
}

// Defenders who have all meleed count as taken in flank from any side. Otherwise a single formed
// unit facing the attackers' hex, or a square, denies it, and skirmishers alone have no flank to
// strike.
bool Melee::StrikesFlank(const Hex& h, const Hex& d) const {
    if (AllDefendersMeleed(d)) {
        return true;
    }
    if (HexOnlySkirmishers(d.x, d.y) || HexFormedUnitsInSquare(d.x, d.y)) {
        return false;
    }
    for (const UnitState& unit : stacks(d.x, d.y)) {
        if (unit.Has(UnitFlag::Square)) {
            return false;
        }
    }
    for (const UnitState& unit : stacks(d.x, d.y)) {
        if (IsCombatUnit(unit) && !IsSkirmisher(unit) && HexInArc(d, unit.facing, h)) {
            return false;
        }
    }
    return true;
}

// Men on both sides: a battery counts its crews.
int Melee::DefensiveFirePenalty(const Hex& h, const Hex& d) const {
    const int menPerGun = parameters.values.menPerGun;
    long long s = 0;
    for (const UnitState& unit : stacks(d.x, d.y)) {
        // Only fire that can reach the attackers counts: squares and skirmishers fire all round,
        // other units only through their front.
        if (CanFire(unit) &&
            (unit.Has(UnitFlag::Square) || IsSkirmisher(unit) || HexInArc(d, unit.facing, h))) {
            s += IsArtillery(unit) ? static_cast<long long>(unit.strength) * menPerGun
                                   : unit.strength;
        }
    }
    long long a = 0;
    for (const UnitState& unit : stacks(h.x, h.y)) {
        if (!IsLeader(unit) && unit.Has(UnitFlag::DeclaredMelee)) {
            a += unit.strength;
        }
    }
    // Against 300 attackers, 300 firing men give 20, 150 give 10 and 149 give 0. Only units marked
    // so far are in the sum, the one being valued included.
    if (s >= a) {
        return 20;
    }
    return s >= a / 2 ? 10 : 0;
}

// Returns a percentage of the attack value, seen from the defending hex towards the attackers.
int Melee::HexsideValue(const Hex& h, const Hex& d) const {
    const ParameterValues& pv = parameters.values;
    const Direction g = HexDirectionBetween(d.x, d.y, h.x, h.y);
    // Starting from 0 and taking the minimum, only the worst feature counts and a positive
    // modifier is ignored: -20 and -30 on one side give -30.
    int b = 0;
    for (int k = 0; k < kHexsideFeatureCount; ++k) {
        if (FeatureSidesAt(d.x, d.y, k).Contains(g)) {
            b = std::min(b, pv.hexsideModifier[static_cast<std::size_t>(k)]);
        }
    }
    if (BreastworkSides(d.x, d.y).Contains(g)) {
        b = std::min(b, pv.breastworkModifier);
    }
    const int levels = ElevationLevelAt(d.x, d.y) - ElevationLevelAt(h.x, h.y);
    // Height comes on top of the feature: two levels uphill at -10 each turn -30 into -50. An
    // attack downhill gains nothing. The result stops at -90, so the hexside alone cannot wipe out
    // an attack.
    if (levels > 0) {
        b += pv.elevationModifier * levels;
    }
    return std::max(b, -90);
}

// ---------------------------------------------------------------------------
// Defence

bool Melee::TakesPartInDefence(const UnitState& unit, const Hex& hex) const {
    if (!IsCombatUnit(unit) || unit.Has(UnitFlag::Uncrewed)) {
        return false;
    }
    // Behind a square only the square meets cavalry.
    return !(AllMarkedMountedCavalry() && HexFormedUnitsInSquare(hex.x, hex.y) &&
             (IsArtillery(unit) || IsSkirmisher(unit)));
}

// Rebuilds all the defence figures from nothing, so it can be called again when the marked
// attackers change; TakesPartInDefence and CaughtByCharge both depend on those marks.
int Melee::CollectDefenders(const Hex& hex) {
    effectiveDefence = actualDefence = defenceCounterWeight = 0;
    defenderSeed = 0;
    allDefendersMounted = true;
    const int menPerGun = parameters.values.menPerGun;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        // Every unit in the stack feeds the seed, even one that takes no part in the defence. The
        // sum is unsigned and simply wraps round.
        defenderSeed += ActionSeed(unit, hex.x, hex.y, turn, phase, position);
        if (!TakesPartInDefence(unit, hex)) {
            continue;
        }
        const long long men =
            IsArtillery(unit) ? static_cast<long long>(unit.strength) * menPerGun : unit.strength;
        actualDefence = Capped(actualDefence + men);
        effectiveDefence =
            Capped(static_cast<long long>(effectiveDefence) + DefenceValue(unit, hex));
        defenceCounterWeight += CounterWeight(unit);
        if (!IsMountedCavalry(unit)) {
            allDefendersMounted = false;
        }
    }
    // Without this an empty hex would keep the starting value true and be treated as held by
    // mounted cavalry.
    if (effectiveDefence == 0) {
        allDefendersMounted = false;
    }
    return effectiveDefence;
}

// Reductions multiply one after another, while quality, fatigue and leadership are summed and
// applied last.
int Melee::DefenceValue(const UnitState& unit, const Hex& d) const {
    const ParameterValues& pv = parameters.values;
    int v = Capped(IsArtillery(unit) ? static_cast<long long>(unit.strength) * pv.gunDefence
                                     : unit.strength);
    const char weapon = WeaponOf(unit);
    if (weapon == kLance) {
        v = Part(v, 3, 4);
    }
    if (!parameters.HasBayonet(weapon)) {
        v = Part(v, 1, 3);
    }
    if (IsCavalry(unit) && !IsMountedCavalry(unit)) {
        v = Part(v, 3, 4);
    }
    // Being fanatical saves an isolated unit from the halving, but not once it is routed: routed
    // and isolated together are worth 0, routed alone a third.
    if (unit.Has(UnitFlag::Routed)) {
        v = unit.Has(UnitFlag::Isolated) ? 0 : Part(v, 1, 3);
    } else if (unit.Has(UnitFlag::Isolated) && !unit.IsFanatical()) {
        v = Part(v, 1, 2);
    }
    const bool rough =
        IsDisorderTerrain(d.x, d.y, true) && (!unit.Has(UnitFlag::Column) || IsCavalry(unit));
    const bool columnRule = IsDisorderTerrain(d.x, d.y, false) &&
                            (rules & OptionalRule::ColumnMovementRestriction) != 0 &&
                            IsFormedInfantryColumn(unit);
    // Disorder and bad ground cost a third once, however many of the three apply: 90 becomes 60.
    if (unit.Has(UnitFlag::Disordered) || rough || columnRule) {
        v = Part(v, 2, 3);
    }
    if (CaughtByCharge(unit, d)) {
        v = Part(v, 1, 3);
    }
    // Good quality and a leader in the hex with second-level fatigue below the maximum give 20 +
    // 20 - 10 = 30, so 200 counts as 260. One leader serves every unit in the hex.
    int t = 0;
    const int quality = unit.Quality();
    t += quality >= 6 ? 20 : quality < 3 ? -20 : 0;
    if (FatigueLevel(unit) == 2) {
        t -= unit.value16 >= pv.fatigueMaximum ? 20 : 10;
    }
    if (HexHasLeader(d.x, d.y)) {
        t += 20;
    }
    if (t != 0) {
        v = t < -100 ? 0 : Part(v, t + 100, 100);
    }
    return v;
}

// Looks through all neighbouring hexes for marked attackers, and one that qualifies is enough, so
// a second charge does not cut the value again.
bool Melee::CaughtByCharge(const UnitState& unit, const Hex& d) const {
    const bool exposed =
        IsLeader(unit) || IsSupply(unit) || IsSkirmisher(unit) || IsArtillery(unit);
    for (Direction dir = Direction::Up; dir.IsValid(); dir.Next()) {
        Hex n;
        if (!Neighbour(dir, d.x, d.y, n)) {
            continue;
        }
        // Skirmishers have no front that protects them; other units are open only to hexes outside
        // their facing.
        const bool outsideFront = IsSkirmisher(unit) || !HexInArc(d, unit.facing, n);
        for (const UnitState& other : stacks(n.x, n.y)) {
            if (!other.Has(UnitFlag::DeclaredMelee)) {
                continue;
            }
            // The charge must still have force: not yet spent in a melee, value20 at 1 or more,
            // and the cavalry facing this hex.
            const bool charging = other.Has(UnitFlag::Charging) && !other.Has(UnitFlag::Meleed) &&
                                  other.value20 >= 1 && HexInArc(n, other.facing, d);
            if (!unit.Has(UnitFlag::Square) && outsideFront && charging) {
                return true;
            }
            // Arms that cannot stand against horse need no charge: any marked mounted cavalry next
            // to them in open ground catches them, from the front as well.
            if (exposed && IsOpenTerrain(d) && IsMountedCavalry(other)) {
                return true;
            }
        }
    }
    return false;
}
