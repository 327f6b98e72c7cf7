#pragma once
// The engine layer of unit commands and one-hex moves. It is also the graph
// that the path solver searches: states are hexes (row x width + column),
// neighbours the adjacent hexes costed by StepCost.
#include <vector>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "platform/pather/PathGraph.h"
#include "src/Base/Hex.h"
#include "src/Rules/Count.h"
#include "src/Rules/MoverProfile.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitStack.h"

class Move : public Count, public pather::PathGraph {
public:
    Move();
    ~Move() override;

    // Virtual operations declared here, in slot order.
    // The cost of a step for the path search; 0 means impassable.
    virtual int StepCost(const Hex& from, const Hex& to);
    // The per-hex factor of the path search's estimate.
    virtual int HeuristicStepCost() const;
    // The next hex of a retreat of the selected units; (-1, -1) when none.
    virtual Hex ChooseRetreatHex(const Hex& hex, const int* positions, int count, bool firstMode,
                                 bool secondMode);
    // The number of steps of a short path (0 when start is target), -1 when none.
    virtual int FindShortPath(const Hex& start, const Hex& target, List<Hex>& route, int& cost,
                              int method, int scale, int mode, int limit);

    // Appends to the selection (for its hex) the positions of every unit of
    // the hex, or with `topLeaders` the leaders from the top down to and
    // including the first non-leader. Stops when the selection is full; the
    // number of positions appended.
    int SelectStackUnits(UnitSelection& selection, bool topLeaders) const;

    // The path graph.
    float LeastCostEstimate(int from, int to) override;
    void AdjacentCost(int state, std::vector<pather::StateCost>& adjacent) override;
    void PrintStateInfo(int state) override;

    int StateOfHex(const Hex& hex) const { return hex.y * Width() + hex.x; }
    Hex HexOfState(int state) const { return Hex(state % Width(), state / Width()); }

    // Unit commands. Each checks before it changes anything: refused, it
    // returns false with the refusal in LastMessage() and the battle is as it
    // was. Each prunes its selection first (DropMissingSelected); afterwards
    // the selection names the same units where they now stand. A wrapper
    // gives "" when done, else the refusal.
    const CharString& LastMessage() const { return lastMessage_; }
    // Drops the positions that name no unit of the hex, and repeats.
    void DropMissingSelected(UnitSelection& selection) const;
    // What stops any unit from moving: fired, meleed, fixed, uncrewed or
    // making breastworks.
    bool CheckUnitCanMove(const UnitState& unit);

    // Stack order (each non-leader pays a third of its allowance) and the
    // places at the hexsides (free).
    bool ChangeStackOrder(UnitSelection& selection, bool toTop);
    CharString ToTopOfStack(UnitSelection& selection);
    CharString ToBottomOfStack(UnitSelection& selection);
    CharString MoveToFrontPosition(UnitSelection& selection);
    CharString MoveToRearPosition(UnitSelection& selection);

    // Facing.
    bool TurnClockwise(UnitSelection& selection);
    bool TurnCounterClockwise(UnitSelection& selection);
    bool AboutFace(UnitSelection& selection);
    // Two hexsides at once for twice the cost, which every unit must have.
    bool TurnClockwiseTwice(UnitSelection& selection);
    bool TurnCounterClockwiseTwice(UnitSelection& selection);
    CharString TurnClockwiseResult(UnitSelection& selection);
    CharString TurnCounterClockwiseResult(UnitSelection& selection);
    CharString AboutFaceResult(UnitSelection& selection);

    // Column and line, mounted and dismounted, limbered and unlimbered; and
    // square. Both run a threat check whose lines go to `report`.
    // (The changes of the layer below, without checks, keep their names.)
    using Changes::ChangeExtendedLine;
    using Changes::ChangeFormation;
    using Changes::ChangeSquare;
    bool CheckFormationChange(UnitSelection& selection);
    bool ChangeFormation(UnitSelection& selection, CharString& report);
    CharString ChangeFormationResult(UnitSelection& selection, CharString& report);
    bool ChangeSquare(UnitSelection& selection, CharString& report);
    CharString ChangeSquareResult(UnitSelection& selection, CharString& report);

    // Skirmishers and squadrons: sends them out or takes them back in; with
    // `deployAll` one light, guard or pioneer unit (or cavalry) sends out
    // all it can.
    bool CheckSkirmishers(const UnitState& unit);
    bool TooWeakToDetach(const UnitState& unit) const;
    bool ChangeSkirmishers(UnitSelection& selection, bool deployAll);
    CharString ChangeSkirmishersResult(UnitSelection& selection, bool deployAll);

    // Extended line: the check alone, the checks of the hex the second half
    // goes to, and the change (forming needs `partner`, a neighbour hex;
    // (-1, -1) for none). The change runs a threat check.
    bool CanChangeExtendedLine(UnitSelection& selection);
    bool CheckExtendedLinePartner(const UnitSelection& selection, const Hex& partner);
    bool ChangeExtendedLine(UnitSelection& selection, const Hex& partner, CharString& report);
    CharString CanChangeExtendedLineResult(UnitSelection& selection);
    CharString ChangeExtendedLineResult(UnitSelection& selection, const Hex& partner,
                                        CharString& report);

