/*
 * Draws small made-up pictures onto QImage surfaces and reads single pixels back to check masking,
 * raster operations, saved areas and sprite frames. Most pictures come from KeyedPicture or
 * FrameStrip, which surround or separate the ink with a key colour, so a pixel left at the ground
 * colour shows that the mask worked. Painters live in inner blocks so that drawing has ended
 * before the surface is read. The remaining tests cover palettes, fonts, pens, the event pumps and
 * the busy cursor, which need a running Qt application.
 */
#include "xc/Surfaces.h"
#include "xc/BitmapImage.h"
#include "xc/SpriteAnimation.h"
#include "xc/WaitCursor.h"
#include "xc/XCBackingDC.h"
#include "xc/XCBitmap.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestHome.h"

#include <QCursor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kRed = 0xFF0000;

// A 24-bit picture: key colour all round, a block of `ink` inside.
DibImage KeyedPicture(std::uint32_t key, std::uint32_t ink, int width = 6, int height = 4) {
    DibImage dib(width, height, 0);
    // In the default 6 x 4 picture the ink covers x 1 to 4 and y 1 to 2, which leaves a border one
    // pixel wide in the key colour.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dib.SetPixelRgb(x, y, x > 0 && y > 0 && x < width - 1 && y < height - 1 ? ink : key);
    return dib;
}

// fill takes a raw pixel value, and in a premultiplied format that equals the plain colour when
// alpha is full. qRgb gives full alpha, and 0 is fully transparent in either form.
QImage Surface(int width, int height, QRgb colour) {
    QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
    surface.fill(colour);
    return surface;
}

TEST(XCBitmapTest, KeyPixelsBecomeTransparentAndReadBlack) {
    // No key is passed, so the bitmap takes it from the picture itself.
    const XCBitmap bitmap(KeyedPicture(kMagenta, 0x00FF00));
    EXPECT_EQ(bitmap.KeyColour(), kMagenta);
    EXPECT_FALSE(bitmap.IsOpaqueAt(0, 0));
    EXPECT_TRUE(bitmap.IsOpaqueAt(2, 2));
    // The whole value is 0, alpha included, so a masked pixel keeps no trace of magenta that
    // blending or scaling could bring back.
    EXPECT_EQ(bitmap.Image().pixel(0, 0), 0u);
    EXPECT_EQ(bitmap.Image().pixel(2, 2), qRgb(0, 255, 0));
    // Points outside the picture count as not opaque: -1 is before the first column and 6 is one
    // past the last.
    EXPECT_FALSE(bitmap.IsOpaqueAt(-1, 0));
    EXPECT_FALSE(bitmap.IsOpaqueAt(6, 0));
}

TEST(XCBitmapTest, ABlackKeyLeavesTheColoursUnchanged) {
    DibImage dib = KeyedPicture(0x000000, 0x123456);
    dib.SetPixelRgb(2, 1, 0x000001); // nearly black is not the key
    const XCBitmap bitmap(dib);
    EXPECT_EQ(bitmap.KeyColour(), 0u);
    // Alpha is cut off before comparing because PixelRgb has none. A key pixel that is already
    // black reads the same colour with or without masking.
    for (int y = 0; y < dib.Height(); ++y)
        for (int x = 0; x < dib.Width(); ++x)
            EXPECT_EQ(bitmap.Image().pixel(x, y) & 0xFFFFFF, dib.PixelRgb(x, y)) << x << "," << y;
    EXPECT_FALSE(bitmap.IsOpaqueAt(0, 3));
    EXPECT_TRUE(bitmap.IsOpaqueAt(2, 1));
}

TEST(XCBitmapTest, DrawingTransparentlyOverRedLeavesRedUnderKeyPixels) {
    const XCBitmap bitmap(KeyedPicture(kMagenta, 0x0000FF));
    QImage surface = Surface(10, 10, qRgb(255, 0, 0));
    {
        QPainter painter(&surface);
        bitmap.DrawTransparent(painter, QRect(2, 3, 6, 4), QPoint(0, 0));
    }
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // The picture is placed at (2, 3), so its ink at x 1 to 4 and y 1 to 2 lands on x 3 to
            // 6 and y 4 to 5.
            const bool ink = x >= 3 && x <= 6 && y >= 4 && y <= 5;
            EXPECT_EQ(surface.pixel(x, y), ink ? qRgb(0, 0, 255) : qRgb(255, 0, 0))
                << x << "," << y;
        }
    }
}

