/*
 * Keeps the saved pixels in the top-left corner of a fixed-size image and remembers where they
 * came from, so SaveArea must run before RestoreArea.
 */
#include "xc/XCBackingDC.h"

#include "xc/Surfaces.h"

#include <QPainter>

XCBackingDC::XCBackingDC(int width, int height)
    : backing_(width, height, QImage::Format_ARGB32_Premultiplied) {
    backing_.fill(Qt::black);
}

void XCBackingDC::SaveArea(const QImage& surface, const QRect& area) {
    area_ = area;
    filled_ = true;
    if (backing_.isNull())
        return;
    // Painting clips to the backing, so a larger area is saved only in part.
    QPainter painter(&backing_);
    BlitRect(painter, QRect(QPoint(0, 0), area.size()), &surface, area.topLeft(),
             RasterOp::SrcCopy);
}

void XCBackingDC::RestoreArea(QImage& surface) const {
    if (backing_.isNull() || surface.isNull())
        return;
    QPainter painter(&surface);
    BlitRect(painter, area_, &backing_, QPoint(0, 0), RasterOp::SrcCopy);
}
