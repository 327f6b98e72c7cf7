/*
 * Compares a unit's strength with the line values of the scenario parameters and tests whether a
 * hex is open ground. The infantry tests split on the record's rank flag, so at most one of them
 * holds for a unit, and IsShortenedLine joins the two shortened ones after settling artillery
 * itself.
 */
#include "src/Rules/Count.h"

#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"

Count::Count() = default;

Count::~Count() = default;

bool Count::IsShortenedTwoRankLine(const UnitState& unit) const {
    return UnitRole::IsInfantry(unit) && unit.item->IsTwoRankLine() &&
           unit.strength > parameters.values.twoLineInfantry;
}

bool Count::IsShortenedThreeRankLine(const UnitState& unit) const {
    return UnitRole::IsInfantry(unit) && !unit.item->IsTwoRankLine() &&
           unit.strength > parameters.values.threeLineInfantry;
}

// Strength equal to the value still counts as unshortened: at 500, 500 men pass and 501 do not.
bool Count::IsUnshortenedTwoRankLine(const UnitState& unit) const {
    return UnitRole::IsInfantry(unit) && unit.item->IsTwoRankLine() &&
           unit.strength <= parameters.values.twoLineInfantry;
}

bool Count::IsShortenedLine(const UnitState& unit) const {
    if (UnitRole::IsArtillery(unit)) {
        return unit.strength > parameters.values.extendedLineArtillery;
    }
    return IsShortenedTwoRankLine(unit) || IsShortenedThreeRankLine(unit);
}

bool Count::IsOpenTerrain(const Hex& hex) const {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    const int terrain = TerrainAt(hex.x, hex.y);
    return terrain == kClear || terrain == kField || (terrain == kWater && IsFrozen());
}
