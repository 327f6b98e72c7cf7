/*
 * Keeps a position, unit, last unit and page for each axis and turns bar actions, scroll codes and
 * roaming ticks into moves by whole units. Scroll requests meet in ScrollAxisTo, which limits the
 * target, shifts the picture, calls the drawing hooks, tells the listener and sets the thumb; a
 * diagonal ScrollTo does its own redraw instead. The bars mirror the stored positions, so they are
 * updated with their signals blocked. Units have to be set first: last starts at 0, which holds
 * both positions at 0.
 */
#include "xc/XCScroller.h"

#include "platform/desktop/Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>

namespace {

// The real pointer and screen.
class ScreenPointer : public XCScroller::PointerProvider {
public:
    QPoint CursorPosition() const override { return QCursor::pos(); }
    QSize ScreenSize() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Without a primary screen the size is empty, which makes RoamingTick do nothing.
        return screen ? screen->size() : QSize();
    }
};

} // namespace

XCScroller::XCScroller(QWidget* parent)
    : QWidget(parent), pointer_(std::make_unique<ScreenPointer>()) {
    columns_.horizontal = true;
    columns_.bar = new QScrollBar(Qt::Horizontal, this);
    rows_.bar = new QScrollBar(Qt::Vertical, this);
    for (Axis* axis : {&columns_, &rows_}) {
        axis->bar->setCursor(Qt::ArrowCursor);
        axis->bar->setFocusPolicy(Qt::NoFocus);
        // Qt emits this before the bar takes over its new value, so OnBarAction can scroll first
        // and then correct the thumb.
        connect(axis->bar, &QScrollBar::actionTriggered, this,
                [this, axis](int action) { OnBarAction(*axis, action); });
        // Completes a drag that left the grid still because thumb tracking is off. If the grid is
        // already there, ScrollAxisTo returns early.
        connect(axis->bar, &QScrollBar::sliderReleased, this,
                [this, axis] { Scroll(*axis, ThumbPosition, axis->bar->sliderPosition()); });
        SetRange(*axis);
    }
    // Qt no longer clears the background before a paint, so the painting code has to cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LayoutBars();
}

XCScroller::~XCScroller() = default;

void XCScroller::ShiftBufferX(int) {}
void XCScroller::ShiftBufferY(int) {}
void XCScroller::DrawExposedX(int) {}
void XCScroller::DrawExposedY(int) {}
void XCScroller::RedrawAll() {}

void XCScroller::SetHorizontalUnits(int pixelsPerColumn, int lastColumn) {
    SetUnits(columns_, pixelsPerColumn, lastColumn);
}

void XCScroller::SetVerticalUnits(int pixelsPerRow, int lastRow) {
    SetUnits(rows_, pixelsPerRow, lastRow);
}

// Measures the page in whole units: 650 pixels at 48 per column give 13, and a unit of 0 gives 0
// instead of a division by zero. A resize does not come through here, so the page stays as it was
// until the units are set again.
void XCScroller::SetUnits(Axis& axis, int unit, int last) {
    axis.unit = unit;
    // Not below 0, because std::clamp in SetPosition and ScrollTo needs an upper bound no smaller
    // than its lower one.
    axis.last = std::max(last, 0);
    axis.position = std::min(axis.position, axis.last);
    const QRect client = ClientRect();
    const int extent = axis.horizontal ? client.width() : client.height();
    axis.page = unit > 0 ? extent / unit : 0;
    // While roaming, the hidden bars keep their old range; SetRoaming(false) brings them up to
    // date.
    if (!roaming_)
        SetRange(axis);
}

void XCScroller::SetHorizontalPosition(int column) {
    SetPosition(columns_, column);
}
void XCScroller::SetVerticalPosition(int row) {
    SetPosition(rows_, row);
}

void XCScroller::SetPosition(Axis& axis, int position) {
    axis.position = std::clamp(position, 0, axis.last);
    MoveThumb(axis);
}

void XCScroller::ScrollToColumn(int column) {
    ScrollAxisTo(columns_, column);
}
void XCScroller::ScrollToRow(int row) {
    ScrollAxisTo(rows_, row);
}

