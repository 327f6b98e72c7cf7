/*
 * Handles the orders given to a stack besides moving it: declaring or calling off charges,
 * starting or stopping work on breastworks and bridges, and taking units off the map. Each order
 * has a check that drops missing units from the selection, tests phase and side, and then goes
 * through the units; the order changes units only when that check passes. Charges, breastworks and
 * repair are toggles kept as unit flags, and the hex is remembered before those flags change.
 * Removal is final and clears the snapshots instead.
 */
#include "src/Base/MapCell.h"
#include "src/Rules/Move.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Charges, breastworks, bridge repair and removal

bool Move::CheckCharge(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to charge");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot charge unless in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot charge with units from other side");
    }
    if (IsObstructedHex(hex, true)) {
        return Refuse("Units cannot charge in obstructed terrain");
    }
    if (IsOpenWater(hex)) {
        return Refuse("Cannot charge in water hex");
    }
    if (parameters.WeatherHasFlag(weather, WeatherRecord::kNoCharges)) {
        return Refuse("Cannot perform cavalry charges in this weather");
    }
    // Units already charging are tested here as well, so a charge can be called off only while the
    // unit is in good order and has not moved.
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (IsLeader(*unit)) {
            continue;
        }
        if (!IsCavalry(*unit)) {
            return Refuse("Only cavalry units can charge");
        }
        // For cavalry the column flag means mounted.
        if (!unit->Has(UnitFlag::Column)) {
            return Refuse("Cavalry units must be mounted to charge");
        }
        if (!IsInGoodOrder(*unit)) {
            return Refuse("Routed or disordered units cannot charge");
        }
        if (unit->value20 > 0) {
            return Refuse("Units can only charge before moving that turn");
        }
    }
    return true;
}

bool Move::ChangeToCharging(UnitSelection& selection, CharString& report) {
    if (!CheckCharge(selection)) {
        return false;
    }
    const Hex hex = selection.hex;
    RememberAfterThreatCheck({hex}, ThreatCheck(hex, false, selection, report));
    // Charging units call the charge off; the others declare it, when the
    // threat check left them in good order.
    UnitSelection declaring(hex);
    // The selection is split by position. A charging unit loses its flag at once and is left out
    // of declaring, so the call below does not declare it again.
    for (int i = 0; i < selection.Size(); ++i) {
        UnitState* unit = StackUnit(stacks(hex.x, hex.y), selection.positions[i]);
        if (unit->Has(UnitFlag::Charging)) {
            unit->flags &= ~UnitFlag::Charging;
        } else {
            declaring.Add(selection.positions[i]);
        }
    }
    SetSelectedCharging(declaring);
    return true;
}

CharString Move::ChangeToChargingResult(UnitSelection& selection, CharString& report) {
    return Wrapped(ChangeToCharging(selection, report));
}

bool Move::CheckBreastworks(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to make breastworks");
    }
    if (!IsMovementPhase()) {
        return Refuse("Can only start or stop making breastworks in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot make breastworks with units from other side");
    }
    if (IsOpenWater(hex)) {
        return Refuse("Cannot create breastworks in water hex");
    }
    // The works belong to the hex, not to a unit, so they are read once and each unit is then
    // compared by its own facing.
    const DirectionSet works = BreastworkSides(hex.x, hex.y);
    for (const UnitState* unit : SelectedUnits(selection)) {
        // Leaders stand by; units already at work may always stop.
        if (IsLeader(*unit) || unit->Has(UnitFlag::MakingBreastworks)) {
            continue;
        }
        if (!IsInfantry(*unit) || unit->Has(UnitFlag::Column | UnitFlag::Square)) {
            return Refuse("Only infantry in-line can make breastworks");
        }
        if (!IsInGoodOrder(*unit)) {
            return Refuse("Disordered and routed units cannot make breastworks");
        }
        // Any movement spent, even one point, bars the start of work.
        if (unit->value20 > 0) {
            return Refuse("Units that have moved cannot make breastworks");
        }
        if (works.Contains(unit->facing)) {
            return Refuse("Breastworks already exist on facing side");
        }
        if (!CheckFiredOrMeleed(*unit)) {
            return false;
        }
    }
    return true;
}

bool Move::ToggleBreastworks(UnitSelection& selection) {
    if (!CheckBreastworks(selection)) {
        return false;
    }
    // Every test has passed by now, and the snapshot has to hold the flags as they were before the
    // toggle.
    RememberHex(selection.hex.x, selection.hex.y);
    for (UnitState* unit : SelectedUnits(selection)) {
        if (IsLeader(*unit)) {
            continue;
        }
        unit->flags ^= UnitFlag::MakingBreastworks;
        // Read after the flip, so the last argument is true for a unit that starts work and false
        // for one that stops.
        AdjustForMoveFatigue(*unit, IsNight(), unit->Has(UnitFlag::MakingBreastworks));
    }
    return true;
}

