// A parent order shared out among the orders of its subordinates.
#include <algorithm>
#include <climits>
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/Item.h"
#include "src/Units/OptionalRules.h"
#include "src/util/HexGeometry.h"

namespace {

constexpr int kDefensiveFirePhase = 1;

bool AllNoOrder(const List<AIOrder>& orders) {
    return std::all_of(orders.begin(), orders.end(),
                       [](const AIOrder& order) { return order.kind == AIOrder::kNoOrder; });
}

} // namespace

const OrgSummary& Control::SummaryOfOrder(const AIOrder& order) {
    // Callers keep the result by reference, so an order without an organisation gets one shared
    // static summary instead of a temporary.
    static const OrgSummary kNone;
    return order.organisation == nullptr ? kNone : orderBook.SummaryFor(order.organisation);
}

// Decides whether a subordinate may be queued for a new order. DistributeGeneral takes rejected
// ones off scratch for good, so a false here also keeps them out of the need list.
bool Control::PassesStrengthFilter(const OrgSummary& summary, int parentKind) const {
    // Under this rule and in this phase the strength tests are skipped altogether, even for a
    // summary without strength. Assign still passes over such a summary when it chooses.
    if (CurrentPhase() == kDefensiveFirePhase && (rules & OptionalRule::AutoDefensiveFire) != 0) {
        return true;
    }
    if (summary.allFixed || !summary.HasStrength()) {
        return false;
    }
    if ((headerFlags & kArmyWingDistribution) == 0) {
        return true;
    }
    // Only a plain kAttack holds weak divisions back; kAttackExtreme does not. With a parameter of
    // 50, a division at 49 percent is rejected and one at 50 passes.
    const bool division =
        summary.organisation != nullptr && summary.organisation->Kind() == kDivision;
    return !(division && parentKind == AIOrder::kAttack &&
             summary.EffectivePercent() < aiParameters[AIParameters::DivisionFilterPercent]);
}

// Shares the parent order out by rewriting scratch, which PlaceOrders then moves to the need list.
// A parent with kNoOrder never reaches the two distributors: if it has changed, its subordinates
// lose their orders as well, otherwise they keep them.
void Control::Distribute(const AIOrder& order, List<AIOrder>& scratch, bool changed) {
    if (order.kind == AIOrder::kNoOrder) {
        if (changed) {
            for (AIOrder& sub : scratch) {
                sub.SetOrder(AIOrder::kNoOrder, -1, -1, 0);
            }
        }
        return;
    }
    if (order.organisation == nullptr) {
        return;
    }
    const int kind = order.organisation->Kind();
    if ((kind == kArmy || kind == kWing) && (headerFlags & kArmyWingDistribution) != 0) {
        DistributeArmyOrWing(order, scratch, changed);
    } else {
        DistributeGeneral(order, scratch, changed);
    }
}

// Splits scratch in two: orders to be given anew move to a local queue, and the rest stay and mark
// the hexes already occupied. AssignQueue then returns the queued orders to scratch one by one,
// each with a target.
void Control::DistributeGeneral(const AIOrder& order, List<AIOrder>& scratch, bool changed) {
    const OrgSummary& parent = SummaryOfOrder(order);
    const bool mounted = parent.allMounted;
    const bool artillery = parent.allArtillery;
    List<AIOrder> queue;
    List<Hex> taken;
    ListIterator<AIOrder> it(scratch);
    while (ListNode<AIOrder>* node = ListNext(it)) {
        const OrgSummary& summary = SummaryOfOrder(node->value);
        if (node->value.kind == AIOrder::kNoOrder || changed) {
            if (PassesStrengthFilter(summary, order.kind)) {
                ListAppend(queue, node->value);
            }
            // Removal happens whether or not the filter passed, so what remains in scratch is
            // exactly what keeps its order.
            ListRemove(scratch, node);
        } else if (summary.allMounted == mounted && summary.allArtillery == artillery &&
                   IsHex(node->value.target)) {
            // An order without target holds no place on the frontage.
            ListAppend(taken, node->value.target);
        }
    }
    AssignQueue(order, parent.Centre(), scratch, queue, taken, mounted, artillery);
}

void Control::AssignQueue(const AIOrder& order, const Hex& centre, List<AIOrder>& scratch,
                          List<AIOrder>& queue, List<Hex>& taken, bool parentMounted,
                          bool parentArtillery) {
    while (!queue.IsEmpty()) {
        // Each success shortens the queue by one, which ends the loop. A failure means no queued
        // order can be placed, and the rest are dropped without going back to scratch.
        if (!Assign(order, centre, scratch, queue, taken, parentMounted, parentArtillery)) {
            ListClear(queue);
            return;
        }
    }
}