TEST(XCBitmapTest, AGivenKeyAndADrawnBlankBitmapMaskThatColour) {
    // The key given is the ink colour, which turns the picture inside out: the magenta border is
    // kept and the red block drops out.
    const XCBitmap given(KeyedPicture(kMagenta, kRed), kRed);
    EXPECT_TRUE(given.IsOpaqueAt(0, 0));
    EXPECT_FALSE(given.IsOpaqueAt(2, 2));

    XCBitmap blank(4, 4);
    EXPECT_EQ(blank.KeyColour(), 0xFFFFFFu);
    EXPECT_TRUE(blank.IsOpaqueAt(0, 0)); // nothing masked until asked
    blank.Image().fill(Qt::white);
    blank.Image().setPixel(1, 1, qRgb(9, 9, 9));
    // Has to follow the drawing: the mask is made from the pixels as they are now. White, the key
    // of a blank bitmap, drops out and the dark pixel at (1, 1) stays.
    blank.BuildMask();
    EXPECT_FALSE(blank.IsOpaqueAt(0, 0));
    EXPECT_TRUE(blank.IsOpaqueAt(1, 1));

    QImage compiled(3, 3, QImage::Format_RGB32);
    compiled.fill(qRgb(0, 255, 255));
    compiled.setPixel(1, 1, qRgb(1, 2, 3));
    const XCBitmap fromImage(compiled);
    EXPECT_EQ(fromImage.KeyColour(), 0x00FFFFu);
    EXPECT_FALSE(fromImage.IsOpaqueAt(2, 2));
    EXPECT_TRUE(fromImage.IsOpaqueAt(1, 1));
}

TEST(XCBitmapTest, StretchingScalesTheMaskWithThePicture) {
    const XCBitmap bitmap(KeyedPicture(kMagenta, 0x00FF00));
    QImage surface = Surface(12, 8, qRgb(255, 0, 0));
    {
        QPainter painter(&surface);
        bitmap.StretchTransparent(painter, QRect(0, 0, 12, 8), QRect(0, 0, 6, 4));
    }
    // Each source pixel becomes a 2 x 2 block. Target (5, 3) comes from source (2, 1), which is
    // ink, while (0, 0) and (11, 7) come from the corners (0, 0) and (5, 3), which are key.
    EXPECT_EQ(surface.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(5, 3), qRgb(0, 255, 0));
    EXPECT_EQ(surface.pixel(11, 7), qRgb(255, 0, 0));
}

