/*
 * Checks how a tool bar lays its entries out in rows and how it turns button clicks into commands.
 * Both tests fill a bar with the same six entries. Wrap and width calls take an entry's index,
 * while enable, check and replace calls take a command id. The separator at index 3 has no id, so
 * index and id agree from index 4 on and differ by one before it.
 */
#include "xc/XCToolBar.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

QPushButton* Button(int width, int height) {
    auto* button = new QPushButton;
    button->setFixedSize(width, height);
    return button;
}

// Three buttons of 20, a separator of 6, two more buttons.
void Fill(XCToolBar& bar) {
    bar.SetRowHeight(24);
    bar.AddButton(1, Button(20, 22));
    bar.AddButton(2, Button(20, 22));
    bar.AddButton(3, Button(20, 22));
    bar.AddSeparator(6);
    bar.AddButton(4, Button(20, 22));
    bar.AddButton(5, Button(20, 22));
}

TEST(XCToolBar, RowsBreakOnlyAfterAWrappedEntry) {
    XCToolBar bar;
    Fill(bar);
    EXPECT_EQ(bar.RowCount(), 1);
    // Three buttons of 20 and the separator of 6 put entry 4 at x 66.
    EXPECT_EQ(bar.ItemRect(4), QRect(66, 0, 20, 22));
    EXPECT_EQ(bar.ButtonAt(4)->pos(), QPoint(66, 0));

    bar.SetWrap(3, true);
    bar.SetSeparatorWidth(3, 2);
    EXPECT_EQ(bar.RowCount(), 2);
    EXPECT_EQ(bar.ItemRect(3), QRect(60, 0, 2, 24));
    // The wrap on the separator ends its row, so entry 4 goes back to x 0, one row height of 24
    // down.
    EXPECT_EQ(bar.ButtonAt(4)->pos(), QPoint(0, 24));
    EXPECT_EQ(bar.ButtonAt(5)->pos(), QPoint(20, 24));
    // A wrap on the last entry starts no row.
    bar.SetWrap(5, true);
    EXPECT_EQ(bar.RowCount(), 2);
    // Only separators take a new width.
    bar.SetSeparatorWidth(0, 99);
    EXPECT_EQ(bar.ItemRect(0).width(), 20);
    EXPECT_TRUE(bar.IsSeparator(3));
    EXPECT_EQ(bar.ButtonAt(3), nullptr);
}

TEST(XCToolBar, AClickGivesTheCommandTheEntryHoldsNow) {
    XCToolBar bar;
    Fill(bar);
    std::vector<int> seen;
    bar.onCommand = [&](int id) { seen.push_back(id); };
    bar.ButtonAt(1)->click();
    // The first argument is the id held so far: id 2 sits at index 1, whose button then reports
    // 201.
    bar.ReplaceCommand(2, 201);
    bar.ButtonAt(1)->click();
    EXPECT_EQ(bar.CommandAt(1), 201);
    EXPECT_EQ(seen, (std::vector<int>{2, 201}));

    bar.SetCommandEnabled(4, false);
    EXPECT_FALSE(bar.ButtonAt(4)->isEnabled());
    bar.SetCommandChecked(5, true);
    EXPECT_TRUE(bar.ButtonAt(5)->isChecked());
    bar.ClearEntries();
    EXPECT_EQ(bar.ButtonCount(), 0);
    EXPECT_EQ(bar.RowCount(), 0);
}

} // namespace
