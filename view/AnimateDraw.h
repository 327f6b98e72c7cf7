#pragma once
// The fire, explosion, melee and movement animations. It plays nothing yet.
#include "view/ZoomDraw.h"

class AnimateDraw : public ZoomDraw {
    Q_OBJECT
public:
    AnimateDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);
};