// Returns null when no order qualifies. Summaries without strength are passed over, and the strict
// comparison below lets the earlier order in the list win a tie.
ListNode<AIOrder>* Control::NearestOrder(List<AIOrder>& orders, const Hex& hex, bool onlyNoOrder) {
    ListNode<AIOrder>* nearest = nullptr;
    int best = INT_MAX;
    ListIterator<AIOrder> it(orders);
    while (ListNode<AIOrder>* node = ListNext(it)) {
        if (onlyNoOrder && node->value.kind != AIOrder::kNoOrder) {
            continue;
        }
        const OrgSummary& summary = SummaryOfOrder(node->value);
        if (!summary.HasStrength()) {
            continue;
        }
        const int distance = HexDistance(summary.Centre(), hex);
        if (distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

ListNode<AIOrder>* Control::NearestSubordinateOrder(List<AIOrder>& scratch, const Hex& hex,
                                                    int kind) {
    // For these kinds a subordinate that already has an order is no candidate. A plain kAttack may
    // redirect one, which is why RunAttackChain keeps its own record of those served.
    const bool onlyNoOrder = kind == AIOrder::kDefendExtreme || kind == AIOrder::kDefend ||
                             kind == AIOrder::kAttackExtreme;
    return NearestOrder(scratch, hex, onlyNoOrder);
}

void Control::DistributeArmyOrWing(const AIOrder& order, List<AIOrder>& scratch, bool changed) {
    const int side = OrderSide(order.organisation);
    // A changed attack is shared out again over existing orders, but a defence only when no
    // subordinate has an order yet. An empty scratch passes AllNoOrder, and the chain then stops
    // at its first search.
    if (order.IsAttack() && (changed || AllNoOrder(scratch))) {
        RunAttackChain(order, scratch, side);
    } else if (order.IsDefend() && AllNoOrder(scratch)) {
        RunDefendChain(order, scratch, side);
    }
    // Runs after the chains so that their targets count as taken and subordinates they served are
    // no longer queued.
    RunReinforcementPass(order, scratch);
}

// Gives the parent's target to the nearest subordinate, then draws a further objective for the
// next one, and so on. It stops when the nearest candidate was already served, even if others
// farther off were not.
void Control::RunAttackChain(const AIOrder& order, List<AIOrder>& scratch, int side) {
    if (!IsHex(order.target)) {
        return;
    }
    // Each subordinate takes at most one target per chain: under an "Attack"
    // every subordinate stays a candidate, and picks held by the side to move
    // would otherwise go round for ever.
    std::vector<const ListNode<AIOrder>*> given;
    Hex hex = order.target;
    for (;;) {
        ListNode<AIOrder>* next = NearestSubordinateOrder(scratch, hex, order.kind);
        if (next == nullptr || std::find(given.begin(), given.end(), next) != given.end()) {
            return;
        }
        const AIOrder& sub = next->value;
        // The nearest subordinate is already bound for a hex that the side to move does not hold.
        // It keeps that order and the chain ends.
        if (sub.kind != AIOrder::kNoOrder && IsHex(sub.target) &&
            HexView(sub.target).side != SideToMove()) {
            return;
        }
        next->value.SetOrder(order.kind, hex.x, hex.y, 0);
        given.push_back(next);
        const ObjectiveEntry* pick = WeightedPick(side);
        if (pick == nullptr) {
            return;
        }
        hex = pick->hex;
    }
}

void Control::RunDefendChain(const AIOrder& order, List<AIOrder>& scratch, int side) {
    if (!IsHex(order.target)) {
        return;
    }
    Hex hex = order.target;
    ListNode<AIOrder>* next = NearestSubordinateOrder(scratch, hex, order.kind);
    while (next != nullptr) {
        next->value.SetOrder(order.kind, hex.x, hex.y, 0);
        const OrgSummary& summary = SummaryOfOrder(next->value);
        // Mounted or artillery formations do not satisfy the defence alone: the chain goes on to
        // further objectives until some other formation has been given one. If cavalry is nearest
        // and infantry next, both get orders and the chain ends.
        if (!summary.allMounted && !summary.allArtillery) {
            return;
        }
        const ObjectiveEntry* pick = DefendPick(side);
        if (pick == nullptr) {
            return;
        }
        hex = pick->hex;
        next = NearestSubordinateOrder(scratch, hex, order.kind);
    }
}

// Queues the subordinates whose summary is onlyPending and that still have no order, then places
// them along the frontage formed by the targets of all the others.
void Control::RunReinforcementPass(const AIOrder& order, List<AIOrder>& scratch) {
    List<AIOrder> queue;
    List<Hex> taken;
    ListIterator<AIOrder> it(scratch);
    while (ListNode<AIOrder>* node = ListNext(it)) {
        const AIOrder& sub = node->value;
        if (IsHex(sub.target)) {
            ListAppend(taken, sub.target);
        }
        const OrgSummary& summary = SummaryOfOrder(sub);
        if (summary.onlyPending && summary.HasStrength() && sub.kind == AIOrder::kNoOrder) {
            ListAppend(queue, sub);
            ListRemove(scratch, node);
        }
    }
    if (!queue.IsEmpty()) {
        // Passing false for both parent flags makes Assign send an all-mounted or all-artillery
        // reinforcement to the order's own target, whatever the parent consists of.
        AssignQueue(order, SummaryOfOrder(order).Centre(), scratch, queue, taken, false, false);
    }
}