TEST(BitmapImageTest, LoadsAFileAndCopiesIt) {
    testing_support::TestHome home;
    // Stands ready before the loads, so the box raised by the failing one is recorded here instead
    // of waiting for a user.
    testing_support::MessageBoxRecorder boxes;
    ASSERT_TRUE(KeyedPicture(kMagenta, 0x00FF00).Save(home.Path() / "box.bmp"));
    BitmapImage picture;
    ASSERT_TRUE(picture.Load(home.Path() / "box.bmp"));
    EXPECT_EQ(picture.Width(), 6);
    EXPECT_EQ(picture.Height(), 4);
    QImage surface = Surface(8, 8, qRgb(255, 0, 0));
    {
        QPainter painter(&surface);
        picture.Blit(painter, QRect(1, 1, 3, 2), QPoint(1, 1));
        // Squeezes the whole picture into the bottom two rows of the surface, so (0, 6) shows its
        // magenta corner.
        picture.StretchBlit(painter, QRect(0, 6, 8, 2), QRect(0, 0, 6, 4));
    }
    EXPECT_EQ(surface.pixel(1, 1), qRgb(0, 255, 0)); // the copy is opaque: no key
    EXPECT_EQ(surface.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(0, 6), qRgb(255, 0, 255));
    // A failed load leaves the picture empty instead of keeping box.bmp. The single recorded box
    // also shows that the successful load raised none.
    EXPECT_FALSE(picture.Load(home.Path() / "none.bmp"));
    EXPECT_TRUE(picture.IsEmpty());
    EXPECT_EQ(picture.Width(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error reading file!");
}

TEST(SurfacesTest, BlitsFollowTheirRasterOperation) {
    QImage source = Surface(2, 2, qRgb(0x0F, 0xF0, 0x33));
    struct Case {
        RasterOp op;
        QRgb result;
    } cases[] = {
        {RasterOp::SrcCopy, qRgb(0x0F, 0xF0, 0x33)},  {RasterOp::SrcAnd, qRgb(0x0C, 0x30, 0x22)},
        {RasterOp::SrcPaint, qRgb(0x3F, 0xFC, 0xBB)}, {RasterOp::SrcInvert, qRgb(0x33, 0xCC, 0x99)},
        {RasterOp::Blackness, qRgb(0, 0, 0)},         {RasterOp::Whiteness, qRgb(255, 255, 255)},
    };
    // Each channel is combined bit by bit with the ground 3C 3C AA. For SrcAnd, 0F & 3C = 0C, F0 &
    // 3C = 30 and 33 & AA = 22; for SrcInvert, 0F ^ 3C = 33, F0 ^ 3C = CC and 33 ^ AA = 99.
    for (const Case& c : cases) {
        QImage surface = Surface(4, 4, qRgb(0x3C, 0x3C, 0xAA));
        {
            QPainter painter(&surface);
            EXPECT_TRUE(BlitRect(painter, QRect(1, 1, 2, 2), &source, QPoint(0, 0), c.op));
        }
        EXPECT_EQ(surface.pixel(1, 1), c.result) << int(c.op);
        // (0, 0) lies outside the target rectangle, so even Blackness and Whiteness must leave it
        // alone.
        EXPECT_EQ(surface.pixel(0, 0), qRgb(0x3C, 0x3C, 0xAA)) << int(c.op);
    }
    QImage surface = Surface(4, 4, 0);
    QPainter painter(&surface);
    EXPECT_FALSE(BlitRect(painter, QRect(0, 0, 2, 2), nullptr, QPoint(), RasterOp::SrcCopy));
}

TEST(SurfacesTest, PicturesDrawFromTheirTopRows) {
    DibImage dib(2, 3, 0);
    // Just the top left pixel is red. If the rows were drawn upside down, red would turn up at (1,
    // 3) instead of (1, 1).
    dib.SetPixelRgb(0, 0, kRed);
    QImage surface = Surface(4, 4, qRgb(1, 1, 1));
    {
        QPainter painter(&surface);
        EXPECT_TRUE(DrawDibRect(painter, QRect(1, 1, 2, 3), QPoint(0, 0), dib));
        EXPECT_TRUE(
            StretchDibRect(painter, QRect(3, 0, 1, 1), QRect(0, 0, 1, 1), dib, RasterOp::SrcCopy));
    }
    EXPECT_EQ(surface.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(1, 3), qRgb(0, 0, 0));
    EXPECT_EQ(surface.pixel(3, 0), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(0, 0), qRgb(1, 1, 1));
}

TEST(SurfacesTest, PalettesFontsPensAndSizes) {
    // The third argument is the number of colour table entries. Three entries give a palette of
    // three, and 0 makes a 24-bit picture with no table and so an empty palette.
    DibImage indexed(1, 1, 3);
    indexed.SetColour(2, 0x102030);
    const QList<QRgb> palette = NewPaletteFromDib(indexed);
    ASSERT_EQ(palette.size(), 3);
    EXPECT_EQ(palette[2], qRgb(0x10, 0x20, 0x30));
    EXPECT_TRUE(NewPaletteFromDib(DibImage(2, 2, 0)).isEmpty());

    const QFont bold = NewFont("MS Sans Serif", 14, 700);
    EXPECT_EQ(bold.family(), "DejaVu Sans");
    EXPECT_EQ(bold.pixelSize(), 14);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    // Heights come out as pixels without their sign: 14 stays 14 and -12 becomes 12.
    EXPECT_EQ(NewFont("Courier New", -12).pixelSize(), 12);
    EXPECT_EQ(FontFamilyFor("Times New Roman"), "DejaVu Serif");
    // The package the install script brings is there.
    EXPECT_EQ(QFontInfo(bold).family(), "DejaVu Sans");

    const QPen pen = NewPen(Qt::DashLine, 2, QColor(1, 2, 3));
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_EQ(pen.width(), 2);
    EXPECT_EQ(pen.color(), QColor(1, 2, 3));

    EXPECT_EQ(BitmapWidth(QImage()), 0);
    EXPECT_EQ(BitmapHeight(QImage(3, 5, QImage::Format_RGB32)), 5);
}

TEST(SurfacesTest, PumpsRunPendingEventsAndWaitForTheFlag) {
    int ran = 0;
    QTimer::singleShot(0, [&] { ++ran; });
    PumpMessages();
    EXPECT_EQ(ran, 1);
    bool busy = true;
    // The timer clears the flag from inside the pump, so the loop must read the caller's variable
    // again on each round; a copy would stay true and never let it end.
    QTimer::singleShot(5, [&] { busy = false; });
    PumpMessagesWhile(busy);
    EXPECT_FALSE(busy);
    PumpMessagesWhile(busy); // already clear: returns at once
}

TEST(WaitCursorTest, ShowsTheBusyCursorForItsScope) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        WaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        wait.Restore();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Qt keeps override cursors on a stack, so a second Restore, and the destructor after it,
        // must pop nothing. Otherwise they would take away a cursor set by someone else.
        wait.Restore();
    }
    {
        const WaitCursor wait;
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(XCBackingDCTest, SavesAnAreaAndPutsItBack) {
    QImage surface = Surface(8, 8, qRgb(10, 20, 30));
    surface.setPixel(3, 2, qRgb(200, 0, 0));
    XCBackingDC backing(4, 4);
    EXPECT_FALSE(backing.IsFilled());
    backing.SaveArea(surface, QRect(2, 1, 4, 4));
    EXPECT_TRUE(backing.IsFilled());
    // The saved area starts at (2, 1), so the red surface pixel (3, 2) sits at (1, 1) in the
    // backing image.
    EXPECT_EQ(backing.Image().pixel(1, 1), qRgb(200, 0, 0));
    surface.fill(Qt::white);
    backing.RestoreArea(surface);
    EXPECT_EQ(surface.pixel(3, 2), qRgb(200, 0, 0));
    EXPECT_EQ(surface.pixel(2, 1), qRgb(10, 20, 30));
    // (1, 1) is outside the saved area and keeps the white painted after saving.
    EXPECT_EQ(surface.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(backing.Width(), 4);
}

// A strip of frames, frame i a solid block of colour i + 1 on the key colour.
XCBitmap FrameStrip(int frames) {
    DibImage dib(4 * frames, 4, 0);
    // For x = 9, 9 % 4 = 1 is not the key column and 9 / 4 + 1 = 3, so the pixel gets colour 3 and
    // belongs to frame 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4 * frames; ++x)
            dib.SetPixelRgb(x, y, (x % 4 == 0) ? kMagenta : std::uint32_t(x / 4 + 1));
    return XCBitmap(dib);
}

// The frames an animation shows, read from the surface after each step.
std::vector<int> Play(int frames, int restart, int steps, std::vector<bool>* results = nullptr) {
    const XCBitmap strip = FrameStrip(frames);
    QImage surface = Surface(10, 10, qRgb(200, 200, 200));
    SpriteAnimation animation(4, 4);
    animation.Start(surface, QRect(3, 3, 4, 4), strip, QPoint(0, 0), frames, restart);
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
        const bool drawn = animation.Step(surface);
        if (results)
            results->push_back(drawn);
        // (4, 4) is one pixel inside the area at (3, 3), just past the key column. Frame i has
        // blue i + 1, so taking one away gives the frame number; the plain ground gives -1.
        const QRgb at = surface.pixel(4, 4);
        shown.push_back(at == qRgb(200, 200, 200) ? -1 : int(at & 0xFF) - 1);
        // The key column of the frame keeps the background.
        EXPECT_EQ(surface.pixel(3, 4), qRgb(200, 200, 200));
    }
    return shown;
}

TEST(SpriteAnimationTest, FourFramesWithoutRestartEndOnTheFifthStep) {
    std::vector<bool> results;
    // The fifth step finds no frame left: it puts the background back, which reads as -1, and
    // returns false. Further steps change nothing.
    EXPECT_EQ(Play(4, SpriteAnimation::kNoRestart, 6, &results),
              (std::vector<int>{0, 1, 2, 3, -1, -1}));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true, true, false, false}));
}

