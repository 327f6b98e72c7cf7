/*
 * Supplies the colours, blank sheets, shapes and pixel work used to draw pictures. Soft-edged art
 * goes on a transparent sheet from NewLayer, and Flatten then makes it opaque, each pixel being
 * either the key colour or art that differs from it. FlattenScaled puts a smooth resize before
 * that step and, for sheets of cells, restores the key frame through KeyCellBorders.
 */
#include "tools/garvessa-artgen/Paint.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

const std::array<QColor, 6> kForce{QColor(36, 78, 196),   QColor(200, 30, 34),
                                   QColor(52, 52, 58),    QColor(30, 132, 56),
                                   QColor(238, 234, 220), QColor(236, 186, 20)};

} // namespace

QColor ForceColour(int c) {
    // The index wraps, so 7 gives the colour of 1; c must not be negative, since its remainder
    // would become a huge array index.
    return kForce[static_cast<size_t>(c % 6)];
}

QColor ForceDark(int c) {
    return c % 6 == 2 ? QColor(16, 16, 18) : ForceColour(c).darker(170);
}

QColor ForceLight(int c) {
    return c % 6 == 4 ? QColor(252, 250, 244) : ForceColour(c).lighter(140);
}

QColor ForceInk(int c) {
    return c % 6 >= 4 ? QColor(20, 20, 20) : QColor(250, 250, 250);
}

QColor SideColour(int side) {
    return side == 0 ? QColor(36, 78, 196) : QColor(200, 30, 34);
}

QImage NewLayer(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage NewOpaque(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage Flatten(const QImage& layer, const QColor& key) {
    // The row casts below need 32-bit pixels with alpha not multiplied in, and smooth scaling may
    // return another format.
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    const QRgb keyRgb = key.rgb();
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < 128) {
                row[x] = keyRgb;
                continue;
            }
            // Partly clear edge pixels are laid on black, so no key tint shows.
            QRgb c = qRgb(qRed(in[x]) * a / 255, qGreen(in[x]) * a / 255, qBlue(in[x]) * a / 255);
            // Only the colour bytes are compared. Flipping the lowest red bit turns the key
            // 255,0,255 into 254,0,255, which looks the same but no longer matches.
            if ((c & 0xFFFFFF) == (keyRgb & 0xFFFFFF))
                c = qRgb(qRed(c) ^ 1, qGreen(c), qBlue(c));
            row[x] = c;
        }
    }
    return out;
}

QImage FlattenScaled(const QImage& layer, double factor, QSize cell, const QColor& key) {
    if (factor == 1.0)
        return Flatten(layer, key);
    const QSize size(static_cast<int>(std::lround(layer.width() * factor)),
                     static_cast<int>(std::lround(layer.height() * factor)));
    // Scaling comes before flattening because it blends neighbours; the other way round would mix
    // the key into the edges of the art.
    QImage flat = Flatten(layer.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), key);
    // A default QSize is -1 by -1, hence not valid, and leaves the borders alone.
    if (cell.isValid())
        KeyCellBorders(flat, cell, key);
    return flat;
}

void KeyCellBorders(QImage& image, QSize cell, const QColor& key) {
    const QRgb k = key.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // With cells 18 pixels high, rows 0, 17, 18 and 35 are edge rows.
        const bool edgeRow = y % cell.height() == 0 || y % cell.height() == cell.height() - 1;
        for (int x = 0; x < image.width(); ++x)
            if (edgeRow || x % cell.width() == 0 || x % cell.width() == cell.width() - 1)
                row[x] = k;
    }
}

QFont Sans(int pixels, bool bold) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF FacingVector(int index) {
    // Facing 1 is 60 degrees and gives about (0.87, -0.5), right and up.
    const double radians = FacingAngle(index) * M_PI / 180.0;
    return {std::sin(radians), -std::cos(radians)};
}

QPolygonF Hexagon(QPointF c, double halfWidth, double halfHeight, double inset) {
    QPolygonF hex;
    hex << QPointF(c.x() - inset, c.y() - halfHeight) << QPointF(c.x() + inset, c.y() - halfHeight)
        << QPointF(c.x() + halfWidth, c.y()) << QPointF(c.x() + inset, c.y() + halfHeight)
        << QPointF(c.x() - inset, c.y() + halfHeight) << QPointF(c.x() - halfWidth, c.y());
    return hex;
}

double Noise(int a, int b, int c) {
    // Unsigned arithmetic wraps by definition, so negative inputs and overflow still give a
    // repeatable hash.
    std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u +
                      static_cast<std::uint32_t>(b) * 668265263u +
                      static_cast<std::uint32_t>(c) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by 2^24 can never reach 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

} // namespace art
