#pragma once
// Builds the main window's toolbar for a size and a category: the empty bar,
// the static bar on the strips 11-13, or a drawn bar on the category's strip.
#include <QImage>

class QWidget;
class XCToolBar;

struct ShellToolBarMetrics {
    int rowHeight = 0;
    int height = 0; // the bar's height before its rows are wrapped
    int buttonWidth = 0;
};

// The new bar, a child of parent; metrics receives its sizes.
XCToolBar* BuildShellToolBar(int size, int category, QWidget* parent, ShellToolBarMetrics& metrics);

// A picture of the shell's "Resources" folder; a blank one of the given size
// when it is missing, so the bar keeps its buttons without the art.
QImage LoadShellStrip(int resource, int width, int height);
