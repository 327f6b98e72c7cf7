#pragma once
// The system's doubly linked list. The first node's prev points to the LAST
// node, so the end is one step from the head; the last node's next is null.
// Callers hold node pointers (ListAt, ListAppend) and read node->value.
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>

template <class T> class List;

template <class T> class ListNode {
public:
    explicit ListNode(const T& v) : value(v) {}
    ListNode(const ListNode&) = delete;
    ListNode& operator=(const ListNode&) = delete;

    T value;
    ListNode* Next() const { return next_; }
    // For the first node: the last node.
    ListNode* Prev() const { return prev_; }

private:
    friend class List<T>;
    ListNode* next_ = nullptr;
    ListNode* prev_ = this;
};

// A cursor set to the list's first node; ListNext hands out nodes in order.
template <class T> class ListIterator {
public:
    explicit ListIterator(const List<T>& list) : current_(list.head_) {}

    // The current node (null at the end), and the cursor moves past it.
    friend ListNode<T>* ListNext(ListIterator& it) {
        ListNode<T>* node = it.current_;
        if (node != nullptr) {
            it.current_ = node->Next();
        }
        return node;
    }

private:
    ListNode<T>* current_;
};

template <class T> class List {
public:
    List() = default;
    // ListCopy
    List(const List& other) { AppendAll(other); }
    List(List&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}
    // ListAssign
    List& operator=(const List& other) {
        if (this != &other) {
            Clear();
            AppendAll(other);
        }
        return *this;
    }
    List& operator=(List&& other) noexcept {
        if (this != &other) {
            Clear();
            head_ = std::exchange(other.head_, nullptr);
        }
        return *this;
    }
    // ListDestroy
    ~List() { Clear(); }

    // Appends a copy of the value at the end; returns its node.
    friend ListNode<T>* ListAppend(List& list, const T& value) { return list.Append(value); }
    friend void ListAppendAll(List& list, const List& other) { list.AppendAll(other); }
    friend List ListCopy(const List& other) { return List(other); }
    // Unless both are the same list: clear, then append copies of the other's values.
    friend void ListAssign(List& list, const List& other) { list = other; }
    friend void ListClear(List& list) { list.Clear(); }
    // Inserts a copy of the value before a node of this list (at the end when
    // the node is null); returns the new node.
    friend ListNode<T>* ListInsertBefore(List& list, ListNode<T>* node, const T& value) {
        return list.InsertBefore(node, value);
    }

    // 0: the last node; n >= 1: the n-th node from the first; null past the end.
    friend ListNode<T>* ListAt(List& list, int n) { return list.At(n); }
    friend const ListNode<T>* ListAt(const List& list, int n) { return list.At(n); }

    // 1-based position of the node (by identity); 0 when it is not in the list.
    friend int ListIndexOf(const List& list, const ListNode<T>* node) { return list.IndexOf(node); }
    friend int ListCount(const List& list) { return list.Count(); }

    // Unlinks a node of this list and frees it.
    friend void ListRemove(List& list, ListNode<T>* node) { list.Remove(node); }

    bool IsEmpty() const { return head_ == nullptr; }

    // Range-for over the values, first to last.
    template <class Node, class Value> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;
        Iter() = default;
        explicit Iter(Node* n) : n_(n) {}
        reference operator*() const { return n_->value; }
        pointer operator->() const { return &n_->value; }
        Iter& operator++() {
            n_ = n_->Next();
            return *this;
        }
        Iter operator++(int) {
            Iter old = *this;
            n_ = n_->Next();
            return old;
        }
        bool operator==(const Iter& o) const { return n_ == o.n_; }

    private:
        Node* n_ = nullptr;
    };
    using iterator = Iter<ListNode<T>, T>;
    using const_iterator = Iter<const ListNode<T>, const T>;
    iterator begin() { return iterator(head_); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(head_); }
    const_iterator end() const { return const_iterator(); }

private:
    friend class ListIterator<T>;

    ListNode<T>* Append(const T& value) {
        auto* node = new ListNode<T>(value);
        if (head_ == nullptr) {
            head_ = node;
        } else {
            ListNode<T>* last = head_->prev_;
            last->next_ = node;
            node->prev_ = last;
            head_->prev_ = node;
        }
        return node;
    }

    ListNode<T>* InsertBefore(ListNode<T>* node, const T& value) {
        if (node == nullptr) {
            return Append(value);
        }
        assert(IndexOf(node) != 0 && "ListInsertBefore at a node of another list");
        auto* added = new ListNode<T>(value);
        added->next_ = node;
        added->prev_ = node->prev_;
        if (node == head_) {
            head_ = added;
        } else {
            node->prev_->next_ = added;
        }
        node->prev_ = added;
        return added;
    }

    void AppendAll(const List& other) {
        if (&other == this) {
            // Appending a list to itself: copy first so the walk ends.
            const List copy(other);
            AppendAll(copy);
            return;
        }
        for (const ListNode<T>* n = other.head_; n != nullptr; n = n->next_) {
            Append(n->value);
        }
    }

    void Clear() {
        ListNode<T>* n = std::exchange(head_, nullptr);
        while (n != nullptr) {
            ListNode<T>* next = n->next_;
            delete n;
            n = next;
        }
    }

    ListNode<T>* At(int n) const {
        if (head_ == nullptr || n < 0) {
            return nullptr;
        }
        if (n == 0) {
            return head_->prev_;
        }
        ListNode<T>* node = head_;
        for (int i = 1; node != nullptr && i < n; ++i) {
            node = node->next_;
        }
        return node;
    }

    int IndexOf(const ListNode<T>* node) const {
        int index = 1;
        for (const ListNode<T>* n = head_; n != nullptr; n = n->next_, ++index) {
            if (n == node) {
                return index;
            }
        }
        return 0;
    }

    int Count() const {
        int count = 0;
        for (const ListNode<T>* n = head_; n != nullptr; n = n->next_) {
            ++count;
        }
        return count;
    }

    void Remove(ListNode<T>* node) {
        if (node == nullptr) {
            return;
        }
        assert(IndexOf(node) != 0 && "ListRemove of a node from another list");
        ListNode<T>* after = node->next_;
        if (node == head_) {
            head_ = after;
        } else {
            node->prev_->next_ = after;
        }
        // The node after (or the first, when it was the last) takes over its prev.
        if (after != nullptr) {
            after->prev_ = node->prev_;
        } else if (head_ != nullptr) {
            head_->prev_ = node->prev_;
        }
        delete node;
    }

    ListNode<T>* head_ = nullptr;
};
