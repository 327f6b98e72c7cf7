#pragma once
// A List of the values given, in order: List has no constructor from a
// brace list.
#include <initializer_list>

#include "common/addons/lib/List.h"

namespace testing_support {

template <class T> List<T> ListOf(std::initializer_list<T> values) {
    List<T> list;
    for (const T& value : values) {
        ListAppend(list, value);
    }
    return list;
}

} // namespace testing_support