    // Declares (or calls off) a cavalry charge, after a threat check.
    bool ChangeToCharging(UnitSelection& selection, CharString& report);
    CharString ChangeToChargingResult(UnitSelection& selection, CharString& report);
    // Starts or stops making breastworks.
    bool ToggleBreastworks(UnitSelection& selection);
    // Pioneers start or stop repairing a damaged bridge they face.
    bool RepairBridge(UnitSelection& selection);
    CharString RepairBridgeResult(UnitSelection& selection);
    // A hex at the map edge, or beside Blocked terrain that a road leaves by.
    bool IsExitHex(const Hex& hex) const;
    // Takes the units off the map; they cannot come back, so the moves of
    // the phase become final.
    bool RemoveFromMap(UnitSelection& selection);
    CharString RemoveFromMapResult(UnitSelection& selection);

    // The unit of the highest echelon (lowest record kind), first in stack
    // order; null when none.
    const UnitState* HighestEchelonInHex(const Hex& hex) const;
    const UnitState* HighestEchelonSelected(const UnitSelection& selection) const;
    void SetMovingMark(const UnitSelection& selection, bool on);
    // An abatis or trench, or (when asked, or under the column movement rule)
    // terrain that disorders every unit.
    bool IsObstructedHex(const Hex& hex, bool terrain) const;

    // The threat check of the selected units against `hex`: each unit that is
    // not a leader, artillery, supply, routed or charging may be disordered
    // or lose its movement. False when any unit failed; `report` gets a line
    // per unit that did.
    bool ThreatCheck(const Hex& hex, bool halfChance, const UnitSelection& selection,
                     CharString& report);
    bool ThreatCheckAtHalfChance(const Hex& hex, const UnitSelection& selection,
                                 CharString& report);

    // One-hex moves. Each checks before it changes anything; refused, the
    // battle is as it was and LastMessage() holds the refusal.
    // The full step of the selection into the adjacent hex `to`; `report`
    // gets the overrun, the charge stop or the threat check's lines.
    // Afterwards the selection names the moved units in `to`.
    // (The stack transfer of the base layer keeps its name.)
    using Forces::MoveUnits;
    bool MoveUnits(const Hex& from, UnitSelection& selection, const Hex& to, CharString& report);
    CharString MoveUnitsResult(const Hex& from, UnitSelection& selection, const Hex& to,
                               CharString& report);
    // The checks of one step; changes nothing.
    bool MoveToAdjacentHex(const Hex& from, const Hex& to, const UnitSelection& selection);
    bool MoveBoats(const Hex& from, const Hex& to, UnitSelection& selection);
    // The checks of a step with the moving mark set (infantry pays triple).
    bool MoveWithPushBack(const Hex& from, const Hex& to, const UnitSelection& selection);
    bool IsObstructedMove(const Hex& from, const Hex& to, bool terrainOnly) const;
    bool CanOverrunInto(const Hex& from, const UnitSelection& selection, const Hex& to) const;
    bool CanOverrun(const Hex& from, const UnitSelection& selection, const Hex& to) const;
    bool CanPushBack(const Hex& from, const UnitSelection& selection, const Hex& to);
    bool IsChargeStep(const Hex& from, const UnitSelection& selection, const Hex& to) const;
    // The distance from `hex` to the nearest hex of the side within the
    // radius, `excluded` not counted; 0 when none.
    int NearestSideHexDistance(const Hex& hex, int side, int radius, const Hex& excluded) const;
    // Spent movement := allowance for every selected unit.
    void EndMovement(const UnitSelection& selection);

    // Reinforcements. The group is placed at its hex.
    bool PlaceReinforcement(const UnitStack& group, List<UnitState>& placementList);
    CharString PlaceReinforcementResult(const UnitStack& group, List<UnitState>& placementList);
    // With a placement count (the group's tag) the list gets the group's
    // units, that many at most, for the shell to place one by one.
    void FillPlacementList(const UnitStack& group, List<UnitState>& placementList) const;
    // Places the unit at the hex when it passes; "" then, else the refusal.
    CharString CheckPlacementAndPlace(const UnitState& unit, const Hex& hex);

    // Step tests on a mover profile; 0 refuses the step.
    int PathStepAllowed(const MoverProfile& mover, const Hex& from, const Hex& to, Direction d);
    int PathStepZOC(const MoverProfile& mover, const Hex& from, const Hex& to) const;
    int ProfileStepCost(const MoverProfile& mover, const Hex& from, Direction d) const;

    // Disorder by a step.
    bool StepDisorders(const UnitState& unit, const Hex& from, const Hex& to, bool roadMove) const;
    // The line disorder percentage of the unit's nation against a draw.
    bool LineDisorderCheck(const UnitState& unit, const Hex& from, const Hex& to) const;
    void DisorderSelectedByStep(const UnitSelection& selection, const Hex& to);
    // 1 when a step of class k keeps its order, else 0.
    int ClassStepKeepsOrder(const Hex& from, const Hex& to, int k) const;
    bool ClassStepDisorders(const Hex& from, const Hex& to, int k) const;

