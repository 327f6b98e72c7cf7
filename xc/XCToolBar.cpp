/*
 * Keeps the entries in order and turns their widths and wrap marks into button positions. Adding
 * an entry or changing a wrap, a separator's width or the row height runs PlaceButtons, which
 * walks the list again from the top left. A click goes out through onCommand with the id its entry
 * holds at that moment.
 */
#include "xc/XCToolBar.h"

#include <QAbstractButton>

XCToolBar::XCToolBar(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

XCToolBar::~XCToolBar() = default;

void XCToolBar::AddButton(int id, QAbstractButton* button) {
    button->setParent(this);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // The command is looked up at the click: the turn menu may have renamed it.
        for (const Entry& entry : entries_) {
            if (entry.button == button && onCommand) {
                // The callback may change entries_, so the loop ends right after it.
                onCommand(entry.id);
                return;
            }
        }
    });
    // The width is read once here; a button resized later keeps its old width in the layout.
    entries_.push_back({id, button, button->width(), false});
    // setParent hides a widget, so it has to be shown again.
    button->show();
    PlaceButtons();
}

void XCToolBar::AddSeparator(int width) {
    entries_.push_back({0, nullptr, width, false});
    PlaceButtons();
}

void XCToolBar::ClearEntries() {
    // Separators hold null, which delete accepts. A deleted button also leaves the bar's child
    // list, so Qt does not free it again.
    for (Entry& entry : entries_)
        delete entry.button;
    entries_.clear();
}

// The wrap pass sets every entry on each resize: only a change moves buttons.
void XCToolBar::SetWrap(int index, bool wrap) {
    Entry& entry = entries_.at(index);
    if (entry.wrap == wrap)
        return;
    entry.wrap = wrap;
    PlaceButtons();
}

void XCToolBar::SetSeparatorWidth(int index, int width) {
    Entry& entry = entries_.at(index);
    if (entry.button != nullptr || entry.width == width)
        return;
    entry.width = width;
    PlaceButtons();
}

// Repeats the walk of PlaceButtons, so the two must change together. With widths of 24, a wrap on
// entry 1 and rows of 26, entry 2 lies at (0, 26).
QRect XCToolBar::ItemRect(int index) const {
    int x = 0;
    int row = 0;
    for (int i = 0; i < index; ++i) {
        if (entries_[i].wrap) {
            x = 0;
            ++row;
        } else {
            x += entries_[i].width;
        }
    }
    const Entry& entry = entries_.at(index);
    const int height = entry.button ? entry.button->height() : rowHeight_;
    return QRect(x, row * rowHeight_, entry.width, height);
}

void XCToolBar::SetRowHeight(int height) {
    rowHeight_ = height;
    PlaceButtons();
}

int XCToolBar::RowCount() const {
    int rows = entries_.empty() ? 0 : 1;
    // A wrap on the last entry opens no new row, as nothing follows it.
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i)
        rows += entries_[i].wrap ? 1 : 0;
    return rows;
}

void XCToolBar::SetCommandChecked(int id, bool checked) {
    for (Entry& entry : entries_) {
        if (entry.button && entry.id == id) {
            // Has to come first: setChecked does nothing on a button that is not checkable.
            entry.button->setCheckable(true);
            entry.button->setChecked(checked);
        }
    }
}

void XCToolBar::SetCommandEnabled(int id, bool enabled) {
    for (Entry& entry : entries_) {
        if (entry.button && entry.id == id)
            entry.button->setEnabled(enabled);
    }
}

void XCToolBar::ReplaceCommand(int oldId, int newId) {
    for (Entry& entry : entries_) {
        if (entry.button && entry.id == oldId)
            entry.id = newId;
    }
}

void XCToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceButtons();
}

void XCToolBar::PlaceButtons() {
    int x = 0;
    int y = 0;
    for (const Entry& entry : entries_) {
        if (entry.button)
            entry.button->move(x, y);
        if (entry.wrap) {
            x = 0;
            y += rowHeight_;
        } else {
            x += entry.width;
        }
    }
}
