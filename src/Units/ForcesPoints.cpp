/*
 * Prices the losses of both sides in victory points. Rates are indexed by kind of troops and side,
 * and each kind has a divisor, so a rate is worth one point per 25 infantry or cavalry, per gun,
 * or per 10 supply. LossTotals rebuilds its summary from the running loss counters and, when the
 * optional rule is on, adds the leaders priced by LostLeaderPoints. UnitPoints applies the same
 * rates and divisors to the present strength of one unit.
 */
#include "src/Units/Forces.h"

#include <algorithm>

#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"

// ---------------------------------------------------------------------------
// Victory points

int Forces::UnitPoints(const UnitState& unit) const {
    const int s = UnitRole::SideOf(unit);
    if (s < 0) {
        return 0;
    }
    // The product is divided last, so the remainder is dropped once: 60 men at rate 5 give 300 /
    // 25 = 12 points, where dividing the men first would give 10.
    const int men = unit.strength;
    if (UnitRole::IsSupply(unit)) {
        return men * victoryRates[LossSummary::Supply][s] / 10;
    }
    switch (unit.item->UnitType()) {
    case kInfantry:
        return men * victoryRates[LossSummary::Infantry][s] / 25;
    case kArtillery:
    case kHorseArtillery:
        return men * victoryRates[LossSummary::Artillery][s];
    case kCavalry:
        return men * victoryRates[LossSummary::Cavalry][s] / 25;
    default:
        return 0;
    }
}

void Forces::LossTotals(LossSummary& out) const {
    out = LossSummary();
    // The divisors stand in the order of the loss kinds and must match those in UnitPoints.
    static constexpr int divisor[4] = {25, 25, 1, 10};
    for (int kind = 0; kind < 4; ++kind) {
        for (int s = 0; s < 2; ++s) {
            // The counters lie in pairs, one pair per kind with side 0 first, as RecordCasualties
            // fills them.
            const int lost = losses[2 * kind + s];
            out.losses[kind][s] = lost;
            // In 64 bits: the rates and losses of a file may be any.
            out.points[kind][s] =
                SaturatedInt(static_cast<long long>(victoryRates[kind][s]) * lost / divisor[kind]);
        }
    }
    if ((rules & OptionalRule::LeaderCasualtyPoints) == 0) {
        return;
    }
    for (const LostLeader& leader : lostLeaders) {
        const int s = UnitRole::SideOf(leader.unit);
        // An entry without a hex or without a side adds neither to the count nor to the points.
        if (leader.hex == Hex() || s < 0) {
            continue;
        }
        out.leaderCount[s] += 1;
        out.leaderPoints[s] =
            SaturatedInt(static_cast<long long>(out.leaderPoints[s]) + LostLeaderPoints(leader));
    }
}

int Forces::LostLeaderPoints(const LostLeader& leader) const {
    const UnitState& unit = leader.unit;
    const bool anonymous = unit.Has(UnitFlag::AnonymousLeader);
    const int a = anonymous || unit.item == nullptr ? 1 : unit.item->Strength();
    const int b = unit.Quality();
    // The base grows with the gap between the outer victory thresholds and with the leader's two
    // ratings. With a gap of 300 and ratings 3 and 4 it is 20 + 28 = 48; a named commander of a
    // corps keeps a quarter, 12, and if only wounded half of that, 6.
    const double span = static_cast<double>(victoryThresholds[3]) - victoryThresholds[0];
    double x = span / 15.0 + 4.0 * (static_cast<double>(a) + b);
    const Item* formation = unit.Formation();
    switch (formation == nullptr ? 0 : formation->Kind()) {
    case 1:
        x /= 3.0;
        break;
    case 2:
        x *= 0.25;
        break;
    case 3:
        x *= 0.125;
        break;
    case kBrigade:
        x *= 0.0625;
        break;
    default:
        break;
    }
    const bool commands = unit.item != nullptr && unit.item->IsFirstChild();
    // Half value goes to an anonymous leader, and to one who is neither the first child of his
    // formation nor attached.
    if (anonymous || (!commands && !unit.Has(UnitFlag::AttachedLeader))) {
        x *= 0.5;
    }
    if (leader.kind == LostLeader::Killed) {
        x *= 0.75;
    } else if (leader.kind == LostLeader::Wounded) {
        x *= 0.5;
    }
    // However many factors apply, a lost leader costs at least one point.
    return std::max(1, SaturatedInt(x));
}
