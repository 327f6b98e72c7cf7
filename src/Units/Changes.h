#pragma once
// The engine layer of the queries and changes on the units of one hex stack,
// or on the units selected in it, that the rules, the computer opponent and
// the shell build on: formation tests, facing and formation changes,
// extended line, skirmishers and squadrons, moving selected units, arrival
// of reinforcements, objective capture, disorder and rout. Hexes passed in
// lie on the map; selections may come from outside and are checked.
#include <vector>

#include "src/Base/Hex.h"
#include "src/Units/Forces.h"
#include "src/Units/FormationMix.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitStack.h"

class Changes : public Forces {
public:
    Changes();
    ~Changes() override;

    // Queries of a hex; an empty hex answers false to all of them.
    bool HexLacksFormedTroops(int x, int y) const;
    bool HexHasOnlyLeadersSkirmishersArtillery(int x, int y) const;
    bool HexIsAllArtillery(int x, int y) const;
    // No combat unit of the hex is in good order.
    bool HexAllDisordered(int x, int y) const;
    // No unit is a skirmisher, routed or artillery.
    bool HexAllFormedNonArtillery(int x, int y) const;
    bool HexFormedUnitsMountedOrSquare(int x, int y) const;
    bool HexFormedUnitsInSquare(int x, int y) const;
    bool HexOnlyLeadersAndSupply(int x, int y) const;
    bool HexOnlySkirmishersOutsideChateau(int x, int y) const;
    bool HexOnlySkirmishers(int x, int y) const;
    bool HexOnlySupply(int x, int y) const;
    bool HexOnlyUncrewedGuns(int x, int y) const;
    bool HexHasArtilleryOfSide(int x, int y, int side, bool admitLimbered) const;
    bool HexHasDeclaredMelee(int x, int y) const;
    bool HexHasCharging(int x, int y) const;
    bool HexHasUnitInLine(int x, int y) const;
    bool HexHasMountedCavalry(int x, int y) const;
    bool HexHasSkirmishers(int x, int y) const;
    bool HexHasReadyArtillery(int x, int y) const;
    // A unit that can take or hold the hex's objective.
    bool HexHasObjectiveHolder(int x, int y) const;
    FormationMix HexFormationMix(int x, int y, int stackingLimit = 0) const;
    bool HexHasMixedFormations(int x, int y) const;
    bool HexHasSkirmishersWithMountedCavalry(int x, int y) const;
    // Enemy mounted cavalry next to the hex that can reach it across the
    // hexside between (no High or Gate, and a Creek only where a road or path
    // crosses it or the season is Frozen).
    bool EnemyCavalryAdjacent(int x, int y, int side) const;

    // Queries of a selection ("non-leader": any record but a leader).
    bool SelectionLacksFormedTroops(const UnitSelection& selection) const;
    bool AllSelectedCharging(const UnitSelection& selection) const;
    bool AllSelectedDisordered(const UnitSelection& selection) const;
    bool AllSelectedInExtendedLine(const UnitSelection& selection) const;
    bool AllSelectedInColumn(const UnitSelection& selection) const;
    bool NoneSelectedInColumn(const UnitSelection& selection) const;
    bool AllSelectedInSquare(const UnitSelection& selection) const;
    // True for an empty selection.
    bool AllSelectedLeaders(const UnitSelection& selection) const;
    bool AllSelectedSkirmishers(const UnitSelection& selection) const;
    bool AllSelectedLeadersCavalryOrSupply(const UnitSelection& selection) const;
    bool AnySelectedArtillery(const UnitSelection& selection) const;
    bool AnySelectedCavalry(const UnitSelection& selection) const;
    bool AnySelectedHorseArtillery(const UnitSelection& selection) const;
    bool AnySelectedMountedCavalry(const UnitSelection& selection) const;
    bool AnySelectedSupply(const UnitSelection& selection) const;
    bool AnySelectedInfantryDisordered(const UnitSelection& selection) const;
    // The unit's strength, with its extended-line partner's, is its record's
    // full strength; false when the partner cannot be found.
    bool IsAtFullStrength(const UnitState& unit, int x, int y) const;
    // Whether the unit (or the selection) would clash with the formations of
    // the hex (x2, y2) on joining it.
    bool UnitWouldMixFormations(const UnitState& unit, int x2, int y2, int stackingLimit) const;
    bool SelectionWouldMixFormations(const UnitSelection& selection, int x2, int y2,
                                     int stackingLimit) const;

    // Finders.
    // The first unit of the record in the hex that is no skirmisher.
    UnitState* FindItemInHex(const Item* record, int x, int y);
    // Over the map, columns then rows: the first unit of the unit's record
    // that is no skirmisher and not the unit itself; null when none.
    UnitState* FindOtherInstance(const UnitState& unit, int x, int y, Hex& at);
    // The other half of a unit in extended line: in a neighbour hex (from Up
    // clockwise), else in the unit's own hex; null when none.
    UnitState* FindExtendedLinePartner(const UnitState& unit, int x, int y, Hex& at);
    // The unit a detachment rejoins: the unit itself when it carries the
    // parent mark, else the first marked unit of its record in the hex that
    // is not in extended line or can take the detachment within the limit.
    UnitState* FindDetachmentParent(const UnitState& unit, int x, int y, int limit);
    // Some other unit of the record, anywhere, is a detachment.
    bool HasOtherDetachment(const UnitState& unit) const;
    // The facing of the hex's first infantry unit not in column; None when none.
    Direction FirstLineInfantryFacing(int x, int y) const;

