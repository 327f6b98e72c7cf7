/*
 * Decides whether a unit may go into extended line or combine again, and carries the change out.
 * One unit then stands as two halves, in the same hex or in neighbouring ones.
 * CanChangeExtendedLine screens the selection and its single non-leader, and a unit already
 * extended has its other half screened too. ChangeExtendedLine repeats that screening, tests the
 * hex for the second half, and only then runs the threat check, takes the snapshot, charges
 * movement and makes the change. A check ends at the first rule that fails, so the order of the
 * tests decides which message is given.
 */
#include <algorithm>

#include "src/Rules/Move.h"
#include "src/Units/OptionalRules.h"
#include "src/Units/UnitRole.h"

using namespace UnitRole;

// ---------------------------------------------------------------------------
// Extended line

bool Move::IsObstructedHexside(const Hex& hex, Direction d) const {
    // Frozen water lets a Stream through.
    return IsObstacleHexside(hex.x, hex.y, d, IsFrozen() ? 2 : 0);
}

// Runs when a unit already in extended line is to combine, because the change then touches a
// second unit that may have fired, moved or lost order on its own. The lookup gives back that unit
// and, through at, the hex it stands in.
bool Move::CheckExtendedLineOtherPart(const UnitState& unit, const Hex& hex) {
    Hex at;
    const UnitState* other = FindExtendedLinePartner(unit, hex.x, hex.y, at);
    if (other == nullptr) {
        return Refuse("Other part of extended line is not in same or adjacent hex");
    }
    if (!CheckFiredOrMeleed(*other)) {
        return false;
    }
    if (!IsInGoodOrder(*other)) {
        return Refuse("Cannot change extended line of routed or disordered unit");
    }
    if (other->Has(UnitFlag::Square)) {
        return Refuse("Units in square cannot go into extended line");
    }
    // value20 holds the movement spent. A half that has spent nothing skips the test, so the
    // charge alone cannot stop it.
    if (other->value20 > 0 && WouldPassAllowance(*other, ThreeQuarterAllowance(*other))) {
        return Refuse("Movement allowance of other part exceeded");
    }
    // Halves sharing one hex have no hexside between them, so the hexes are compared before a
    // direction is asked for.
    if (at != hex && IsObstructedHexside(hex, HexDirectionBetween(hex.x, hex.y, at.x, at.y))) {
        return Refuse("Cannot combine extended line across obstructed hexside");
    }
    return true;
}

bool Move::CheckExtendedLineOfUnit(const UnitState& unit, const Hex& hex) {
    const bool extended = unit.Has(UnitFlag::ExtendedLine);
    if (!IsInfantry(unit) && !IsArtillery(unit)) {
        return Refuse("Only infantry and artillery can form extended line");
    }
    if (!CheckFiredOrMeleed(unit)) {
        return false;
    }
    if (!IsInGoodOrder(unit)) {
        return Refuse("Cannot change extended line of routed or disordered unit");
    }
    if (unit.Has(UnitFlag::Fixed)) {
        return Refuse("Fixed units cannot go into extended line");
    }
    if (IsSkirmisher(unit)) {
        return Refuse("Skirmishers cannot go into extended line");
    }
    // Matters only on the way in: a unit already extended is not held back by its column flag.
    if (IsInfantry(unit) && unit.Has(UnitFlag::Column) && !extended) {
        return Refuse("Infantry in column cannot go into extended line");
    }
    if (KindOf(unit) == kShipKind) {
        return Refuse("Ships cannot change extended line");
    }
    if (unit.item->IsEmplaced()) {
        return Refuse("Emplaced units cannot go into extended line");
    }
    if (unit.Has(UnitFlag::Square)) {
        return Refuse("Units in square cannot go into extended line");
    }
    // Size is tested only when forming, so a line that is already extended can combine whatever
    // its strength is now.
    if (!extended && !IsShortenedLine(unit)) {
        return Refuse(IsArtillery(unit)
                          ? "Unit does not have enough guns to go into extended formation"
                          : "Unit does not have enough men to go into extended line");
    }
    if (unit.Has(UnitFlag::MakingBreastworks)) {
        return Refuse("Units making breastworks cannot change extended line");
    }
    // As for the other half, a unit that has not moved is let through without comparing the charge
    // to its allowance.
    if (unit.value20 > 0 && WouldPassAllowance(unit, ThreeQuarterAllowance(unit))) {
        return Refuse("Movement allowance exceeded");
    }
    // A unit still to be extended has no second half to look for.
    return !extended || CheckExtendedLineOtherPart(unit, hex);
}

