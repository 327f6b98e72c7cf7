// The A/I melee from one hex: the directions its units try, the charge and
// the melee toward a direction, and the odds each needs.
#include "src/Ai/AIMelee.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr int kChargeThreshold = -1;
// Lies below the lowest threshold, -1, so a prediction that leaves the odds untouched never
// declares a melee.
constexpr int kNotReady = -4;

} // namespace

// Works from the cursor hex, which NextMelee leaves in place after a success so that the hex can
// be tried again.
bool AIMelee::TryFromHex(const Item* organisation, bool phaseCheck) {
    const Hex from = cursor;
    const AIHexView view = HexView(from);
    if (!view.onMap || view.side != SideToMove() || organisation == nullptr) {
        return false;
    }
    const bool mounted = HexHasMountedCavalry(from.x, from.y);
    // Without an attack order, troops in a chateau, skirmishers on their own and holders of an
    // objective stay put. Mounted cavalry may still leave an objective.
    if (!AttackOrdered() &&
        (TerrainAt(from.x, from.y) == kChateau || HexOnlySkirmishers(from.x, from.y) ||
         (view.HasObjective() && !mounted))) {
        return false;
    }
    // Shared by all units of the hex: a direction in which a melee failed for one unit is not
    // tried for the next.
    DirectionSet tried;
    for (const UnitState& unit : *view.units) {
        if (unit.Formation() != organisation || Direction::ToIndex(unit.facing) > 5) {
            continue;
        }
        Direction primary;
        Direction secondary;
        ChooseDirections(unit, from, mounted, primary, secondary);
        if (TryDirections(from, organisation, phaseCheck, mounted, primary, secondary, tried)) {
            return true;
        }
    }
    return false;
}

// The front and the next hexside clockwise; enemy guns draw the attack, a
// hex without formed troops pushes it to the other side.
void AIMelee::ChooseDirections(const UnitState& unit, const Hex& from, bool mounted,
                               Direction& primary, Direction& secondary) const {
    const Direction front = unit.facing;
    const Direction right = RotateClockwise(front);
    const int enemy = OtherSide(SideToMove());
    // With this false, a neighbour without formed troops is dropped altogether rather than kept as
    // second choice, because formed enemies stand adjacent.
    const bool fallback = mounted || HexView(from).distance[kFormedMap] > 1;
    primary = front;
    secondary = right;
    auto weighs = [&](Direction d, Direction other) {
        Hex n;
        if (!Neighbour(d, from.x, from.y, n) || !IsHeldByOtherSide(n)) {
            return;
        }
        if (HexHasArtilleryOfSide(n.x, n.y, enemy, true)) {
            primary = d;
            secondary = other;
        } else if (HexLacksFormedTroops(n.x, n.y)) {
            primary = other;
            secondary = fallback ? d : Direction();
        }
    };
    weighs(front, right);
    // Weighed last, the right side can overrule the front: with guns in both, the right becomes
    // primary. If only the front has guns and the right lacks formed troops, the front stays
    // primary.
    weighs(right, front);
}

// Mounted hexes try a charge both ways before any melee. A failed charge does not mark its
// direction, so the melee loop can still use it; a melee attempt marks it whatever the result.
bool AIMelee::TryDirections(const Hex& from, const Item* organisation, bool phaseCheck,
                            bool mounted, Direction primary, Direction secondary,
                            DirectionSet& tried) {
    const Direction both[] = {primary, secondary};
    if (mounted) {
        for (Direction d : both) {
            if (d.IsValid() && !tried.Contains(d) &&
                ChargeToward(from, d, organisation, phaseCheck)) {
                return true;
            }
        }
    }
    for (Direction d : both) {
        if (!d.IsValid() || tried.Contains(d)) {
            continue;
        }
        const bool declared = MeleeToward(from, d, organisation, phaseCheck);
        tried.Add(d);
        if (declared) {
            return true;
        }
    }
    return false;
}

bool AIMelee::ChargeToward(const Hex& from, Direction d, const Item* organisation,
                           bool phaseCheck) {
    Hex target;
    // The melee has to be begun before the strength is computed, because computing it commits
    // attackers and adds their names after the heading.
    if (!EnemyToward(from, d, target) || !BeginAttack(target, phaseCheck, "Charge attack by\n")) {
        return false;
    }
    if (ChargeStrength(organisation, target) == 0) {
        Reset();
        return false;
    }
    return DeclareIfOdds(target, kChargeThreshold);
}

