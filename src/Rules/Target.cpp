/*
 * Holds the helpers around a fire: remembering who fired at whom, looking up a unit's share of its
 * stack, turning skirmishers, picking a random unit and scattering a hex. They work directly on
 * the stacks, so the pointers they pass around refer to live units, while the fire memory keeps
 * copies that outlast later losses.
 */
#include "src/Rules/Target.h"

#include "common/addons/lib/RandomSource.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"
#include "src/util/HexGeometry.h"

Target::Target() = default;

Target::~Target() = default;

bool Target::ShortReports() const {
    return aiRunning || IsAIRunning(SideToMove());
}

void Target::RememberFireUnits(const UnitSelection& selection, int count, const Hex& firing,
                               const Hex& target, int n) {
    firingHex = firing;
    targetHex = target;
    const UnitState* chosen = NthNonLeader(target.x, target.y, n);
    targetUnit = chosen != nullptr ? *chosen : UnitState();
    firingUnit = UnitState();
    UnitSelection at = selection;
    at.hex = firing;
    // The count is capped by the selection, so a larger count cannot read past its end. A
    // selection of leaders only leaves firingUnit blank.
    const int size = count < at.Size() ? count : at.Size();
    for (int i = 0; i < size; ++i) {
        const UnitState* unit = SelectedUnit(at, i);
        if (unit != nullptr && !UnitRole::IsLeader(*unit)) {
            firingUnit = *unit;
            return;
        }
    }
}

int Target::UnitStackDensity(const UnitState& unit, const Hex& hex, double& multiplier) const {
    const std::vector<StackShare> shares = StackDensity(hex);
    std::size_t i = 0;
    for (const UnitState& other : stacks(hex.x, hex.y)) {
        // Compared by address, as the shares follow the order of the stack and the index must be
        // that of this very unit.
        if (&other == &unit) {
            multiplier = shares[i].multiplier;
            return shares[i].density;
        }
        ++i;
    }
    // A copy of a unit: the first unit of its record stands for it.
    i = 0;
    for (const UnitState& other : stacks(hex.x, hex.y)) {
        if (unit.item != nullptr && other.item == unit.item) {
            multiplier = shares[i].multiplier;
            return shares[i].density;
        }
        ++i;
    }
    multiplier = 0.0;
    return 0;
}

// A facing covers its own hexside and the next one clockwise, so p and q start as the two edges of
// the front and move outward together. If a and b both lie two steps clockwise, q meets b on the
// second pass and the result is one step clockwise. On a tie the counterclockwise turn wins, as p
// is tested first.
Direction Target::TurnTowardTarget(Direction facing, Direction a, Direction b) {
    Direction p = facing;
    Direction q = RotateClockwise(facing);
    for (int step = 0; step < 6; ++step) {
        if (p == a) {
            return a;
        }
        if (q == b) {
            return RotateCounterClockwise(b);
        }
        p = RotateCounterClockwise(p);
        q = RotateClockwise(q);
    }
    return facing;
}

void Target::FaceSkirmishersToTarget(const Hex& firing, const UnitSelection& selection,
                                     const Hex& target) {
    if (firing == target) {
        return;
    }
    Direction a, b;
    DirectionsToward(firing, target, a, b);
    UnitSelection at = selection;
    at.hex = firing;
    for (int i = 0; i < at.Size(); ++i) {
        UnitState* unit = StackUnit(stacks(firing.x, firing.y), at.positions[i]);
        if (unit != nullptr && UnitRole::IsSkirmisher(*unit) && unit->facing.IsValid()) {
            unit->facing = TurnTowardTarget(unit->facing, a, b);
        }
    }
}

namespace {

// The pick rule: candidate k replaces the choice when 1/k exceeds the draw.
template <typename Accept>
UnitState* PickUnit(List<UnitState>& stack, Random* random, Accept accept) {
    RandomSource source(random);
    UnitState* choice = nullptr;
    for (UnitState& unit : stack) {
        // The accept test comes first, so refused units use no draw and do not count as
        // candidates. With three candidates each ends up chosen one time in three: the first
        // survives with 1/2 times 2/3.
        if (accept(unit) && source.Pick()) {
            choice = &unit;
        }
    }
    return choice;
}

} // namespace

UnitState* Target::RandomCombatUnit(const Hex& hex, Random* random) {
    return PickUnit(stacks(hex.x, hex.y), random,
                    [](const UnitState& unit) { return UnitRole::IsCombatUnit(unit); });
}

void Target::FatigueAfterElimination(const Hex& hex, int fatigue, bool skirmishersOnly,
                                     Random* random) {
    UnitState* unit = PickUnit(stacks(hex.x, hex.y), random, [&](const UnitState& u) {
        // Guns in column can still be picked; only unlimbered ones are left out. When no unit
        // qualifies, nobody takes the fatigue.
        const bool unlimberedGuns = UnitRole::IsArtillery(u) && !u.Has(UnitFlag::Column);
        return UnitRole::IsCombatUnit(u) && !u.Has(UnitFlag::Uncrewed) && !unlimberedGuns &&
               (!skirmishersOnly || UnitRole::IsSkirmisher(u));
    });
    if (unit != nullptr) {
        AddCombatFatigueWithCheck(*unit, fatigue, IsNight());
    }
}

Hex Target::ScatterHex(const Hex& hex) const {
    Hex at = hex;
    for (int i = 0; i < 2; ++i) {
        Hex next;
        // The die gives 1 to 6 and the direction index needs 0 to 5. A step off the map is lost
        // but its die is still rolled, and a second step may lead back to the starting hex.
        if (Neighbour(Direction::FromIndex(RollDie(6, false) - 1), at.x, at.y, next)) {
            at = next;
        }
    }
    return at;
}
