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
    // The arm indexes the cost table, so -1 has to be caught before the look-up.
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
    // Squares and mounted cavalry are measured by the plain infantry allowance, which is why
    // mounted cavalry's spent points are rescaled in SpentOnInfantryScale.
    if (unit.Has(UnitFlag::Square) || UnitRole::IsMountedCavalry(unit)) {
        return parameters.values.infantryAllow;
    }
    return parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false);
}

int Count::HalfMovement(const UnitState& unit) const {
    // The halving drops a remainder before the weather is applied: an allowance of 5 gives 2, and
    // at 150 percent 3.
    return WeatherScaled(MovementAllowanceOnInfantryScale(unit) / 2);
}

int Count::SpentOnInfantryScale(const UnitState& unit) const {
    if (!UnitRole::IsCavalry(unit)) {
        return unit.value20;
    }
    // Cavalry spends on its own scale; the infantry allowance is at least 1.
    const int infantry = parameters.values.infantryAllow > 0 ? parameters.values.infantryAllow : 1;
    const double ratio = static_cast<double>(parameters.CavalryAllowance(*unit.item)) / infantry;
    if (UnitRole::IsMountedCavalry(unit)) {
        // With a cavalry allowance of 12 and an infantry allowance of 6 the ratio is 2, so 8
        // points spent count as 4. A ratio of 0 would divide by zero, so the points then stay as
        // they are.
        return ratio > 0 ? static_cast<int>(unit.value20 / ratio) : unit.value20;
    }
    return static_cast<int>(unit.value20 * ratio);
}

bool Count::HasHalfMovementLeft(const UnitState& unit) const {
    // Bad weather raises the half that must remain: with an allowance of 6 it is 3 at 100 percent,
    // leaving room for 3 spent points, but 4 at 150 percent, leaving room for 2.
    return MovementAllowanceOnInfantryScale(unit) >=
           HalfMovement(unit) + SpentOnInfantryScale(unit);
}

int Count::ThreeQuarterAllowance(const UnitState& unit) const {
    if (unit.item == nullptr) {
        return 0;
    }
    // Multiplying before dividing keeps the fraction: 7 gives 21 / 4 = 5, where 7 / 4 * 3 would
    // give 3.
    return WeatherScaled(parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false) * 3 /
                         4);
}