TEST(SpriteAnimationTest, ARestartFrameLoopsFromIt) {
    std::vector<bool> results;
    // After frame 3 the animation goes on with frame 1, so frame 0 is shown once. With a restart
    // frame of 0 the whole strip repeats.
    EXPECT_EQ(Play(4, 1, 10, &results), (std::vector<int>{0, 1, 2, 3, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(results, std::vector<bool>(10, true));
    EXPECT_EQ(Play(3, 0, 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST(SpriteAnimationTest, RedrawAndRestoreWorkOnTheSavedArea) {
    const XCBitmap strip = FrameStrip(2);
    QImage surface = Surface(10, 10, qRgb(200, 200, 200));
    SpriteAnimation animation(4, 4);
    animation.Start(surface, QRect(0, 0, 4, 4), strip, QPoint(0, 0), 2);
    animation.Step(surface);
    EXPECT_EQ(surface.pixel(1, 1), qRgb(0, 0, 1));
    animation.RestoreBackground(surface);
    EXPECT_EQ(surface.pixel(1, 1), qRgb(200, 200, 200));
    // Draws the frame last shown, still frame 0 with blue 1, and does not move on; the next Step
    // shows frame 1.
    animation.RedrawFrame(surface);
    EXPECT_EQ(surface.pixel(1, 1), qRgb(0, 0, 1));
    // A background changed under the animation is saved again.
    surface.fill(qRgb(5, 5, 5));
    // Must come after the fill and before the next Step. Without it, the step that ends the
    // animation would put back the old grey 200 instead of 5.
    animation.SaveBackground(surface);
    animation.Step(surface);
    EXPECT_EQ(surface.pixel(1, 1), qRgb(0, 0, 2));
    EXPECT_FALSE(animation.Step(surface));
    EXPECT_EQ(surface.pixel(1, 1), qRgb(5, 5, 5));
}

} // namespace
