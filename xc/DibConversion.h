#pragma once
// Between our bitmaps and Qt's pictures: a read ".bmp" becomes a QImage to
// paint with, and a painted QImage becomes a 24-bit image to save.
#include "xc/media/DibImage.h"

#include <QImage>

// An RGB32 picture of the image; a null QImage for an empty one.
QImage DibToQImage(const DibImage& dib);
// A 24-bit image of the picture (alpha dropped); empty for a null or oversized one.
DibImage DibFromQImage(const QImage& image);
