/*
 * Exercises a linked list whose nodes are reached by position, by iterator and by links. Helpers
 * build a list, collect its values and verify its links, and the tests run the link check again
 * after changes. The rule behind most checks is that next ends in null while the head's prev names
 * the last node. Copies must own their nodes, down to lists nested inside lists.
 */
#include "common/addons/lib/List.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/addons/lib/CharString.h"

namespace {

// Collects by the iterator functions rather than a range-for, so comparisons made with it also
// cover `ListNext`.
template <class T> std::vector<T> Values(const List<T>& list) {
    std::vector<T> out;
    ListIterator<T> it(list);
    while (const ListNode<T>* n = ListNext(it)) {
        out.push_back(n->value);
    }
    return out;
}

// The first node's prev must name the last node after every change.
template <class T> void ExpectLinksConsistent(const List<T>& list) {
    // Call this after a change to a list. It compares nodes by address, so equal values in the
    // wrong places can't hide a bad link.
    const int count = ListCount(list);
    if (count == 0) {
        EXPECT_EQ(ListAt(list, 0), nullptr);
        EXPECT_EQ(ListAt(list, 1), nullptr);
        return;
    }
    const ListNode<T>* first = ListAt(list, 1);
    const ListNode<T>* last = ListAt(list, count);
    EXPECT_EQ(first->Prev(), last) << "head's prev does not point to the last node";
    EXPECT_EQ(last->Next(), nullptr);
    EXPECT_EQ(ListAt(list, 0), last);
    // Starts at 2 because the head's prev follows the other rule, checked above.
    for (int k = 2; k <= count; ++k) {
        EXPECT_EQ(ListAt(list, k)->Prev(), ListAt(list, k - 1)) << "prev of node " << k;
    }
}

List<int> Make(std::initializer_list<int> values) {
    List<int> list;
    for (int v : values) {
        ListAppend(list, v);
    }
    return list;
}

// Position 0 is a shortcut to the last node, and positions start at 1. Positions outside the list,
// such as 4 in a list of three or -1, give null.
TEST(ListTest, AtZeroIsTheLastNodeAndPositionsCountFromOne) {
    List<int> list;
    EXPECT_EQ(ListAt(list, 0), nullptr);
    ListNode<int>* only = ListAppend(list, 7);
    EXPECT_EQ(ListAt(list, 0), only);
    EXPECT_EQ(only->Prev(), only) << "a single node's prev is itself";
    ListAppend(list, 8);
    ListNode<int>* third = ListAppend(list, 9);
    EXPECT_EQ(ListAt(list, 0), third);
    EXPECT_EQ(ListAt(list, 1)->value, 7);
    EXPECT_EQ(ListAt(list, 3)->value, 9);
    EXPECT_EQ(ListAt(list, 4), nullptr);
    EXPECT_EQ(ListAt(list, -1), nullptr);
    EXPECT_EQ(ListCount(list), 3);
    ExpectLinksConsistent(list);
}

// Removing position 1 moves the head and removing position 4 moves the last node. Both must
// rewrite the head's prev, while the middle positions only join two neighbours.
TEST(ListTest, RemoveKeepsHeadPrevOnTheLastNode) {
    struct Case {
        int position; // 1-based position to remove from {1, 2, 3, 4}
        std::vector<int> left;
    };
    const Case cases[] = {
        {1, {2, 3, 4}},
        {2, {1, 3, 4}},
        {3, {1, 2, 4}},
        {4, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        List<int> list = Make({1, 2, 3, 4});
        ListRemove(list, ListAt(list, c.position));
        EXPECT_EQ(Values(list), c.left) << "removing position " << c.position;
        ExpectLinksConsistent(list);
    }
}

TEST(ListTest, PopFromTheEndWithAtZero) {
    List<int> list = Make({1, 2, 3});
    std::vector<int> popped;
    while (ListNode<int>* last = ListAt(list, 0)) {
        // The value is copied out before the removal, after which the node must not be used. The
        // loop ends because position 0 gives null once the list is empty.
        popped.push_back(last->value);
        ListRemove(list, last);
        ExpectLinksConsistent(list);
    }
    EXPECT_EQ(popped, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(list.IsEmpty());
}

// The survivor was the last node and becomes the head as well, so its prev must change from the
// removed node to itself. A stale link here would point at a node no longer in the list.
TEST(ListTest, RemovingFirstOfTwoLeavesSurvivorPointingToItself) {
    List<int> list = Make({1, 2});
    ListRemove(list, ListAt(list, 1));
    ListNode<int>* survivor = ListAt(list, 1);
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->value, 2);
    EXPECT_EQ(survivor->Prev(), survivor);
    EXPECT_EQ(ListAt(list, 0), survivor);
    ListRemove(list, survivor);
    EXPECT_EQ(ListCount(list), 0);
    ExpectLinksConsistent(list);
}

// The search compares node addresses, not values, and returns a position counted from 1. That
// leaves 0 free to mean not found, which is also the answer for null.
TEST(ListTest, IndexOfIsByIdentity) {
    List<int> a = Make({5, 6, 7});
    List<int> b = Make({5, 6, 7});
    EXPECT_EQ(ListIndexOf(a, ListAt(a, 2)), 2);
    EXPECT_EQ(ListIndexOf(a, ListAt(a, 0)), 3);
    EXPECT_EQ(ListIndexOf(a, ListAt(b, 2)), 0) << "an equal value in another list is not a member";
    EXPECT_EQ(ListIndexOf(a, nullptr), 0);
}

TEST(ListTest, CopyAssignAndAppendAllMakeIndependentCopies) {
    List<CharString> names;
    ListAppend(names, CharString("Lannes"));
    ListAppend(names, CharString("Murat"));

    List<CharString> copy = ListCopy(names);
    // Changing the copy's first value must not reach `names`; the later expectations rely on the
    // originals still being Lannes and Murat.
    ListAt(copy, 1)->value = "Soult";
    EXPECT_EQ(ListAt(names, 1)->value, "Lannes");

    List<CharString> assigned;
    ListAppend(assigned, CharString("old"));
    ListAssign(assigned, names);
    EXPECT_EQ(Values(assigned), Values(names));

    // An assignment that cleared its target before reading the source would empty the list here.
    ListAssign(names, names);
    EXPECT_EQ(ListCount(names), 2) << "assigning a list to itself must leave it unchanged";
    ExpectLinksConsistent(names);

    ListAppendAll(copy, names);
    EXPECT_EQ(Values(copy), (std::vector<CharString>{"Soult", "Murat", "Lannes", "Murat"}));
    // The source grows while it is being appended. Only the four nodes present at the start may be
    // copied, giving 8; following the links to a null end would chase the nodes just added.
    ListAppendAll(copy, copy);
    EXPECT_EQ(ListCount(copy), 8);
    ExpectLinksConsistent(copy);

    List<CharString> moved(std::move(copy));
    EXPECT_EQ(ListCount(moved), 8);
    // Clearing must leave a list that still answers count and position queries as an empty one.
    ListClear(moved);
    EXPECT_EQ(ListCount(moved), 0);
    ExpectLinksConsistent(moved);
}

TEST(ListTest, IteratorHandsOutNodesInOrderThenNull) {
    List<int> list = Make({3, 1, 2});
    ListIterator<int> it(list);
    EXPECT_EQ(ListNext(it), ListAt(list, 1));
    EXPECT_EQ(ListNext(it), ListAt(list, 2));
    EXPECT_EQ(ListNext(it), ListAt(list, 3));
    EXPECT_EQ(ListNext(it), nullptr);
    // Asking again after the end must keep giving null, not start over or read past the last node.
    EXPECT_EQ(ListNext(it), nullptr);

    int sum = 0;
    for (int v : list) {
        // Folding the values into digits makes the order count: 3, then 31, then 312. A plain sum
        // would be 6 in any order.
        sum = sum * 10 + v;
    }
    EXPECT_EQ(sum, 312);
    List<int> empty;
    ListIterator<int> none(empty);
    EXPECT_EQ(ListNext(none), nullptr);
}

TEST(ListTest, InnerListsAreOwnedByTheirNodes) {
    List<List<int>> nested;
    ListAppend(nested, Make({1, 2}));
    ListAppend(nested, Make({3}));
    List<List<int>> copy(nested);
    // Growing an inner list of the copy must leave the original's at two elements, which holds
    // only if copying a node copies the list inside it.
    ListAppend(ListAt(copy, 1)->value, 9);
    EXPECT_EQ(ListCount(ListAt(nested, 1)->value), 2);
    EXPECT_EQ(ListCount(ListAt(copy, 1)->value), 3);
}

} // namespace
