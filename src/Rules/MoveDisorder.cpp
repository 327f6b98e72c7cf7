// Disorder by the step a unit takes: for moves, for retreats and advances,
// and by class for the path search.
#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"
#include "src/util/Dice.h"

using namespace UnitRole;

namespace {

constexpr unsigned kAbatis = 0x1;
constexpr unsigned kTrench = 0x2;

// The line disorder bonus of quality 1 to 5; any other quality gets -10.
int QualityBonus(int quality) {
    constexpr int bonus[] = {30, 20, 10, 0, -5};
    return quality >= 1 && quality <= 5 ? bonus[quality - 1] : -10;
}

} // namespace

bool Move::StepIsRough(const Hex& from, const Hex& to, bool lineFlag) const {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    // Without a valid direction between the hexes, only the terrain entered counts and the hexside
    // is not looked up.
    return IsDisorderTerrain(to.x, to.y, lineFlag) ||
           (d.IsValid() && IsObstacleHexside(from.x, from.y, d, 0));
}

bool Move::LineDisorderCheck(const UnitState& unit, const Hex& from, const Hex& to) const {
    if (unit.item == nullptr) {
        return false;
    }
    // A nation value of 60 and quality 2 make 80 percent: a draw of 0.75 disorders the unit, one
    // of 0.85 does not.
    const int percent = Parameters::ForceValue(parameters.values.lineDisorder, unit.item->force) +
                        QualityBonus(unit.Quality());
    // The seed comes from the unit, both hexes and the turn, so asking again with the same inputs
    // repeats the draw instead of rolling afresh. This resets the generator, although the method
    // is const.
    SetRandomSeed(ActionSeed(unit, from.x, from.y, to.x, to.y, static_cast<std::uint32_t>(turn)),
                  true);
    return percent > RandomUniform(true) * 100.0;
}

bool Move::StepDisorders(const UnitState& unit, const Hex& from, const Hex& to,
                         bool roadMove) const {
    const bool rough = StepIsRough(from, to, true);
    const bool column = unit.Has(UnitFlag::Column);
    if (IsCavalry(unit) && rough && !roadMove) {
        return true;
    }
    if (IsSkirmisher(unit) && HexHasMountedCavalry(to.x, to.y)) {
        return true;
    }
    if (HasFortification(to.x, to.y, kAbatis) && (!column || !roadMove)) {
        return true;
    }
    // Only entry from outside a trench counts here, so a step from trench to trench passes this
    // test, as does a column on a road.
    if (!HasFortification(from.x, from.y, kTrench) && HasFortification(to.x, to.y, kTrench) &&
        (!column || !roadMove)) {
        return true;
    }
    if (IsDisorderTerrain(to.x, to.y, false) &&
        (rules & OptionalRule::ColumnMovementRestriction) != 0 && IsFormedInfantryColumn(unit) &&
        !roadMove) {
        return true;
    }
    if (!IsDeployedInfantryOrCavalry(unit, true)) {
        return false;
    }
    // Evaluated left to right, so the draw is made only when the rule is on and neither rough
    // ground nor night has settled the matter.
    return rough || IsNight() ||
           ((rules & OptionalRule::LineMovementRestriction) != 0 &&
            LineDisorderCheck(unit, from, to));
}

// Finds the units through selection.hex, so it must run while the selection still names them in
// the hex they leave. Unlike StepDisorders, it has no exemption for roads and does not look at
// abatis or trenches.
void Move::DisorderSelectedByStep(const UnitSelection& selection, const Hex& to) {
    const Hex from = selection.hex;
    const bool rough = StepIsRough(from, to, true);
    const bool columnRule = IsDisorderTerrain(to.x, to.y, false) &&
                            (rules & OptionalRule::ColumnMovementRestriction) != 0;
    for (UnitState* unit : SelectedUnits(selection)) {
        if (unit->Has(UnitFlag::Routed)) {
            continue;
        }
        const bool inLine = IsDeployedInfantryOrCavalry(*unit, false);
        if ((IsCavalry(*unit) && rough) || (columnRule && IsFormedInfantryColumn(*unit)) ||
            (inLine && (rough || IsNight() ||
                        ((rules & OptionalRule::LineMovementRestriction) != 0 &&
                         LineDisorderCheck(*unit, from, to))))) {
            unit->SetDisordered(true);
        }
    }
}

int Move::ClassStepKeepsOrder(const Hex& from, const Hex& to, int k) const {
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    // A step that is barred also answers 0, so the result alone does not tell disorder from a
    // closed way.
    if (!d.IsValid() || IsOpenWater(to) || IsBlockedHexside(from, d)) {
        return 0;
    }
    return ClassStepDisorders(from, to, k) ? 0 : 1;
}

bool Move::ClassStepDisorders(const Hex& from, const Hex& to, int k) const {
    if (k == 2 || k == 4 || k == 5 || k == 6) {
        return false;
    }
    const bool road = IsRoadMove(from, to, 1, 1, true);
    const bool rough = StepIsRough(from, to, true);
    if (k == 3 && rough && !road) {
        return true;
    }
    const bool works =
        HasFortification(to.x, to.y, kAbatis) ||
        (!HasFortification(from.x, from.y, kTrench) && HasFortification(to.x, to.y, kTrench));
    // Class 1 loses its order at works even by road, the other classes that get this far only off
    // it.
    if (works && (k == 1 || !road)) {
        return true;
    }
    if (IsDisorderTerrain(to.x, to.y, false) &&
        (rules & OptionalRule::ColumnMovementRestriction) != 0 && k != 1) {
        return !road;
    }
    if (k != 1) {
        return false;
    }
    // Only class 1 gets here. No line disorder draw is made, since there is no unit to take a
    // nation or quality from.
    return rough || IsNight();
}
