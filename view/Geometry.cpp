#include "view/Geometry.h"

#include "src/Ai/Control.h"

namespace {

constexpr const char* kZoomCaptions[kZoomModeCount] = {
    "2D Extreme Zoom-Out", "2D Zoom-Out", "2D Normal", "3D Zoom-Out", "3D Normal",
};

} // namespace

Geometry::Geometry(Control* engine, QWidget* parent)
    : XCScroller(parent), HexLayout(engine, 1), engine_(engine) {}

const char* Geometry::ZoomModeCaption(int mode) {
    return mode >= 0 && mode < kZoomModeCount ? kZoomCaptions[mode] : "";
}
