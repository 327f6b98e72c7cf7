// Morale of a unit in its hex.
#include <algorithm>

#include "src/Rules/Count.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"

// Starts from the quality and adds or takes off single points. By day, with ammunition, no leader,
// fatigue level 0 and nothing else against it, a unit of quality 5 stays at 5: 5 - 1 + 1 + 2 - 2.
// The result does not go below 0.
int Count::MoraleValue(const UnitState& unit, const Hex& hex, bool bonus) const {
    // Summed wide: a battle file may give any quality the int holds.
    long long morale = unit.Quality();
    // The scenario's bonus goes to the units the hex panel shows it for.
    if (bonus && unit.IsFanatical()) {
        morale += parameters.values.fanaticalBonus;
    }
    if (!HexHasLeader(hex.x, hex.y)) {
        morale -= 1;
    }
    if (!unit.Has(UnitFlag::AmmunitionMark | UnitFlag::OutOfAmmunition)) {
        morale += 1;
    }
    // IsNight is false at dawn and dusk, so twilight earns the full 2 points.
    if (!IsNight()) {
        morale += 2;
    }
    if (unit.Has(UnitFlag::Flanked)) {
        morale -= 2;
    }
    if (unit.Has(UnitFlag::Disordered)) {
        morale -= 1;
    }
    // The fixed 2 cancels the daylight points, so that in effect it is the night that costs.
    morale -= 2 + FatigueLevel(unit);
    if (UnitRole::IsSkirmisher(unit)) {
        morale -= 1;
    }
    if ((rules & OptionalRule::FlankMorale) != 0 && HasCoveredFlanks(unit, hex)) {
        morale += 1;
    }
    if ((rules & OptionalRule::MixedOrganization) != 0 && HasMixedCommandInHex(hex, unit)) {
        morale -= 1;
    }
    return std::max(SaturatedInt(morale), 0);
}

// Both flanks must be held by the unit's own side; a map edge on either one counts as open. The
// flank directions are the facing turned by -1 and by 2, which leaves the facing and the next
// direction between them as the front.
bool Count::HasCoveredFlanks(const UnitState& unit, const Hex& hex) const {
    if (UnitRole::IsSkirmisher(unit)) {
        return true;
    }
    const int own = UnitRole::SideOf(unit);
    for (Direction d : {unit.facing.Rotate(-1), unit.facing.Rotate(2)}) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n) || SideOfHex(n.x, n.y) != own) {
            return false;
        }
        bool onlySkirmishers = true;
        for (const UnitState& other : stacks(n.x, n.y)) {
            if (!UnitRole::IsSkirmisher(other)) {
                onlySkirmishers = false;
            }
        }
        // A neighbour held by skirmishers alone covers nothing, and formed units there must also
        // include a steady one.
        if (onlySkirmishers || !HasSteadyCombatUnit(n.x, n.y)) {
            return false;
        }
    }
    return true;
}

namespace {

// Formed infantry or cavalry: the units a brigade stands with.
bool IsFormedLineUnit(const UnitState& unit) {
    return UnitRole::IsCombatUnit(unit) && !UnitRole::IsArtillery(unit) &&
           !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Skirmisher);
}

} // namespace

// Units outside the formed line, such as batteries or routed men, neither suffer from mixing nor
// cause it. One other formed unit of a different formation is enough.
bool Count::HasMixedCommandInHex(const Hex& hex, const UnitState& unit) const {
    if (!IsFormedLineUnit(unit)) {
        return false;
    }
    for (const UnitState& other : stacks(hex.x, hex.y)) {
        if (&other != &unit && IsFormedLineUnit(other) && other.Formation() != unit.Formation()) {
            return true;
        }
    }
    return false;
}
