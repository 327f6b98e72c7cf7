#pragma once
// A picture with a transparent key colour. The key-coloured pixels get alpha
// 0 (and so read black), which makes a transparent blit one drawImage; the
// alpha channel is the mask.
#include "xc/media/DibImage.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

class XCBitmap {
public:
    // A blank opaque picture of the size; key white, nothing masked yet.
    XCBitmap(int width, int height);
    // Key colour from pixel (0, 0).
    explicit XCBitmap(const DibImage& dib);
    XCBitmap(const DibImage& dib, QRgb key);
    // A picture compiled into the program (or drawn); key from pixel (0, 0).
    explicit XCBitmap(const QImage& image);

    // Masks every pixel of the key colour (after drawing on a blank bitmap).
    void BuildMask();
    void SetKeyColour(QRgb key) { key_ = key & 0xFFFFFF; }
    QRgb KeyColour() const { return key_; }

    // The rectangle's width and height from the source point; key pixels
    // leave the destination unchanged.
    void DrawTransparent(QPainter& painter, const QRect& destination, QPoint source) const;
    void StretchTransparent(QPainter& painter, const QRect& destination, const QRect& source) const;
    bool IsOpaqueAt(int x, int y) const;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }

private:
    void KeyFromFirstPixel();

    QImage image_;
    QRgb key_ = 0xFFFFFF;
};