bool AIMelee::MeleeToward(const Hex& from, Direction d, const Item* organisation, bool phaseCheck) {
    Hex target;
    // The tests run from left to right: a hex that cannot fire skips the refusals, breastworks
    // included, and nothing is begun until they have passed.
    if (!EnemyToward(from, d, target) ||
        (!HexCannotFire(from) && RefusesMeleeFrom(from, d, target)) ||
        !BeginAttack(target, phaseCheck, "Melee attack by\n")) {
        return false;
    }
    if (MeleeStrength(organisation, target) == 0) {
        Reset();
        return false;
    }
    // The threshold is worked out only now, after the attackers have been committed.
    return DeclareIfOdds(target, MeleeThreshold(from, target));
}

bool AIMelee::EnemyToward(const Hex& from, Direction d, Hex& target) const {
    return Neighbour(d, from.x, from.y, target) && IsHeldByOtherSide(target);
}

bool AIMelee::BeginAttack(const Hex& target, bool phaseCheck, const char* heading) {
    if (!BeginMelee(target, phaseCheck)) {
        Reset();
        return false;
    }
    // Assigned, not appended, so names gathered by an earlier attempt disappear.
    meleeMessage = heading;
    return true;
}

// A hex that can fire keeps its place rather than attack badly: unless the
// order is an attack, not over obstructed ground, not alone where friends
// stand beside it, not out of a fort; and never over its own breastworks.
bool AIMelee::RefusesMeleeFrom(const Hex& from, Direction d, const Hex& target) const {
    if (!AttackOrdered() && (IsObstructedMove(from, target, true) ||
                             IsLoneAttackingHex(from, target) || HexsideCarries(from, d, kFort))) {
        return true;
    }
    return BreastworkSides(from.x, from.y).Contains(d);
}

// The attacking hex is itself a neighbour of the target, so a count of 1 there means nobody else
// is in contact. It matters only if the target holds troops other than guns and `from` has a
// friend beside it that could have joined.
bool AIMelee::IsLoneAttackingHex(const Hex& from, const Hex& target) const {
    const int own = SideToMove();
    auto friendlyNeighbours = [&](const Hex& hex) {
        int count = 0;
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            count += Neighbour(d, hex.x, hex.y, n) && HexView(n).side == own ? 1 : 0;
        }
        return count;
    };
    bool troops = false;
    for (const UnitState& unit : *HexView(target).units) {
        troops = troops || (UnitRole::IsCombatUnit(unit) && !UnitRole::IsArtillery(unit));
    }
    return troops && friendlyNeighbours(target) == 1 && friendlyNeighbours(from) > 0;
}

// Results run from -1 to 4. Skirmishers that can still fire, ordered to defend, need 4 against a
// hex of skirmishers alone: 2 for each of the last two tests. Guns in the target remove the first
// of these.
int AIMelee::MeleeThreshold(const Hex& from, const Hex& target) const {
    const bool guns = HexHasArtilleryOfSide(target.x, target.y, OtherSide(SideToMove()), false);
    int m = 0;
    if (HexCannotFire(from) && (HasActiveUnitOf(from, nullptr) || guns)) {
        m = -1;
    }
    if ((HexOnlySkirmishers(from.x, from.y) || HexFormedUnitsInSquare(from.x, from.y)) && !guns) {
        m += 2;
    }
    if (DefendOrdered() && HexOnlySkirmishers(target.x, target.y)) {
        m += 2;
    }
    return m;
}

bool AIMelee::DeclareIfOdds(const Hex& target, int threshold) {
    int odds = kNotReady;
    // A defender worth nothing, such as uncrewed guns alone, is attacked without asking for odds.
    if (DefenderStrength(target) != 0) {
        Predict(odds);
        if (odds < threshold) {
            Reset();
            return false;
        }
    }
    // Completes the message: the heading and any unit names are already in it. The target is
    // stored only on success, for NextMelee and ResolveMelee to read.
    meleeMessage += "against defenders";
    meleeMessage += LocationText(target.x, target.y);
    meleeHex = target;
    return true;
}
