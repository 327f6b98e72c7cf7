/*
 * Turns one colour of a picture into fully transparent pixels, so that drawing needs no separate
 * mask. The constructors that take a picture convert it, settle the key and build the mask at
 * once.
 */
#include "xc/XCBitmap.h"

#include "xc/DibConversion.h"

#include <QPainter>

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

XCBitmap::XCBitmap(int width, int height) : image_(width, height, kFormat) {
    image_.fill(Qt::black);
}

XCBitmap::XCBitmap(const DibImage& dib) : image_(DibToQImage(dib).convertToFormat(kFormat)) {
    // The key must be read before masking, which would clear pixel (0, 0) and make the key read as
    // black.
    KeyFromFirstPixel();
    BuildMask();
}

XCBitmap::XCBitmap(const DibImage& dib, QRgb key)
    : image_(DibToQImage(dib).convertToFormat(kFormat)), key_(key & 0xFFFFFF) {
    BuildMask();
}

XCBitmap::XCBitmap(const QImage& image) : image_(image.convertToFormat(kFormat)) {
    KeyFromFirstPixel();
    BuildMask();
}

void XCBitmap::KeyFromFirstPixel() {
    if (!image_.isNull())
        key_ = image_.pixel(0, 0) & 0xFFFFFF;
}

void XCBitmap::BuildMask() {
    // The stored key has no alpha, so 0xFFFFFF is compared as 0xFFFFFFFF. Pixels already cleared
    // to 0 never match, which makes a repeated call harmless.
    const QRgb key = 0xFF000000u | key_;
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
}

void XCBitmap::DrawTransparent(QPainter& painter, const QRect& destination, QPoint source) const {
    painter.drawImage(destination.topLeft(), image_, QRect(source, destination.size()));
}

void XCBitmap::StretchTransparent(QPainter& painter, const QRect& destination,
                                  const QRect& source) const {
    painter.drawImage(destination, image_, source);
}

bool XCBitmap::IsOpaqueAt(int x, int y) const {
    // Points outside the picture count as transparent.
    return image_.valid(x, y) && qAlpha(image_.pixel(x, y)) != 0;
}
