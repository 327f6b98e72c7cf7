/*
 * Builds shell toolbars of given sizes and categories and checks where their rows break and how
 * high the wrapped bar becomes. Category -1 gives the static bar, the others tested give drawn
 * bars with a fixed head. The metrics filled in by the build feed the wrap input, and
 * WrapToolBarRows then marks the breaking items on the bar and returns the total height. Bar and
 * metrics must come from the same build, or the widths and heights used for wrapping would not
 * match the buttons.
 */
#include "app/ToolBarWrap.h"
#include "app/ShellToolBar.h"
#include "app/ToolBarLists.h"
#include "tests/support/TestHome.h"
#include "xc/XCToolBar.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Collects the indexes of the items that end a row, in rising order. The item after each one
// starts the next row.
std::vector<int> Wraps(const XCToolBar& bar) {
    std::vector<int> wraps;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        if (bar.Wraps(i))
            wraps.push_back(i);
    }
    return wraps;
}

struct Built {
    std::unique_ptr<XCToolBar> bar;
    ShellToolBarMetrics metrics;
};

// The builder returns a raw pointer with no parent widget, so the unique_ptr takes ownership; the
// metrics are filled in through the reference.
Built Build(int size, int category) {
    Built built;
    built.bar.reset(BuildShellToolBar(size, category, nullptr, built.metrics));
    return built;
}

// Copies just what the build determines. The tests set the width, screen width and maximised flag
// that they depend on.
ToolBarWrapInput Input(int size, int category, const ShellToolBarMetrics& m) {
    ToolBarWrapInput in;
    in.size = size;
    in.category = category;
    in.rowHeight = m.rowHeight;
    in.buttonWidth = m.buttonWidth;
    in.trackedHeight = m.height;
    return in;
}

class ToolBarWrapTest : public testing::Test {
protected:
    testing_support::TestHome home; // no art: the bars keep their buttons on blank faces
};

TEST_F(ToolBarWrapTest, EachBarHasItsListAndSizes) {
    // Guards against a list that lost or gained an entry.
    EXPECT_EQ(toolbar_lists::StaticList().size(), 83u);
    const std::pair<int, int> drawn[] = {{0, 97}, {1, 50}, {2, 41}, {4, 46}, {5, 51}, {6, 46}};
    for (auto [category, entries] : drawn) {
        const Built built = Build(4, category);
        EXPECT_EQ(built.bar->ButtonCount(), entries) << category;
        // The head of a drawn bar has to end in a separator, since that is where its first row
        // breaks.
        EXPECT_TRUE(built.bar->IsSeparator(toolbar_lists::kDrawnHeadLength - 1)) << category;
        EXPECT_EQ(built.bar->CommandAt(0), 1615) << category;
    }
    const struct {
        int size;
        int rowHeight;
        int height;
        int buttonWidth;
        QSize button;
    } sizes[] = {{3, 26, 36, 27, {27, 26}}, {4, 37, 47, 41, {41, 37}}, {5, 48, 58, 54, {54, 48}}};
    for (const auto& s : sizes) {
        const Built built = Build(s.size, -1);
        EXPECT_EQ(built.bar->ButtonCount(), 83);
        EXPECT_EQ(built.metrics.rowHeight, s.rowHeight);
        EXPECT_EQ(built.metrics.height, s.height);
        EXPECT_EQ(built.metrics.buttonWidth, s.buttonWidth);
        EXPECT_EQ(built.bar->ButtonAt(0)->size(), s.button);
        const Built drawn = Build(s.size, 0);
        // Drawn bars follow a formula: size 4 gives rows of 30 and a height of 31. Static bars add
        // 10 to the row height instead, as in 37 and 47.
        EXPECT_EQ(drawn.metrics.rowHeight, s.size * 10 - 10);
        EXPECT_EQ(drawn.metrics.height, s.size * 10 - 9);
    }
    // Size 0 builds a bar holding one separator and no buttons.
    const Built none = Build(0, 0);
    EXPECT_EQ(none.bar->ButtonCount(), 1);
    EXPECT_TRUE(none.bar->IsSeparator(0));
}

