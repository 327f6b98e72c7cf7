#pragma once
// The toolbars' button lists (command ids; 0 is a separator): the static bar
// and the drawn bar of each category (0 All, 1 Unit, 2 Combat, 4 Report,
// 5 Map, 6 Highlight; 3 has none and gives the All list).
#include <vector>

namespace toolbar_lists {

const std::vector<int>& StaticList();
std::vector<int> DrawnList(int category);
// The number of entries of the drawn lists that share the same head.
inline constexpr int kDrawnHeadLength = 34;

} // namespace toolbar_lists
