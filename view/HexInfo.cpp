/*
 * Holds one selected flag per unit of the shown hex, so the length of selected_ is also the row
 * count the bounds checks use. ShowHexSelection rebuilds the flags; the other selection methods
 * edit them and end in Changed, which schedules a repaint and then calls the callback, if set.
 */
#include "view/HexInfo.h"

#include "src/Ai/Control.h"
#include "view/Draw.h"

HexInfo::HexInfo(Control* engine, Draw* view, QWidget* parent)
    : QWidget(parent), engine_(engine), view_(view) {}

void HexInfo::ShowHex(int x, int y) {
    ShowHexSelection(x, y, {});
}

void HexInfo::ShowHexSelection(int x, int y, const std::vector<int>& rows) {
    shown_ = Hex(x, y);
    selected_.clear();
    // Without an engine, off the map or on an empty hex there are no rows, and the requested ones
    // are ignored.
    if (engine_ != nullptr && engine_->InBounds(x, y) && engine_->HexHasUnits(x, y))
        selected_.assign(static_cast<std::size_t>(ListCount(engine_->stacks(x, y))), false);
    for (int row : rows) {
        if (row >= 0 && row < RowCount())
            selected_[static_cast<std::size_t>(row)] = true;
    }
    Repaint();
}

void HexInfo::Repaint() {
    update();
}

void HexInfo::SelectUnit(int row) {
    if (row >= 0 && row < RowCount())
        selected_[static_cast<std::size_t>(row)] = true;
    Changed();
}

void HexInfo::SelectNone() {
    selected_.assign(selected_.size(), false);
    Changed();
}

void HexInfo::ToggleSelectAll() {
    bool all = true;
    for (bool on : selected_)
        all = all && on;
    // Clears only when every row was on: on, off, on becomes all on, and a second call turns all
    // off.
    selected_.assign(selected_.size(), !all);
    Changed();
}

std::vector<int> HexInfo::GetSelectedRows(int maximum) const {
    std::vector<int> rows;
    for (int row = 0; row < RowCount() && static_cast<int>(rows.size()) < maximum; ++row) {
        if (selected_[static_cast<std::size_t>(row)])
            rows.push_back(row);
    }
    return rows;
}

void HexInfo::Changed() {
    Repaint();
    if (changed_)
        changed_();
}
