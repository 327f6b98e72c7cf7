#pragma once
// A toolbar that lays its entries out in rows and breaks a row only after an
// entry marked to wrap, so its owner decides where rows end. Entries are
// buttons of one size or separators of their own width; the bar's height is
// set by its owner.
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;

class XCToolBar : public QWidget {
    Q_OBJECT
public:
    explicit XCToolBar(QWidget* parent = nullptr);
    ~XCToolBar() override;

    // Adds a button (taking it as a child) for the command, or a separator.
    void AddButton(int id, QAbstractButton* button);
    void AddSeparator(int width);
    // Drops every entry.
    void ClearEntries();

    int ButtonCount() const { return static_cast<int>(entries_.size()); }
    int CommandAt(int index) const { return entries_.at(index).id; }
    bool IsSeparator(int index) const { return entries_.at(index).button == nullptr; }
    // Null for separators.
    QAbstractButton* ButtonAt(int index) const { return entries_.at(index).button; }

    // Where rows break: a wrapped entry is the last of its row.
    void SetWrap(int index, bool wrap);
    bool Wraps(int index) const { return entries_.at(index).wrap; }
    void SetSeparatorWidth(int index, int width);
    // An entry's rectangle in the bar, with the wraps and widths in force.
    QRect ItemRect(int index) const;
    // Rows are this high; buttons sit at the top of theirs.
    void SetRowHeight(int height);
    int RowHeight() const { return rowHeight_; }
    int RowCount() const;

    void SetCommandChecked(int id, bool checked);
    void SetCommandEnabled(int id, bool enabled);
    // Every entry of the old command now gives the new one.
    void ReplaceCommand(int oldId, int newId);

    // Called with the command id when a button is clicked.
    std::function<void(int)> onCommand;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        int id = 0;
        QAbstractButton* button = nullptr;
        int width = 0;
        bool wrap = false;
    };

    void PlaceButtons();

    std::vector<Entry> entries_;
    int rowHeight_ = 0;
};
