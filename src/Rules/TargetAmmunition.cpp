// What a fire costs the firers: the fired mark, the artillery's draw on the
// force's ammunition and the chance of running low or out.
#include <string>

#include "src/Rules/Target.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

namespace {

// Through this turn DepletionTest spares units other than artillery.
constexpr int kLastSuppliedTurn = 4;
constexpr double kShipLossChance = 0.01;

bool IsShip(const UnitState& unit) {
    return UnitRole::KindOf(unit) == kShipKind;
}

// Low becomes out; anything else becomes low.
void Deplete(UnitState& unit, int& low, int& out) {
    if (unit.Has(UnitFlag::AmmunitionMark)) {
        unit.flags &= ~UnitFlag::AmmunitionMark;
        unit.flags |= UnitFlag::OutOfAmmunition;
        ++out;
    } else {
        unit.flags |= UnitFlag::AmmunitionMark;
        ++low;
    }
}

// Zero gives an empty string, so a count of nothing adds no line to the report.
std::string CountLine(int n, const char* one, const char* several) {
    return n == 0 ? std::string() : std::to_string(n) + (n == 1 ? one : several);
}

} // namespace

// The seed is set from unit, hex, turn, phase and position just before the roll, so the outcome
// does not hang on how many draws came earlier. True means the unit went down a step and low or
// out was raised by one.
bool Target::DepletionTest(UnitState& unit, const Hex& firing, int position, int& low, int& out) {
    if (!UnitRole::IsArtillery(unit) && turn <= kLastSuppliedTurn) {
        return false;
    }
    SetRandomSeed(ActionSeed(unit, firing.x, firing.y, turn, phase, position), true);
    int faces = parameters.values.ammoDie;
    if (UnitRole::SideOf(unit) != side) {
        // The doubled die raises the risk for the side not moving: with a pool of 80, a die of 100
        // depletes on 81 to 100, one of 200 on 81 to 200.
        faces *= 2;
    }
    const int roll = RollDie(faces, true);
    // The force's pool is what its units still carry: the lower it has
    // fallen, the likelier a unit runs dry.
    if (roll <= ammunition[unit.item->force]) {
        return false;
    }
    Deplete(unit, low, out);
    return true;
}

CharString Target::AmmunitionAfterFire(const Hex& firing, const UnitSelection& selection) {
    int low = 0;
    int out = 0;
    bool shipLost = false;
    UnitSelection at = selection;
    at.hex = firing;
    for (int i = 0; i < at.Size(); ++i) {
        UnitState* unit = StackUnit(stacks(firing.x, firing.y), at.positions[i]);
        const bool ship = unit != nullptr && IsShip(*unit);
        if (unit == nullptr || (!UnitRole::IsCombatUnit(*unit) && !ship)) {
            continue;
        }
        unit->flags |= UnitFlag::Fired;
        AddMovementFatigue(*unit, IsNight());
        if (UnitRole::IsArtillery(*unit)) {
            const int force = unit->item->force;
            // The side to move pays for its shot for certain, the other side in about half the
            // cases.
            if (UnitRole::SideOf(*unit) == side || RandomUniform(false) < 0.5) {
                UseAmmunition(force, 1);
            }
        }
        if (ship) {
            // A ship takes this small chance in place of the depletion test. Its step goes into a
            // dummy counter, so the ship line reports it and the unit counts do not.
            if (RandomUniform(false) < kShipLossChance) {
                int ignored = 0;
                Deplete(*unit, ignored, ignored);
                shipLost = true;
            }
        } else if (!UnitRole::IsArtillery(*unit) || unit->Has(UnitFlag::Isolated)) {
            // Artillery gets here only when isolated; its usual cost is the draw on the pool
            // above.
            DepletionTest(*unit, firing, i + 1, low, out);
        }
    }
    std::string text =
        CountLine(low, " firing unit with low ammunition\n", " firing units with low ammunition\n");
    text += CountLine(out, " firing unit out of ammunition\n", " firing units out of ammunition\n");
    if (shipLost) {
        text += "Ship with loss of ammunition\n";
    }
    return CharString(text);
}
