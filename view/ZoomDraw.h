#pragma once
// What stands on each hex in the 3D modes. It draws nothing yet.
#include "view/ForcesDraw.h"

class ZoomDraw : public ForcesDraw {
    Q_OBJECT
public:
    ZoomDraw(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);
};