// Cuts a target outside 0 to last to the nearer end. An unchanged position calls neither the hooks
// nor the listener.
void XCScroller::ScrollAxisTo(Axis& axis, int position) {
    if (std::min(position, axis.last) < 1)
        position = 0;
    else if (position >= axis.last)
        position = axis.last;
    if (position == axis.position)
        return;
    // Going from column 5 to 7 at 48 pixels gives 48 * (5 - 7) = -96: the picture moves 96 pixels
    // left.
    const int shift = axis.unit * (axis.position - position);
    // Stored before the hooks run, so that they read the new position through Column() and Row().
    axis.position = position;
    if (fullRedraw_) {
        RedrawAll();
    } else if (axis.horizontal) {
        ShiftBufferX(shift);
        // Given a rectangle, QWidget::scroll leaves child widgets, here the bars, in their place.
        scroll(shift, 0, ClientRect());
        DrawExposedX(shift);
    } else {
        ShiftBufferY(shift);
        scroll(0, shift, ClientRect());
        DrawExposedY(shift);
    }
    if (listener_)
        listener_();
    MoveThumb(axis);
}

void XCScroller::ScrollLineLeft() {
    ScrollLine(columns_, LineUp);
}
void XCScroller::ScrollLineRight() {
    ScrollLine(columns_, LineDown);
}
void XCScroller::ScrollLineUp() {
    ScrollLine(rows_, LineUp);
}
void XCScroller::ScrollLineDown() {
    ScrollLine(rows_, LineDown);
}

// A line step is painted at once rather than at the next paint event, unless full redraw is on.
void XCScroller::ScrollLine(Axis& axis, int code) {
    Scroll(axis, code, 0);
    if (!fullRedraw_)
        UpdateNow();
}

// Tries a line scroll, then a jump along one axis, and redraws everything only when both axes
// change. From (10, 10), a call for (10, 11) is one line down, (10, 30) a vertical jump and (12,
// 30) a redraw.
void XCScroller::ScrollTo(int column, int row) {
    // Both are kept on the grid: centring near a corner asks for less than 0.
    column = std::clamp(column, 0, columns_.last);
    row = std::clamp(row, 0, rows_.last);
    const int oldColumn = columns_.position;
    const int oldRow = rows_.position;
    if (column == oldColumn && row == oldRow + 1)
        return ScrollLineDown();
    if (column == oldColumn && row == oldRow - 1)
        return ScrollLineUp();
    if (row == oldRow && column == oldColumn + 1)
        return ScrollLineRight();
    if (row == oldRow && column == oldColumn - 1)
        return ScrollLineLeft();
    if (column == oldColumn) {
        VerticalScroll(ThumbPosition, row);
        return UpdateNow();
    }
    if (row != oldRow) {
        // Both positions change before RedrawAll, so the picture is drawn once for the final place
        // and the listener hears of one scroll, not two.
        columns_.position = column;
        rows_.position = row;
        MoveThumb(columns_);
        MoveThumb(rows_);
        RedrawAll();
        update(ClientRect());
        UpdateNow();
        if (listener_)
            listener_();
        return;
    }
    HorizontalScroll(ThumbPosition, column);
    UpdateNow();
}

void XCScroller::HorizontalScroll(int code, int position) {
    Scroll(columns_, code, position);
}
void XCScroller::VerticalScroll(int code, int position) {
    Scroll(rows_, code, position);
}

// Codes without a case, EndScroll among them, are ignored. Targets may lie outside the grid here:
// PageUp from row 3 with a page of 13 asks for -10, and ScrollAxisTo makes it 0.
void XCScroller::Scroll(Axis& axis, int code, int position) {
    switch (code) {
    case LineUp:
        return ScrollAxisTo(axis, axis.position - 1);
    case LineDown:
        return ScrollAxisTo(axis, axis.position + 1);
    case PageUp:
        return ScrollAxisTo(axis, axis.position - axis.page);
    case PageDown:
        return ScrollAxisTo(axis, axis.position + axis.page);
    case ThumbPosition:
        return ScrollAxisTo(axis, position);
    case ThumbTrack:
        if (thumbTracking_)
            ScrollAxisTo(axis, position);
        return;
    case Top:
        return ScrollAxisTo(axis, 0);
    case Bottom:
        return ScrollAxisTo(axis, axis.last);
    default:
        return;
    }
}

void XCScroller::OnBarAction(Axis& axis, int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        Scroll(axis, LineUp, 0);
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        Scroll(axis, LineDown, 0);
        break;
    case QAbstractSlider::SliderPageStepSub:
        Scroll(axis, PageUp, 0);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        Scroll(axis, PageDown, 0);
        break;
    case QAbstractSlider::SliderToMinimum:
        Scroll(axis, Top, 0);
        break;
    case QAbstractSlider::SliderToMaximum:
        Scroll(axis, Bottom, 0);
        break;
    case QAbstractSlider::SliderMove:
        // A move without the slider held down, as from the mouse wheel, counts as a final position
        // and scrolls even with tracking off.
        Scroll(axis, axis.bar->isSliderDown() ? ThumbTrack : ThumbPosition,
               axis.bar->sliderPosition());
        if (axis.bar->isSliderDown() && !thumbTracking_)
            return; // the thumb follows the drag; the grid moves on release
        break;
    default:
        return;
    }
    // The bar applies its own step after this; it must land on our position.
    MoveThumb(axis);
}

