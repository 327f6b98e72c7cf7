// The movement step's driver: arrived reinforcements, then the orders of the
// side to move one after another, then the housekeeping of the whole map.
#include "src/Ai/AIMove.h"
#include "src/Units/UnitRole.h"

namespace {

// How far a destination may lie from where the order starts.
constexpr int kDestinationLimit = 80;

} // namespace

// Performs at most one action per call and returns its message, with the hexes to show in the
// list. The caller repeats the call to go on: the current order, the cursor and the pending flags
// carry the position between calls. When nothing acts, the order pointer goes back to the first
// order and the message is empty.
CharString AIMove::NextMoveAction(List<Hex>& hexes) {
    ClearSnapshots();
    ListClear(hexes);
    stepMessage = CharString();
    bool acted = false;
    // A refused count skips the search altogether and therefore ends the phase like a search that
    // found nothing.
    if (CountAction("AIMove::NextMoveAction")) {
        acted = NextAction(hexes);
    }
    // Hexes changed without a reported move, such as those of guns that limbered and then stayed,
    // are added here whether or not this call acted.
    ListAppendAll(hexes, unreportedHexes);
    ListClear(unreportedHexes);
    if (!acted) {
        // The phase's movement is done: the next phase starts from the first order.
        StartFirstOrder();
        stepMessage = CharString();
    }
    return stepMessage;
}

// Goes through three stages: arrived groups, the orders in turn, then the map. Any success returns
// at once, leaving the current order in place for the next call.
bool AIMove::NextAction(List<Hex>& hexes) {
    if (placingReinforcements) {
        if (PlaceReinforcements(hexes)) {
            return true;
        }
        // Cleared only after a pass that placed no group, so one group is placed per call until
        // none can be.
        placingReinforcements = false;
    }
    while (AIOrder* order = CurrentOrder()) {
        if (order->kind != AIOrder::kNoOrder && OrderMayAct(*order) && OrderStep(*order, hexes)) {
            return true;
        }
        // Runs once per order, after its own step has nothing more to do, so the area matches
        // where its units now stand.
        if (orderSetUpPending) {
            RebuildOrderArea(*order);
            orderSetUpPending = false;
        }
        // The scan is rewound because OrderStep may have run the cursor to its end, which would
        // leave AreaSweep nothing to visit.
        StartScan();
        if (AreaSweep(*order, hexes)) {
            return true;
        }
        // The pending flags are raised again along with the change of order, so the next order
        // gets its charge sweep, skirmisher sweep and area set-up.
        orderBook.current = orderBook.current->Next();
        ResetMoveHexes();
        skirmisherSweepPending = chargeSweepPending = orderSetUpPending = true;
        StartScan();
    }
    SetSweepFlags();
    StartMapSweep();
    // Reached when no order is left. The map sweep is rewound above on each call, so it starts
    // from the beginning after every action.
    return !IsNight() && WholeMapSweep(hexes);
}

// Leaves the loop on the first success. That matters because the placed group's node has been
// removed from the list and its Next must not be read.
bool AIMove::PlaceReinforcements(List<Hex>& hexes) {
    for (ListNode<UnitStack>* node = ListAt(ArrivedList(-1), 1); node != nullptr;
         node = node->Next()) {
        if (PlaceArrivedGroup(node, hexes)) {
            return true;
        }
    }
    return false;
}

