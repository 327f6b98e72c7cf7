/*
 * Decides after which entries a toolbar starts a new row and adds up the resulting height.
 * WrapToolBarRows sends drawn bars to WrapDrawn and the rest to WrapStatic, which only clears the
 * wraps when the size is 0. Otherwise both walk the entries in order, set a separator's width
 * before measuring it, and keep in x the width used so far in the current row, which returns to 0
 * after a wrap.
 */
#include "app/ToolBarWrap.h"

#include "xc/XCToolBar.h"

#include <vector>

namespace {

// The drawn bars' head ends with this separator.
constexpr int kHeadEnd = 33;

bool IsDrawn(const ToolBarWrapInput& in) {
    return in.size != 0 && in.category != -1;
}

// The separators a maximised static bar breaks at, by size and screen width;
// empty when it breaks by width instead (or never).
std::vector<int> ListedBreaks(const ToolBarWrapInput& in, bool& byWidth) {
    byWidth = false;
    const int w = in.screenWidth;
    if (in.size == 3) {
        if (w < 1024)
            return {29, 59};
        if (w < 1920)
            return {41};
        return {};
    }
    if (w < 1024) {
        byWidth = true;
        return {};
    }
    if (w <= 1365)
        return {23, 47, 71};
    if (w <= 1679)
        return {29, 59};
    return {41};
}

int WrapDrawn(XCToolBar& bar, const ToolBarWrapInput& in) {
    // An untracked height of 0 stays 0 through every wrap.
    int height = in.trackedHeight != 0 ? in.rowHeight + 6 : 0;
    int x = 0;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        bool wrap = false;
        if (i == kHeadEnd && bar.IsSeparator(i)) {
            bar.SetSeparatorWidth(i, 10);
            wrap = true;
        } else if (bar.IsSeparator(i)) {
            bar.SetSeparatorWidth(i, 2);
        }
        const QRect rect = bar.ItemRect(i);
        const int left = x;
        const int right = x + rect.width();
        // Asks for room for a second entry as wide as this one, since the wrap falls after it:
        // with 30 pixel buttons and a width of 400, one ending at 340 stays (372) and one ending
        // at 370 wraps (402).
        if (i > 0 && right + (right - left) + 2 >= in.width)
            wrap = true;
        bar.SetWrap(i, wrap);
        x = wrap ? 0 : right;
        if (wrap && height != 0)
            height += in.rowHeight;
    }
    return height;
}

int WrapStatic(XCToolBar& bar, const ToolBarWrapInput& in) {
    int height = in.rowHeight + 10;
    bool byWidth = !in.maximised;
    const std::vector<int> listed = in.maximised ? ListedBreaks(in, byWidth) : std::vector<int>{};
    const bool known = in.size == 0 || in.size == 3 || in.size == 4 || in.size == 5;
    int x = 0;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        if (in.size == 0) {
            bar.SetWrap(i, false);
            continue;
        }
        const bool separator = bar.IsSeparator(i);
        if (separator)
            bar.SetSeparatorWidth(i, in.size == 3 ? 1 : 2);
        const int left = x;
        const int right = x + bar.ItemRect(i).width();
        bool wrap = false;
        if (!known) {
            wrap = i > 0 && right + (right - left) + 10 >= in.width;
        } else if (separator && i > 0) {
            // Reserves five buttons after the separator: at button width 27 that is 145 pixels, so
            // in a width of 800 a separator ending at 655 wraps and one at 654 does not.
            if (!in.maximised)
                wrap = right + 5 * (in.buttonWidth + 2) >= in.width;
            else if (byWidth)
                wrap = right + (right - left) + 10 >= in.width;
            else
                for (int index : listed)
                    wrap = wrap || index == i;
        }
        bar.SetWrap(i, wrap);
        x = wrap ? 0 : right;
        if (wrap)
            height += in.rowHeight;
    }
    return height;
}

} // namespace

int WrapToolBarRows(XCToolBar& bar, const ToolBarWrapInput& in) {
    return IsDrawn(in) ? WrapDrawn(bar, in) : WrapStatic(bar, in);
}
