// The charge's target: which enemy hex in reach and in front the cavalry of
// a hex may ride at, weighed against what defends it.
#include <algorithm>

#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr double kAttackWeight = 1.4;
constexpr double kOtherWeight = 1.7;
constexpr double kAttackDistanceWeight = 0.1;
constexpr double kOtherDistanceWeight = 0.2;
// Taken off the weight and the casualty ratio when the charge is easy.
constexpr double kUnsupportedBonus = 0.3;
constexpr int kClaimRadius = 3;
constexpr int kSkirmisherReach = 2;

} // namespace

bool AIMove::AnyClaimNear(const Hex& hex, int radius) const {
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, radius, x0, x1, y0, y1);
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Hex at(x, y);
            if (at != hex && HexDistance(hex, at) <= radius && HexView(at).claim != Hex()) {
                return true;
            }
        }
    }
    return false;
}

bool AIMove::HasSteadyNeighbour(const Hex& hex) const {
    const int holder = HexView(hex).side;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, hex.x, hex.y, n) && HexView(n).side == holder &&
            HasSteadyCombatUnit(n.x, n.y)) {
            return true;
        }
    }
    return false;
}

int AIMove::ChargeDefence(const Hex& from, const Hex& target, bool charge) {
    // The defenders are summed by the melee rules, whose declared melee (if
    // any) must not be disturbed by the estimate.
    const DeclaredMelee saved = SaveDeclaredMelee();
    int value = CollectDefenders(target);
    RestoreDeclaredMelee(saved);
    if (!charge) {
        return value;
    }
    for (const UnitState& unit : *HexView(target).units) {
        if (!UnitRole::IsCombatUnit(unit) || unit.Has(UnitFlag::Uncrewed)) {
            continue;
        }
        if (UnitRole::IsSquare(unit) || HexInArc(target, unit.facing, from)) {
            return value;
        }
    }
    return value / 2;
}

Hex AIMove::ChargeTarget(const Hex& from, int attack, int position, const AIOrder& order,
                         List<Hex>& path) {
    const UnitState* unit = StackUnitAt(from, position);
    if (unit == nullptr) {
        return Hex();
    }
    const int reach = aiParameters[AIParameters::ChargeRange];
    const bool attacking = order.IsAttack();
    const double base = attacking ? kAttackWeight : kOtherWeight;
    const ParameterValues& pv = parameters.values;
    const double defence = (pv.defenseLow + pv.defenseHigh) / 2.0;
    // Without defence multipliers the ratio tells nothing: it starts at its floor.
    double q = defence > 0 ? (pv.attackLow + pv.attackHigh) / 2.0 / defence : 1.0;
    const bool activeHere = HasActiveUnitOf(from, nullptr);
    const int enemy = 1 - side;
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(from.x, from.y, reach, x0, x1, y0, y1);
    Hex best;
    int bestCost = -1;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const Hex h(x, y);
            const AIHexView view = HexView(h);
            const int d = HexDistance(from, h);
            if (view.side != enemy || d <= 1 || d > reach || !HexInArc(from, unit->facing, h) ||
                view.claim != Hex() || EnemySpotLevel(x, y) != 1 || HexOnlyUncrewedGuns(x, y)) {
                continue;
            }
            const bool charge = IsCavalryCharge(*unit, from, h, false);
            // A ride that is or becomes a charge keeps to the unit's facing.
            const Direction ride =
                charge || unit->Has(UnitFlag::Charging) ? unit->facing : Direction::None;
            const double threshold =
                charge ? static_cast<double>(attack) * pv.cavalryChargeFactor : attack;
            const int value = ChargeDefence(from, h, charge);
            double weight = base;
            if (!AnyClaimNear(h, kClaimRadius)) {
                weight += d * (attacking ? kAttackDistanceWeight : kOtherDistanceWeight);
            }
            if (activeHere || (view.HasUnits() && !HasSteadyNeighbour(h))) {
                weight -= kUnsupportedBonus;
                q -= kUnsupportedBonus;
            }
            // The ratio's cuts and its floor stay for the hexes after this one.
            q = std::max(1.0, q);
            const bool accepted =
                threshold > std::max(q, weight) * value ||
                (attacking && d == kSkirmisherReach && HexOnlySkirmishersOutsideChateau(x, y));
            if (!accepted) {
                continue;
            }
            List<Hex> route;
            const int cost = FindPathToTarget(from, h, &position, 1, route, ride);
            if (cost != -1 && (bestCost == -1 || cost < bestCost)) {
                best = h;
                bestCost = cost;
                path = route;
            }
        }
    }
    return best;
}
