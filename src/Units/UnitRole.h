#pragma once
// What a unit on the map is, by its record and flags: the tests that the
// stack queries and unit changes are built from. A unit without record is
// none of them.
#include "src/Base/Phase.h"
#include "src/Units/Item.h"
#include "src/Units/UnitState.h"

namespace UnitRole {

inline int KindOf(const UnitState& unit) {
    return unit.item == nullptr ? -1 : unit.item->Kind();
}
inline int SideOf(const UnitState& unit) {
    return unit.item == nullptr ? -1 : SideOfForce(unit.item->force);
}
inline int TypeOf(const UnitState& unit) {
    return unit.item == nullptr ? -1 : unit.item->UnitType();
}

inline bool IsLeader(const UnitState& unit) {
    return KindOf(unit) == kLeaderKind;
}
inline bool IsCombatUnit(const UnitState& unit) {
    return KindOf(unit) == kUnitKind;
}
inline bool IsSupply(const UnitState& unit) {
    return KindOf(unit) == kSupplyKind;
}
inline bool IsInfantry(const UnitState& unit) {
    return TypeOf(unit) == kInfantry;
}
inline bool IsCavalry(const UnitState& unit) {
    return TypeOf(unit) == kCavalry;
}
inline bool IsHorseArtillery(const UnitState& unit) {
    return TypeOf(unit) == kHorseArtillery;
}
inline bool IsArtillery(const UnitState& unit) {
    return unit.item != nullptr && unit.item->IsArtillery();
}

inline bool IsSkirmisher(const UnitState& unit) {
    return unit.Has(UnitFlag::Skirmisher);
}
inline bool IsDetachment(const UnitState& unit) {
    return unit.Has(UnitFlag::Skirmisher | UnitFlag::Squadron);
}
inline bool IsInGoodOrder(const UnitState& unit) {
    return !unit.Has(UnitFlag::Disordered | UnitFlag::Routed);
}
inline bool IsMountedCavalry(const UnitState& unit) {
    return IsCavalry(unit) && unit.Has(UnitFlag::Column);
}
inline bool IsSquare(const UnitState& unit) {
    return IsInfantry(unit) && !IsSkirmisher(unit) && unit.Has(UnitFlag::Square);
}

} // namespace UnitRole
