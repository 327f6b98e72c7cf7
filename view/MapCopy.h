#pragma once
// The mouse layer: clicks, drags and the map-click listeners. It adds nothing yet.
#include "view/JumpMap.h"

class MapCopy : public JumpMap {
    Q_OBJECT
public:
    MapCopy(Control* engine, std::unique_ptr<SheetLoader> loader, QWidget* parent = nullptr);

    // A refused click beeps; scrolling to a hex moves smoothly.
    void SetBeepOnError(bool on) { beepOnError_ = on; }
    bool BeepsOnError() const { return beepOnError_; }
    void SetSmoothScrolling(bool on) { smoothScrolling_ = on; }
    bool ScrollsSmoothly() const { return smoothScrolling_; }

private:
    bool beepOnError_ = true;
    bool smoothScrolling_ = false;
};
