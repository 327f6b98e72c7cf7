#pragma once
// The lowest layer of the map view: the scroller with the hex layout of the
// zoom mode in force. Every painter, the mouse layer, the jump map and the
// snapshot ask it where hexes lie.
#include "view/HexLayout.h"
#include "xc/XCScroller.h"

#include <QCursor>

#include <array>

class Control;

class Geometry : public XCScroller, public HexLayout {
    Q_OBJECT
public:
    static constexpr int kCursorCount = 6;
    // The program's cursor resources the mouse layer picks from.
    static constexpr int kFirstCursorResource = 7;

    explicit Geometry(Control* engine, QWidget* parent = nullptr);

    // "2D Extreme Zoom-Out" ... "3D Normal"; "" for a mode out of range.
    static const char* ZoomModeCaption(int mode);

    // Map pixel of the window's top-left corner: window pixel = map pixel - origin.
    int ScrollOriginX() const { return HexColumnPitch() * Column(); }
    int ScrollOriginY() const { return HexRowPitch() * Row(); }
    QPoint ScrollOrigin() const { return {ScrollOriginX(), ScrollOriginY()}; }

    // Cursor resource kFirstCursorResource + index.
    const QCursor& MouseCursor(int index) const { return cursors_.at(index); }

protected:
    Control* engine_;

private:
    std::array<QCursor, kCursorCount> cursors_;
};
