// Whether a retreating selection may enter a neighbour hex.
#include "src/Base/MapCell.h"
#include "src/Base/Phase.h"
#include "src/Rules/Retreat.h"
#include "src/Units/OptionalRules.h"

// An empty hex counts for neither side here, whatever SideOfHex gives for it.
bool Retreat::IsSideHex(const Hex& hex, int side) const {
    return !stacks(hex.x, hex.y).IsEmpty() && SideOfHex(hex.x, hex.y) == side;
}

bool Retreat::CanRetreatInto(const Hex& from, const Hex& to, const UnitSelection& given,
                             int side) const {
    // The selection tests below read the stack at selection.hex, so a copy is bound to `from` and
    // the caller's selection keeps its own hex.
    UnitSelection selection = given;
    selection.hex = from;
    const Direction d = HexDirectionBetween(from.x, from.y, to.x, to.y);
    if (!d.IsValid() || !InBounds(to.x, to.y)) {
        return false;
    }
    const bool enemyHex = IsSideHex(to, OtherSide(side));
    const bool ownHex = IsSideHex(to, side);
    // An enemy hex stays open only to a selection that is not all skirmishers, and only if
    // HexOnlySkirmishersOutsideChateau holds; under NoRetreatOverruns HexOnlyLeadersAndSupply must
    // hold as well.
    if (enemyHex &&
        (((rules & OptionalRule::NoRetreatOverruns) != 0 && !HexOnlyLeadersAndSupply(to.x, to.y)) ||
         AllSelectedSkirmishers(selection) || !HexOnlySkirmishersOutsideChateau(to.x, to.y))) {
        return false;
    }
    // Friendly units already in the hex cancel the enemy zone there.
    if (IsInEnemyZOC(to, side) && !ownHex && (rules & OptionalRule::WeakZoneOfControl) == 0) {
        return false;
    }
    if (ownHex && ForceOfHex(to.x, to.y) != ForceOfHex(from.x, from.y)) {
        return false;
    }
    if (IsBlockedHexside(from, d) || TerrainAt(to.x, to.y) == kBlocked) {
        return false;
    }
    // One road test serves both water and creek below; it excuses neither the marsh nor the
    // chateau bars.
    const bool columnRoad =
        AllSelectedInColumn(selection) &&
        IsRoadMove(from, to, CountNonLeaders(selection), BridgeLoad(selection), false);
    if ((IsOpenWater(from) || IsOpenWater(to)) && !columnRoad) {
        return false;
    }
    const int terrain = TerrainAt(to.x, to.y);
    if ((RoadCrossesCreek(from, d) && !columnRoad) ||
        (AnySelectedMountedCavalry(selection) && terrain == kChateau) ||
        (AnySelectedArtillery(selection) && (terrain == kMarsh || terrain == kChateau))) {
        return false;
    }
    // What the enemy holds there is taken, so it does not count.
    const ParameterValues& v = parameters.values;
    // Reaching the limit exactly is allowed: with maxStacking 10, 6 selected points may join 4
    // friendly ones but not 5.
    if (HexStackPointsSelected(from, selection) + (enemyHex ? 0 : HexStackPoints(to)) >
        v.maxStacking) {
        return false;
    }
    return SelectedCounterWeight(selection) + (enemyHex ? 0 : HexCounterWeight(to)) <=
           v.attackStackLimit;
}
