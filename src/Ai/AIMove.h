#pragma once
// The engine layer of the computer opponent's movement step: where the
// current order's units are being led this phase and how far its sweeps have
// got. Its state goes with the battle file after the A/I layer's orders.
#include <functional>
#include <iosfwd>

#include "common/addons/lib/CharString.h"
#include "common/addons/lib/List.h"
#include "src/Ai/AIFire.h"
#include "src/Base/Direction.h"
#include "src/Base/Hex.h"
#include "src/Units/UnitSelection.h"
#include "src/Units/UnitStack.h"

class AIMove : public AIFire {
public:
    // The commander-hex mode: 0 normally; 1 or 2, alternating, while an
    // order's line is built out from its commander hex.
    static constexpr int kNoCommanderLine = 0;
    static constexpr int kLastCommanderHexMode = 2;

    AIMove();
    ~AIMove() override;

    // The chained operations. Each sets the sweep flags again; a new battle
    // and phase work also forget every hex of the last order.
    bool NewBattle(std::istream& in, CharString& report, List<Hex>& hexes, List<Arrival>& arrivals,
                   List<int>& released, List<int>& withdrawn);
    CharString NextPhase(List<Hex>& hexes, List<Hex>& routPath, List<Arrival>& arrivals,
                         List<int>& released, List<int>& withdrawn);
    // After the A/I layer's part: the way point, the second way point, the
    // commander hex and the commander-hex mode. A hex off the map (other
    // than none) or a mode outside 0..2 fails the read, which then keeps
    // them as they were.
    bool Load(std::istream& in, bool currentFormat);
    bool Save(std::ostream& out);
    // The hexes name the old map: they go with the orders they served.
    void ShiftMap(int dx, int dy, int newWidth, int newHeight) override;

    // ---- The movement step: the driver, its messages and the shared move ----
    // One action of the side to move's Movement phase: empties `hexes`, then
    // fills it with the hexes the action changed and returns a copy of the
    // step message; the empty text once nothing is left to do this phase.
    CharString NextMoveAction(List<Hex>& hexes);

    // The step's work; false when no action is left.
    bool NextAction(List<Hex>& hexes);
    // The first arrived group of the side to move that can be placed.
    bool PlaceReinforcements(List<Hex>& hexes);
    bool PlaceArrivedGroup(ListNode<UnitStack>* node, List<Hex>& hexes);
    // A scripted order acts by night too.
    bool OrderMayAct(const AIOrder& order) const;
    // The order's own moves, while the scan cursor is on a hex.
    bool OrderStep(AIOrder& order, List<Hex>& hexes);
    // A leader's own order: the leader alone, from the cursor hex.
    bool LeaderOrderStep(AIOrder& order, List<Hex>& hexes);
    // A hex of the area holds a unit of the order that acted, beside more
    // than skirmishers.
    bool AreaHasActiveUnits(const AIOrder& order) const;
    // From the cursor over the rest of the area.
    bool AreaAdvanceSweep(AIOrder& order, List<Hex>& hexes);
    static bool BelongsToOrder(const UnitState& unit, const AIOrder& order);
    // The order's area as its units stand now.
    void RebuildOrderArea(AIOrder& order);
    // The rest of the order's area, unit by unit.
    bool AreaSweep(AIOrder& order, List<Hex>& hexes);
    // A unit of the hex that the order leads and that can still move.
    bool UnitQualifies(const UnitState& unit, const AIOrder& order) const;
    // The housekeeping of every hex of the side, from the map cursor on.
    bool WholeMapSweep(List<Hex>& hexes);

    // The step message. A command on a hex: the action, where and who (the
    // names unless the A/I is fogged), then the command's report; only
    // "Movement at unknown location" when the opponent does not see the hex.
    void WriteCommandMessage(const char* action, const UnitSelection& selection,
                             const CharString& report);
    // The opening of a move, from the selection's hex.
    void WriteMoveMessage(const UnitSelection& selection);
    // Marks the destination spotted and says where the units went.
    void AppendDestinationSuffix(const Hex& destination, bool eliminated);
    static CharString EliminatedText(const Hex& hex);
    // "    " + name + "\n" for each selected unit; empty when the A/I is fogged.
    CharString SelectedNames(const UnitSelection& selection) const;
    // After units left the map at the hex.
    void AppendExitText(const Hex& hex);
    // After a formation or square change: runs any opportunity fire it drew
    // and keeps the units still in the hex; false when none is left.
    bool AfterFormationChange(UnitSelection& selection);
    // After units entered `hex`: when opportunity fire falls on it, the
    // callback runs and the selection keeps the units still there; false
    // when none is left.
    bool OpportunityFireOn(const Hex& hex, UnitSelection& selection);
    void InvokeOpportunityFire();