void XCScroller::SetRange(Axis& axis) {
    const QSignalBlocker block(axis.bar);
    axis.bar->setRange(0, axis.last);
    axis.bar->setPageStep(std::max(axis.page, 1));
    axis.bar->setSingleStep(1);
    MoveThumb(axis);
}

void XCScroller::MoveThumb(Axis& axis) {
    // Without the block, moving the slider could raise actionTriggered and come back through
    // OnBarAction as another scroll.
    const QSignalBlocker block(axis.bar);
    axis.bar->setValue(axis.position);
    axis.bar->setSliderPosition(axis.position);
}

void XCScroller::SetRoaming(bool on) {
    roaming_ = on;
    if (on) {
        roamingTimer_.start(kRoamingPeriodMs, this);
        columns_.bar->hide();
        rows_.bar->hide();
    } else {
        roamingTimer_.stop();
        // SetUnits skipped the bars during roaming: if last grew from 50 to 100 meanwhile, they
        // still end at 50 until this call.
        SetRange(columns_);
        SetRange(rows_);
        columns_.bar->show();
        rows_.bar->show();
    }
    // Hiding or showing the bars changes ClientRect, so the layout has to come after it.
    LayoutBars();
}

void XCScroller::RoamingTick() {
    // Paused by hand, or by any question the program has open.
    if (!roaming_ || paused_ || platform::Desktop::OpenPrompts() > 0)
        return;
    const QPoint at = pointer_->CursorPosition();
    const QSize screen = pointer_->ScreenSize();
    // No screen known: every point would lie past its right edge.
    if (screen.isEmpty())
        return;
    // The first matching edge wins, so in the top left corner only the column moves. On a screen
    // 1920 wide the right edge is x = 1919, its last pixel.
    if (at.x() < 1)
        ScrollLineLeft();
    else if (at.y() < 1)
        ScrollLineUp();
    else if (at.x() >= screen.width() - 1)
        ScrollLineRight();
    else if (at.y() >= screen.height() - 1)
        ScrollLineDown();
}

void XCScroller::SetPointerProvider(std::unique_ptr<PointerProvider> provider) {
    // Null brings the real pointer back, so a tick always finds a provider.
    pointer_ = provider ? std::move(provider) : std::make_unique<ScreenPointer>();
}

void XCScroller::SetCursorSlot(int slot, std::optional<QCursor> cursor) {
    if (slot < 0 || slot >= kCursorSlots)
        return;
    cursors_[std::size_t(slot)] = std::move(cursor);
    // The slot in use is applied here, since SetCursorIndex ignores a repeat of the current index.
    if (slot == cursorIndex_)
        ApplyCursor();
}

void XCScroller::SetCursorIndex(int index) {
    // The idle toolbar refresh asks for the cursor every time the loop waits:
    // the same slot again sets nothing.
    if (index < 0 || index >= kCursorSlots || index == cursorIndex_)
        return;
    cursorIndex_ = index;
    ApplyCursor();
}

void XCScroller::ApplyCursor() {
    if (const auto& cursor = cursors_[std::size_t(cursorIndex_)])
        setCursor(*cursor);
    else
        unsetCursor();
}

QRect XCScroller::ClientRect() const {
    QRect client = rect();
    // A child bar counts as hidden only when hidden on purpose, so the bars take their room even
    // before the window is shown. At 800 pixels with a bar of 17, right goes from 799 to 782, a
    // width of 783.
    if (!rows_.bar->isHidden())
        client.setRight(client.right() - rows_.bar->sizeHint().width());
    if (!columns_.bar->isHidden())
        client.setBottom(client.bottom() - columns_.bar->sizeHint().height());
    return client;
}

void XCScroller::timerEvent(QTimerEvent* event) {
    if (event->timerId() == roamingTimer_.timerId())
        RoamingTick();
    else
        QWidget::timerEvent(event);
}

void XCScroller::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutBars();
}

void XCScroller::LayoutBars() {
    const QRect client = ClientRect();
    // QRect's right and bottom are the last pixels inside, hence the + 1 that puts each bar just
    // beyond the client area.
    columns_.bar->setGeometry(0, client.bottom() + 1, client.width(),
                              columns_.bar->sizeHint().height());
    rows_.bar->setGeometry(client.right() + 1, 0, rows_.bar->sizeHint().width(), client.height());
}

void XCScroller::UpdateNow() {
    if (isVisible())
        repaint(ClientRect());
}
