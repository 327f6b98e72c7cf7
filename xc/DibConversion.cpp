/*
 * Copies pixels row by row between the two picture types, going through Qt's 32-bit RGB layout in
 * both directions.
 */
#include "xc/DibConversion.h"

QImage DibToQImage(const DibImage& dib) {
    if (dib.IsEmpty())
        return {};
    QImage image(dib.Width(), dib.Height(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int y = 0; y < dib.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // In 24-bit rows the bytes run blue, green, red, so 10, 20, 30 becomes qRgb(30, 20, 10).
        // Other depths take the slower PixelRgb call for each pixel.
        if (dib.BitsPerPixel() == 24) {
            const std::uint8_t* p = dib.Row(y);
            for (int x = 0; x < dib.Width(); ++x, p += 3)
                line[x] = qRgb(p[2], p[1], p[0]);
        } else {
            for (int x = 0; x < dib.Width(); ++x)
                line[x] = 0xFF000000u | dib.PixelRgb(x, y);
        }
    }
    return image;
}

DibImage DibFromQImage(const QImage& image) {
    if (image.isNull())
        return {};
    DibImage dib(image.width(), image.height(), 0);
    if (dib.IsEmpty())
        return dib;
    // The cast below needs exactly one 32-bit value per pixel, which the source picture's own
    // format may not give.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* p = dib.Row(y);
        for (int x = 0; x < rgb.width(); ++x, p += 3) {
            p[0] = std::uint8_t(qBlue(line[x]));
            p[1] = std::uint8_t(qGreen(line[x]));
            p[2] = std::uint8_t(qRed(line[x]));
        }
    }
    return dib;
}
