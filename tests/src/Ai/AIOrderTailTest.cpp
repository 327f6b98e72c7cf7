/*
 * Checks that the order lists, the current order and the cursor survive being written as a text
 * tail and read into another battle. The tail holds, for side 0 and then side 1, a count and that
 * many order lines, followed by one line with the current order's index and the cursor. A tail
 * comes either from WriteOrderTail or by hand from Line, and the lists read back are compared by
 * record path. SetTurn comes before the read, because the index counts in the list of the side it
 * sets.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "src/Ai/AI.h"
#include "tests/support/SmallBattle.h"

namespace {

using testing_support::MakeSmallBattle;
using testing_support::Record;
using testing_support::SetTurn;

std::string Line(const AI& ai, const char* path, int sequence, const HexRect& area = {}) {
    AIOrder order;
    // A path starting with 0 stands for no organisation, which gives the table of bad tails a line
    // whose order belongs to no record.
    order.organisation = path[0] == '0' ? nullptr : Record(ai, path);
    order.area = area;
    order.sequence = sequence;
    std::ostringstream out;
    order.Write(out, ai.orderOfBattle);
    return out.str() + "\n";
}

// Paths are compared because record pointers belong to one engine and differ between the saved and
// the loaded battle.
std::vector<std::string> Organisations(const AI& ai, int side) {
    std::vector<std::string> paths;
    for (const AIOrder& order : ai.orderBook.Orders(side)) {
        paths.push_back(ai.orderOfBattle.ItemPath(order.organisation));
    }
    return paths;
}

std::string Tail(const AI& ai) {
    std::ostringstream out;
    ai.WriteOrderTail(out);
    return out.str();
}

TEST(AIOrderTailTest, OrdersComeBackSortedWithTheCurrentOrderKept) {
    auto saved = MakeSmallBattle(8, 8);
    SetTurn(*saved, 1, 0);
    AIOrderBook& book = saved->orderBook;
    AIOrder order;
    order.organisation = Record(*saved, "1");
    book.ReplaceBack(order);
    const char* british[] = {"3", "3.1", "3.2"};
    // The 0 has to end up last: an order with sequence 0 sorts after the numbered ones.
    const int sequences[] = {3, 0, 1};
    for (int i = 0; i < 3; ++i) {
        order.organisation = Record(*saved, british[i]);
        order.sequence = sequences[i];
        order.area = HexRect{2, 4, 1, 1};
        order.octant = 1;
        book.ReplaceBack(order);
    }
    // ListAt counts from 1, as does the index in the tail, so this node is written as 2.
    book.current = ListAt(book.Orders(1), 2); // "3.1", sequence 0
    saved->cursor = Hex(3, 1);
    const std::string tail = Tail(*saved);
    EXPECT_EQ(tail.substr(0, 2), "1\n");
    EXPECT_EQ(tail.substr(tail.size() - 6), "2 3 1\n");

    auto loaded = MakeSmallBattle(8, 8);
    SetTurn(*loaded, 1, 0);
    std::istringstream in(tail);
    ASSERT_TRUE(loaded->ReadOrderTail(in));
    EXPECT_EQ(Organisations(*loaded, 0), std::vector<std::string>{"1"});
    EXPECT_EQ(Organisations(*loaded, 1), (std::vector<std::string>{"3.2", "3", "3.1"}))
        << "sequences 3, 0, 1 come back as 1, 3, 0";
    ASSERT_NE(loaded->CurrentOrder(), nullptr);
    // Sorting moves this order from place 2 to place 3, so the index has to be resolved in file
    // order; looked up after the sort, 2 would give "3".
    EXPECT_EQ(loaded->CurrentOrder()->organisation, Record(*loaded, "3.1"));
    EXPECT_EQ(loaded->CurrentOrder()->sequence, 0);
    EXPECT_EQ(loaded->cursor, Hex(3, 1));
    // The tail carries no scan code; 1 comes from the order's octant, as the order has no
    // commander hex.
    EXPECT_EQ(loaded->scanCode, 1);

    // Written again, the sorted list is stable.
    std::istringstream again(Tail(*loaded));
    auto third = MakeSmallBattle(8, 8);
    SetTurn(*third, 1, 0);
    ASSERT_TRUE(third->ReadOrderTail(again));
    // The current order's index is now 3 instead of 2, so the new tail is compared with the loaded
    // battle's and not with the first one.
    EXPECT_EQ(Tail(*third), Tail(*loaded));
}

TEST(AIOrderTailTest, WithoutSequencesTheFileOrderStays) {
    auto engine = MakeSmallBattle(8, 8);
    // No orders for side 0, three for side 1, then index 0 for no current order and -1 -1 for no
    // cursor.
    const std::string tail = "0\n3\n" + Line(*engine, "3.2", 0) + Line(*engine, "3", 0) +
                             Line(*engine, "3.1", 0) + "0 -1 -1\n";
    std::istringstream in(tail);
    ASSERT_TRUE(engine->ReadOrderTail(in));
    EXPECT_EQ(Organisations(*engine, 1), (std::vector<std::string>{"3.2", "3", "3.1"}));
    EXPECT_EQ(engine->CurrentOrder(), nullptr);
    EXPECT_EQ(engine->scanCode, 0);
}

// Tails come from files and peers.
TEST(AIOrderTailTest, HostileTails) {
    auto engine = MakeSmallBattle(8, 8);
    const std::string a = Line(*engine, "1", 0);
    const std::string b = Line(*engine, "1.2", 0);
    const std::string none = Line(*engine, "0", 0);
    // The index counts the lines as filed, before any are dropped: with the first of two orders
    // dropped, index 2 still finds the second, while index 1 names the dropped one and leaves no
    // current order.
    struct Case {
        const char* why;
        std::string tail;
        bool reads;
        int kept;     // orders of side 0 after the read
        bool current; // a current order after the read
    } cases[] = {
        {"two orders, the second current", "2\n" + a + b + "0\n2 1 1\n", true, 2, true},
        {"an order for no record is dropped", "2\n" + none + b + "0\n2 1 1\n", true, 1, true},
        {"the current order dropped leaves none", "2\n" + none + b + "0\n1 1 1\n", true, 1, false},
        {"a second order for one organisation is dropped", "2\n" + a + a + "0\n1 -1 -1\n", true, 1,
         true},
        {"an index past the list", "2\n" + a + b + "0\n3 1 1\n", false, 0, false},
        {"a negative index", "2\n" + a + b + "0\n-1 1 1\n", false, 0, false},
        {"a cursor off the map", "2\n" + a + b + "0\n1 8 1\n", false, 0, false},
        {"a cursor half none", "2\n" + a + b + "0\n1 -1 1\n", false, 0, false},
        {"fewer records than counted", "3\n" + a + b, false, 0, false},
        {"a huge count and no records", "2000000000\n", false, 0, false},
        {"a negative count", "-1\n0\n0 -1 -1\n", false, 0, false},
        {"a French order filed under the Allies", "0\n1\n" + a + "0 -1 -1\n", false, 0, false},
        {"no position line", "1\n" + a + "0\n", false, 0, false},
        {"an empty tail", "", false, 0, false},
    };
    for (const Case& c : cases) {
        // A new battle per case, so that orders kept by one read are not counted in the next.
        auto fresh = MakeSmallBattle(8, 8);
        SetTurn(*fresh, 0, 0);
        std::istringstream in(c.tail);
        EXPECT_EQ(fresh->ReadOrderTail(in), c.reads) << c.why;
        EXPECT_EQ(fresh->orderBook.Count(0), c.kept) << c.why;
        EXPECT_EQ(fresh->CurrentOrder() != nullptr, c.current) << c.why;
        if (!c.reads) {
            // Several failing cases hold two good orders and a bad last line, so orders read
            // before the fault must not stay in the book.
            EXPECT_EQ(fresh->orderBook.Count(1), 0) << c.why << ": a failed read keeps nothing";
            EXPECT_EQ(fresh->cursor, Hex()) << c.why;
        }
    }
}

} // namespace