    // One step of the selection from `from` into the adjacent `to`, pushing
    // enemy skirmishers back where they can be; true when the units moved
    // (the selection then names them in `to`).
    bool ExecuteMove(const Hex& from, UnitSelection& selection, const Hex& to);

    // Hexes a test changed and then reported no action for; they go with the
    // next returned hex list, the one of the empty text too.
    List<Hex> unreportedHexes;
    // ---- end of the movement step ----

    // The text of the last action.
    CharString stepMessage;
    bool placingReinforcements = true;
    bool skirmisherSweepPending = true;
    bool chargeSweepPending = true;
    // The current order's area is still to be rebuilt from the map this phase.
    bool orderSetUpPending = true;
    Hex wayPoint;
    // The goal of the order's skirmisher screen.
    Hex secondWayPoint;
    Hex destination;
    Hex infantryLineHex;
    Hex cavalryLineHex;
    Hex artilleryLineHex;
    int commanderHexMode = kNoCommanderLine;
    Hex commanderHex;
    // Run after an action that set up opportunity fire; installed by the shell.
    std::function<void()> opportunityFireCallback;

    // ---- The unit-level decisions ----
    // Each acting test performs one rules command or move, writes the step
    // message, fills `hexes` and answers true; otherwise it changes nothing
    // (a limbering of the artillery move test aside) and answers false.

    // The per-unit chain of the area sweep for the unit at the 1-based stack
    // position of `hex`: leader move, exit, objective step, cavalry pull-back,
    // artillery move, artillery support, deploying in contact, skirmisher
    // detachment move, facing, supply wagon, breastworks.
    bool UnitDecisionChain(const Hex& hex, int position, List<Hex>& hexes);
    // A far goal is drawn a quarter of the way back toward `start` until it
    // lies within `limit`, then onto the nearest road hex within 10.
    Hex AdjustDestination(const Hex& start, const Hex& goal, int limit) const;
    // The orders of the hex's units take in the hex (not under "Manual
    // Defensive Fire").
    void WidenHex(const Hex& hex);
    // Half the weapon's range plus one when that exceeds 3, else the range.
    int EngagementRange(const UnitState& unit) const;
    // How near the enemy a unit is led: the engagement range for artillery,
    // parameter 6 plus 3 for mounted cavalry, parameter 6 for others.
    int ApproachReach(const UnitState& unit) const;
    // How near the enemy a leader keeps, by parameter 6 and his command radius.
    int SafeDistance(const UnitState& leader) const;

    // Moves of a selection. `goal` follows the hexes entered (a caller's
    // way point goes in here); `option` is the formation option.
    bool PathMove(const Hex& start, Hex& goal, UnitSelection& selection, int reach, bool option,
                  List<Hex>& hexes);
    // At the end of a move onto an exit hex of the units' own force, the
    // selection leaves the map; true when it did (the exit text follows the
    // step message).
    bool TakeExit(const Hex& hex, UnitSelection& selection);
    // Steps away from the enemy until farther than `reach`.
    bool WithdrawalMove(UnitSelection& selection, int reach, bool faceEnemy, List<Hex>& hexes);
    bool LeaderMove(const Hex& hex, int position, List<Hex>& hexes);
    bool LeaderPathMove(const Hex& start, int position, const Hex& goal, List<Hex>& hexes);
    // A routed unit near the enemy falls back with its formation's routed units.
    bool RoutMove(const Hex& hex, int position, List<Hex>& hexes);
    bool ArtillerySupportMove(const Hex& hex, int position, List<Hex>& hexes);
    bool ArtilleryMoveTest(const Hex& hex, int position, List<Hex>& hexes);
    bool SupplyWagonMove(const Hex& hex, int position, List<Hex>& hexes);
    // The step from `from` to `to` would lead cavalry into danger or through
    // an obstruction.
    bool CavalryStepTest(const Hex& from, const Hex& to, const UnitSelection& selection,
                         bool obstruction);

