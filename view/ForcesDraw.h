#pragma once
// The forces on the map: counters, stacks and their marks. It draws nothing yet.
#include "view/MapCopy.h"

class ForcesDraw : public MapCopy {
    Q_OBJECT
public:
    ForcesDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);

    // Draws the forces of the hexes of a range.
    virtual void DrawForces(QPainter& painter, const HexRange& range);
};
