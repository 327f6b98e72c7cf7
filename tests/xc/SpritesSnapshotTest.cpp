// Writes a picture of keyed sprites drawn over a coloured background to
// <build>/snapshots/sprites.png, so the transparent drawing can be looked at
// from a build machine: ctest -R Snapshot
#include "xc/SpriteAnimation.h"
#include "xc/XCBitmap.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr QRgb kKey = 0xFFFF00FF; // magenta

// A sprite of 48 x 48 cells on the key colour: a ringed disc per cell whose
// colour walks through the hues, so each frame of the strip can be told apart.
QImage SpriteStrip(int frames) {
    QImage strip(48 * frames, 48, QImage::Format_RGB32);
    strip.fill(kKey);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < frames; ++i) {
        const QColor colour = QColor::fromHsv(i * 360 / frames, 220, 230);
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(colour);
        const int r = 8 + 3 * i;
        painter.drawEllipse(QPoint(48 * i + 24, 24), r, r);
    }
    return strip;
}

TEST(SpritesSnapshot, WritesAPictureOfKeyedSpritesOverABackground) {
    QImage surface(480, 160, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&surface);
        QLinearGradient sky(0, 0, 480, 160);
        sky.setColorAt(0, QColor(40, 110, 60));
        sky.setColorAt(1, QColor(200, 180, 90));
        painter.fillRect(surface.rect(), sky);
        painter.setPen(QColor(255, 255, 255, 90));
        for (int x = 0; x < 480; x += 24)
            painter.drawLine(x, 0, x, 160);
    }
    const QImage background = surface.copy();
    const XCBitmap sprites(SpriteStrip(4));

    // A row of every frame, drawn straight from the strip.
    {
        QPainter painter(&surface);
        for (int i = 0; i < 4; ++i)
            sprites.DrawTransparent(painter, QRect(16 + 60 * i, 16, 48, 48), QPoint(48 * i, 0));
        sprites.StretchTransparent(painter, QRect(270, 8, 96, 96), QRect(144, 0, 48, 48));
    }
    // And an animation stopped on its third frame.
    SpriteAnimation animation(48, 48);
    animation.Start(surface, QRect(16, 96, 48, 48), sprites, QPoint(0, 0), 4, 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(animation.Step(surface));

    // Key pixels left the background as it was; the ink covers it.
    EXPECT_EQ(surface.pixel(17, 17), background.pixel(17, 17));
    EXPECT_EQ(surface.pixel(40, 40), QColor::fromHsv(0, 220, 230).rgb());
    EXPECT_EQ(surface.pixel(17, 97), background.pixel(17, 97));
    EXPECT_EQ(surface.pixel(40, 120), QColor::fromHsv(180, 220, 230).rgb());

    const QString folder = QString(GARVESSA_BINARY_DIR) + "/snapshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/sprites.png";
    ASSERT_TRUE(surface.save(file, "PNG"));
    std::cout << "sprites picture: " << file.toStdString() << '\n';
}

} // namespace
