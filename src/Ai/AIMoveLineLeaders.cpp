// Leaders on the march: who goes along with a moving unit, and a party of
// leaders joining the unit that leads.
#include "src/Ai/AIMove.h"
#include "src/Units/Item.h"
#include "src/Units/UnitRole.h"

namespace {

constexpr int kDestinationLimit = 80;

} // namespace

// Adds the leader of the formation itself and, with superiors, those of formations above it;
// unless anyLevel is set, these must be of division level or higher.
void AIMove::AddLeadersTakenAlong(UnitSelection& selection, const Item* formation, bool superiors,
                                  bool anyLevel, bool moved) {
    if (formation == nullptr) {
        return;
    }
    const Hex hex = selection.hex;
    // Measured once, before any leader joins, so it is the pace of the units already selected.
    const int slowest = MinMoveAllowance(hex, selection.positions, selection.Size());
    int position = 0;
    for (UnitState& unit : stacks(hex.x, hex.y)) {
        ++position;
        if (!UnitRole::IsLeader(unit) || selection.Contains(position)) {
            continue;
        }
        const Item* led = unit.Formation();
        const bool above = superiors && led != nullptr && led != formation &&
                           led->IsAncestorOf(formation) && (anyLevel || led->Kind() >= kDivision);
        if (led != formation && !above) {
            continue;
        }
        // With value20 not zero, a leader goes along only if moved is set and he can keep up:
        // against a slowest allowance of 5, a leader with 5 goes and one with 4 stays.
        if (unit.value20 != 0 && !(moved && Allowance(unit) >= slowest)) {
            continue;
        }
        if (!selection.Add(position)) {
            return;
        }
        if (!anyLevel) {
            unit.flags &= ~UnitFlag::ArrivingLeader;
        }
    }
}

// Walks the leaders step by step and returns true if at least one step was made, even if fire then
// eliminated them. hexes holds the start and each hex entered.
bool AIMove::LeaderJoinMove(const Hex& start, const Hex& goal, UnitSelection& selection, int reach,
                            List<Hex>& hexes) {
    selection.hex = start;
    DropMissingSelected(selection);
    if (selection.Size() == 0) {
        return false;
    }
    // Written before the first step, while the selection still names the units in the start hex;
    // the destination is appended after the walk.
    WriteMoveMessage(selection);
    const Hex target = AdjustDestination(start, goal, kDestinationLimit);
    List<Hex> path;
    FindMovePath(start, target, selection, path);
    ListAppend(hexes, start);
    Hex current = start;
    bool eliminated = false;
    for (const Hex& next : path) {
        if (next == start) {
            continue;
        }
        // Within reach the party may not step nearer the enemy: with reach 6, a step from 6 to 5
        // stops it, while one from 7 to 6, or from 6 to 6, is allowed. ExecuteMove is not called
        // for a refused step.
        const int here = EnemyDistanceAt(current);
        if ((here <= reach && EnemyDistanceAt(next) < here) ||
            !ExecuteMove(current, selection, next)) {
            break;
        }
        ListAppend(hexes, next);
        current = next;
        if (!OpportunityFireOn(next, selection)) {
            eliminated = true;
            break;
        }
    }
    // No step was made, so the start hex is taken off the list again and the caller can try
    // something else.
    if (current == start) {
        ListClear(hexes);
        return false;
    }
    WidenHex(current);
    AppendDestinationSuffix(current, eliminated);
    // An eliminated party has nobody left to take off the map or turn, and one that has left by an
    // exit is not turned either.
    if (!eliminated && !TakeExit(current, selection)) {
        TurnToFaceEnemy(selection, hexes);
    }
    return true;
}
