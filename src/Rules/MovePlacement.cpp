// Placing arriving reinforcements: a whole group at its hex, or one unit of
// the shell's schedule dialogs.
#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// Copies the first units of the group, as many as its tag says: a tag of 2 on a group of five
// copies two, and a tag larger than the group copies them all.
void Move::FillPlacementList(const UnitStack& group, List<UnitState>& placementList) const {
    int left = group.tag;
    for (const UnitState& unit : group.units) {
        if (left-- <= 0) {
            break;
        }
        ListAppend(placementList, unit);
    }
}

bool Move::PlaceReinforcementChecked(const UnitStack& group, List<UnitState>& placementList) {
    const Hex hex = group.hex;
    if (!InBounds(hex.x, hex.y)) {
        return Refuse("Cannot place unit with enemy units");
    }
    if (group.tag > 0) {
        FillPlacementList(group, placementList);
    }
    if (!stacks(hex.x, hex.y).IsEmpty() && SideOfHex(hex.x, hex.y) != side) {
        return Refuse("Cannot place unit with enemy units");
    }
    // Each artillery unit adds its force's resupply once, so two batteries with a resupply of 5
    // add 10. A unit without an item gets force -1 and is skipped, which keeps the index in range.
    for (const UnitState& unit : group.units) {
        const int force = unit.item != nullptr ? unit.item->force : -1;
        if (IsArtillery(unit) && force >= 0 && force < MaxForces) {
            ammunition[force] += Parameters::ForceValue(parameters.values.artilleryResupply, force);
        }
    }
    // Stays behind the refusals, so that a refused group neither enters the map nor adds
    // ammunition.
    PlaceArrivingUnits(group, EntryCost(hex));
    return true;
}

bool Move::PlaceReinforcement(const UnitStack& group, List<UnitState>& placementList) {
    return PlaceReinforcementChecked(group, placementList);
}

CharString Move::PlaceReinforcementResult(const UnitStack& group, List<UnitState>& placementList) {
    return Wrapped(PlaceReinforcement(group, placementList));
}

// Gives the reason for a refusal as text, or a default CharString once the unit is placed.
CharString Move::CheckPlacementAndPlace(const UnitState& unit, const Hex& hex) {
    if (!InBounds(hex.x, hex.y) || unit.item == nullptr) {
        return "Placement exceeds maximum stack limitation";
    }
    const bool occupied = !stacks(hex.x, hex.y).IsEmpty();
    if (occupied && SideOfHex(hex.x, hex.y) != SideOf(unit)) {
        return "Cannot mix units from different sides in same hex";
    }
    const ParameterValues& v = parameters.values;
    // Exit hexes waive both limits. Elsewhere the stacking points count only when the hex is
    // occupied, so a single unit larger than maxStacking can still enter an empty hex.
    if (!IsExitHex(hex) &&
        (HexCounterWeight(hex) >= v.maxCounters ||
         (occupied && HexStackPoints(hex) + UnitStackPoints(unit) > v.maxStacking))) {
        return "Placement exceeds maximum stack limitation";
    }
    const BridgeRecord& bridge = bridges(hex.x, hex.y);
    // Strength equal to the load is enough: a bridge of 4 bears a load of 4 but not 5.
    if (bridge.direction.IsValid() && bridge.strength < UnitBridgeLoad(unit)) {
        return "Bridge is too weak to support unit";
    }
    PlaceUnit(unit, hex.x, hex.y, false);
    return CharString();
}
