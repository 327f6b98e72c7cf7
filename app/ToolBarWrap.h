#pragma once
// Where the toolbar's rows break for a window width. The drawn bars break
// where the next button would not fit, and always after their common head;
// the static bar of a maximised window breaks at fixed separators chosen by
// the screen's width, otherwise before a group of buttons that would not fit.
class XCToolBar;

struct ToolBarWrapInput {
    int size = 0;     // 0 none, 3 small, 4 medium, 5 large
    int category = 0; // -1 the static bar
    int width = 0;    // the window's client width
    int screenWidth = 0;
    bool maximised = true;
    int rowHeight = 0;
    int buttonWidth = 0;
    int trackedHeight = 0; // the toolbar height so far; 0 when not tracked
};

// Marks the bar's wraps and sets its separators' widths; returns the new
// tracked toolbar height.
int WrapToolBarRows(XCToolBar& bar, const ToolBarWrapInput& in);
