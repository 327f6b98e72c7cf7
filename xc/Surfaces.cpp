/*
 * Wraps Qt painting calls so that each copy sets its own composition mode and leaves the painter
 * as it was. The two blit functions check the painter and the source, then pass the work to Fill
 * or Copy; the versions for read pictures convert to a QImage first and go the same way. The rest
 * builds fonts, pens and palettes from plain values and runs the event loop.
 */
#include "xc/Surfaces.h"

#include "xc/DibConversion.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// The fill operations never get here, because both callers branch to Fill first; the default
// therefore serves SrcCopy.
QPainter::CompositionMode ModeFor(RasterOp op) {
    switch (op) {
    case RasterOp::SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RasterOp::SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case RasterOp::SrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    default:
        return QPainter::CompositionMode_Source;
    }
}

// Blackness and Whiteness need no source.
bool Fill(QPainter& painter, const QRect& destination, RasterOp op) {
    painter.save();
    // Source mode makes the fill replace the pixels even if the caller left the painter in a
    // combining mode.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(destination, op == RasterOp::Blackness ? Qt::black : Qt::white);
    painter.restore();
    return true;
}

// The draw callback has to run between save and restore, or it would use the caller's mode. The
// result is always true, since callers refuse bad input beforehand.
template <typename Draw> bool Copy(QPainter& painter, RasterOp op, Draw draw) {
    painter.save();
    painter.setCompositionMode(ModeFor(op));
    draw();
    painter.restore();
    return true;
}

} // namespace

bool BlitRect(QPainter& painter, const QRect& destination, const QImage* source, QPoint sourcePoint,
              RasterOp op) {
    if (!painter.isActive())
        return false;
    // Tested before the source, because a fill is valid with a null one.
    if (op == RasterOp::Blackness || op == RasterOp::Whiteness)
        return Fill(painter, destination, op);
    if (!source || source->isNull())
        return false;
    // The source rectangle takes the destination's size, so nothing is scaled: a 10 by 10
    // destination with source point (32, 0) reads columns 32 to 41.
    return Copy(painter, op, [&] {
        painter.drawImage(destination.topLeft(), *source, QRect(sourcePoint, destination.size()));
    });
}

bool StretchRect(QPainter& painter, const QRect& destination, const QImage& source,
                 const QRect& sourceRect, RasterOp op) {
    if (!painter.isActive())
        return false;
    if (op == RasterOp::Blackness || op == RasterOp::Whiteness)
        return Fill(painter, destination, op);
    if (source.isNull())
        return false;
    return Copy(painter, op, [&] { painter.drawImage(destination, source, sourceRect); });
}

bool DrawDibRect(QPainter& painter, const QRect& destination, QPoint sourcePoint,
                 const DibImage& dib) {
    // The conversion is repeated on every call. An empty picture gives a null image, which
    // BlitRect answers with false.
    const QImage image = DibToQImage(dib);
    return BlitRect(painter, destination, &image, sourcePoint, RasterOp::SrcCopy);
}

bool StretchDibRect(QPainter& painter, const QRect& destination, const QRect& sourceRect,
                    const DibImage& dib, RasterOp op) {
    return StretchRect(painter, destination, DibToQImage(dib), sourceRect, op);
}

QString FontFamilyFor(const std::string& face) {
    static const struct {
        const char* face;
        const char* family;
    } faces[] = {
        {"Courier", "DejaVu Sans Mono"},     {"Courier New", "DejaVu Sans Mono"},
        {"Times New Roman", "DejaVu Serif"}, {"Times", "DejaVu Serif"},
        {"MS Serif", "DejaVu Serif"},        {"Georgia", "DejaVu Serif"},
    };
    // The match is exact and case-sensitive, so "courier" falls through to the default family.
    for (const auto& f : faces) {
        if (face == f.face)
            return f.family;
    }
    // "MS Sans Serif", "Arial", "Tahoma" and anything unknown.
    return "DejaVu Sans";
}

// Heights 12 and -12 both give 12 pixels, and 0 gives 1 because Qt rejects a pixel size of zero.
QFont NewFont(const std::string& face, int height, int weight, bool italic, bool underline,
              bool strikeOut) {
    QFont font(FontFamilyFor(face));
    // "Mono" is tested first, so "DejaVu Sans Mono" gets the typewriter hint. The hint helps Qt
    // choose a substitute when the family is not installed.
    font.setStyleHint(font.family().contains("Mono")    ? QFont::TypeWriter
                      : font.family().contains("Serif") ? QFont::Serif
                                                        : QFont::SansSerif);
    // Heights given negative mean the same size.
    font.setPixelSize(std::max(1, std::abs(height)));
    // Out-of-range weights move to the nearest end: 0 becomes 100 and 1000 becomes 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    return font;
}

QPen NewPen(Qt::PenStyle style, int width, QColor colour) {
    QPen pen(colour);
    pen.setStyle(style);
    // Negative widths become 0, which Qt draws as a one-pixel line whatever the painter's scale.
    pen.setWidth(std::max(0, width));
    return pen;
}

QList<QRgb> NewPaletteFromDib(const DibImage& dib) {
    QList<QRgb> palette;
    palette.reserve(dib.ColourCount());
    for (int i = 0; i < dib.ColourCount(); ++i)
        palette.push_back(0xFF000000u | dib.GetColour(i));
    return palette;
}

void PumpMessages() {
    // User input is handled too, so other handlers can run in the middle of the caller's work.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The flag is a reference so that a change made by a handler is seen here; it must outlive the
// loop. Each pass sleeps until an event arrives, so clearing the flag is noticed only after some
// event has been handled.
void PumpMessagesWhile(const bool& flag) {
    while (flag)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

int BitmapWidth(const QImage& image) {
    return image.isNull() ? 0 : image.width();
}
int BitmapHeight(const QImage& image) {
    return image.isNull() ? 0 : image.height();
}
