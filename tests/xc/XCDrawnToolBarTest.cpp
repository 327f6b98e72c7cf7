/*
 * Builds toolbars from a strip with two rows of images, the upper for normal buttons and the lower
 * for checked ones, and reads the result from sizes, source rectangles and grabbed pixels.
 * SetButtons takes the command ids in order, with 0 for a separator, and works out the button size
 * from the strip, so it comes before any use of the buttons. State changes and clicks then go by
 * command id or by button position.
 */
#include "xc/XCDrawnToolBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A strip of n images, each w x h per row: upper row image i is red with green
// = i*20, lower row image i is blue with green = i*20.
QImage MakeStrip(int n, int w, int h) {
    QImage strip(n * w, 2 * h, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int i = 0; i < n; ++i) {
        painter.fillRect(i * w, 0, w, h, QColor(255, i * 20, 0));
        painter.fillRect(i * w, h, w, h, QColor(0, i * 20, 255));
    }
    return strip;
}

QRgb CentreOf(QAbstractButton* button) {
    // grab renders the button into a picture without the bar ever being shown.
    const QImage shot = button->grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

TEST(XCDrawnToolBar, ButtonSizesComeFromTheStripAndSeparatorsTakeNoImage) {
    XCDrawnToolBar bar(MakeStrip(8, 24, 24));
    ASSERT_TRUE(bar.SetButtons({101, 102, 0, 103, 104, 105, 0, 106, 107, 108}));
    // The strip is 192 x 48. Eight images give 192 / 8 = 24 across and two rows give 48 / 2 = 24
    // down; counting the two separators would give 192 / 10 = 19.
    EXPECT_EQ(bar.ButtonSize(), QSize(24, 24));
    EXPECT_EQ(bar.ImageSize(), QSize(17, 18));
    EXPECT_EQ(bar.ButtonCount(), 10);
    EXPECT_EQ(bar.ButtonAt(2), nullptr);
    EXPECT_EQ(bar.CommandAt(3), 103);
    // The index counts images, not buttons: image 5 starts at 5 * 24 = 120 and belongs to command
    // 106, which is button 7.
    EXPECT_EQ(bar.SourceRect(5, false), QRect(120, 0, 24, 24));
    EXPECT_EQ(bar.SourceRect(5, true), QRect(120, 24, 24, 24));
}

TEST(XCDrawnToolBar, RefusesStripsThatCannotHoldTheButtons) {
    // Guards against a division by zero with no image buttons and empty images.
    XCDrawnToolBar bar(MakeStrip(2, 24, 24));
    EXPECT_FALSE(bar.SetButtons({0, 0}));
    EXPECT_FALSE(bar.SetButtons({}));
    XCDrawnToolBar empty{QImage()};
    EXPECT_FALSE(empty.SetButtons({101}));
}

TEST(XCDrawnToolBar, CheckedButtonsDrawTheLowerRowAndDisabledOnesLookNormal) {
    XCDrawnToolBar bar(MakeStrip(4, 24, 24));
    ASSERT_TRUE(bar.SetButtons({201, 0, 202, 203, 204}));
    bar.resize(200, 30);
    bar.SetCommandChecked(202, true);
    bar.SetCommandEnabled(203, false);

    EXPECT_EQ(CentreOf(bar.ButtonAt(0)), qRgb(255, 0, 0));  // image 0, normal
    EXPECT_EQ(CentreOf(bar.ButtonAt(2)), qRgb(0, 20, 255)); // image 1, checked
    EXPECT_EQ(CentreOf(bar.ButtonAt(3)), qRgb(255, 40, 0)); // image 2, disabled
    bar.SetCommandChecked(202, false);
    EXPECT_EQ(CentreOf(bar.ButtonAt(2)), qRgb(255, 20, 0));
}

TEST(XCDrawnToolBar, ClickingAButtonReportsItsCommand) {
    XCDrawnToolBar bar(MakeStrip(2, 24, 24));
    ASSERT_TRUE(bar.SetButtons({301, 302}));
    std::vector<int> seen;
    bar.onCommand = [&](int id) { seen.push_back(id); };
    bar.ButtonAt(1)->click();
    bar.ButtonAt(0)->click();
    EXPECT_EQ(seen, (std::vector<int>{302, 301}));
}

TEST(XCDrawnToolBar, ColourMapTurnsTheThreeColoursIntoThePalettes) {
    QImage strip(2, 2, QImage::Format_RGB32);
    strip.fill(qRgb(192, 192, 192));
    strip.setPixel(0, 0, qRgb(255, 255, 255));
    strip.setPixel(1, 1, qRgb(128, 128, 128));
    XCDrawnToolBar bar(
        strip, std::array<QRgb, 3>{qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(128, 128, 128)});
    // One command on a 2 x 2 strip makes a button 2 wide and 1 high, so the grab holds just the
    // upper row. White there becomes Light and the 192 grey becomes Button.
    ASSERT_TRUE(bar.SetButtons({1}));
    const QImage shot = bar.ButtonAt(0)->grab().toImage();
    EXPECT_EQ(shot.pixel(0, 0), bar.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(shot.pixel(1, 0), bar.palette().color(QPalette::Button).rgb());
}

} // namespace
