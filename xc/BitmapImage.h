#pragma once
// A loaded opaque picture, ready to copy onto a surface.
#include "xc/media/DibImage.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <filesystem>

class QPainter;

class BitmapImage {
public:
    BitmapImage() = default;
    explicit BitmapImage(const DibImage& dib);

    // Reads the file (a failure shows its box and leaves the picture empty).
    bool Load(const std::filesystem::path& path);

    // Copies the destination's size from the source point.
    void Blit(QPainter& painter, const QRect& destination, QPoint source) const;
    void StretchBlit(QPainter& painter, const QRect& destination, const QRect& source) const;

    bool IsEmpty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};
