// ApplWindow's services for the layers above: the status line, the cursor
// hex, the panel's selection and the redraw of hexes.
#include "app/ApplWindow.h"

#include "app/MapStatus.h"
#include "src/Ai/Control.h"
#include "src/Units/UnitRole.h"
#include "src/util/HexGeometry.h"
#include "view/Draw.h"
#include "view/HexInfo.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The most rows of the panel a selection takes.
constexpr int kMaxSelectedRows = 128;
// How far around a move hexes of a side under fog of war are redrawn.
constexpr int kNearbyRadius = 6;

// Stops at the first leader found; a hex without units gives false.
bool HasLeader(const Control& engine, int x, int y) {
    for (const UnitState& unit : engine.stacks(x, y)) {
        if (UnitRole::IsLeader(unit))
            return true;
    }
    return false;
}

} // namespace

// The text shows even when there is no view; the beep needs a view whose setting asks for it.
void ApplWindow::ShowMessage(const std::string& text) {
    SetStatusText(text);
    if (view_ != nullptr && view_->BeepsOnError())
        QApplication::beep();
}

void ApplWindow::SetStatusText(const std::string& text) {
    if (status_ != nullptr)
        status_->SetPaneText(0, text);
}

void ApplWindow::UpdateStatusLine() {
    SetStatusText(GetStatusText());
}

void ApplWindow::ShowCursorCoordinates(int x, int y) {
    char text[32];
    // Two 32-bit ints take at most 11 characters each, so with brackets, comma, blank and
    // terminator the text needs 27 of the 32 bytes.
    std::snprintf(text, sizeof text, "(%d, %d)", x, y);
    if (status_ != nullptr)
        status_->SetPaneText(1, text);
}

void ApplWindow::ClearSelection() {
    UpdateStatusLine();
    if (view_ != nullptr)
        view_->SetHexText(Hex(-1, -1), "");
}

void ApplWindow::RedrawChangedHexes() {
    List<Hex> hexes;
    engine_->CollectTouchedHexes(hexes);
    // Going through RedrawHex, rather than straight to the view, also renews the panel when the
    // cursor hex is among the touched ones.
    for (const Hex& hex : hexes)
        RedrawHex(hex.x, hex.y);
}

void ApplWindow::RedrawHex(int x, int y) {
    if (view_ == nullptr)
        return;
    // The panel shows the stack of the cursor hex, so it has to be reloaded along with the
    // drawing. The kept selection is dropped first and read back by RefreshHighlight only after
    // ShowHex; without a panel it stays empty.
    if (view_->CursorHex() == Hex(x, y)) {
        stackSelection_.clear();
        view_->RedrawHex(Hex(x, y));
        if (hexInfo_ != nullptr)
            hexInfo_->ShowHex(x, y);
        RefreshHighlight();
        return;
    }
    view_->RedrawHex(Hex(x, y));
}

void ApplWindow::RefreshCursorHex() {
    if (view_ == nullptr)
        return;
    stackSelection_.clear();
    view_->RedrawHex(view_->CursorHex());
    RefreshHexPanels();
}

void ApplWindow::RefreshHexPanels() {
    if (view_ == nullptr)
        return;
    const Hex cursor = view_->CursorHex();
    if (hexInfo_ != nullptr)
        hexInfo_->ShowHex(cursor.x, cursor.y);
    RefreshHighlight();
    ShowCursorCoordinates(cursor.x, cursor.y);
}

void ApplWindow::MoveCursor(int x, int y) {
    if (view_ == nullptr)
        return;
    // The cursor has to be set first, because RefreshHexPanels reads the position back from the
    // view.
    view_->SetCursorHex(Hex(x, y));
    RefreshHexPanels();
}

void ApplWindow::MoveCursorIfChanged(int x, int y) {
    if (view_ != nullptr && view_->CursorHex() != Hex(x, y))
        MoveCursor(x, y);
}

void ApplWindow::ShowStackSelection(int x, int y, const std::vector<int>& positions) {
    if (view_ == nullptr)
        return;
    view_->SetCursorHex(Hex(x, y));
    std::vector<int> rows = positions;
    // Positions and panel rows count from different bases: DecrementAll makes rows of the caller's
    // positions here, and RefreshHighlight applies IncrementAll on the way back. Working on a copy
    // leaves the caller's vector as it was.
    DecrementAll(rows);
    if (hexInfo_ != nullptr)
        hexInfo_->ShowHexSelection(x, y, rows);
    RefreshHighlight();
    ShowCursorCoordinates(x, y);
}

void ApplWindow::CentreOnHex(int x, int y) {
    MoveCursor(x, y);
    if (view_ != nullptr)
        view_->CenterOnHex(Hex(x, y));
}

void ApplWindow::MarkAndRedrawHex(int x, int y) {
    hexChanged_ = true;
    RedrawHex(x, y);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex next;
        // Where Neighbour returns false, as it can at the map's edge, next holds no usable hex and
        // is skipped.
        if (engine_->Neighbour(d, x, y, next))
            RedrawHex(next.x, next.y);
    }
    RedrawNearbyUnits(x, y, true);
    MoveCursor(x, y);
}

void ApplWindow::RedrawNearbyUnits(int x, int y, bool withArea) {
    if (view_ == nullptr)
        return;
    Control& engine = *engine_;
    auto underFog = [&engine](int hx, int hy) {
        // A negative side means the hex belongs to nobody; it is tested first so that it never
        // reaches IsAIFogOfWar as a side number.
        const int side = engine.SideOfHex(hx, hy);
        return side >= 0 && engine.IsAIFogOfWar(side);
    };
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex next;
        if (engine.Neighbour(d, x, y, next) && underFog(next.x, next.y) &&
            HasLeader(engine, next.x, next.y))
            view_->RedrawHex(next);
    }
    if (!withArea)
        return;
    // The square around the move is clipped to the map: x = 2 gives columns 0 to 8 on a wide
    // enough map. HexDistance below then cuts off the corners that lie farther than the radius.
    const int left = std::max(0, x - kNearbyRadius);
    const int right = std::min(engine.Width() - 1, x + kNearbyRadius);
    const int top = std::max(0, y - kNearbyRadius);
    const int bottom = std::min(engine.Height() - 1, y + kNearbyRadius);
    for (int hx = left; hx <= right; ++hx) {
        for (int hy = top; hy <= bottom; ++hy) {
            if (HexDistance(x, y, hx, hy) <= kNearbyRadius && underFog(hx, hy) &&
                engine.EnemySpotLevel(hx, hy) != 0)
                view_->RedrawHex(Hex(hx, hy));
        }
    }
}

// The view's highlights of the selection come with the highlight layer; the
// selection itself is kept for it here.
void ApplWindow::RefreshHighlight() {
    if (hexInfo_ == nullptr)
        return;
    // Takes the selection from the panel, the one place that knows it, so this must run after the
    // panel has been given its hex. Without a panel the kept selection stays unchanged.
    stackSelection_ = hexInfo_->GetSelectedRows(kMaxSelectedRows);
    IncrementAll(stackSelection_);
}
