// The moves that lead a selection over several hexes: the path move toward a
// goal, the withdrawal from the enemy and the rout move.
#include "src/Ai/AIMove.h"
#include "src/Base/MapCell.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kPathLimit = 250;
constexpr int kDestinationLimit = 80;
// A walk never takes more steps than this (the allowances end it long before).
constexpr int kLongestWalk = 64;

} // namespace

// False if a deployed infantry or cavalry unit in the hex would be left out of the selection; a
// hex with none deployed gives true.
bool AIMove::SelectionHoldsEveryDeployed(const UnitSelection& selection) const {
    int position = 0;
    for (const UnitState& unit : *HexView(selection.hex).units) {
        ++position;
        if (IsDeployedInfantryOrCavalry(unit, false) && !selection.Contains(position)) {
            return false;
        }
    }
    return true;
}

// True means the action is finished and PathMove must return without marching; false lets the
// march go on. It first tries to put the whole formation in the hex into column, then just the
// selected units.
bool AIMove::MarchColumnChanges(const Hex& start, UnitSelection& selection, bool& changed,
                                List<Hex>& hexes) {
    // Nobody goes into column while a deployed unit outside the selection stays in the hex.
    if (!SelectionHoldsEveryDeployed(selection)) {
        return false;
    }
    const UnitState* first = SelectedUnit(selection, 0);
    const Item* formation = first == nullptr ? nullptr : first->Formation();
    // The whole formation of the start hex goes into column: that is the action.
    UnitSelection whole(start);
    int position = 0;
    for (const UnitState& unit : *HexView(start).units) {
        ++position;
        if (unit.Formation() == formation && !unit.Has(UnitFlag::Column) &&
            IsFormationCandidate(unit, start)) {
            whole.Add(position);
        }
    }
    CharString report;
    // The check is repeated for the new selection, because a deployed unit of another formation
    // may also stand in the hex.
    if (whole.Size() > 0 && SelectionHoldsEveryDeployed(whole) && ChangeFormation(whole, report)) {
        WriteCommandMessage("Changing formation of units", whole, report);
        AfterFormationChange(whole);
        ListAppend(hexes, start);
        return true;
    }
    // Else the selection's own units, and the march goes on.
    UnitSelection own(start);
    for (int i = 0; i < selection.Size(); ++i) {
        UnitState* unit = StackUnitAt(start, selection.positions[i]);
        if (unit == nullptr) {
            continue;
        }
        if (UnitRole::IsLeader(*unit)) {
            // LeaderMove reads this flag: a leader who has it is not sent to the centre of his
            // units but goes straight to joining them.
            unit->flags |= UnitFlag::ArrivingLeader;
        } else if (!unit->Has(UnitFlag::Column) && IsFormationCandidate(*unit, start)) {
            own.Add(selection.positions[i]);
        }
    }
    if (own.Size() == 0 || !SelectionHoldsEveryDeployed(own) || !ChangeFormation(own, report)) {
        return false;
    }
    // Set to true here but never cleared, so a breastworks stop noted earlier by PathMove is kept.
    // PathMove uses it to count a change without a step as an action.
    changed = true;
    // If the selection cannot go on after the change, the change itself is the action and the
    // start hex is listed for it.
    if (!AfterFormationChange(selection)) {
        ListAppend(hexes, start);
        return true;
    }
    return false;
}

// With artillery or cavalry selected, a chateau is replaced by its first neighbour, counted from
// Up, that is neither chateau nor water. If there is none, the chateau stays the goal.
Hex AIMove::PathGoal(const Hex& start, const Hex& goal, const UnitSelection& selection) const {
    Hex g = goal;
    if (InBounds(g.x, g.y) && TerrainAt(g.x, g.y) == kChateau &&
        (AnySelectedArtillery(selection) || AnySelectedCavalry(selection))) {
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            Hex n;
            if (Neighbour(d, g.x, g.y, n) && TerrainAt(n.x, n.y) != kChateau &&
                TerrainAt(n.x, n.y) != kWater) {
                g = n;
                break;
            }
        }
    }
    return AdjustDestination(start, g, kDestinationLimit);
}

void AIMove::FindMovePath(const Hex& start, const Hex& goal, const UnitSelection& selection,
                          List<Hex>& path) {
    // The slow search runs only on a negative result; a result of 0 is taken as it is.
    if (FindFastPath(start, goal, selection.positions, selection.Size(), path, true, kPathLimit) <
        0) {
        FindSlowPath(start, goal, selection.positions, selection.Size(), path, true, kPathLimit);
    }
}