bool Move::HasDamagedBridgeInReach(const UnitState& unit, const Hex& hex, Hex& bridge) const {
    // A skirmisher works on any side; a formed unit on the two hexes of its
    // front, whatever lies behind it.
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        // A side without a neighbour on the map is skipped, and n is used only after this call has
        // filled it.
        if (!Neighbour(d, hex.x, hex.y, n) ||
            (!IsSkirmisher(unit) && !unit.facing.IsSameOrNextClockwise(d))) {
            continue;
        }
        const BridgeRecord& record = bridges(n.x, n.y);
        // Bridge strength equal to kDamagedBridge does not count as damaged. The first match in
        // direction order ends the search; when there is none, bridge keeps the caller's value.
        if (record.direction.IsValid() && record.strength < kDamagedBridge) {
            bridge = n;
            return true;
        }
    }
    return false;
}

bool Move::CheckRepair(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to repair");
    }
    if (!IsMovementPhase()) {
        return Refuse("Can only toggle repairing in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot toggle repairing with units from other side");
    }
    for (const UnitState* unit : SelectedUnits(selection)) {
        // Leaders stand by; units already at work may always stop.
        if (IsLeader(*unit) || unit->Has(UnitFlag::RepairingBridge)) {
            continue;
        }
        if (!unit->item->IsPioneer()) {
            return Refuse("Only pioneer units can repair bridges");
        }
        Hex bridge;
        // Fills bridge, which the test for enemy occupation below depends on.
        if (!HasDamagedBridgeInReach(*unit, hex, bridge)) {
            return Refuse("Repairing can only occur when facing hex containing damaged bridge");
        }
        if (IsOtherSidesHex(bridge)) {
            return Refuse("Cannot repair bridge occupied by other side");
        }
        if (!IsInGoodOrder(*unit)) {
            return Refuse("Disordered and routed units cannot repair bridges");
        }
        if (unit->value20 > 0) {
            return Refuse("Units that have moved cannot repair bridges in same turn");
        }
        if (!CheckFiredOrMeleed(*unit)) {
            return false;
        }
    }
    return true;
}

bool Move::RepairBridge(UnitSelection& selection) {
    if (!CheckRepair(selection)) {
        return false;
    }
    RememberHex(selection.hex.x, selection.hex.y);
    for (UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit)) {
            // Flips the flag, so one order serves to start and to stop; in a mixed selection some
            // units start while others stop.
            unit->flags ^= UnitFlag::RepairingBridge;
        }
    }
    return true;
}

CharString Move::RepairBridgeResult(UnitSelection& selection) {
    return Wrapped(RepairBridge(selection));
}

// Looks for one side through which units can leave: a side with no neighbour on the map, or a
// blocked neighbour that no creek bars. One such side is enough.
bool Move::IsExitHex(const Hex& hex) const {
    if (!InBounds(hex.x, hex.y)) {
        return false;
    }
    const MapCell& cell = CellAt(hex.x, hex.y);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n)) {
            return true;
        }
        if (TerrainAt(n.x, n.y) != kBlocked) {
            continue;
        }
        const bool road = cell.features[kPike].Contains(d) || cell.features[kRoad].Contains(d) ||
                          cell.features[kRail].Contains(d);
        // A creek on the side closes it unless a pike, road or rail runs the same way. Creek
        // alone: go on to the next side; creek and road: exit; neither: exit.
        if (road || !cell.features[kCreek].Contains(d)) {
            return true;
        }
    }
    return false;
}

bool Move::CheckRemoval(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to remove");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot remove units unless in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot remove units from other side");
    }
    if (!IsExitHex(hex)) {
        return Refuse("Units are not on a valid exit hex");
    }
    // Leaders are not skipped here, unlike in the other checks, so these flags hold back any
    // selected unit.
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (unit->Has(UnitFlag::Fixed)) {
            return Refuse("Fixed unit cannot be removed");
        }
        if (unit->Has(UnitFlag::Uncrewed)) {
            return Refuse("Uncrewed unit cannot be removed");
        }
        if (unit->Has(UnitFlag::MakingBreastworks)) {
            return Refuse("Units making breastworks cannot be removed");
        }
    }
    return true;
}

bool Move::RemoveFromMap(UnitSelection& selection) {
    if (!CheckRemoval(selection)) {
        return false;
    }
    // Restoring a snapshot would bring the units back while they also stand
    // in the removed list: the phase's moves become final instead.
    ClearSnapshots();
    // Has to come before the selection is cleared, since the positions in it say which units go.
    RemoveSelectedFromMap(selection);
    // The positions no longer match the stack once units have left it.
    selection.Clear();
    return true;
}

CharString Move::RemoveFromMapResult(UnitSelection& selection) {
    return Wrapped(RemoveFromMap(selection));
}
