/*
 * Keeps each side's order list, an index from organisation to list node, and the summaries that
 * refresh the orders. Changes that link or unlink nodes update the index in the same call, since
 * it holds raw node pointers. When a list holds two orders of one organisation, a flag sends
 * lookups to the list instead. Summaries are collected first, rolled up once by Refresh and then
 * copied into the orders; ClearSummaries starts that cycle again.
 */
#include "src/Ai/AIOrderBook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "src/Base/Phase.h"
#include "src/Units/CompoundItem.h"
#include "src/Units/Item.h"

int OrderSide(const Item* organisation) {
    return organisation == nullptr ? -1 : SideOfForce(organisation->force);
}

AIOrderBook::~AIOrderBook() = default;

// The index entry is found before the node is unlinked, because the lookup reads the organisation
// from the node.
void AIOrderBook::Remove(int side, Node* node) {
    if (node == current) {
        current = nullptr;
    }
    auto& index = orderIndex_[side & 1];
    const auto found = index.find(node->value.organisation);
    // With two orders of one organisation the entry may point to the other node, and then it has
    // to stay.
    const bool indexed = found != index.end() && found->second == node;
    ListRemove(orders_[side & 1], node);
    if (indexed) {
        index.erase(found);
    }
    // The removed order may have been one of a pair. Rebuilding points the index at the remaining
    // one and drops the flag once no pair is left.
    if (twice_[side & 1]) {
        Reindex(side);
    }
}

void AIOrderBook::Index(int side, Node* node) {
    if (node->value.organisation == nullptr) {
        return;
    }
    // emplace keeps an existing entry, so a second order of the organisation only raises the flag.
    if (!orderIndex_[side & 1].emplace(node->value.organisation, node).second) {
        twice_[side & 1] = true;
    }
}

void AIOrderBook::Reindex(int side) {
    orderIndex_[side & 1].clear();
    twice_[side & 1] = false;
    ListIterator<AIOrder> it(orders_[side & 1]);
    while (Node* node = ListNext(it)) {
        Index(side, node);
    }
}

AIOrderBook::Node* AIOrderBook::Find(const Item* organisation) {
    return const_cast<Node*>(std::as_const(*this).Find(organisation));
}

const AIOrderBook::Node* AIOrderBook::Find(const Item* organisation) const {
    const int side = OrderSide(organisation);
    if (side < 0) {
        return nullptr;
    }
    // The index can name a later node than the list's first. With orders A1 and A2 of one
    // organisation, ReplaceFront removes A1, reindexes to A2 and puts A3 ahead of it; the index
    // still names A2, but A3 is first.
    if (twice_[side]) {
        // Then the first in list order, as the list says.
        ListIterator<AIOrder> it(orders_[side]);
        while (const Node* node = ListNext(it)) {
            if (node->value.organisation == organisation) {
                return node;
            }
        }
        return nullptr;
    }
    const auto found = orderIndex_[side].find(organisation);
    return found == orderIndex_[side].end() ? nullptr : found->second;
}

// The old order goes before the new one is stored, so `order` must not refer to the value inside
// the old node. If that node was `current`, `current` becomes null and is not moved to the new
// node. Returns null for an order without organisation.
AIOrderBook::Node* AIOrderBook::Replace(const AIOrder& order, bool atFront) {
    const int side = OrderSide(order.organisation);
    if (side < 0) {
        return nullptr;
    }
    List<AIOrder>& list = orders_[side];
    if (Node* old = Find(order.organisation)) {
        Remove(side, old);
    }
    Node* node = atFront ? ListInsertBefore(list, ListAt(list, 1), order) : ListAppend(list, order);
    Index(side, node);
    return node;
}

AIOrderBook::Node* AIOrderBook::ReplaceBack(const AIOrder& order) {
    return Replace(order, false);
}

AIOrderBook::Node* AIOrderBook::ReplaceFront(const AIOrder& order) {
    return Replace(order, true);
}

// Does not look for an earlier order of the organisation, so this is how pairs arise. The caller
// picks the list, while Find searches only the list of the organisation's own side.
AIOrderBook::Node* AIOrderBook::Append(int side, const AIOrder& order) {
    Node* node = ListAppend(orders_[side & 1], order);
    Index(side, node);
    return node;
}

void AIOrderBook::ClearSide(int side) {
    // Membership has to be tested before the list is cleared; a `current` in the other side's list
    // is kept.
    if (current != nullptr && ListIndexOf(orders_[side & 1], current) != 0) {
        current = nullptr;
    }
    ListClear(orders_[side & 1]);
    orderIndex_[side & 1].clear();
    twice_[side & 1] = false;
}

void AIOrderBook::ClearAll() {
    ClearSide(0);
    ClearSide(1);
    ClearSummaries();
}

// The index points into the summary list, so both are emptied together. Resetting the flag makes
// new summaries start empty until the next Refresh.
void AIOrderBook::ClearSummaries() {
    ListClear(summaries_);
    summaryIndex_.clear();
    rolledUp_ = false;
}

void AIOrderBook::EmptyAreas(int side) {
    for (AIOrder& order : orders_[side & 1]) {
        order.area.MakeEmpty();
    }
}

// Does nothing when the formation has no order. After EmptyAreas, calling this for each unit
// builds the areas up again hex by hex. The octant is not recomputed.
void AIOrderBook::WidenToHex(const UnitState& unit, int x, int y) {
    Item* formation = unit.Formation();
    Node* node = Find(formation);
    if (node == nullptr) {
        return;
    }
    node->value.area.Include(x, y);
    if (IsCommanderOf(formation, unit)) {
        node->value.commander = unit;
        node->value.commanderHex = Hex(x, y);
    }
}

