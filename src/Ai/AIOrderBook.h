#pragma once
// The computer opponent's orders, one list per side, and the summaries of the
// organisations of the side to move that the orders are refreshed from.
// The lists are re-linked only through the book, which keeps an index of
// each side's orders by organisation (a planning looks one up per order).
#include <unordered_map>

#include "common/addons/lib/List.h"
#include "src/Ai/AIOrder.h"
#include "src/Ai/OrgSummary.h"

class AIOrderBook {
public:
    using Node = ListNode<AIOrder>;

    AIOrderBook() = default;
    ~AIOrderBook();
    AIOrderBook(const AIOrderBook&) = delete;
    AIOrderBook& operator=(const AIOrderBook&) = delete;

    List<AIOrder>& Orders(int side) { return orders_[side & 1]; }
    const List<AIOrder>& Orders(int side) const { return orders_[side & 1]; }
    const List<OrgSummary>& Summaries() const { return summaries_; }

    // The order of the organisation, in the list of its nation's side (the
    // first, should a list hold two); null when it has none.
    Node* Find(const Item* organisation);
    const Node* Find(const Item* organisation) const;
    // Stores the order at the back (or front) of its side's list; an earlier
    // order of the same organisation is removed first.
    Node* ReplaceBack(const AIOrder& order);
    Node* ReplaceFront(const AIOrder& order);
    Node* Append(int side, const AIOrder& order);

    void ClearSide(int side);
    void ClearAll();
    void ClearSummaries();
    // Every order of the side gets an empty area.
    void EmptyAreas(int side);
    // The order of the unit's formation takes in the hex, and the unit as its
    // commander when it commands the formation.
    void WidenToHex(const UnitState& unit, int x, int y);
    // The orders whose organisation lies directly under `parent`, appended.
    void CollectChildren(const Item* parent, List<AIOrder>& out) const;
    int Count(int side) const { return ListCount(orders_[side & 1]); }
    // 1-based position of the order in its side's list; 0 when absent.
    int PositionOf(int side, const Node* node) const;
    // Stable sort by sequence, non-zero sequences ascending first and 0 last;
    // only when some sequence is non-zero and there are at least two orders.
    // The nodes of the list are new afterwards; `current` follows its order.
    void SortBySequence(int side);

    // The summary of the organisation; a new one, rolled up from the
    // summaries of the organisations under it, is appended when it has none.
    OrgSummary& SummaryFor(Item* organisation);
    // The summary of the organisation, null when none.
    const OrgSummary* FindSummary(const Item* organisation) const;
    // Rolls every summary up into those above it, then refreshes the side's
    // orders from them: the weak flag, the arrival flag cleared, the commander.
    void Refresh(int side);

    // The order the A/I works on, in the side to move's list; null when none.
    // Every operation that removes or re-links its node keeps it valid (null
    // when its order goes).
    Node* current = nullptr;

private:
    void Remove(int side, Node* node);
    Node* Replace(const AIOrder& order, bool atFront);
    void Index(int side, Node* node);
    void Reindex(int side);

    List<AIOrder> orders_[2];
    std::unordered_map<const Item*, Node*> orderIndex_[2];
    // A side's list holds a second order of one organisation (appended
    // by a reader): lookups then walk the list.
    bool twice_[2] = {false, false};
    List<OrgSummary> summaries_;
    std::unordered_map<const Item*, OrgSummary*> summaryIndex_;
    // The summaries hold their subordinates' totals (after Refresh).
    bool rolledUp_ = false;
};

// The side of the organisation's nation; -1 without organisation.
int OrderSide(const Item* organisation);
