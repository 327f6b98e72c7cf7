#pragma once
// The jump map's miniature of the whole map. It draws nothing yet.
#include "view/MapDraw.h"

class JumpMap : public MapDraw {
    Q_OBJECT
public:
    JumpMap(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);

    // Draws the whole map scaled into width x height pixels.
    virtual void DrawMiniature(QPainter& painter, int width, int height);
};
