// The charges of an order's mounted cavalry: the sweep over the order's area,
// the test of one hex and the charge move that rides at the target.
#include <algorithm>
#include <climits>
#include <vector>

#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// A charge is called off when more than this share of its units is shaken.
constexpr double kUnsteadyShare = 0.25;
// Fatigue from this level on keeps a unit out of the attack value.
constexpr int kTiredLevel = 2;

bool HexHasMountedCavalryOf(const AIHexView& view, int side) {
    if (view.side != side) {
        return false;
    }
    for (const UnitState& unit : *view.units) {
        if (UnitRole::IsMountedCavalry(unit)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Walks the scan from cursor and stops at the first hex that charges. On true the cursor stays on
// that hex, so a later call takes it up again. chargeSweepPending is cleared and the scan
// restarted only once cursor has run out to the empty Hex().
bool AIMove::ChargeSweep(AIOrder& order, List<Hex>& hexes) {
    const int reach = aiParameters[AIParameters::ChargeRange];
    while (cursor != Hex()) {
        const AIHexView view = HexView(cursor);
        if (HexHasMountedCavalryOf(view, side) && view.distance[kEnemyMap] <= reach &&
            HexChargeTest(order, cursor, hexes)) {
            return true;
        }
        NextScanHex();
    }
    chargeSweepPending = false;
    StartScan();
    return false;
}

// Positions count from 1 over the whole stack, skipped units included, because ChargeTarget and
// UnitSelection address units by stack position. The first unit that passes sets the facing, and
// later candidates must share it.
bool AIMove::HexChargeTest(const AIOrder& order, const Hex& hex, List<Hex>& hexes) {
    const List<UnitState>& units = *HexView(hex).units;
    std::vector<int> candidates;
    Direction facing = Direction::None;
    int position = 0;
    for (const UnitState& unit : units) {
        ++position;
        if (!UnitRole::IsMountedCavalry(unit) || !BelongsToOrder(unit, order) ||
            CanUnitAttack(unit).Length() > 0 || unit.Has(UnitFlag::Disordered) ||
            (facing.IsValid() && unit.facing != facing)) {
            continue;
        }
        facing = unit.facing;
        candidates.push_back(position);
    }
    if (candidates.empty()) {
        return false;
    }
    // The attack value is wider than the candidate list: units outside the order count too if they
    // share the facing, while a tired candidate adds nothing. With strengths 300, 200 and 400, the
    // last one tired, attack is 500.
    long long sum = 0;
    for (const UnitState& unit : units) {
        if (UnitRole::IsMountedCavalry(unit) && unit.facing == facing && unit.value20 == 0 &&
            FatigueLevel(unit) < kTiredLevel && UnitRole::IsInGoodOrder(unit)) {
            sum += unit.strength;
        }
    }
    const int attack = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    UnitSelection taken(hex);
    Hex target;
    // Each candidate looks for a target alone, and those that find none stay behind. The path
    // found here is dropped, since ChargeMove searches again for the whole selection.
    for (int candidate : candidates) {
        List<Hex> path;
        const Hex found = ChargeTarget(hex, attack, candidate, order, path);
        if (found != Hex()) {
            taken.Add(candidate);
            target = found;
        }
    }
    return target != Hex() && ChargeMove(taken, target, hexes);
}

// The comparison is strict: one shaken unit in four still rides (1 > 1.0 fails), one in three does
// not (1 > 0.75). Without combat units the result is false.
bool AIMove::TooUnsteadyToCharge(const UnitSelection& selection) const {
    int combat = 0;
    int unsteady = 0;
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (UnitRole::IsCombatUnit(*unit)) {
            ++combat;
            unsteady += UnitRole::IsInGoodOrder(*unit) ? 0 : 1;
        }
    }
    return unsteady > kUnsteadyShare * combat;
}

// Leaves shaken combat units out of the selection, so they stay in the hex just entered while the
// rest ride on. Leaders are kept but don't count: false means no steady combat unit is left.
bool AIMove::KeepSteadyChargers(UnitSelection& selection) {
    std::vector<UnitState*> kept;
    bool combat = false;
    for (UnitState* unit : SelectedUnits(selection)) {
        if (!UnitRole::IsCombatUnit(*unit)) {
            kept.push_back(unit);
        } else if (UnitRole::IsInGoodOrder(*unit)) {
            kept.push_back(unit);
            combat = true;
        }
    }
    RewriteSelection(selection, kept);
    return combat;
}

bool AIMove::ChargeMove(UnitSelection& taken, const Hex& target, List<Hex>& hexes) {
    const Hex start = taken.hex;
    const UnitState* leading = SelectedUnit(taken, 0);
    if (leading == nullptr) {
        return false;
    }
    const bool charging = leading->Has(UnitFlag::Charging);
    const bool charge = !charging && IsCavalryCharge(*leading, start, target, false);
    List<Hex> path;
    // Searched before anything is declared, so a missing path leaves the units unchanged.
    if (FindPathToTarget(start, target, taken.positions, taken.Size(), path,
                         charging || charge ? leading->facing : Direction::None) == -1) {
        return false;
    }
    // Read before the opportunity fire, which may take the leading unit; the pointer is not used
    // after it.
    const Item* formation = leading->Formation();
    bool declared = false;
    if (charge) {
        CharString report;
        declared = ChangeToCharging(taken, report);
    }
    // Called off before a step: what the declaration changed is sent all the same.
    const auto callOff = [&] {
        if (declared) {
            ListAppend(unreportedHexes, start);
        }
        // False even after a declaration, so the sweep goes on to the next hex.
        return false;
    };
    if (declared && (!OpportunityFireOn(start, taken) || AllSelectedLeaders(taken))) {
        return callOff();
    }
    // Tested after the fire, so units it has just shaken count.
    if (TooUnsteadyToCharge(taken)) {
        return callOff();
    }
    AddLeadersTakenAlong(taken, formation, true, false, true);
    WriteMoveMessage(taken);
    ListAppend(hexes, start);
    Hex current = start;
    bool eliminated = false;
    for (const Hex& next : path) {
        if (next == start) {
            continue;
        }
        if (!ExecuteMove(current, taken, next)) {
            break;
        }
        ListAppend(hexes, next);
        current = next;
        if (!OpportunityFireOn(next, taken) || AllSelectedLeaders(taken)) {
            eliminated = taken.Size() == 0;
            break;
        }
        if (!KeepSteadyChargers(taken)) {
            break;
        }
    }
    // A declared charge that makes no step is still an action and keeps its hexes; an undeclared
    // one leaves no trace.
    if (current == start && !declared) {
        ListClear(hexes);
        return false;
    }
    // Only a ride that ends next to its target claims it, and the claim holds the hex the chargers
    // stand on.
    if (!eliminated && HexDistance(current, target) == 1 && claims.Contains(target.x, target.y)) {
        claims(target.x, target.y) = current;
    }
    WidenHex(current);
    AppendDestinationSuffix(current, eliminated);
    return true;
}
