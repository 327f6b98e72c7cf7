#pragma once
// An off-screen copy of the pixels under something drawn for a while (an
// animation frame), so they can be put back.
#include <QImage>
#include <QRect>

class XCBackingDC {
public:
    XCBackingDC(int width, int height);

    // Copies the rectangle of the surface to (0, 0) of the backing.
    void SaveArea(const QImage& surface, const QRect& area);
    // Copies the saved pixels back into the saved rectangle.
    void RestoreArea(QImage& surface) const;

    bool IsFilled() const { return filled_; }
    const QRect& Area() const { return area_; }
    int Width() const { return backing_.width(); }
    int Height() const { return backing_.height(); }
    const QImage& Image() const { return backing_; }

private:
    QImage backing_;
    QRect area_;
    bool filled_ = false;
};
