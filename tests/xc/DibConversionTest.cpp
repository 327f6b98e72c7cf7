/*
 * Turns QImage pictures into DibImage ones and back, and compares them pixel by pixel. One path
 * sends a 24-bit picture through a stream on its way back; the other starts from an indexed
 * picture whose colours come from its table. An empty picture on either side gives an empty one on
 * the other.
 */
#include "xc/DibConversion.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(DibConversionTest, PaintedPicturesSaveAndReadBackPixelForPixel) {
    QImage picture(7, 3, QImage::Format_ARGB32);
    picture.fill(qRgb(255, 0, 255));
    picture.setPixel(0, 0, qRgba(10, 20, 30, 128)); // alpha is dropped
    picture.setPixel(6, 2, qRgb(1, 2, 3));
    const DibImage dib = DibFromQImage(picture);
    ASSERT_EQ(dib.BitsPerPixel(), 24);
    EXPECT_EQ(dib.PixelRgb(0, 0), 0x0A141Eu);
    EXPECT_EQ(dib.PixelRgb(6, 2), 0x010203u);
    EXPECT_EQ(dib.PixelRgb(3, 1), 0xFF00FFu);
    std::stringstream file;
    ASSERT_TRUE(dib.WriteTo(file));
    DibImage back;
    ASSERT_TRUE(back.ReadFrom(file));
    const QImage shown = DibToQImage(back);
    ASSERT_EQ(shown.size(), picture.size());
    // PixelRgb holds 0xRRGGBB with no alpha, so full alpha is ORed in to match what QImage::pixel
    // returns.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(shown.pixel(x, y), 0xFF000000u | dib.PixelRgb(x, y)) << x << "," << y;
}

TEST(DibConversionTest, IndexedPicturesShowTheirTableColours) {
    DibImage dib(3, 2, 2);
    dib.SetColour(1, 0x00FF00);
    dib.SetPixelIndex(2, 1, 1);
    const QImage shown = DibToQImage(dib);
    EXPECT_EQ(shown.pixel(2, 1), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_TRUE(DibToQImage(DibImage()).isNull());
    EXPECT_TRUE(DibFromQImage(QImage()).IsEmpty());
}

} // namespace
