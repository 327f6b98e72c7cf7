/*
 * Changes the formation of the selected units and moves infantry into or out of square. Both
 * follow one path: check the selection and each non-leader, run the threat check, note flags and
 * price, let the Changes method flip the flags, then charge the units whose flag really changed.
 * Comparing flags before and after is what spares units that the change passed over. The unit
 * pointers gathered before the change are used after it, so the units must stay where they are in
 * between.
 */
#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Formation and square

namespace {

// The units whose flag bits changed pay; a unit the threat check left
// disordered keeps its formation and pays nothing.
struct Planned {
    UnitState* unit;
    // Compared with the flags after the change by exclusive or, which leaves just the bits that
    // differ.
    std::uint32_t before;
    // The new total of movement spent, not the amount to add.
    int spent;
};

} // namespace

bool Move::CheckFormationOfUnit(const UnitState& unit, const Hex& hex) {
    if (!IsInGoodOrder(unit)) {
        return Refuse("Cannot change formation of routed or disordered unit");
    }
    if (unit.Has(UnitFlag::Uncrewed)) {
        return Refuse("Uncrewed unit cannot change formation");
    }
    if (unit.item->IsEmplaced()) {
        return Refuse("Emplaced units cannot change formation");
    }
    if (IsSupply(unit)) {
        return Refuse("Supply wagons cannot change formation");
    }
    if (KindOf(unit) == kShipKind) {
        return Refuse("Ships cannot change formation");
    }
    if (IsCavalry(unit) && !unit.item->IsDragoon()) {
        return Refuse("Non-Dragoon Cavalry units cannot change formation");
    }
    if (unit.Has(UnitFlag::Charging)) {
        return Refuse("Charging cavalry units cannot change formation");
    }
    if (IsSkirmisher(unit)) {
        return Refuse("Skirmishers cannot change formation");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot change formation");
    }
    // The column flag marks a limbered battery, so this bars unlimbering; limbering up in the same
    // hex is not refused here.
    if (IsArtillery(unit) && unit.Has(UnitFlag::Column) && IsVillageOrForest(hex.x, hex.y)) {
        return Refuse("Artillery cannot unlimber within forests and villages");
    }
    if (!HasHalfMovementLeft(unit)) {
        return Refuse("Movement allowance exceeded");
    }
    if (!CheckFiredOrMeleed(unit)) {
        return false;
    }
    return true;
}

bool Move::CheckFormationChange(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change formation");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot change formation of units from other side");
    }
    if (!IsMovementPhase()) {
        return Refuse("Formation changes are only possible in Movement Phase");
    }
    if (IsOpenWater(hex)) {
        return Refuse("Cannot change formation in water hex");
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && !CheckFormationOfUnit(*unit, hex)) {
            return false;
        }
    }
    return true;
}

int Move::SpentAfterFormationChange(const UnitState& unit) const {
    // Spending so far is first put on the infantry scale and half the movement is added, so the
    // result replaces value20 instead of being added to it.
    return SpentOnInfantryScale(unit) + HalfMovement(unit);
}

bool Move::ChangeFormation(UnitSelection& selection, CharString& report) {
    if (!CheckFormationChange(selection)) {
        return false;
    }
    const Hex hex = selection.hex;
    // The threat check can disorder units, so it runs before flags and prices are noted.
    RememberAfterThreatCheck({hex}, ThreatCheck(hex, false, selection, report));
    std::vector<Planned> planned;
    for (UnitState* unit : SelectedUnits(selection)) {
        // Units that are not combat units get no entry, so they pay nothing.
        if (IsCombatUnit(*unit)) {
            // Priced before the change, while the unit is still in its old formation.
            planned.push_back({unit, unit->flags, SpentAfterFormationChange(*unit)});
        }
    }
    Changes::ChangeFormation(selection);
    for (const Planned& p : planned) {
        // A unit leaving column has the bit in before and not in flags, one entering it the
        // reverse; either way the bit differs and the unit pays. When the bit is the same, value20
        // stays as it was.
        if (((p.before ^ p.unit->flags) & UnitFlag::Column) != 0) {
            p.unit->value20 = p.spent;
            AddActionFatigue(*p.unit);
        }
    }
    return true;
}

CharString Move::ChangeFormationResult(UnitSelection& selection, CharString& report) {
    return Wrapped(ChangeFormation(selection, report));
}

namespace {

constexpr int SmallestSquare = 100;

} // namespace

bool Move::CheckSquareOfUnit(const UnitState& unit) {
    const int infantryAllow = parameters.values.infantryAllow;
    // Exactly 100 men are enough. A square already formed is exempt, so a unit worn down below 100
    // can still leave it.
    if (unit.strength < SmallestSquare && !unit.Has(UnitFlag::Square)) {
        return Refuse("Units smaller than 100 men cannot form square");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot change square");
    }
    if (unit.item->IsPioneer()) {
        return Refuse("Pioneer units cannot change square");
    }
    if (unit.Has(UnitFlag::Fired)) {
        return Refuse("Units that have fired cannot change square");
    }
    if (!IsInfantry(unit)) {
        return Refuse("Only infantry units can form square");
    }
    if (unit.item->IsMilitiaOrCossack()) {
        return Refuse("Militia units cannot form squares");
    }
    if (IsSkirmisher(unit)) {
        return Refuse("Skirmishers cannot form square");
    }
    if (!IsInGoodOrder(unit)) {
        return Refuse("Routed or disordered units cannot form square");
    }
    // Applies to fresh units as well. With an allowance of 12 and no change by weather the price
    // is 6: 6 spent reaches 12 and passes, 7 makes 13 and is refused. The cast widens the sum so
    // that it cannot overflow an int.
    if (static_cast<long long>(unit.value20) + WeatherScaled(infantryAllow / 2) > infantryAllow) {
        return Refuse("Movement allowance exceeded");
    }
    if (unit.Has(UnitFlag::Meleed)) {
        return Refuse("Unit that has meleed cannot move");
    }
    return true;
}

bool Move::CheckSquare(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change square");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot change square unless in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot change square of units from other side");
    }
    if (IsObstructedHex(hex, true)) {
        return Refuse("Units cannot form square in obstructed terrain");
    }
    if (IsOpenWater(hex)) {
        return Refuse("Cannot change square in water hex");
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && !CheckSquareOfUnit(*unit)) {
            return false;
        }
    }
    return true;
}

bool Move::ChangeSquare(UnitSelection& selection, CharString& report) {
    if (!CheckSquare(selection)) {
        return false;
    }
    const Hex hex = selection.hex;
    RememberAfterThreatCheck({hex}, ThreatCheck(hex, false, selection, report));
    // Has to stay the same amount that CheckSquareOfUnit tested, or a unit could be charged past
    // its allowance.
    const int cost = WeatherScaled(parameters.values.infantryAllow / 2);
    std::vector<Planned> planned;
    for (UnitState* unit : SelectedUnits(selection)) {
        // Leaders are listed too, but an entry costs nothing unless the square flag changes.
        planned.push_back({unit, unit->flags, unit->value20 + cost});
    }
    Changes::ChangeSquare(selection);
    // Into square or out of it, each unit that changed pays once.
    for (const Planned& p : planned) {
        if (((p.before ^ p.unit->flags) & UnitFlag::Square) != 0) {
            p.unit->value20 = p.spent;
            AddActionFatigue(*p.unit);
        }
    }
    return true;
}

CharString Move::ChangeSquareResult(UnitSelection& selection, CharString& report) {
    return Wrapped(ChangeSquare(selection, report));
}
