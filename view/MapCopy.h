#pragma once
// The mouse layer: clicks, drags and the map-click listeners. It adds nothing yet.
#include "view/JumpMap.h"

class MapCopy : public JumpMap {
    Q_OBJECT
public:
    MapCopy(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);
};
