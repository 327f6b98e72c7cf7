#pragma once
// The toolkit every sheet is drawn with: the key colour, the force and side
// colours, blank sheets, and the flattening of soft-edged art onto the key.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>

namespace art {

// The key colour of every keyed picture: pixel (0, 0) and every pixel around
// the art of a cell; never a pixel of the art itself.
inline const QColor kKey(255, 0, 255);
// "Sides" and "Players" images are masked with white instead.
inline const QColor kWhiteKey(255, 255, 255);

// The six counter colours, by force colour index: blue, red, black, green,
// white, yellow.
QColor ForceColour(int c);
// A darker and a lighter shade of it, for rims and highlights.
QColor ForceDark(int c);
QColor ForceLight(int c);
// What reads on top of the force colour (white on dark colours, black on light).
QColor ForceInk(int c);
// Side 0 blue, side 1 red.
QColor SideColour(int side);

// A transparent ARGB sheet to draw soft-edged art on.
QImage NewLayer(int width, int height);
// An opaque sheet filled with one colour.
QImage NewOpaque(int width, int height, const QColor& fill);

// Every pixel of the layer at least half opaque becomes its own colour (on
// black where it is partly clear), every other pixel the key; a pixel of the
// art that happens to equal the key is nudged off it.
QImage Flatten(const QImage& layer, const QColor& key = kKey);
// The layer scaled smoothly to `factor` of its size, then flattened; with a
// cell size (after scaling) the pixel round every cell is made key again,
// since scaling spreads the art onto it.
QImage FlattenScaled(const QImage& layer, double factor, QSize cell = {}, const QColor& key = kKey);
// Paints the first and last row and column of every cell with the key.
void KeyCellBorders(QImage& image, QSize cell, const QColor& key = kKey);

// The sans-serif face every picture writes with, at a size in pixels.
QFont Sans(int pixels, bool bold = true);

// A painter with antialiasing on.
void Smooth(QPainter& p);

// The direction index 0-5 (Up, Up-Right, ... Up-Left) as a clockwise angle in
// degrees from Up.
inline double FacingAngle(int index) {
    return 60.0 * index;
}
// The unit vector toward a facing, screen coordinates (y down).
QPointF FacingVector(int index);

// A flat-topped hexagon of the given half width (to the side vertices), half
// height and top-edge half length, around a centre.
QPolygonF Hexagon(QPointF centre, double halfWidth, double halfHeight, double inset);

// Deterministic noise in [0, 1) from integers, so every run draws the same art.
double Noise(int a, int b, int c = 0);

} // namespace art