// Places one group if it can, writes the message and takes the group off the arrived list. A group
// that cannot be placed stays listed for a later attempt.
bool AIMove::PlaceArrivedGroup(ListNode<UnitStack>* node, List<Hex>& hexes) {
    // A copy, since the hex and the units are still needed for the message and the fire test after
    // the node may be gone.
    const UnitStack group = node->value;
    List<UnitState> placementList;
    if (!PlaceReinforcement(group, placementList)) {
        return false;
    }
    const Hex hex = group.hex;
    // The opponent learns the place only if it sees the hex. Under fog of war the commander's name
    // is left out as well.
    if (!OpponentSeesHex(hex.x, hex.y)) {
        stepMessage = "Movement at unknown location";
    } else {
        stepMessage = "Placing reinforcements" + LocationText(hex.x, hex.y) + "\n";
        const ListNode<UnitState>* first = ListAt(group.units, 1);
        if (!IsAIFogOfWar(SideToMove()) && first != nullptr) {
            stepMessage += "    " + CommanderName(first->value);
            if (first->Next() != nullptr) {
                stepMessage += ", ...";
            }
        }
    }
    ListAppend(hexes, hex);
    ListRemove(ArrivedList(-1), node);
    // Any fire set off by the arrival is resolved after the group has left the list; the placement
    // counts as the action either way.
    if (FindTripFire(hex)) {
        InvokeOpportunityFire();
    }
    return true;
}

// By day every order may act. At night an order with sequence 0 is held back, though its units
// still go through AreaSweep.
bool AIMove::OrderMayAct(const AIOrder& order) const {
    return order.sequence != 0 || !IsNight();
}

// Shrinks the area to the smallest rectangle around the order's units on the map. With no such
// unit it stays empty, and AreaHasActiveUnits then answers false.
void AIMove::RebuildOrderArea(AIOrder& order) {
    order.area.MakeEmpty();
    const int side = SideToMove();
    for (int x = 0; x < Width(); ++x) {
        for (int y = 0; y < Height(); ++y) {
            const AIHexView view = HexView(x, y);
            if (view.side != side) {
                continue;
            }
            for (const UnitState& unit : *view.units) {
                if (BelongsToOrder(unit, order)) {
                    order.area.Include(x, y);
                    break;
                }
            }
        }
    }
}

// Sets the shared destination, then picks one kind of movement for the whole order. A leader's
// order and an order without a commander's hex branch off early, and the pending charge and
// skirmisher sweeps come before any general advance.
bool AIMove::OrderStep(AIOrder& order, List<Hex>& hexes) {
    if (cursor == Hex()) {
        return false;
    }
    const Hex start = order.commanderHex != Hex() ? order.commanderHex : cursor;
    destination = order.target;
    if (destination != Hex()) {
        // Distant targets are shortened to within 80 hexes of the commander, or of the cursor if
        // there is no commander's hex.
        destination = AdjustDestination(start, destination, kDestinationLimit);
    }
    if (order.organisation != nullptr && order.organisation->Kind() == kLeaderKind) {
        return LeaderOrderStep(order, hexes);
    }
    if (order.commanderHex == Hex()) {
        return ApproachMove(order, hexes);
    }
    if (destination != Hex() && CrossingTest(cursor, destination, order,
                                             aiParameters[AIParameters::Index::ObjectiveRadius])) {
        // The flag is set here and not cleared in this step, so an order found to be crossing is
        // still treated so on later calls.
        order.flags |= AIOrder::kCrossing;
    }
    if (chargeSweepPending && ChargeSweep(order, hexes)) {
        return true;
    }
    if (skirmisherSweepPending && SkirmisherSweep(order, hexes)) {
        return true;
    }
    const bool crossing = (order.flags & AIOrder::kCrossing) != 0;
    // A crossing order moves in line whatever else holds. Otherwise it does so only with no active
    // units in its area and the enemy beyond stack range; all other cases go to the hex-by-hex
    // advance.
    if (crossing || !AreaHasActiveUnits(order)) {
        if (crossing || HexView(cursor).distance[kEnemyMap] > AIStackRange(SideToMove())) {
            return LineMove(order, hexes);
        }
    }
    return AreaAdvanceSweep(order, hexes);
}

// The leader is looked for in the cursor's stack alone, counting positions from one as
// UnitSelection expects. If he is not there, the order's step does nothing.
bool AIMove::LeaderOrderStep(AIOrder& order, List<Hex>& hexes) {
    UnitSelection selection(cursor);
    const UnitState* leader = nullptr;
    int position = 0;
    for (const UnitState& unit : *HexView(cursor).units) {
        ++position;
        if (unit.item == order.organisation) {
            leader = &unit;
            selection.Add(position);
            break;
        }
    }
    if (leader == nullptr) {
        return false;
    }
    Hex goal = destination;
    return PathMove(cursor, goal, selection, SafeDistance(*leader), false, hexes);
}