    // Facing: the test of a direction at a hex, the better facing (None when
    // none), the turns that reach it, the unit's facing change, and turning
    // a selection toward the enemy.
    bool FacingTest(const Hex& hex, Direction facing) const;
    Direction ChooseFacing(const Hex& hex, Direction facing) const;
    bool TurnToFacing(UnitSelection& selection, Direction from, Direction to);
    bool FacingChange(const Hex& hex, int position, List<Hex>& hexes);
    bool TurnToFaceEnemy(UnitSelection& selection, List<Hex>& hexes);

    // The whole-map housekeeping tests, in the sweep's order, for a hex of
    // the side to move.
    bool IsThreatenedByCavalry(const Hex& hex);
    bool SquareOrExtendedLineTest(const Hex& hex, List<Hex>& hexes);
    bool FormationChangeTest(const Hex& hex, List<Hex>& hexes);
    bool UnlimberTest(const Hex& hex, List<Hex>& hexes);
    bool ArtilleryToBackTest(const Hex& hex, List<Hex>& hexes);
    bool SkirmishersToFrontTest(const Hex& hex, List<Hex>& hexes);
    bool LeaderMovesTest(const Hex& hex, List<Hex>& hexes);

    // The hex of the nearest commanding leader related to the mover (mode 3
    // Division, 4 Brigade); (-1, -1) when none.
    Hex NearestRelatedHex(const Hex& start, const UnitState& mover, int mode);

    // ---- end of the unit-level decisions ----

    // ---- The order moves ----
    // Same convention as the unit-level decisions. Until each is built it
    // answers false.

    // Charges (AIMoveCharge*.cpp).
    // The way from `start` to `goal` crosses water or a creek within `limit`.
    bool CrossingTest(const Hex& start, const Hex& goal, const AIOrder& order, int limit);
    // Mounted cavalry of the area charges a target in reach.
    bool ChargeSweep(AIOrder& order, List<Hex>& hexes);

    // Skirmishers (AIMoveSkirmish*.cpp).
    // Over the area: skirmishers deploy, screen or come back.
    bool SkirmisherSweep(AIOrder& order, List<Hex>& hexes);
    // Recalls a hex's detachments; `parentMoved` is set from the area sweeps.
    bool RecallSkirmishers(const Hex& hex, bool parentMoved, List<Hex>& hexes);
    // The detachment at the stack position of the scan cursor hex screens
    // ahead of its parent or falls back to it.
    bool ScreenDetachment(int position, List<Hex>& hexes);
    // The detachment at the stack position of the scan cursor hex moves on
    // toward the second way point.
    bool ScreenMove(int position, List<Hex>& hexes);
    // The hex (the scan cursor hex when none) or the neighbour ahead that
    // the detachment may screen from.
    Hex FindScreenHex(const Hex& hex, const UnitState& unit);
    bool IsScreenHex(const Hex& hex, const UnitState& unit);
    bool IsTooWeakForSkirmishers(const UnitState& unit, bool withDetachment) const;
    // Skirmishers are not sent out from, or are called back to, the hex.
    bool SkirmisherHold(const Hex& hex, const UnitState& unit);

    // Approach and line marches (AIMoveLine*.cpp).
    // An order without a commander hex closes on its destination.
    bool ApproachMove(AIOrder& order, List<Hex>& hexes);
    // The order's units march to the way point.
    bool LineMove(AIOrder& order, List<Hex>& hexes);
    // The unit of the order's area that best leads toward `goal`; false
    // when none. With `march`, infantry leads, else cavalry, else guns.
    bool FindLeadUnit(const AIOrder& order, const Hex& goal, bool march, Hex& hex, int& position);
    bool IsFreeToLeave(const UnitState& unit, const Hex& hex, const AIOrder& order);
    // Adds the selection hex's leaders of `formation` (with `superiors` also
    // of the formations above it: any level with `anyLevel`, else Division
    // and below); moved leaders only with `moved`, and then only as fast as
    // the selection.
    void AddLeadersTakenAlong(UnitSelection& selection, const Item* formation, bool superiors,
                              bool anyLevel, bool moved);
    bool LeaderJoinMove(const Hex& start, const Hex& goal, UnitSelection& selection, int reach,
                        List<Hex>& hexes);
    // The order's units move as a march rather than into line.
    bool IsMarching(const AIOrder& order);
    // The order defends its target in place (organisation at `lowestLevel`
    // or below).
    bool HoldsTarget(const AIOrder& order, int lowestLevel);
    // The unit is kept where it stands.
    bool MustHold(const UnitState& unit, const Hex& hex);

