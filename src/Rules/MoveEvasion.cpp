// Skirmishers that give way before a melee instead of standing to it.
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

bool Move::SkirmishersCanEvade(int attackingForce, const Hex& hex) {
    if ((rules & OptionalRule::PushSkirmishers) == 0 || !InBounds(hex.x, hex.y)) {
        return false;
    }
    // This one figure bounds both sides. With maxStacking 1600 it is 200: 201 attackers can push
    // back 200 skirmishers, while 200 attackers or 201 skirmishers fail the test.
    const int eighth = parameters.values.maxStacking / 8;
    if (attackingForce <= eighth || SideOfHex(hex.x, hex.y) != OtherSide(side)) {
        return false;
    }
    if (!IsOpenTerrain(hex) || !HasSteadyCombatUnit(hex.x, hex.y)) {
        return false;
    }
    int strength = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (IsLeader(unit)) {
            continue;
        }
        // Leaders are ignored, but one unit of another kind holds the whole hex in place.
        if (!IsSkirmisher(unit)) {
            return false;
        }
        strength += unit.strength;
    }
    return strength <= eighth && HasRetreatHex(hex, true);
}
