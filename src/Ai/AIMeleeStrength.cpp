// The strengths the A/I melee weighs: the attack of an organisation from the
// hexes around a target (committing the attackers it counts), the risk of a
// charge with movement to spare, and the defender's strength.
#include "src/Ai/AIMelee.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

namespace {

constexpr int kRiskPerExcessPoint = 15;
constexpr int kRiskPerQuality = 5;
constexpr int kRiskPerFatigueLevel = 10;
constexpr int kBaseRisk = 30;
constexpr int kDefendRisk = 25;
constexpr int kCapped = 0x3FFFFFFF;

// Adds in 64 bits and caps the sum, so large strengths cannot overflow an int. With an excess of
// 900000000 over the cap, the result is simply the cap.
int Add(int sum, long long value) {
    const long long total = static_cast<long long>(sum) + value;
    return total > kCapped ? kCapped : static_cast<int>(total);
}

} // namespace

// Gathers attackers from the hexes around the target, and each hex counted has its units
// committed. The caller must therefore have begun a melee, and must reset it when the result is 0.
int AIMelee::MeleeStrength(const Item* organisation, const Hex& target) {
    const bool skirmishersDefend = HexOnlySkirmishers(target.x, target.y);
    // Against skirmishers alone, hexes stop being added once the sum passes three times the
    // stack's points: for 100 points, beyond 300. The remaining hexes stay uncommitted.
    const long long enough = 3LL * HexStackPoints(target);
    bool onlySkirmishers = true;
    int sum = 0;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, target.x, target.y, n)) {
            continue;
        }
        const AIHexView view = HexView(n);
        // Under a defend order, a friendly hex with an objective lends no troops, so that it stays
        // garrisoned.
        if (view.side == SideToMove() && DefendOrdered() && view.HasObjective()) {
            continue;
        }
        const int strength = HexMeleeStrength(organisation, n, target, false);
        if (strength > 0 && !HexOnlySkirmishers(n.x, n.y)) {
            onlySkirmishers = false;
        }
        sum = Add(sum, strength);
        if (skirmishersDefend && sum > enough) {
            break;
        }
    }
    if (onlySkirmishers && sum > parameters.values.maxStacking / 8) {
        return 0;
    }
    return sum;
}

// All neighbours are asked, without the objective rule or the early stop of MeleeStrength.
int AIMelee::ChargeStrength(const Item* organisation, const Hex& target) {
    int sum = 0;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, target.x, target.y, n)) {
            sum = Add(sum, HexMeleeStrength(organisation, n, target, true));
        }
    }
    return sum;
}

int AIMelee::HexMeleeStrength(const Item* organisation, const Hex& from, const Hex& target,
                              bool charge) {
    if (!HexView(from).onMap) {
        return 0;
    }
    // A hex the risk rules out takes no part: its attackers are taken back.
    const DeclaredMelee before = SaveDeclaredMelee();
    // The message is kept as well, since unit names are appended while attackers are being
    // committed.
    const CharString message = meleeMessage;
    int strength = 0;
    if (!CommitsFromHex(organisation, from, target, charge, strength)) {
        RestoreDeclaredMelee(before);
        meleeMessage = message;
        return 0;
    }
    return strength;
}

// False when the hex must give nothing.
bool AIMelee::CommitsFromHex(const Item* organisation, const Hex& from, const Hex& target,
                             bool charge, int& strength) {
    // At most one unit per hex takes the risk test: the first committed one with movement to spare
    // decides for the whole hex.
    bool riskTaken = false;
    for (UnitState& unit : stacks(from.x, from.y)) {
        // The artillery test looks at the hex, not at this unit, so guns found there hold back the
        // infantry and cavalry beside them too.
        if (!IsUnderOrAbove(unit, organisation) ||
            HexHasArtilleryOfSide(from.x, from.y, SideOf(unit), true)) {
            continue;
        }
        if (charge && !IsLeader(unit) && !(IsCavalry(unit) && unit.Has(UnitFlag::Charging))) {
            continue;
        }
        if (!CommitAttacker(unit, from)) {
            continue;
        }
        if (IsCombatUnit(unit)) {
            long long v = unit.strength;
            const bool weakened =
                charge ? unit.Has(UnitFlag::Disordered) : AttacksAtDisadvantage(unit, from, target);
            // A third is taken before the charge factor, and fractions are lost first: 500 men
            // become 166, and a factor of 2 then makes 332.
            v = weakened ? v / 3 : v;
            if (IsCavalryCharge(unit, from, target, true)) {
                v *= parameters.values.cavalryChargeFactor;
            }
            strength = Add(strength, v);
        }
        if (ShowsUnitNames()) {
            meleeMessage += "    ";
            meleeMessage += unit.item->name;
            meleeMessage += "\n";
        }
        if (riskTaken || ChargeExcessMovement(unit) <= 0) {
            continue;
        }
        riskTaken = true;
        // The die is rolled only if the ground and the disadvantage do not already decide. Failure
        // leaves units committed here, which HexMeleeStrength takes back.
        if ((charge && IsObstructedMove(from, target, true)) ||
            AttacksAtDisadvantage(unit, from, target) || ChargeRisk(unit) >= RollDie(100, false)) {
            return false;
        }
    }
    return true;
}

// Climbs from the organisation through its parents. For a brigade this accepts its own units and
// those directly under its division, but not those of a sister brigade.
bool AIMelee::IsUnderOrAbove(const UnitState& unit, const Item* organisation) const {
    const Item* formation = unit.Formation();
    for (const Item* o = organisation; o != nullptr && formation != nullptr; o = o->Parent()) {
        if (o == formation) {
            return true;
        }
    }
    return false;
}

// With 2 points of excess movement, quality 3 and fatigue level 1, the risk is 30 + 15 + 10 + 30 =
// 85. A defend order raises it to 110, which no roll out of 100 can beat.
int AIMelee::ChargeRisk(const UnitState& unit) const {
    const int quality = unit.item == nullptr ? 0 : unit.item->Quality();
    int risk = kRiskPerExcessPoint * ChargeExcessMovement(unit) + kRiskPerQuality * quality +
               kRiskPerFatigueLevel * FatigueLevel(unit) + kBaseRisk;
    return DefendOrdered() ? risk + kDefendRisk : risk;
}

// Disordered troops count for two thirds, so 500 men give 333. Crewed guns are converted to men
// and uncrewed ones add nothing, so an occupied hex can still come to 0.
int AIMelee::DefenderStrength(const Hex& target) const {
    int sum = 0;
    for (const UnitState& unit : *HexView(target).units) {
        if (!IsCombatUnit(unit)) {
            continue;
        }
        if (!IsArtillery(unit)) {
            const long long men = unit.strength;
            sum = Add(sum, unit.Has(UnitFlag::Disordered) ? men * 2 / 3 : men);
        } else if (!unit.Has(UnitFlag::Uncrewed)) {
            sum = Add(sum, static_cast<long long>(unit.strength) * parameters.values.menPerGun);
        }
    }
    return sum;
}
