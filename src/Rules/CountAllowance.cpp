// Facing costs and movement allowances.
#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"

namespace {

// The facing arm of a unit; -1 for records that pay no facing cost.
int FacingArmOf(const UnitState& unit) {
    if (!UnitRole::IsCombatUnit(unit)) {
        return -1;
    }
    if (UnitRole::IsArtillery(unit)) {
        return kArtilleryArm;
    }
    return UnitRole::IsCavalry(unit) ? kCavalryArm : kInfantryArm;
}

} // namespace

int Count::FacingChangeCost(const UnitState& unit) const {
    if (UnitRole::KindOf(unit) == kShipKind) {
        return 1;
    }
    const int arm = FacingArmOf(unit);
    return arm < 0 ? 0 : WeatherScaled(parameters.values.changeFacingCost[arm]);
}

int Count::AboutFaceCost(const UnitState& unit) const {
    if (UnitRole::KindOf(unit) == kShipKind) {
        return 1;
    }
    const int arm = FacingArmOf(unit);
    return arm < 0 ? 0 : WeatherScaled(parameters.values.aboutFaceCost[arm]);
}

int Count::MovementAllowanceOnInfantryScale(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return 0;
    }
    if (unit.Has(UnitFlag::Square) || UnitRole::IsMountedCavalry(unit)) {
        return parameters.values.infantryAllow;
    }
    return parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false);
}

bool Count::HasHalfMovementLeft(const UnitState& unit) const {
    const int allowance = MovementAllowanceOnInfantryScale(unit);
    const int half = WeatherScaled(allowance / 2);
    int spent = unit.value20;
    if (UnitRole::IsCavalry(unit)) {
        // Cavalry spends on its own scale; the infantry allowance is at least 1.
        const int infantry =
            parameters.values.infantryAllow > 0 ? parameters.values.infantryAllow : 1;
        const double ratio =
            static_cast<double>(parameters.CavalryAllowance(*unit.item)) / infantry;
        if (UnitRole::IsMountedCavalry(unit)) {
            spent = ratio > 0 ? static_cast<int>(spent / ratio) : spent;
        } else {
            spent = static_cast<int>(spent * ratio);
        }
    }
    return allowance >= half + spent;
}

int Count::ThreeQuarterAllowance(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return 0;
    }
    return WeatherScaled(parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false) * 3 /
                         4);
}
