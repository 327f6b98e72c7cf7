/*
 * Converts a DibImage to a QImage once, then copies that picture to a painter at its own size or
 * stretched, replacing what was there.
 */
#include "xc/BitmapImage.h"

#include "xc/DibConversion.h"
#include "xc/Surfaces.h"

#include <QPainter>

BitmapImage::BitmapImage(const DibImage& dib) : image_(DibToQImage(dib)) {}

// A failed load also discards the earlier picture, since the member is overwritten before the
// check.
bool BitmapImage::Load(const std::filesystem::path& path) {
    // The file's image is only needed until the picture is made.
    image_ = DibToQImage(DibImage(path));
    return !image_.isNull();
}

void BitmapImage::Blit(QPainter& painter, const QRect& destination, QPoint source) const {
    BlitRect(painter, destination, &image_, source, RasterOp::SrcCopy);
}

void BitmapImage::StretchBlit(QPainter& painter, const QRect& destination,
                              const QRect& source) const {
    StretchRect(painter, destination, image_, source, RasterOp::SrcCopy);
}
