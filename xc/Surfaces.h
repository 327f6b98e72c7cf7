#pragma once
// Small drawing helpers over Qt's painters and images: copies with the
// classic raster operations, pens and fonts from the game's descriptions,
// a picture's palette, and pumping the event queue during long work.
#include "xc/media/DibImage.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <string>

class QPainter;

enum class RasterOp {
    SrcCopy,   // source replaces destination
    SrcAnd,    // source AND destination
    SrcPaint,  // source OR destination
    SrcInvert, // source XOR destination
    Blackness, // no source: fill black
    Whiteness, // no source: fill white
};

// Copies the destination's width and height from the source point; source may
// be null for Blackness and Whiteness. False when nothing could be drawn.
bool BlitRect(QPainter& painter, const QRect& destination, const QImage* source, QPoint sourcePoint,
              RasterOp op);
bool StretchRect(QPainter& painter, const QRect& destination, const QImage& source,
                 const QRect& sourceRect, RasterOp op);
// The same from a read picture, source rows counted from the top.
bool DrawDibRect(QPainter& painter, const QRect& destination, QPoint sourcePoint,
                 const DibImage& dib);
bool StretchDibRect(QPainter& painter, const QRect& destination, const QRect& sourceRect,
                    const DibImage& dib, RasterOp op);

// The face mapped to an installed one, height in pixels, weight 100-900
// (400 normal, 700 bold).
QFont NewFont(const std::string& face, int height, int weight = 400, bool italic = false,
              bool underline = false, bool strikeOut = false);
// The installed family that stands for one of the game's font faces.
QString FontFamilyFor(const std::string& face);
QPen NewPen(Qt::PenStyle style, int width, QColor colour);
// The picture's colour table; empty for a 24-bit picture.
QList<QRgb> NewPaletteFromDib(const DibImage& dib);

// Handles every pending event, then returns.
void PumpMessages();
// Handles events for as long as the flag is set (an event clears it).
void PumpMessagesWhile(const bool& flag);

// 0 for a null picture.
int BitmapWidth(const QImage& image);
int BitmapHeight(const QImage& image);
