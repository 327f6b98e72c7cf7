#pragma once
// The panel beside the map that shows the cursor hex and keeps the selection
// of its units (one row per unit of the stack, 0-based). It paints nothing
// yet; the shell lays it out and reads its selection.
#include "src/Base/Hex.h"

#include <QWidget>

#include <functional>
#include <vector>

class Control;
class Draw;

class HexInfo : public QWidget {
    Q_OBJECT
public:
    HexInfo(Control* engine, Draw* view, QWidget* parent = nullptr);

    void ShowHex(int x, int y);
    // Shows the hex with the units at the 0-based rows selected.
    void ShowHexSelection(int x, int y, const std::vector<int>& rows);
    void Repaint();
    void SelectUnit(int row);
    void SelectNone();
    void ToggleSelectAll();
    // 0 left, 1 right, 2 top, 3 bottom.
    void SetPosition(int position) { position_ = position; }
    int Position() const { return position_; }
    // The selected rows in ascending order, at most `maximum`.
    std::vector<int> GetSelectedRows(int maximum) const;
    const Hex& ShownHex() const { return shown_; }
    int RowCount() const { return static_cast<int>(selected_.size()); }

    // Invoked after every change of the selection.
    void SetSelectionChanged(std::function<void()> callback) { changed_ = std::move(callback); }

private:
    void Changed();

    Control* engine_;
    Draw* view_;
    Hex shown_{0, 0};
    int position_ = 0;
    std::vector<bool> selected_;
    std::function<void()> changed_;
};
