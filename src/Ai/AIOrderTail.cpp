// The A/I layer's part of a saved battle: per side the order count and one
// record line per order, then the current order's position and the cursor.
#include <istream>
#include <limits>
#include <ostream>
#include <unordered_set>
#include <vector>

#include "src/Ai/AI.h"

namespace {

void SkipLineEnd(std::istream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

} // namespace

void AI::WriteOrderTail(std::ostream& out) const {
    for (int side = 0; side < 2; ++side) {
        const List<AIOrder>& list = orderBook.Orders(side);
        out << ListCount(list) << '\n';
        for (const AIOrder& order : list) {
            order.Write(out, orderOfBattle);
            out << '\n';
        }
    }
    out << orderBook.PositionOf(SideToMove(), orderBook.current) << ' ';
    cursor.Write(out) << '\n';
}

bool AI::ReadOrderTail(std::istream& in) {
    if (ReadOrders(in)) {
        return true;
    }
    ClearOrders();
    return false;
}

void AI::ClearOrders() {
    orderBook.ClearAll();
    cursor = Hex();
    scanCode = 0;
    ClearHexClaims();
    ResetActionCount();
}

bool AI::ReadOrders(std::istream& in) {
    const bool secondFlags = readVersion >= 14;
    // The current order is named by its place among the records as written.
    std::vector<AIOrderBook::Node*> written[2];
    std::unordered_set<const Item*> seen;
    for (int side = 0; side < 2; ++side) {
        int count = -1;
        if (!(in >> count) || count < 0) {
            return false;
        }
        SkipLineEnd(in);
        // Read one by one: a count is no promise of that many records.
        for (int i = 0; i < count; ++i) {
            AIOrder order;
            if (!ReadAIOrderLine(in, order, orderOfBattle, secondFlags, Width(), Height())) {
                return false;
            }
            const Item* organisation = order.organisation;
            if (organisation != nullptr && OrderSide(organisation) != side) {
                return false; // an order filed under the wrong side
            }
            // An order for no organisation would be dereferenced by its
            // readers, a second one for the same organisation could never be
            // found: both are dropped.
            const bool kept = organisation != nullptr && seen.insert(organisation).second;
            written[side].push_back(kept ? orderBook.Append(side, order) : nullptr);
        }
    }
    int index = -1;
    Hex at;
    in >> index;
    at.Read(in);
    const std::vector<AIOrderBook::Node*>& moving = written[SideToMove()];
    if (!in || index < 0 || index > static_cast<int>(moving.size()) ||
        !HexOnMapOrNone(at, Width(), Height())) {
        return false;
    }
    // The order current when saved stays current through the sort.
    orderBook.current = index == 0 ? nullptr : moving[static_cast<std::size_t>(index) - 1];
    orderBook.SortBySequence(0);
    orderBook.SortBySequence(1);
    scanCode = orderBook.current == nullptr ? 0 : orderBook.current->value.ScanCode();
    cursor = at;
    return true;
}