bool AIMove::AnyTiredCombatUnit(const UnitSelection& selection) const {
    for (int i = 0; i < selection.Size(); ++i) {
        const UnitState* unit = SelectedUnit(selection, i);
        // The limit is rounded down: an allowance of 10 gives 20 / 3 = 6, so a value20 of 6
        // already counts. One such unit is enough to hold the whole selection.
        if (unit != nullptr && UnitRole::IsCombatUnit(*unit) &&
            !unit->Has(UnitFlag::Routed | UnitFlag::Fixed | UnitFlag::Disordered) &&
            !UnitRole::IsSquare(*unit) && unit->value20 >= 2 * Allowance(*unit) / 3) {
            return true;
        }
    }
    return false;
}

bool AIMove::WouldMixCommandAt(const Hex& hex, const UnitSelection& selection) const {
    // Mixing commands matters at the way point alone; elsewhere the second test is not even made.
    return hex == wayPoint && AnyMixedCommandIn(hex, selection);
}

// Marches the selection as far along the path as the tests allow. The goal is also an output,
// rewritten after each step. True means something was done, be it a step, a change into column or
// a halt to work on breastworks.
bool AIMove::PathMove(const Hex& start, Hex& goal, UnitSelection& selection, int reach, bool option,
                      List<Hex>& hexes) {
    selection.hex = start;
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return false;
    }
    WriteMoveMessage(selection);
    bool changed = StopBreastworks(selection);
    if (MarchColumnChanges(start, selection, changed, hexes)) {
        return true;
    }
    // The adjusted goal is kept apart, since goal itself is overwritten during the walk.
    const Hex target = PathGoal(start, goal, selection);
    List<Hex> path;
    FindMovePath(start, target, selection, path);
    const bool crossing = AnySelectedOrderCrossing(selection);
    const int stackLimit = parameters.values.maxStacking;
    ListAppend(hexes, start);
    Hex current = start;
    bool moved = false;
    bool eliminated = false;
    for (const Hex& next : path) {
        if (next == start) {
            continue;
        }
        const int here = EnemyDistanceAt(current);
        // These tests come before the step, so a stop leaves the selection in the current hex.
        // Unless crossing, it may not close in further once the enemy is within reach: with a
        // reach of 5, going from 6 to 5 is allowed and from 5 to 4 is not.
        if ((!crossing && EnemyDistanceAt(next) < here && here <= reach) ||
            WouldMixCommandAt(next, selection) ||
            SelectionWouldMixFormations(selection, next.x, next.y, stackLimit) ||
            (option && AnyTiredCombatUnit(selection)) ||
            CavalryStepTest(current, next, selection, true)) {
            break;
        }
        const Direction d = HexDirectionBetween(current.x, current.y, next.x, next.y);
        // Worked out before the step, while current is still the hex being left.
        const bool holdGoal = IsObstructedMove(current, next, false) ||
                              IsObstructedHex(next, false) || HexHasBridge(next.x, next.y) ||
                              (d.IsValid() && RoadCrossesCreek(current, d));
        if (!ExecuteMove(current, selection, next)) {
            break;
        }
        moved = true;
        ListAppend(hexes, next);
        // On an obstructed hex or step, a bridge or a road over a creek, the goal handed back is
        // the hex before it, not the hex reached.
        goal = holdGoal ? current : next;
        current = next;
        if (!OpportunityFireOn(next, selection)) {
            eliminated = true;
            break;
        }
    }
    WidenHex(current);
    // Nothing happened, so the start listed above is taken back. Units that are not on a crossing
    // order are marked as passed over.
    if (!moved && !changed) {
        if (!crossing) {
            MarkPassedOver(selection);
        }
        ListClear(hexes);
        return false;
    }
    AppendDestinationSuffix(current, eliminated);
    // The exit comes before the facing, because units taken off the map can no longer turn. It
    // also needs a real step, so units that merely stand on an exit hex do not leave this way.
    if (!eliminated && moved && TakeExit(current, selection)) {
        return true;
    }
    if (!eliminated && EnemyDistanceAt(current) <= reach) {
        TurnToFaceEnemy(selection, hexes);
    }
    return true;
}

bool AIMove::TakeExit(const Hex& hex, UnitSelection& selection) {
    // Set before the tests, so the selection points at this hex even when the answer is false;
    // PathMove then goes on to turn it there.
    selection.hex = hex;
    if (!IsOwnExitHex(hex) || HasTripFire() || !RemoveFromMap(selection)) {
        return false;
    }
    AppendExitText(hex);
    return true;
}

void AIMove::MarkPassedOver(const UnitSelection& selection) {
    for (UnitState* unit : SelectedUnits(selection)) {
        unit->flags2 |= UnitFlag::AIPassedOver2;
    }
}

