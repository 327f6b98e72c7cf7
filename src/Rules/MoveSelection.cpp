#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

int Move::SelectStackUnits(UnitSelection& selection, bool topLeaders) const {
    const Hex& hex = selection.hex;
    if (!InBounds(hex.x, hex.y)) {
        return 0;
    }
    int added = 0;
    int position = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        // A hex read from a file may hold more units than a selection can.
        if (!selection.Add(position)) {
            break;
        }
        ++added;
        if (topLeaders && !UnitRole::IsLeader(unit)) {
            break;
        }
    }
    return added;
}