    // For retreat and melee.
    void TrimSelectionToStackLimit(const Hex& hex, const UnitSelection& selection,
                                   int& count) const;
    void CaptureHexUnits(const Hex& hex, int capturingForce);
    // The supply record passes to the force when it has a supply record.
    bool CaptureSupply(UnitState& unit, const Hex& hex, int capturingForce);
    bool HasRetreatHex(const Hex& hex, bool pushedBack);
    // The skirmishers of `hex` slip away from an attacking force of that
    // size (under the push-skirmishers rule) to a hex they can be pushed to.
    bool SkirmishersCanEvade(int attackingForce, const Hex& hex);

protected:
    // Stores the refusal; returns false.
    bool Refuse(const char* text);
    // The allowance of the unit as it stands now.
    int Allowance(const UnitState& unit) const;
    // The first two of the blockers of movement.
    bool CheckFiredOrMeleed(const UnitState& unit);
    // Spent movement plus the cost passes the allowance.
    bool WouldPassAllowance(const UnitState& unit, int cost) const;
    bool IsMovementPhase() const { return phase == 0; }
    // Held by the side not to move.
    bool IsOtherSidesHex(const Hex& hex) const;
    // Water, unless the season is Frozen.
    bool IsOpenWater(const Hex& hex) const;
    // Movement fatigue of an action by the battle's clock.
    void AddActionFatigue(UnitState& unit);
    CharString Wrapped(bool done) const { return done ? CharString() : lastMessage_; }
    // Undo after a command's threat check: the hexes are remembered when it
    // passed; when it failed, a snapshot taken earlier would take the failure
    // back, so then the phase's moves become final.
    void RememberAfterThreatCheck(const std::vector<Hex>& hexes, bool passed);
    // The counter weights of every unit of the hex.
    long long HexCounterWeight(const Hex& hex) const;

private:
    bool ChangeSelectedPlaces(UnitSelection& selection, bool rear);
    enum class Turn { Clockwise, CounterClockwise, About };
    bool TurnSelection(UnitSelection& selection, Turn turn, int hexsides);
    bool CheckTurnOfUnit(const UnitState& unit, Turn turn, int cost, bool testFresh);
    bool CheckFormationOfUnit(const UnitState& unit, const Hex& hex);
    bool CheckSquare(UnitSelection& selection);
    bool CheckSquareOfUnit(const UnitState& unit);
    bool CheckSkirmishChange(UnitSelection& selection, bool deployAll);
    bool CheckExtendedLineOfUnit(const UnitState& unit, const Hex& hex);
    bool CheckExtendedLineOtherPart(const UnitState& unit, const Hex& hex);
    bool CheckCharge(UnitSelection& selection);
    bool CheckBreastworks(UnitSelection& selection);
    bool CheckRepair(UnitSelection& selection);
    bool CheckRemoval(UnitSelection& selection);
    bool IsObstructedHexside(const Hex& hex, Direction d) const;
    bool HasDamagedBridgeInReach(const UnitState& unit, const Hex& hex, Hex& bridge) const;
    void DeployAll(UnitSelection& selection);
    // The movement spent after a formation change: half the allowance on
    // top of what was spent, rescaled for cavalry.
    int SpentAfterFormationChange(const UnitState& unit) const;
    // One unit's threat check; true when it passed.
    bool ThreatCheckUnit(UnitState& unit, const Hex& hex, int order, bool halfChance,
                         CharString& report);

    // The per-unit checks of a step, and the move's own steps.
    // Every selected non-leader (one at least) charges into the hex.
    bool SelectionChargesInto(const Hex& from, const UnitSelection& selection, const Hex& to) const;
    bool CheckUnitsCanStep(const Hex& from, const Hex& to, const UnitSelection& selection);
    // `movers`, `boatBorne` and `load` are the selection's, for the step cost.
    bool CheckUnitStep(const UnitState& unit, const Hex& from, const Hex& to, Direction d,
                       int movers, bool boatBorne, int load, bool chargingInto);
    bool CheckStepGrowsDistance(const UnitState& unit, const Hex& from, const Hex& to);
    bool CheckRoutedStep(const Hex& from, const Hex& to);
    bool CheckLeaderThreat(const Hex& from, const Hex& to, const UnitSelection& selection);
    bool CheckStacking(const Hex& to, const UnitSelection& selection);
    bool PreventedByCavalry(const UnitSelection& selection, const Hex& to) const;
    bool ContinueCharge(const Hex& from, const UnitSelection& selection, const Hex& to,
                        CharString& report);
    void OverrunReport(const UnitSelection& selection, const Hex& to, CharString& report);
    void PayMoveCost(const Hex& from, const Hex& to, const UnitSelection& selection);
    bool StepIsRough(const Hex& from, const Hex& to, bool lineFlag) const;
    bool CheckBoats(const Hex& from, const Hex& to, const UnitSelection& selection);
    bool PlaceReinforcementChecked(const UnitStack& group, List<UnitState>& placementList);
    bool HexHasSupply(const Hex& hex) const;
    bool HexHasShip(const Hex& hex) const;

    CharString lastMessage_;
};