// Offers the neighbours that are strictly farther from the enemy and can be entered. If some of
// them are empty, the choice is made among those alone; Hex() means there is no way back.
Hex AIMove::WithdrawalStep(const Hex& hex, const UnitSelection& selection) {
    const int here = EnemyDistanceAt(hex);
    DirectionSet farther;
    DirectionSet empty;
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (!Neighbour(d, hex.x, hex.y, n) || EnemyDistanceAt(n) <= here) {
            continue;
        }
        if (!MoveToAdjacentHex(hex, n, selection)) {
            continue;
        }
        farther.Add(d);
        if (!HexView(n).HasUnits()) {
            empty.Add(d);
        }
    }
    if (farther.IsEmpty()) {
        return Hex();
    }
    return BestScoredNeighbour(hex, side, empty.IsEmpty() ? farther : empty);
}

bool AIMove::OneHexMove(const Hex& from, const Hex& to, UnitSelection& selection,
                        List<Hex>& hexes) {
    WriteMoveMessage(selection);
    if (!ExecuteMove(from, selection, to)) {
        return false;
    }
    // Both hexes are listed only after the step has succeeded, so a failed move leaves the list as
    // it was.
    ListAppend(hexes, from);
    ListAppend(hexes, to);
    // True here means that units are left after the fire, while the suffix wants to know whether
    // they were eliminated, hence the negation below. The move counts either way.
    const bool left = OpportunityFireOn(to, selection);
    WidenHex(to);
    AppendDestinationSuffix(to, !left);
    return true;
}

// Steps back until the enemy is at least reach away, no step is found or the units are lost. Each
// step must gain distance: with a reach of 5, units at 3 that gain one hex a step stop after two.
bool AIMove::WithdrawalMove(UnitSelection& selection, int reach, bool faceEnemy, List<Hex>& hexes) {
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return false;
    }
    WriteMoveMessage(selection);
    Hex current = selection.hex;
    bool moved = false;
    bool eliminated = false;
    for (int steps = 0; steps < kLongestWalk && EnemyDistanceAt(current) < reach; ++steps) {
        const Hex next = WithdrawalStep(current, selection);
        if (next == Hex() || !ExecuteMove(current, selection, next)) {
            break;
        }
        // The start is listed with the first successful step, so a withdrawal that never gets
        // going adds nothing to the list.
        if (!moved) {
            ListAppend(hexes, current);
        }
        moved = true;
        current = next;
        ListAppend(hexes, next);
        if (!OpportunityFireOn(next, selection)) {
            eliminated = true;
            break;
        }
    }
    if (!moved) {
        return false;
    }
    if (!eliminated && faceEnemy) {
        TurnToFaceEnemy(selection, hexes);
    }
    WidenHex(current);
    AppendDestinationSuffix(current, eliminated);
    return true;
}

// Applies to a routed unit with the enemy closer than the skirmisher range. The units of its
// formation that are fleeing too go along in one withdrawal.
bool AIMove::RoutMove(const Hex& hex, int position, List<Hex>& hexes) {
    const UnitState* routed = StackUnitAt(hex, position);
    if (routed == nullptr || !routed->Has(UnitFlag::Routed) ||
        EnemyDistanceAt(hex) >= aiParameters[AIParameters::SkirmisherRange]) {
        return false;
    }
    const Item* formation = routed->Formation();
    UnitSelection selection(hex);
    bool othersStay = false;
    int at = 0;
    for (const UnitState& unit : *HexView(hex).units) {
        ++at;
        // A routed unit whose value20 is not 0 does not flee now, and further down it can count as
        // one that stays.
        const bool fleeing = unit.Has(UnitFlag::Routed) && unit.value20 == 0;
        if (fleeing && !UnitRole::IsLeader(unit) && unit.Formation() == formation) {
            selection.Add(at);
        }
        // Detachments and artillery do not count as staying, so they cannot keep the leaders in
        // the hex.
        if (UnitRole::IsCombatUnit(unit) && !fleeing && !UnitRole::IsDetachment(unit) &&
            !UnitRole::IsArtillery(unit)) {
            othersStay = true;
        }
    }
    // Leaders remain while another combat unit holds the hex; otherwise all of them, of whatever
    // formation, leave with the routed units.
    if (!othersStay) {
        at = 0;
        for (const UnitState& unit : *HexView(hex).units) {
            ++at;
            if (UnitRole::IsLeader(unit)) {
                selection.Add(at);
            }
        }
    }
    if (selection.Size() == 0) {
        return false;
    }
    // Passing false leaves out the turn toward the enemy at the end of the withdrawal.
    return WithdrawalMove(selection, aiParameters[AIParameters::SkirmisherRange], false, hexes);
}