    // Lines and contact (AIMoveContact*.cpp).
    // The area advance test of the scan cursor hex.
    bool AdvanceHexTest(AIOrder& order, List<Hex>& hexes);
    // The line-building move of the unit at the stack position of the scan
    // cursor hex.
    bool BuildLine(int position, AIOrder& order, List<Hex>& hexes);
    Hex FindLineHex(const Hex& hex, const UnitState& unit);
    bool IsLineHex(const Hex& hex, const UnitState& unit);
    // Walks the selection toward the way point, keeping it between `nearLimit`
    // and `farLimit` of the enemy (a negative far limit: none).
    bool ContactMove(const Hex& start, UnitSelection& selection, int nearLimit, int farLimit,
                     AIOrder& order, bool march, List<Hex>& hexes);
    // ---- end of the order moves ----

protected:
    // ---- Helpers of the unit-level decisions ----
    // The selection's step from `from` to the neighbour `to`, with its move
    // message, opportunity fire, widening and destination suffix; false when
    // the rules refuse it.
    bool OneHexMove(const Hex& from, const Hex& to, UnitSelection& selection, List<Hex>& hexes);
    // The centre of the enemy hexes with a steady combat unit within
    // parameter 6; (-1, -1) when none.
    Hex EnemyCentreNear(const Hex& hex) const;
    // What it costs the nearest enemy mounted cavalry within `reach` to
    // reach the hex, at least `distance`; INT_MAX when it cannot.
    int CavalryReachCost(const Hex& hex, int reach, int distance);
    bool AnySelectedOrderCrossing(const UnitSelection& selection) const;
    bool IsRelatedLeader(const UnitState& leader, const UnitState& mover, int mode) const;
    // A hex of the side within the leader's command radius holds a ranged
    // non-artillery unit of his formation.
    bool LeaderHasRangedUnitsNear(const Hex& hex, const UnitState& leader);
    UnitState* StackUnitAt(const Hex& hex, int position);
    // The enemy-combat-unit distance of the hex.
    int EnemyDistanceAt(const Hex& hex) const;
    // A bridged hexside, a ford or a road across a creek (with `streamToo`
    // also across a stream).
    bool HasCrossingHazard(const Hex& hex, bool streamToo) const;
    // Stops the breastworks of the selected units that make them; true when any stopped.
    bool StopBreastworks(UnitSelection& selection);
    // A combat unit other than mounted cavalry or a detachment; one in square
    // only while enemy cavalry keeps twice its threat reach away.
    bool IsFormationCandidate(const UnitState& unit, const Hex& hex) const;
    // The side's bit of the scenario flag word holds its infantry in column.
    bool FormationChangesHeld() const;
    bool SelectionHoldsEveryDeployed(const UnitSelection& selection) const;
    // The march's column changes at the start of a path move; true when one
    // of them ended the move.
    bool MarchColumnChanges(const Hex& start, UnitSelection& selection, bool& changed,
                            List<Hex>& hexes);
    Hex PathGoal(const Hex& start, const Hex& goal, const UnitSelection& selection) const;
    // The selection's fast path to `goal`, else its slow one; empty when neither.
    void FindMovePath(const Hex& start, const Hex& goal, const UnitSelection& selection,
                      List<Hex>& path);
    // A selected combat unit in order has spent two thirds of its allowance.
    bool AnyTiredCombatUnit(const UnitSelection& selection) const;
    bool WouldMixCommandAt(const Hex& hex, const UnitSelection& selection) const;
    void MarkPassedOver(const UnitSelection& selection);
    // The neighbour a withdrawal steps to; (-1, -1) when none.
    Hex WithdrawalStep(const Hex& hex, const UnitSelection& selection);
    bool HexHoldsUnitOf(const Hex& hex, const Item* formation) const;
    Hex NearestHexWithUnitOf(const Hex& hex, const Item* formation, int radius);
    bool LeaderStays(const Hex& hex, const UnitState& leader, int safe);
    bool StackOrderCommand(const Hex& hex, int position, bool toTop, List<Hex>& hexes);
    bool IsSupportDestination(const Hex& hex, const UnitState& unit) const;
    bool SupportWalk(const Hex& hex, int position, List<Hex>& hexes);
    bool SquareChange(const Hex& hex, bool into, List<Hex>& hexes);
    // Some hex of the order's area held by the side is marked spotted by the enemy.
    bool OrderSeesEnemy(const AIOrder& order) const;
    Hex NearestCavalryShortOfAmmunition(const Hex& hex);
    bool StepOffRoad(const Hex& hex, int position, List<Hex>& hexes);
    // The hex is an exit of the force that holds it.
    bool IsOwnExitHex(const Hex& hex) const;
    // The chain's own steps.
    bool ExitStep(const Hex& hex, int position, List<Hex>& hexes);
    bool ObjectiveStep(const Hex& hex, int position, List<Hex>& hexes);
    bool CavalryPullBack(const Hex& hex, int position, List<Hex>& hexes);
    bool DeployInContact(const Hex& hex, int position, List<Hex>& hexes);
    bool StopBreastworksNearEnemy(const Hex& hex, int position, List<Hex>& hexes);
    // ---- end of the helpers of the unit-level decisions ----

