/*
 * Steps through a strip by moving a source point one frame width to the right after each draw.
 * Start must come first, since it sets that point and saves the background that Step puts back.
 * The sprite is held by pointer and must outlive the animation.
 */
#include "xc/SpriteAnimation.h"

#include "xc/XCBitmap.h"

#include <QImage>
#include <QPainter>

SpriteAnimation::SpriteAnimation(int width, int height) : backing_(width, height) {}

void SpriteAnimation::Start(QImage& surface, const QRect& destination, const XCBitmap& sprite,
                            QPoint source, int frameCount, int restartFrame) {
    sprite_ = &sprite;
    destination_ = destination;
    source_ = source;
    frameCount_ = frameCount;
    restartFrame_ = restartFrame;
    frame_ = 0;
    firstSourceX_ = source.x();
    SaveBackground(surface);
}

bool SpriteAnimation::Step(QImage& surface) {
    if (frame_ > 0 && frame_ <= frameCount_)
        RestoreBackground(surface);
    return DrawNextFrame(surface);
}

bool SpriteAnimation::DrawNextFrame(QImage& surface) {
    // With 4 frames of width 32 from x 0 and restart frame 1, the fifth call sets frame_ to 1 and
    // the source x to 32.
    if (frame_ >= frameCount_ && restartFrame_ >= 0) {
        frame_ = restartFrame_;
        source_.setX(restartFrame_ * destination_.width() + firstSourceX_);
    }
    if (frame_ < frameCount_) {
        Draw(surface, source_);
        source_.rx() += destination_.width();
    }
    // Counting past the end marks the strip as finished, so later steps leave the surface alone.
    ++frame_;
    return frame_ <= frameCount_;
}

void SpriteAnimation::RestoreBackground(QImage& surface) const {
    backing_.RestoreArea(surface);
}

void SpriteAnimation::RedrawFrame(QImage& surface) const {
    // source_ already points at the next frame, so the one on show lies a width back.
    if (frame_ > 0 && frame_ <= frameCount_)
        Draw(surface, QPoint(source_.x() - destination_.width(), source_.y()));
}

void SpriteAnimation::SaveBackground(const QImage& surface) {
    backing_.SaveArea(surface, destination_);
}

void SpriteAnimation::Draw(QImage& surface, QPoint source) const {
    if (!sprite_ || surface.isNull())
        return;
    QPainter painter(&surface);
    sprite_->DrawTransparent(painter, destination_, source);
}
