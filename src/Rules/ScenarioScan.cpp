// The shell's Next/Previous unit: a cursor that walks the map column by
// column and stops at the next hex of the side to move with a unit that can
// still act in the phase.
#include <algorithm>

#include "src/Rules/Scenario.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

// One step of the scan order (columns outer, rows top to bottom) from `hex`,
// the unset cursor starting at the first (last) hex; false past the end.
bool StepScan(Hex& hex, bool forward, int width, int height) {
    if (hex == Hex()) {
        hex = forward ? Hex(0, 0) : Hex(width - 1, height - 1);
    } else if (forward ? hex.y + 1 < height : hex.y > 0) {
        hex.y += forward ? 1 : -1;
    } else if (forward ? hex.x + 1 < width : hex.x > 0) {
        hex = forward ? Hex(hex.x + 1, 0) : Hex(hex.x - 1, height - 1);
    } else {
        return false;
    }
    return true;
}

} // namespace

Hex Scenario::NextActiveHex(bool moving) {
    return ScanActiveHex(moving, true);
}

Hex Scenario::PreviousActiveHex(bool moving) {
    return ScanActiveHex(moving, false);
}

Hex Scenario::ScanActiveHex(bool moving, bool forward) {
    Hex hex = scanCursor;
    while (StepScan(hex, forward, Width(), Height()) && InBounds(hex.x, hex.y)) {
        if (HexCanAct(hex, moving)) {
            scanCursor = hex;
            return hex;
        }
    }
    scanCursor = Hex();
    return scanCursor;
}

bool Scenario::HexCanAct(const Hex& hex, bool moving) {
    if (stacks(hex.x, hex.y).IsEmpty() || SideOfHex(hex.x, hex.y) != side) {
        return false;
    }
    if (phase == 3) {
        return CanDeclareMeleeFrom(hex);
    }
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        if (CanActInPhase(unit, hex, moving)) {
            return true;
        }
    }
    return false;
}

bool Scenario::CanActInPhase(UnitState& unit, const Hex& hex, bool moving) {
    if (phase == 0 && moving) {
        return unit.value20 == 0 && CheckUnitCanMove(unit);
    }
    // Otherwise a combat unit that can fire at some enemy hex in its reach.
    if (!UnitRole::IsCombatUnit(unit)) {
        return false;
    }
    const int reach = WeaponMaxRange(unit);
    const int enemy = OtherSide(side);
    for (int x = std::max(0, hex.x - reach); x <= std::min(Width() - 1, hex.x + reach); ++x) {
        for (int y = std::max(0, hex.y - reach); y <= std::min(Height() - 1, hex.y + reach); ++y) {
            const Hex target(x, y);
            if (!stacks(x, y).IsEmpty() && SideOfHex(x, y) == enemy &&
                HexDistance(hex, target) <= reach && CanUnitFireAt(unit, hex, target, false)) {
                return true;
            }
        }
    }
    return false;
}

// Each neighbour is tried as a melee of its own, the declared melee reset
// after each try; the melee the player is declaring, with its marks, is put
// back as it was.
bool Scenario::CanDeclareMeleeFrom(const Hex& hex) {
    const DeclaredMelee declared = SaveDeclaredMelee();
    bool can = false;
    for (Direction d = Direction::Up; d.IsValid() && !can; d.Next()) {
        Hex target;
        if (!Neighbour(d, hex.x, hex.y, target) || !BeginMelee(target, true)) {
            continue;
        }
        for (UnitState& unit : stacks(hex.x, hex.y)) {
            if (!UnitRole::IsLeader(unit) && CommitAttacker(unit, hex)) {
                can = true;
                break;
            }
        }
        Melee::Reset();
    }
    RestoreDeclaredMelee(declared);
    return can;
}
