// The shell's Next/Previous unit: a cursor that walks the map column by
// column and stops at the next hex of the side to move with a unit that can
// still act in the phase.
#include "src/Rules/Scenario.h"
#include "src/Units/UnitRole.h"

Hex Scenario::NextActiveHex(bool moving) {
    Hex hex = scanCursor;
    for (;;) {
        if (hex == Hex()) {
            hex = Hex(0, 0);
        } else if (hex.y + 1 < Height()) {
            ++hex.y;
        } else if (hex.x + 1 < Width()) {
            hex = Hex(hex.x + 1, 0);
        } else {
            scanCursor = Hex();
            return scanCursor;
        }
        if (!InBounds(hex.x, hex.y)) {
            scanCursor = Hex();
            return scanCursor;
        }
        if (HexCanAct(hex, moving)) {
            scanCursor = hex;
            return hex;
        }
    }
}

Hex Scenario::PreviousActiveHex(bool moving) {
    Hex hex = scanCursor;
    for (;;) {
        if (hex == Hex()) {
            hex = Hex(Width() - 1, Height() - 1);
        } else if (hex.y > 0) {
            --hex.y;
        } else if (hex.x > 0) {
            hex = Hex(hex.x - 1, Height() - 1);
        } else {
            scanCursor = Hex();
            return scanCursor;
        }
        if (!InBounds(hex.x, hex.y)) {
            scanCursor = Hex();
            return scanCursor;
        }
        if (HexCanAct(hex, moving)) {
            scanCursor = hex;
            return hex;
        }
    }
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

bool Scenario::CanActInPhase(UnitState& unit, const Hex&, bool moving) {
    if (phase == 0 && moving) {
        return unit.value20 == 0 && CheckUnitCanMove(unit);
    }
    // Movement without the flag and the fire phases ask whether the unit can
    // fire at some enemy hex within its weapon's reach; the fire checks
    // belong to the fire layer.
    return false;
}

bool Scenario::CanDeclareMeleeFrom(const Hex&) {
    // A hex can act in the Melee phase when a melee can be declared from it
    // and a unit can join; the scan must leave the melee the player is
    // declaring (and its marks) as it found it. The melee layer answers this.
    return false;
}
