/*
 * Inserts a value before a chosen node and checks the resulting list in both directions. Reading
 * forward proves the next links and reading backward proves the prev links, since an insertion can
 * get one right and break the other.
 */
#include "common/addons/lib/List.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Forward(const List<int>& list) {
    std::vector<int> out;
    for (int v : list)
        out.push_back(v);
    return out;
}

// Walks from the last node back to the first through Prev.
std::vector<int> Backward(const List<int>& list) {
    std::vector<int> out;
    const int count = ListCount(list);
    // The head's prev leads round to the last node, so this loop never meets a null and must stop
    // by recognising the head. The count test keeps an empty list, which has no last node, from
    // being entered.
    for (const ListNode<int>* n = ListAt(list, 0); count > 0; n = n->Prev()) {
        out.insert(out.begin(), n->value);
        if (n == ListAt(list, 1))
            break;
    }
    return out;
}

TEST(ListInsertBeforeTest, InsertsAtHeadMiddleAndEndKeepingTheLinks) {
    struct Case {
        int before; // 1-based position, 0 for a null node
        std::vector<int> expected;
    };
    // A null node means insertion after the last one, so position 0 puts 9 at the end.
    const Case cases[] = {
        {1, {9, 1, 2, 3}},
        {2, {1, 9, 2, 3}},
        {3, {1, 2, 9, 3}},
        {0, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        List<int> list;
        for (int v : {1, 2, 3})
            ListAppend(list, v);
        ListNode<int>* node = c.before == 0 ? nullptr : ListAt(list, c.before);
        ListNode<int>* added = ListInsertBefore(list, node, 9);
        EXPECT_EQ(added->value, 9);
        EXPECT_EQ(Forward(list), c.expected) << "before " << c.before;
        EXPECT_EQ(Backward(list), c.expected) << "prev links broken, before " << c.before;
        EXPECT_EQ(ListAt(list, 1)->Prev(), ListAt(list, 0)) << "head's prev is not the last";
    }
}

// With no neighbours the new node is both head and last, so its prev is itself and its next is
// null.
TEST(ListInsertBeforeTest, NullNodeOnAnEmptyListMakesTheOnlyNode) {
    List<int> list;
    ListNode<int>* node = ListInsertBefore(list, nullptr, 5);
    EXPECT_EQ(ListAt(list, 1), node);
    EXPECT_EQ(node->Prev(), node);
    EXPECT_EQ(node->Next(), nullptr);
}

} // namespace