void AIOrderBook::CollectChildren(const Item* parent, List<AIOrder>& out) const {
    for (const List<AIOrder>& list : orders_) {
        for (const AIOrder& order : list) {
            if (order.organisation != nullptr && order.organisation->Parent() == parent) {
                ListAppend(out, order);
            }
        }
    }
}

int AIOrderBook::PositionOf(int side, const Node* node) const {
    return node == nullptr ? 0 : ListIndexOf(orders_[side & 1], node);
}

void AIOrderBook::SortBySequence(int side) {
    List<AIOrder>& list = orders_[side & 1];
    // The list is rebuilt from copies, so the node `current` points to will go; its entry is
    // marked to find the order again.
    Node* const track = current;
    std::vector<std::pair<AIOrder, bool>> entries;
    bool anySequence = false;
    ListIterator<AIOrder> it(list);
    while (Node* node = ListNext(it)) {
        entries.emplace_back(node->value, node == track);
        anySequence = anySequence || node->value.sequence != 0;
    }
    if (!anySequence || entries.size() < 2) {
        return;
    }
    // Sequences 0, 3, 1, 0 become 1, 3, 0, 0, with the two zeros in their former order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int sa = a.first.sequence;
        const int sb = b.first.sequence;
        if ((sa == 0) != (sb == 0)) {
            return sb == 0;
        }
        return sa < sb;
    });
    ListClear(list);
    for (const auto& [order, isTracked] : entries) {
        Node* node = ListAppend(list, order);
        if (isTracked) {
            current = node;
        }
    }
    // The index still holds the old nodes at this point and must be rebuilt before any lookup.
    Reindex(side);
}

namespace {

// Whether a summary of an organisation strictly between `top` and `record`
// exists: then `record` is not one of the summaries nearest under `top`.
bool HasSummaryBetween(const Item* top, const Item* record,
                       const std::unordered_map<const Item*, OrgSummary*>& index) {
    for (const Item* up = record->Parent(); up != nullptr && up != top; up = up->Parent()) {
        if (index.count(up) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// The reference returned points into the summary list and holds until ClearSummaries.
OrgSummary& AIOrderBook::SummaryFor(Item* organisation) {
    if (auto found = summaryIndex_.find(organisation); found != summaryIndex_.end()) {
        return *found->second;
    }
    OrgSummary summary(organisation);
    // Before the roll-up a new summary starts empty (the roll-up brings in
    // what lies under it); after it, it takes in the nearest summaries under
    // it, which already hold their own subordinates.
    if (rolledUp_ && organisation != nullptr) {
        for (const OrgSummary& below : summaries_) {
            const Item* record = below.organisation;
            // If a division and a brigade under it both have summaries, a new corps summary takes
            // in the division alone, as the brigade's totals are already inside it.
            if (record != nullptr && record != organisation && organisation->IsAncestorOf(record) &&
                !HasSummaryBetween(organisation, record, summaryIndex_)) {
                below.RollUpInto(summary);
            }
        }
    }
    OrgSummary& added = ListAppend(summaries_, summary)->value;
    summaryIndex_[organisation] = &added;
    return added;
}

const OrgSummary* AIOrderBook::FindSummary(const Item* organisation) const {
    const auto found = summaryIndex_.find(organisation);
    return found == summaryIndex_.end() ? nullptr : found->second;
}

// The roll-up runs once until ClearSummaries, so figures added to a summary after the first call
// do not reach those above it. Later calls only copy summaries into the orders.
void AIOrderBook::Refresh(int side) {
    if (!rolledUp_) {
        // An ordered organisation without a summary gets its empty one before
        // the roll-up fills it: made after, each would scan every summary.
        for (const AIOrder& order : orders_[side & 1]) {
            if (order.organisation != nullptr) {
                SummaryFor(order.organisation);
            }
        }
        // Each summary's own totals go up once into every summary above it.
        std::vector<OrgSummary> own(summaries_.begin(), summaries_.end());
        // Works from copies taken before any total moves. With own strengths of 100 for a brigade
        // and 20 for its division, the corps above receives 100 and 20; reading the division after
        // it took in the brigade would add 120 and count the brigade twice.
        for (const OrgSummary& summary : own) {
            if (summary.organisation == nullptr) {
                continue;
            }
            for (const Item* up = summary.organisation->Parent(); up != nullptr;
                 up = up->Parent()) {
                if (auto found = summaryIndex_.find(up); found != summaryIndex_.end()) {
                    summary.RollUpInto(*found->second);
                }
            }
        }
        rolledUp_ = true;
    }
    for (AIOrder& order : orders_[side & 1]) {
        if (order.organisation == nullptr) {
            continue;
        }
        // When the roll-up was done by a call for the other side, an ordered organisation may
        // still lack a summary; it is made and filled here.
        const OrgSummary& summary = SummaryFor(order.organisation);
        // Other bits of flags survive. kCrossing is the same bit as kArrived, so a crossing mark
        // is cleared too and has to be set after this call.
        order.flags = (order.flags & ~(AIOrder::kWeak | AIOrder::kArrived)) |
                      (summary.IsWeak() ? AIOrder::kWeak : 0);
        // Replaces whatever commander WidenToHex stored in the order.
        order.commander = summary.commander;
        order.commanderHex = summary.commanderHex;
    }
}
