#pragma once
// Plays a strip of frames laid side by side in one keyed bitmap over a saved
// background: each step puts the background back and draws the next frame.
#include "xc/XCBackingDC.h"

#include <QPoint>
#include <QRect>

class QImage;
class XCBitmap;

class SpriteAnimation {
public:
    static constexpr int kNoRestart = -1;

    // The backing holds a background of this size (a frame's).
    SpriteAnimation(int width, int height);

    // Frames are destination-wide, frame 0 at the source point. With a restart
    // frame the animation loops from it after the last frame.
    void Start(QImage& surface, const QRect& destination, const XCBitmap& sprite, QPoint source,
               int frameCount, int restartFrame = kNoRestart);
    // Puts the background back (after a drawn frame), then draws the next
    // frame; false once the strip has run out.
    bool Step(QImage& surface);
    // True exactly when a frame was drawn.
    bool DrawNextFrame(QImage& surface);
    void RestoreBackground(QImage& surface) const;
    // Draws the frame last drawn again (over a repainted background).
    void RedrawFrame(QImage& surface) const;
    void SaveBackground(const QImage& surface);

    int Frame() const { return frame_; }
    int FrameCount() const { return frameCount_; }
    const QRect& Destination() const { return destination_; }

private:
    void Draw(QImage& surface, QPoint source) const;

    const XCBitmap* sprite_ = nullptr;
    int frame_ = 0;
    int frameCount_ = 0;
    QPoint source_;
    int restartFrame_ = 0;
    int firstSourceX_ = 0;
    QRect destination_;
    XCBackingDC backing_;
};
