#pragma once
// A List of the values given, in order (List has no constructor from a
// brace list), and back.
#include <initializer_list>
#include <vector>

#include "common/addons/lib/List.h"

namespace testing_support {

template <class T> List<T> ListOf(std::initializer_list<T> values) {
    List<T> list;
    for (const T& value : values) {
        ListAppend(list, value);
    }
    return list;
}

// The values of a List, in order, for comparing with EXPECT_EQ.
template <class T> std::vector<T> VectorOf(const List<T>& list) {
    std::vector<T> out;
    for (const T& value : list) {
        out.push_back(value);
    }
    return out;
}

} // namespace testing_support