bool AIMove::AreaHasActiveUnits(const AIOrder& order) const {
    const HexRect& area = order.area;
    if (area.IsEmpty()) {
        return false;
    }
    const int side = SideToMove();
    for (int x = area.minX; x <= area.maxX; ++x) {
        for (int y = area.minY; y <= area.maxY; ++y) {
            const AIHexView view = HexView(x, y);
            // Stacks made up of skirmishers do not count, so a screen in action does not keep the
            // rest of the order from moving in line.
            if (view.side == side && HasActiveUnitOf(view.hex, order.organisation) &&
                !HexOnlySkirmishers(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Stops with the cursor on the hex that acted. When nothing acts the cursor ends empty, which
// makes a further OrderStep return false until the scan is started again.
bool AIMove::AreaAdvanceSweep(AIOrder& order, List<Hex>& hexes) {
    for (; cursor != Hex(); NextScanHex()) {
        if (RecallSkirmishers(cursor, true, hexes) || AdvanceHexTest(order, hexes)) {
            return true;
        }
    }
    return false;
}

bool AIMove::BelongsToOrder(const UnitState& unit, const AIOrder& order) {
    return unit.item != nullptr && order.organisation != nullptr &&
           (unit.item == order.organisation || unit.Formation() == order.organisation);
}

// BelongsToOrder comes first because it rules out a unit without an item, which the allowance
// lookup dereferences. A unit whose value20 has reached its allowance no longer qualifies.
bool AIMove::UnitQualifies(const UnitState& unit, const AIOrder& order) const {
    return BelongsToOrder(unit, order) &&
           unit.value20 < parameters.MoveAllowance(*unit.item, unit.flags, unit.value20, false);
}

// Offers every own unit of the order in the scanned hexes to UnitDecisionChain, position by
// position, and ends at the first that acts.
bool AIMove::AreaSweep(AIOrder& order, List<Hex>& hexes) {
    const int side = SideToMove();
    for (; cursor != Hex(); NextScanHex()) {
        const Hex hex = cursor;
        if (HexView(hex).side != side) {
            continue;
        }
        // A test that finds nothing leaves the stack as it was, so the
        // positions hold; the stack is read afresh at each of them anyway.
        for (int position = 1;; ++position) {
            const ListNode<UnitState>* node = ListAt(*HexView(hex).units, position);
            if (node == nullptr) {
                break;
            }
            if (!UnitQualifies(node->value, order)) {
                continue;
            }
            if (UnitDecisionChain(hex, position, hexes)) {
                return true;
            }
            node = ListAt(*HexView(hex).units, position);
            // Rout is tried after the chain, on a node read again. The enemy must be strictly
            // nearer than the skirmisher range: with a range of 4, an enemy at 3 triggers it and
            // one at 4 does not.
            if (node != nullptr && node->value.Has(UnitFlag::Routed) &&
                HexView(hex).distance[kEnemyMap] <
                    aiParameters[AIParameters::Index::SkirmisherRange] &&
                RoutMove(hex, position, hexes)) {
                return true;
            }
        }
    }
    return false;
}

// Covers all own stacks regardless of orders. The tests run in the written order and the first to
// act ends the call, so changing the order changes which action a stack takes first.
bool AIMove::WholeMapSweep(List<Hex>& hexes) {
    const int side = SideToMove();
    for (; cursor != Hex(); NextMapHex()) {
        if (HexView(cursor).side != side) {
            continue;
        }
        const Hex hex = cursor;
        if (SquareOrExtendedLineTest(hex, hexes) || FormationChangeTest(hex, hexes) ||
            UnlimberTest(hex, hexes) || RecallSkirmishers(hex, false, hexes) ||
            ArtilleryToBackTest(hex, hexes) || SkirmishersToFrontTest(hex, hexes) ||
            LeaderMovesTest(hex, hexes)) {
            return true;
        }
    }
    return false;
}