TEST_F(ToolBarWrapTest, AMaximisedStaticBarBreaksAtTheSeparatorsTheScreenWidthNames) {
    Built built = Build(4, -1);
    ToolBarWrapInput in = Input(4, -1, built.metrics);
    in.maximised = true;
    // 59 is named too but is a button, so it does not break.
    const struct {
        int size;
        int screen;
        std::vector<int> wraps;
    } cases[] = {
        {4, 1366, {29}}, {4, 1280, {23, 47, 71}}, {4, 1680, {41}}, {5, 1920, {41}},
        {3, 800, {29}},  {3, 1366, {41}},         {3, 1920, {}},
    };
    for (const auto& c : cases) {
        // A new bar for each case, so that breaks from the previous one cannot carry over.
        built = Build(c.size, -1);
        in = Input(c.size, -1, built.metrics);
        in.screenWidth = c.screen;
        in.width = c.screen;
        const int height = WrapToolBarRows(*built.bar, in);
        EXPECT_EQ(Wraps(*built.bar), c.wraps) << c.size << " on " << c.screen;
        // For size 4 on a 1280 screen there are three breaks, so four rows of 37 plus 10 make 158.
        EXPECT_EQ(height, built.metrics.rowHeight * (1 + int(c.wraps.size())) + 10)
            << c.size << " on " << c.screen;
    }
}

TEST_F(ToolBarWrapTest, AStaticBarBreaksAtTheSeparatorBeforeAGroupThatWouldNotFit) {
    // Not maximised: a separator wraps when five more buttons would reach the width.
    Built built = Build(4, -1);
    ToolBarWrapInput in = Input(4, -1, built.metrics);
    in.maximised = false;
    in.width = 800;
    in.screenWidth = 1920;
    // Four breaks add four rows of 37 to the single-row height of 47, which makes 195. Five
    // buttons of 41 take 205, so a separator lying beyond roughly 595 of the 800 starts a new row.
    EXPECT_EQ(WrapToolBarRows(*built.bar, in), 47 + 4 * 37);
    EXPECT_EQ(Wraps(*built.bar), (std::vector<int>{17, 35, 53, 71}));
    // Item 17 is the breaking separator, so item 18 opens the second row at the left edge, one row
    // height down. Separators that do not break, such as item 5, are 2 wide.
    EXPECT_EQ(built.bar->ItemRect(18).topLeft(), QPoint(0, 37));
    EXPECT_EQ(built.bar->ItemRect(5).width(), 2);

    // A maximised window on a small screen wraps by width too, never at button 0.
    in.maximised = true;
    in.screenWidth = 800;
    // Narrower than three buttons, to push the width rule to its limit: even then breaks may fall
    // only on separators.
    in.width = 100;
    WrapToolBarRows(*built.bar, in);
    for (int i : Wraps(*built.bar))
        EXPECT_TRUE(built.bar->IsSeparator(i)) << i;
    EXPECT_FALSE(built.bar->Wraps(0));
}

TEST_F(ToolBarWrapTest, DrawnBarsAlwaysBreakAfterTheirHeadAndThenByWidth) {
    Built built = Build(4, 0);
    ToolBarWrapInput in = Input(4, 0, built.metrics);
    in.width = 1024;
    // One row of 30, a margin of 6 and two further rows of 30 make 96. The break at 33 belongs to
    // the head and the one at 67 comes from the width.
    EXPECT_EQ(WrapToolBarRows(*built.bar, in), 30 + 6 + 2 * 30);
    EXPECT_EQ(Wraps(*built.bar), (std::vector<int>{33, 67}));
    // The separator that ends the head is 10 wide, against 2 for an ordinary one.
    EXPECT_EQ(built.bar->ItemRect(33).width(), 10);
    EXPECT_EQ(built.bar->ItemRect(7).width(), 2);
    EXPECT_EQ(built.bar->ItemRect(34).topLeft(), QPoint(0, 30));

    built = Build(3, 2);
    in = Input(3, 2, built.metrics);
    // Wide enough for the whole bar, so the width rule adds nothing and only the break after the
    // head remains.
    in.width = 4000;
    EXPECT_EQ(WrapToolBarRows(*built.bar, in), 20 + 6 + 20);
    EXPECT_EQ(Wraps(*built.bar), (std::vector<int>{33}));
    EXPECT_EQ(built.bar->RowCount(), 2);
}

} // namespace