    // ---- Helpers of the charges ----
    // The path's first `steps` steps enter Water (not when Frozen) or follow
    // a road across a creek.
    bool PathCrossesWater(const List<Hex>& path, int steps) const;
    // The mounted cavalry of the hex that may charge picks its target and goes.
    bool HexChargeTest(const AIOrder& order, const Hex& hex, List<Hex>& hexes);
    // The target the unit at `position` of `from` charges with attack value
    // `attack`, its charge path in `path`; (-1, -1) when none.
    Hex ChargeTarget(const Hex& from, int attack, int position, const AIOrder& order,
                     List<Hex>& path);
    // What the target's defenders are worth against a charge from `from`.
    int ChargeDefence(const Hex& from, const Hex& target, bool charge);
    bool AnyClaimNear(const Hex& hex, int radius) const;
    // A neighbour of the hex holds a steady combat unit of the hex's side.
    bool HasSteadyNeighbour(const Hex& hex) const;
    bool ChargeMove(UnitSelection& taken, const Hex& target, List<Hex>& hexes);
    // Disordered or routed: more than a quarter of the selected combat units.
    bool TooUnsteadyToCharge(const UnitSelection& selection) const;
    // Drops the disordered and routed combat units; false when no combat unit is left.
    bool KeepSteadyChargers(UnitSelection& selection);
    // ---- end of the helpers of the charges ----

    // ---- Helpers of the skirmishers ----
    // Skirmisher deployment of a hex of the order's area: a detachment
    // screens, a formed unit sends one out.
    bool DeploySkirmishers(const AIOrder& order, const Hex& hex, List<Hex>& hexes);
    bool MayDeploy(const UnitState& unit, const AIOrder& order, const Hex& hex);
    // Enemy formed troops too near, or a light detachment too far from the
    // commander of a cautious order.
    bool ScreenHeldBack(const UnitState& detachment, const AIOrder& order, const Hex& hex);
    // The two-rank or three-rank line value of the unit's record.
    int LineLimit(const UnitState& unit) const;
    // Enemy mounted cavalry within a charge and a hex.
    bool EnemyCavalryClose(const Hex& hex) const;
    // How near the enemy the side to move leads its units (by its side).
    int SideApproachReach() const;
    // The detachment's parent near the scan cursor hex (the first held hex
    // of the square within parameter 3 that has it) and its hex; null when none.
    UnitState* FindScreenParent(const UnitState& detachment, Hex& at);
    // The parent-strength test: that parent is too weak with its detachment out.
    bool ParentTooWeak(const UnitState& detachment);
    // The i-th (0..2) neighbour a screen moves to by the scan code; None
    // outside the table.
    static Direction ScreenDirection(int scanCode, int i);
    // The nearest hex within the allowance safer from enemy cavalry and
    // sheltered; (-1, -1) when none.
    Hex FallBackHex(const UnitState& detachment, const Hex& hex);
    // The detachment walks back toward its parent (stopping once within
    // `stopWithin` of it, when that is positive) or to a sheltered hex.
    bool FallBack(UnitSelection& selection, const Hex& parentHex, int stopWithin, List<Hex>& hexes);
    struct DetachmentWalk {
        Hex last;
        bool moved = false;
        bool eliminated = false;
        bool acted = false;
    };
    // Walks the selection along the path until `stop(current, next)` or a
    // refused step; the hex list keeps the start and the hexes entered, and
    // is emptied when nothing moved.
    DetachmentWalk WalkDetachment(const List<Hex>& path, UnitSelection& selection,
                                  const std::function<bool(const Hex&, const Hex&)>& stop,
                                  List<Hex>& hexes);
    bool ScreenStopsBefore(const Hex& current, const Hex& next, const UnitState& screen,
                           const Hex& commander);
    // ---- end of the helpers of the skirmishers ----

