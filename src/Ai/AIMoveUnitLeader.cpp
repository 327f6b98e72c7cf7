// Leaders: staying with their units, joining them, keeping clear of the enemy.
#include "src/Ai/AIMove.h"
#include "src/Ai/SeededTie.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kPathLimit = 250;

// A combat unit of the formation or below it.
bool IsUnitOf(const UnitState& unit, const Item* formation) {
    // A null formation matches nothing, so callers may pass the parent of a top formation without
    // a check of their own.
    return formation != nullptr && UnitRole::IsCombatUnit(unit) &&
           formation->IsAncestorOf(unit.item);
}

} // namespace

bool AIMove::HexHoldsUnitOf(const Hex& hex, const Item* formation) const {
    for (const UnitState& unit : *HexView(hex).units) {
        if (IsUnitOf(unit, formation)) {
            return true;
        }
    }
    return false;
}

// Searches this side's hexes within the radius but never the starting hex itself, and gives Hex()
// when none holds a unit of the formation.
Hex AIMove::NearestHexWithUnitOf(const Hex& hex, const Item* formation, int radius) {
    if (formation == nullptr) {
        return Hex();
    }
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    ClipSquare(hex.x, hex.y, radius, x0, x1, y0, y1);
    SeededTie tie(RandomSeed());
    Hex best;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            const int d = HexDistance(hex.x, hex.y, x, y);
            // Distance 0 is the leader's own hex, which LeaderStays has already tested. The
            // corners of the square lie beyond the radius and are dropped here too.
            if (d == 0 || d > radius || SideOfHex(x, y) != side ||
                !HexHoldsUnitOf(Hex(x, y), formation)) {
                continue;
            }
            if (tie.Offer(d)) {
                best = Hex(x, y);
            }
        }
    }
    return best;
}

// A leader stacked with a unit of his formation or its parent stays, however near the enemy is.
// Alone, he stays only with such units nearby, the enemy at least the safe distance off, and
// himself close to the centre of his units.
bool AIMove::LeaderStays(const Hex& hex, const UnitState& leader, int safe) {
    const Item* formation = leader.Formation();
    const Item* parent = formation == nullptr ? nullptr : formation->Parent();
    if (HexHoldsUnitOf(hex, formation) || HexHoldsUnitOf(hex, parent)) {
        return true;
    }
    const int near = aiParameters[AIParameters::SkirmisherRange];
    const bool unitsNear = NearestHexWithUnitOf(hex, formation, near) != Hex() ||
                           NearestHexWithUnitOf(hex, parent, near) != Hex();
    if (!unitsNear || EnemyDistanceAt(hex) < safe) {
        return false;
    }
    const int radius = CommandRadius(leader, true);
    const Hex centre = CentreOfRelatedUnits(hex, radius, formation, 0);
    // The half is rounded down: with a command radius of 5 the limit is 2, so a leader 3 hexes
    // from the centre does not stay.
    return centre != Hex() && HexDistance(hex, centre) <= radius / 2;
}

// Tries the goals in turn and stops at the first that works: the centre of his units, the nearest
// hex with his formation, the nearest with its parent, and last a withdrawal if the enemy is too
// near.
bool AIMove::LeaderMove(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* leader = StackUnitAt(hex, position);
    if (leader == nullptr || !UnitRole::IsLeader(*leader) || leader->Has(UnitFlag::Fixed)) {
        return false;
    }
    const int safe = SafeDistance(*leader);
    if (LeaderStays(hex, *leader, safe)) {
        return false;
    }
    const Item* formation = leader->Formation();
    if (formation != nullptr && formation->Kind() < kDivision &&
        !leader->Has(UnitFlag::ArrivingLeader)) {
        const Hex centre = CentreOfRelatedUnits(hex, safe, formation, 0);
        // The centre is an average and may lie anywhere, so it is used only if it is another hex
        // and keeps the safe distance from the enemy.
        if (centre != Hex() && centre != hex && EnemyDistanceAt(centre) >= safe &&
            LeaderPathMove(hex, position, centre, hexes)) {
            return true;
        }
    }
    const int radius = aiParameters[AIParameters::MapRange];
    Hex join = NearestHexWithUnitOf(hex, formation, radius);
    // The parent is searched only when his own formation has no unit in range. With no formation
    // at all, join stays Hex() and only the withdrawal remains.
    if (join == Hex() && formation != nullptr) {
        join = NearestHexWithUnitOf(hex, formation->Parent(), radius);
    }
    if (join != Hex() && LeaderPathMove(hex, position, join, hexes)) {
        return true;
    }
    if (EnemyDistanceAt(hex) < safe) {
        UnitSelection alone(hex);
        alone.Add(position);
        return WithdrawalMove(alone, safe, true, hexes);
    }
    return false;
}

// Walks the leader along the path until a step fails or fire stops him. A walk cut short still
// counts as a move.
bool AIMove::LeaderPathMove(const Hex& start, int position, const Hex& goal, List<Hex>& hexes) {
    const UnitState* leader = StackUnitAt(start, position);
    if (leader == nullptr) {
        return false;
    }
    UnitSelection selection(start);
    selection.Add(position);
    List<Hex> path;
    if (FindFastPath(start, goal, selection.positions, 1, path, true, kPathLimit) < 1) {
        return false;
    }
    const Hex last = ListAt(path, 0)->value; // 0 names the last node
    const UnitState* holder = FirstCrewedUnit(last.x, last.y);
    // A path that ends where it began, or on a hex whose first crewed unit is missing or of the
    // other side, would leave him alone or among the enemy, so he withdraws instead.
    if (last == start || holder == nullptr ||
        UnitRole::SideOf(*holder) != UnitRole::SideOf(*leader)) {
        return WithdrawalMove(selection, SafeDistance(*leader), true, hexes);
    }
    WriteMoveMessage(selection);
    ListAppend(hexes, start);
    Hex current = start;
    for (const Hex& next : path) {
        if (next == start) {
            continue;
        }
        if (!ExecuteMove(current, selection, next)) {
            break;
        }
        ListAppend(hexes, next);
        current = next;
        // Checked after current has moved on, so the hex where the fire struck is still the one
        // widened and named in the message.
        if (!OpportunityFireOn(next, selection)) {
            break;
        }
    }
    // The start was listed before the first step was known to succeed, so it must be taken back.
    // This empties the whole list, earlier entries of the caller included.
    if (current == start) {
        ListClear(hexes);
        return false;
    }
    WidenHex(current);
    AppendDestinationSuffix(current, false);
    return true;
}

bool AIMove::LeaderMovesTest(const Hex& hex, List<Hex>& hexes) {
    const int count = ListCount(*HexView(hex).units);
    for (int position = 1; position <= count; ++position) {
        const UnitState* unit = StackUnitAt(hex, position);
        // Returns after the first leader that moves: the move changes the stack, and the count
        // taken above would no longer fit it.
        if (unit != nullptr && UnitRole::IsLeader(*unit) && LeaderMove(hex, position, hexes)) {
            return true;
        }
    }
    return false;
}
