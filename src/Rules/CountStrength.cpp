// Strength sums of a hex or a selection.
#include <functional>

#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"

namespace {

// The callers return 0 for units they leave out, so an empty stack and one with no matching unit
// both give 0.
int SumOf(const List<UnitState>& stack, const std::function<int(const UnitState&)>& value) {
    int sum = 0;
    for (const UnitState& unit : stack) {
        sum += value(unit);
    }
    return sum;
}

// Men of a unit for the display: 1 under 10, then to the nearest ten,
// hundred or thousand.
int RoundedMen(int men) {
    if (men < 10) {
        return men > 0 ? 1 : 0;
    }
    // Halves go up: 47 shows as 50, 949 as 900, 950 as 1000 and 1500 as 2000.
    const int step = men < 100 ? 10 : (men <= 999 ? 100 : 1000);
    return (men + step / 2) / step * step;
}

} // namespace

// The flag picks one arm: the result is either guns or the men of the other combat units, never a
// mix of both.
int Count::HexStrength(const Hex& hex, bool guns) const {
    return SumOf(stacks(hex.x, hex.y), [guns](const UnitState& unit) {
        if (!UnitRole::IsCombatUnit(unit) || UnitRole::IsArtillery(unit) != guns) {
            return 0;
        }
        return unit.strength;
    });
}

// Each unit is rounded before the sum, so three units of 240 show as 600, not 700. Guns are added
// exactly. limbered is cleared first and can only become true when guns are asked for.
int Count::RoundedHexStrength(const Hex& hex, bool& limbered, bool guns) const {
    limbered = false;
    int sum = 0;
    for (const UnitState& unit : stacks(hex.x, hex.y)) {
        if (!UnitRole::IsCombatUnit(unit) || UnitRole::IsArtillery(unit) != guns) {
            continue;
        }
        if (!guns) {
            sum += RoundedMen(unit.strength);
        } else if (unit.Has(UnitFlag::Column)) {
            // Limbered guns are not counted, only told of.
            limbered = true;
        } else {
            sum += unit.strength;
        }
    }
    return sum;
}

// Counts a fixed 50 men for each gun, not the scenario's menPerGun that FiredStrength and the
// stack points use. Uncrewed guns add nothing.
int Count::HexManStrength(const Hex& hex) const {
    return SumOf(stacks(hex.x, hex.y), [](const UnitState& unit) {
        if (!UnitRole::IsCombatUnit(unit) || unit.Has(UnitFlag::Uncrewed)) {
            return 0;
        }
        return UnitRole::IsArtillery(unit) ? 50 * unit.strength : unit.strength;
    });
}

// Infantry in full plus dismounted cavalry at three quarters, rounded down for each unit: 90
// troopers count as 67. Mounted cavalry and guns are left out.
int Count::FootStrength(const Hex& hex) const {
    return SumOf(stacks(hex.x, hex.y), [](const UnitState& unit) {
        if (UnitRole::IsInfantry(unit)) {
            return unit.strength;
        }
        return UnitRole::IsCavalry(unit) && !IsMountedCavalry(unit) ? 3 * unit.strength / 4 : 0;
    });
}

// Guns, not crews, and only those with a crew; limbered ones are included.
int Count::ArtilleryStrength(const Hex& hex) const {
    return SumOf(stacks(hex.x, hex.y), [](const UnitState& unit) {
        return UnitRole::IsArtillery(unit) && !unit.Has(UnitFlag::Uncrewed) ? unit.strength : 0;
    });
}

int Count::MountedCavalryStrength(const Hex& hex, bool withDisordered) const {
    return SumOf(stacks(hex.x, hex.y), [withDisordered](const UnitState& unit) {
        const bool counts =
            IsMountedCavalry(unit) && (withDisordered || !unit.Has(UnitFlag::Disordered));
        return counts ? unit.strength : 0;
    });
}

// The facing must equal the bearing exactly; a neighbouring direction does not count. Disorder or
// a value20 other than 0 rules the unit out.
int Count::FreshMountedCavalryStrength(const Hex& hex, Direction bearing) const {
    return SumOf(stacks(hex.x, hex.y), [bearing](const UnitState& unit) {
        const bool fresh = IsMountedCavalry(unit) && unit.facing == bearing &&
                           !unit.Has(UnitFlag::Disordered) && unit.value20 == 0;
        return fresh ? unit.strength : 0;
    });
}

int Count::SkirmisherStrength(const Hex& hex) const {
    return SumOf(stacks(hex.x, hex.y), [](const UnitState& unit) {
        return UnitRole::IsSkirmisher(unit) ? unit.strength : 0;
    });
}

int Count::FiredStrength(const Hex& hex, bool withSkirmishers) const {
    // Copied into a local so that the lambda can capture it by value without needing the object
    // itself.
    const int menPerGun = parameters.values.menPerGun;
    return SumOf(stacks(hex.x, hex.y), [withSkirmishers, menPerGun](const UnitState& unit) {
        if (!unit.Has(UnitFlag::Fired) || (UnitRole::IsSkirmisher(unit) && !withSkirmishers)) {
            return 0;
        }
        return UnitRole::IsArtillery(unit) ? unit.strength * menPerGun : unit.strength;
    });
}

// Entries that no longer lead to a unit are skipped, as are leaders and other units that do not
// fight. The result is in men throughout.
int Count::SelectedCombatStrength(const UnitSelection& selection) const {
    int sum = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit == nullptr || !UnitRole::IsCombatUnit(*unit)) {
            continue;
        }
        // Guns count by their crews, as in the stack points.
        sum += UnitRole::IsArtillery(*unit) ? unit->strength * parameters.values.menPerGun
                                            : unit->strength;
    }
    return sum;
}

// Counts guns, where SelectedCombatStrength turns them into men, so the two sums must not be
// compared directly. Uncrewed guns are included, unlike in ArtilleryStrength.
int Count::SelectedArtilleryStrength(const UnitSelection& selection) const {
    int sum = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr && UnitRole::IsArtillery(*unit)) {
            sum += unit->strength;
        }
    }
    return sum;
}

// Counts units that are really found, so the result can be lower than the size of the selection.
int Count::CountNonLeaders(const UnitSelection& selection) const {
    int count = 0;
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        if (unit != nullptr && !UnitRole::IsLeader(*unit)) {
            ++count;
        }
    }
    return count;
}

int Count::CountNonLeadersInHex(const Hex& hex) const {
    return CountNonLeaders(hex.x, hex.y);
}

// Reuses the sum with 1 for each unit that counts. By kind only leaders are left out, so batteries
// with their crews and supply units are counted too, unlike in IsFormedLineUnit.
int Count::CountFormedUnits(const Hex& hex) const {
    return SumOf(stacks(hex.x, hex.y), [](const UnitState& unit) {
        const bool formed = !UnitRole::IsLeader(unit) &&
                            !unit.Has(UnitFlag::Routed | UnitFlag::Uncrewed | UnitFlag::Skirmisher);
        return formed ? 1 : 0;
    });
}