bool Move::CanChangeExtendedLine(UnitSelection& selection) {
    DropMissingSelected(selection);
    const Hex hex = selection.hex;
    if (selection.Size() == 0) {
        return Refuse("No units have been selected to change extended line");
    }
    const std::vector<UnitState*> units = SelectedUnits(selection);
    const int nonLeaders = CountNonLeaders(selection);
    if (nonLeaders > 1) {
        return Refuse("Only one unit can been selected to change extended line at the same time");
    }
    if (!IsMovementPhase()) {
        return Refuse("Cannot change extended line of units unless in Movement Phase");
    }
    if (IsOtherSidesHex(hex)) {
        return Refuse("Cannot change extended line of units from other side");
    }
    if (IsOpenWater(hex)) {
        return Refuse("Cannot change extended line in water hex");
    }
    // Leaders alone have no line to extend.
    if (nonLeaders == 0) {
        return Refuse("Only infantry and artillery can form extended line");
    }
    for (const UnitState* unit : units) {
        if (!IsLeader(*unit) && !CheckExtendedLineOfUnit(*unit, hex)) {
            return false;
        }
    }
    return true;
}

CharString Move::CanChangeExtendedLineResult(UnitSelection& selection) {
    return Wrapped(CanChangeExtendedLine(selection));
}

bool Move::CheckExtendedLinePartner(const UnitSelection& selection, const Hex& partner) {
    const Hex hex = selection.hex;
    const Direction toward = HexDirectionBetween(hex.x, hex.y, partner.x, partner.y);
    // The second half goes to a neighbour; no other hex is offered.
    if (!InBounds(partner.x, partner.y) || !toward.IsValid()) {
        return Refuse("Other part of extended line is not in same or adjacent hex");
    }
    if (IsOtherSidesHex(partner)) {
        return Refuse("Cannot form extended line into enemy units");
    }
    if (IsOpenWater(partner)) {
        return Refuse("Cannot extend line into a water hex");
    }
    if (IsObstructedHexside(hex, toward)) {
        return Refuse("Cannot form extended line across obstructed hexside");
    }
    // Either hex may lie in an enemy zone of control; both together are refused, unless the
    // optional rule is on.
    if ((rules & OptionalRule::WeakZoneOfControl) == 0 && IsInEnemyZOC(hex, side) &&
        IsInEnemyZOC(partner, side)) {
        return Refuse("Cannot extend unit from enemy ZOC to enemy ZOC");
    }
    // The flank hex is judged with what it already holds plus half the unit's points but its full
    // counter weight. For 500 points joining 800, the total is 1050. Odd points round down, 501
    // adding 250.
    long long points = HexStackPoints(partner);
    long long counters = HexCounterWeight(partner);
    for (const UnitState* unit : SelectedUnits(selection)) {
        if (!IsLeader(*unit) && !unit->Has(UnitFlag::ExtendedLine)) {
            points += UnitStackPoints(*unit) / 2;
            counters += CounterWeight(*unit);
        }
    }
    if (points > parameters.values.maxStacking) {
        return Refuse("Change exceeds maximum stacking limitation in flank hex");
    }
    if (counters > parameters.values.maxCounters) {
        return Refuse("Change exceeds maximum counter limitation in flank hex");
    }
    return true;
}

bool Move::ChangeExtendedLine(UnitSelection& selection, const Hex& partner, CharString& report) {
    if (!CanChangeExtendedLine(selection)) {
        return false;
    }
    const Hex hex = selection.hex;
    const std::vector<UnitState*> units = SelectedUnits(selection);
    const bool forming = std::any_of(units.begin(), units.end(), [](const UnitState* u) {
        return !IsLeader(*u) && !u->Has(UnitFlag::ExtendedLine);
    });
    // Combining needs no target, so a default Hex skips the partner test; a target that is given
    // is tested even then.
    if ((forming || partner != Hex()) && !CheckExtendedLinePartner(selection, partner)) {
        return false;
    }
    // The hexes that change: this one, and the one of the second half.
    std::vector<Hex> touched{hex};
    // The other half's hex is looked up before the change, so that the snapshot can cover it too.
    for (const UnitState* unit : units) {
        Hex at;
        if (unit->Has(UnitFlag::ExtendedLine) &&
            FindExtendedLinePartner(*unit, hex.x, hex.y, at) != nullptr) {
            touched.push_back(at);
        }
    }
    if (forming) {
        touched.push_back(partner);
    }
    // The threat check is an argument, so it has finished before the snapshot call begins.
    RememberAfterThreatCheck(touched, ThreatCheck(hex, false, selection, report));
    // Paid before the split, so that both halves carry it; a unit the threat
    // check disordered stays as it is and pays nothing.
    for (UnitState* unit : units) {
        if (!IsLeader(*unit) && IsInGoodOrder(*unit)) {
            unit->value20 += ThreeQuarterAllowance(*unit);
            AddActionFatigue(*unit);
        }
    }
    Changes::ChangeExtendedLine(selection, partner);
    return true;
}

CharString Move::ChangeExtendedLineResult(UnitSelection& selection, const Hex& partner,
                                          CharString& report) {
    return Wrapped(ChangeExtendedLine(selection, partner, report));
}
