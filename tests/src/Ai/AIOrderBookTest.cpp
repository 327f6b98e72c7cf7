// The order book's lookup by organisation stays the list's answer through
// every operation that adds, removes or re-links orders.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "src/Ai/AIOrderBook.h"
#include "src/Units/Item.h"
#include "tests/support/SmallBattle.h"

using namespace testing_support;

namespace {

// The first order of the organisation in its side's list, walking the list.
const AIOrderBook::Node* FirstInList(const AIOrderBook& book, const Item* organisation) {
    // Only the list of the organisation's own side is walked, so an order filed under the other
    // side comes out as nullptr here.
    const List<AIOrder>& list = book.Orders(OrderSide(organisation));
    ListIterator<AIOrder> it(list);
    while (const AIOrderBook::Node* node = ListNext(it)) {
        if (node->value.organisation == organisation) {
            return node;
        }
    }
    return nullptr;
}

// Nodes are compared by address, not orders by value: with two orders of one organisation in a
// list, Find has to give the earlier node, also after a sort has changed their places.
TEST(AIOrderBookTest, FindAgreesWithTheListThroughEveryChange) {
    auto engine = MakeSmallBattle(6, 6);
    std::vector<Item*> records;
    for (const char* path : {"1", "1.1", "1.2", "1.2.2", "1.2.3", "2", "3", "3.1", "3.2", "4"}) {
        records.push_back(Record(*engine, path));
    }
    AIOrderBook book;
    std::mt19937 draw(7);
    for (int step = 0; step < 2000; ++step) {
        Item* record = records[draw() % records.size()];
        AIOrder order;
        order.organisation = record;
        // Three sequence values over ten records make ties common, so the sort also meets equal
        // keys.
        order.sequence = static_cast<int>(draw() % 3);
        const int side = OrderSide(record);
        switch (draw() % 8) {
        case 0:
        case 1:
            book.ReplaceFront(order);
            break;
        case 2:
        case 3:
            book.ReplaceBack(order);
            break;
        case 4:
            // A reader may append a second order of one organisation.
            book.current = book.Append(side, order);
            break;
        case 5:
            book.SortBySequence(side);
            break;
        case 6:
            // Clearing on about one step in 160, 1/8 times 1/20, lets the lists grow between
            // clears, so that replacing and sorting have work to do.
            if (draw() % 20 == 0) {
                book.ClearSide(side);
            }
            break;
        default:
            if (book.current != nullptr) {
                // The sum relies on PositionOf giving 0 for a node its list lacks: zero means that
                // neither side holds the current order, so an operation that removes its node must
                // also move or null current.
                ASSERT_NE(book.PositionOf(0, book.current) + book.PositionOf(1, book.current), 0)
                    << "the current order stays in a list";
            }
            break;
        }
        for (const Item* r : records) {
            ASSERT_EQ(book.Find(r), FirstInList(book, r))
                << "step " << step << ", " << r->name.c_str();
        }
    }
    EXPECT_EQ(book.Find(nullptr), nullptr);
}

} // namespace
