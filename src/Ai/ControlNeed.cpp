// The need list worked one organisation at a time: expansion, scripts, the
// stop at a chosen leader, distribution and placing.
#include <vector>

#include "src/Ai/Control.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"
#include "src/Units/UnitFlag.h"

// Works the need list from the front: each order is expanded into its subordinates' orders,
// overridden by a due script entry, shared out and stored. PlaceOrders takes the finished entry
// off the list and appends the subordinates at the back, so the hierarchy is handled level by
// level. The loop breaks off with true at an order held by a chosen leader; that entry is still at
// the front, and order and scratch hold its state for the caller. Once the list is empty, the
// closing passes run and the result is false.
bool Control::Need(AIOrder& order, List<AIOrder>& scratch) {
    while (!needList.IsEmpty()) {
        order = ListAt(needList, 1)->value;
        LogOrder("Need", order);
        bool changed = false;
        ExpandNeed(order, scratch, changed);
        ApplyScript(order, changed);
        if (CommandedByChosenLeader(order)) {
            // The person gives this order; the search cache may not outlive it.
            mover.cacheReset = true;
            return true;
        }
        Distribute(order, scratch, changed);
        PlaceOrders(order, scratch);
    }
    OrderArrivedReinforcements();
    FallBackWornOut();
    if (CurrentPhase() == 0) {
        CounterAttack();
    }
    mover.cacheReset = true;
    return false;
}

// Fills scratch with one order per child formation and reports whether the parent order differs
// from the stored one. This has to run before PlaceOrders, which overwrites the stored order used
// for the comparison.
void Control::ExpandNeed(const AIOrder& order, List<AIOrder>& scratch, bool& changed) {
    ListClear(scratch);
    Item* organisation = order.organisation;
    if (organisation == nullptr || !organisation->IsFormation()) {
        return;
    }
    const AIOrderBook::Node* stored = orderBook.Find(organisation);
    // A new kind or a new target is enough: a stored defence of a hex that becomes an attack on
    // the same hex counts as changed.
    changed = stored == nullptr || stored->value.kind != order.kind ||
              stored->value.target != order.target;
    // The stored orders first, then the new ones, each in the order of the
    // children; a lookup per child keeps a wide formation linear.
    const auto& formation = static_cast<const CompoundItem&>(*organisation);
    std::vector<Item*> unordered;
    for (int i = 0; i < formation.ChildCount(); ++i) {
        Item* child = formation.Child(i);
        if (child == nullptr || !child->IsFormation()) {
            continue;
        }
        if (const AIOrderBook::Node* node = orderBook.Find(child)) {
            ListAppend(scratch, node->value);
        } else {
            unordered.push_back(child);
        }
    }
    for (Item* child : unordered) {
        const OrgSummary& summary = orderBook.SummaryFor(child);
        ListAppend(scratch, AIOrder(child, AIOrder::kNoOrder, Hex(), summary.extent,
                                    summary.commander, summary.commanderHex, 0));
    }
}

bool Control::CommandedByChosenLeader(const AIOrder& order) const {
    const int side = OrderSide(order.organisation);
    // The side indexes chosenLeaders below, so it must be checked first.
    if (!IsSide(side) || order.commander.item == nullptr ||
        order.commander.Has(UnitFlag::AnonymousLeader)) {
        return false;
    }
    for (const Item* leader : chosenLeaders[side]) {
        if (leader == order.commander.item) {
            return true;
        }
    }
    return false;
}

// Looks only at the levels above the organisation, not at its own commander, and goes by the
// commanders in the stored orders. A level without a stored order is passed over and the climb
// continues.
bool Control::UnderChosenLeader(const Item* organisation) const {
    const int side = OrderSide(organisation);
    if (!IsSide(side) || chosenLeaders[side].IsEmpty()) {
        return false;
    }
    for (const Item* up = organisation->Parent(); up != nullptr; up = up->Parent()) {
        const AIOrderBook::Node* node = orderBook.Find(up);
        if (node != nullptr && CommandedByChosenLeader(node->value)) {
            return true;
        }
    }
    return false;
}

// Applies and consumes the entries for this organisation that are due by today; later ones stay in
// the script. If several are due they are applied in list order, so the last one stands.
void Control::ApplyScript(AIOrder& order, bool& changed) {
    if (order.organisation == nullptr || aiScriptSelected < 0 ||
        aiScriptSelected >= static_cast<int>(aiScripts.size())) {
        return;
    }
    List<AIScriptOrder>& script = aiScripts[static_cast<std::size_t>(aiScriptSelected)].orders;
    const Date& today = *this;
    const bool underLeader = UnderChosenLeader(order.organisation);
    for (ListNode<AIScriptOrder>* node = ListAt(script, 1); node != nullptr;) {
        // Fetched first, because the current node may be removed below.
        ListNode<AIScriptOrder>* next = node->Next();
        const AIScriptOrder& scripted = node->value;
        if (scripted.item == order.organisation && scripted.date <= today) {
            if (!underLeader) {
                order.SetOrder(scripted.value, scripted.target.x, scripted.target.y,
                               scripted.sequence);
                LogOrder("Script", order);
                // Makes Distribute treat the order as new even if ExpandNeed found it unchanged.
                changed = true;
            }
            // Used up either way: a save no longer holds it.
            ListRemove(script, node);
        }
        node = next;
    }
}

void Control::PlaceOrders(const AIOrder& order, List<AIOrder>& scratch) {
    if (!needList.IsEmpty()) {
        // The front entry must be the one being placed; Need leaves it there until now.
        ListRemove(needList, ListAt(needList, 1));
    }
    const int side = OrderSide(order.organisation);
    // Only the side that is not to move has its orders sorted again by sequence.
    if (orderBook.ReplaceFront(order) != nullptr && side != SideToMove()) {
        orderBook.SortBySequence(side);
    }
    StartFirstOrder();
    // Subordinates without an order are appended too, so that their own formations are still
    // reached.
    for (const AIOrder& placed : scratch) {
        ListAppend(needList, placed);
        LogOrder("Place", placed);
    }
}
