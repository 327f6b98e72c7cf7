// How much the enemy threatens a hex, and the chance that a unit fails a
// threat check there.
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// Equals the longest distance at which CavalryThreat returns more than 0. ThreatAgainstHex scans
// no farther, so a longer reach in the tables needs a larger value here.
constexpr int kThreatRange = 6;

// The share of strength falls with distance, and the integer division drops fractions: strength
// 250 at distance 3 gives 500 / 100 = 5, strength 90 at distance 5 gives 0. The second table
// differs at distance 1 alone, where 250 gives 60 instead of 7.
int CavalryThreat(int f, int distance, bool secondTable) {
    if (distance == 1 && secondTable) {
        return 24 * f / 100;
    }
    if (distance <= 2) {
        return 3 * f / 100;
    }
    if (distance <= 4) {
        return 2 * f / 100;
    }
    return distance <= 6 ? f / 100 : 0;
}

int OtherThreat(const UnitState& enemy, int distance) {
    const int f = enemy.strength;
    if (UnitRole::IsArtillery(enemy)) {
        // Artillery strength is not divided by 100 as the other arms' is: strength 6 gives 12 at
        // distance 2, 6 at distance 4 and 0 at 5.
        return distance <= 2 ? 2 * f : (distance <= 4 ? f : 0);
    }
    if (distance == 1) {
        return 2 * f / 100;
    }
    return distance == 2 ? f / 100 : 0;
}

} // namespace

int Count::ThreatValue(const UnitState& enemy, const Hex& from, const Hex& target,
                       bool secondTable) {
    if (!UnitRole::IsCombatUnit(enemy) ||
        enemy.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Disordered)) {
        return 0;
    }
    const bool artillery = UnitRole::IsArtillery(enemy);
    if (artillery && enemy.Has(UnitFlag::Column)) {
        return 0;
    }
    if (secondTable && !UnitRole::IsCavalry(enemy)) {
        return 0;
    }
    const bool allRound = UnitRole::IsSkirmisher(enemy) || enemy.Has(UnitFlag::Square);
    if (!allRound && !HexInArc(from, enemy.facing, target)) {
        return 0;
    }
    if (!IsInLineOfSight(from, target)) {
        return 0;
    }
    if (!artillery) {
        Direction first;
        Direction second;
        DirectionsToward(from, target, first, second);
        // An obstacle on either hexside leading out of the enemy's own hex toward the target
        // cancels the threat. Hexsides farther along the way are not tested here, and artillery
        // skips the test.
        for (Direction d : {first, second}) {
            if (d.IsValid() && IsObstacleHexside(from.x, from.y, d, season)) {
                return 0;
            }
        }
    }
    const int distance = HexDistance(from, target);
    if (UnitRole::IsCavalry(enemy)) {
        return CavalryThreat(enemy.strength, distance, secondTable);
    }
    return OtherThreat(enemy, distance);
}

int Count::ThreatAgainstHex(const Hex& hex, int side, bool secondTable) {
    const int enemy = OtherSide(side < 0 ? this->side : side);
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    ClipSquare(hex.x, hex.y, kThreatRange, x0, x1, y0, y1);
    int threat = 0;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int distance = HexDistance(hex.x, hex.y, x, y);
            // The clipped square includes the hex itself at distance 0 and may include corners
            // beyond the range; both are dropped here.
            if (distance < 1 || distance > kThreatRange || !HexHasUnits(x, y)) {
                continue;
            }
            for (const UnitState& unit : stacks(x, y)) {
                if (UnitRole::SideOf(unit) == enemy) {
                    threat += ThreatValue(unit, Hex(x, y), hex, secondTable);
                }
            }
        }
    }
    return threat;
}

int Count::ThreatPercent(int morale, int threat) {
    // Without this case the division below would be 0 / 0.
    if (morale == 0 && threat == 0) {
        return 0;
    }
    // In integers, so that an exact percentage is not truncated one below.
    const long long m = 25LL * morale;
    // Morale 4 gives m = 100: threat 100 yields 100 - 10000 / 200 = 50, and threat 50 yields 100 -
    // 66 = 34, the truncated quotient rounding the chance up. Morale 0 under any positive threat
    // yields 100.
    return 100 - static_cast<int>(100 * m / (threat + m));
}

int Count::ThreatCheckChance(const UnitState& unit, const Hex& hex, int side) {
    // A square is threatened by cavalry alone (the second table).
    return ThreatPercent(MoraleValue(unit, hex, true),
                         ThreatAgainstHex(hex, side, UnitRole::IsSquare(unit)));
}
