/*
 * Loads the shell's cursor pictures once, at construction, and captions the zoom modes. The engine
 * serves as the layout's map, and the layout starts in mode 1.
 */
#include "view/Geometry.h"

#include "app/ShellImages.h"
#include "src/Ai/Control.h"
#include "view/SheetLoader.h"

#include <QPixmap>

namespace {

constexpr const char* kZoomCaptions[kZoomModeCount] = {
    "2D Extreme Zoom-Out", "2D Zoom-Out", "2D Normal", "3D Zoom-Out", "3D Normal",
};

} // namespace

Geometry::Geometry(Control* engine, QWidget* parent)
    : XCScroller(parent), HexLayout(engine, 1), engine_(engine) {
    // The shell's cursor pictures, keyed; the arrow where one is missing.
    FileSheetLoader files;
    for (int i = 0; i < kCursorCount; ++i) {
        const shell_images::CursorLook& look = shell_images::kCursors[i];
        const std::string path =
            std::string(shell_images::kFolder) + "/" + shell_images::CursorFile(look.resource);
        // A null picture, from a missing file or a load that yields none, leaves the slot's
        // default-constructed QCursor in place, so MouseCursor has a cursor for each valid index.
        const QImage picture = files.Exists(path) ? files.Load(path) : QImage();
        if (!picture.isNull())
            cursors_[i] = QCursor(QPixmap::fromImage(picture), look.hotX, look.hotY);
    }
}

const char* Geometry::ZoomModeCaption(int mode) {
    return mode >= 0 && mode < kZoomModeCount ? kZoomCaptions[mode] : "";
}