    // Changes of the selected units.
    void AboutFaceSelected(const UnitSelection& selection);
    void TurnSelectedClockwise(const UnitSelection& selection);
    void TurnSelectedCounterClockwise(const UnitSelection& selection);
    // The selected units stand afresh at the sides of the hex, counted from
    // their facing (or from its opposite).
    void ChangePosition(const UnitSelection& selection);
    void ChangePositionReversed(const UnitSelection& selection);
    void ReassignHexPositions(int x, int y);
    void SetSelectedCharging(const UnitSelection& selection);
    // Column to line and back; then the facing is aligned in the hex and
    // mixed formations disorder.
    void ChangeFormation(const UnitSelection& selection);
    void ChangeSquare(const UnitSelection& selection);
    // The selected infantry not in column takes the facing of the first line
    // infantry of the hex (x2, y2), when it has one.
    void AlignSelectedFacing(const UnitSelection& selection, int x2, int y2);
    void DisorderMixedFormations(int x, int y);
    // A unit that can hold the objective takes it for the hex's force.
    void UpdateObjectiveOwner(int x, int y);
    // Moves the selected units to the end of the stack of (x2, y2); the
    // selection then names them there.
    void MoveSelectedUnits(UnitSelection& selection, int x2, int y2);
    // The selection then names the same units at their new places.
    void MoveSelectedToBottom(UnitSelection& selection);
    void MoveSelectedToTop(UnitSelection& selection);
    // Takes the selected units off the map into `removed`; an exit hex held
    // by their force is lowered by their points.
    void RemoveSelectedFromMap(const UnitSelection& selection);
    // Places an arriving group on its hex. Each unit starts with the movement
    // that the groups placed there before it this turn have used up; the
    // hex's arrival counter then grows by `step` per combat unit.
    void PlaceArrivingUnits(const UnitStack& group, int step);
    // Forms extended line (the second half goes to `partnerHex`) or joins the
    // two halves again. The selection then names the units that remain.
    void ChangeExtendedLine(UnitSelection& selection, const Hex& partnerHex);
    // Sends out skirmishers or a squadron, or takes detachments back in. The
    // divisors are the parameters' skirmisher and squadron fractions; the
    // limits the line lengths of two- and three-rank infantry. Unless
    // `keepPositions` is set the selection then names the units that remain
    // selected.
    void ChangeSkirmishOrSquadron(UnitSelection& selection, bool keepPositions, int infantryDivisor,
                                  int cavalryDivisor, int twoRankLimit, int otherLimit);

    // Changes of single units.
    // Not for leaders or routed units.
    static void DisorderUnit(UnitState& unit, bool markNew);
    static void UndisorderUnit(UnitState& unit);
    static void RallyUnit(UnitState& unit);
    // Not for leaders; a unit not yet routed turns about.
    static void RoutUnit(UnitState& unit);
    static void RecrewBattery(UnitState& unit);
    static void UncrewBattery(UnitState& unit);

    // Two parts of one unit become one: strengths add, fatigue is their
    // strength-weighted average.
    static void MergeInto(UnitState& into, const UnitState& part);

protected:
    // The selected units of the selection's hex, each once, in selection
    // order; positions that name no unit are left out.
    std::vector<UnitState*> SelectedUnits(const UnitSelection& selection);
    std::vector<const UnitState*> SelectedUnits(const UnitSelection& selection) const;
    // Puts a unit at the top of a stack without disturbing the other units.
    UnitState& InsertAtFront(int x, int y, const UnitState& unit);
    // Unlinks the unit from the hex's stack and frees it.
    void TakeOutOfHex(int x, int y, const UnitState* unit);
    // Rewrites the selection to the current places of the given units that
    // are still in its hex.
    void RewriteSelection(UnitSelection& selection, const std::vector<UnitState*>& units);

private:
    template <class Test> bool AnyInHex(int x, int y, Test test) const;
    template <class Test> bool AllInHex(int x, int y, Test test) const;
    template <class Test> bool AnySelected(const UnitSelection& selection, Test test) const;
    template <class Test> bool AllSelected(const UnitSelection& selection, Test test) const;
    // Over the map, columns then rows: the first other unit of the unit's
    // record that passes the test.
    template <class Test>
    const UnitState* FindOtherOfRecord(const UnitState& unit, Hex& at, Test test) const;
    void AssignPositions(int x, int y, bool reversed);
    void ChangeSelectedPosition(const UnitSelection& selection, bool reversed);
    // Toggles a formation of the eligible selected units, then settles the hex.
    void ReformSelected(const UnitSelection& selection, bool (*eligible)(const UnitState&),
                        void (UnitState::*toggle)());
    void JoinExtendedLine(int x, int y, UnitState& unit, std::vector<UnitState*>& pending);
    void FormExtendedLine(UnitState& unit, const Hex& partnerHex);
    // Drops the parent mark when no other part of the record is detached;
    // returns whether it did.
    bool DropParentMarkIfLast(UnitState& unit);
    // Each returns whether the unit stays selected.
    bool RejoinDetachment(int x, int y, UnitState& unit, int limit,
                          std::vector<UnitState*>& pending);
    bool DetachSquadron(int x, int y, UnitState& unit, int divisor);
    bool DetachSkirmishers(int x, int y, UnitState& unit, int divisor);
};