    // ---- Helpers of the approach and line marches ----
    // The line move's three marches, the first that acts.
    bool BrigadeMarch(AIOrder& order, List<Hex>& hexes);
    bool CommanderMarch(AIOrder& order, List<Hex>& hexes);
    bool LeadUnitMarch(AIOrder& order, List<Hex>& hexes);
    // The unit and the leaders of its hex that go with it take the path move
    // to the way point.
    bool MarchWithLeaders(const Hex& hex, int position, AIOrder& order, bool option,
                          List<Hex>& hexes);
    // An unmoved, steady combat unit of the organisation or below that the
    // A/I has not passed over this phase.
    bool IsFreeToMarch(const UnitState& unit, const AIOrder& order) const;
    // The 1-based position of the hex's first such unit; 0 when none.
    int FirstFreeToMarch(const Hex& hex, const AIOrder& order) const;
    // Whether the order's combat units in its area include infantry, cavalry.
    void MarchArms(const AIOrder& order, bool& infantry, bool& cavalry) const;
    bool MayLead(const UnitState& unit, const Hex& hex, const AIOrder& order, bool march,
                 bool infantry, bool cavalry);
    // A hex the side's units leave the map by.
    bool IsSideExitHex(const Hex& hex, int forSide) const;
    // A unit of a defending order kept in its hex by what the hex holds.
    bool DefenderHolds(const UnitState& unit, const Hex& hex, const AIOrder& order,
                       bool holdsTarget) const;
    // The order's nearest ready guns stand no nearer the enemy than the pioneer.
    bool PioneerGuardsGuns(const UnitState& pioneer, const Hex& hex, const AIOrder& order);
    // ---- end of the helpers of the approach and line marches ----

    // ---- Helpers of the lines and contact ----
    // The selected units facing `from` that can turn, turned to `to`
    // together; true when they turned.
    bool TurnFacingGroup(const UnitSelection& selection, Direction from, Direction to);
    // The order's commander facing where it suits the hex, else toward the
    // enemy; true when any selected unit turned.
    bool FaceLikeCommander(const Hex& hex, UnitSelection& selection, const AIOrder& order,
                           List<Hex>& hexes);
    // The near and far limits of a line-building move (far < 0: none).
    void LineBand(const UnitState& unit, const UnitSelection& selection, const AIOrder& order,
                  bool march, int& nearLimit, int& farLimit) const;
    // How many arms (infantry, artillery, cavalry) the formation has among
    // the side's combat units in the order's area.
    int ArmsInArea(const Item* formation, const AIOrder& order) const;
    bool LineHexHasRoom(const Hex& hex, const UnitState& unit) const;
    // The march's column change at the start of a contact move, leaving the
    // leaders' march marks as they were.
    bool ContactColumnChange(const Hex& start, UnitSelection& selection, bool& changed,
                             List<Hex>& hexes);
    // The contact move's stop tests before the step from `from` to `to`.
    bool ContactStopsBefore(const Hex& from, const Hex& to, UnitSelection& selection, int nearLimit,
                            int farLimit, AIOrder& order, bool& faced, bool& facedNearEnemy,
                            List<Hex>& hexes);
    bool AnyMixedCommandIn(const Hex& hex, const UnitSelection& selection) const;
    // The hex's skirmishers of the order that keep up go first, before a
    // line steps out.
    void PutSkirmishersInFront(const Hex& hex, UnitSelection& selection, const AIOrder& order);
    // Square against cavalry, or deploying near the enemy, after entering
    // the hex; true when the formation changed.
    bool ChangeAfterEntering(const Hex& hex, UnitSelection& selection, const AIOrder& order,
                             bool crossing);
    // ---- end of the helpers of the lines and contact ----

    // Every hex to none and the commander-hex mode to 0.
    void ResetMoveHexes();
    void SetSweepFlags();
};
