#pragma once
// A child window that scrolls a large grid in whole units (columns sideways,
// rows up and down) and lets the layers above draw through five hooks. With
// roaming on, it scrolls by itself while the pointer rests on a screen edge.
#include <QBasicTimer>
#include <QCursor>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QScrollBar;

class XCScroller : public QWidget {
    Q_OBJECT
public:
    // The scroll codes of both axes.
    enum ScrollCode {
        LineUp = 0,
        LineDown = 1,
        PageUp = 2,
        PageDown = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
        Top = 6,
        Bottom = 7,
        EndScroll = 8,
    };
    static constexpr int kRoamingPeriodMs = 30;
    static constexpr int kCursorSlots = 9;

    // Where the roaming tick reads the pointer (screen coordinates) and the
    // primary screen's size; tests give their own.
    class PointerProvider {
    public:
        virtual ~PointerProvider() = default;
        virtual QPoint CursorPosition() const = 0;
        virtual QSize ScreenSize() const = 0;
    };

    explicit XCScroller(QWidget* parent = nullptr);
    ~XCScroller() override;

    // The drawing hooks, in slot order; shifts are unit x (old - new) pixels.
    virtual void ShiftBufferX(int shift);
    virtual void ShiftBufferY(int shift);
    virtual void DrawExposedX(int shift);
    virtual void DrawExposedY(int shift);
    virtual void RedrawAll();

    // Store the unit and last position (not below 0) and the page; no scroll.
    void SetHorizontalUnits(int pixelsPerColumn, int lastColumn);
    void SetVerticalUnits(int pixelsPerRow, int lastRow);
    // Store a clamped position and move the thumb; the picture stays.
    void SetHorizontalPosition(int column);
    void SetVerticalPosition(int row);
    void ScrollToColumn(int column);
    void ScrollToRow(int row);
    void ScrollLineLeft();
    void ScrollLineRight();
    void ScrollLineUp();
    void ScrollLineDown();
    // Jumps to a place (clamped to the grid), by a line scroll where it can.
    void ScrollTo(int column, int row);

    // A scroll message of either axis; position is for the two thumb codes.
    void HorizontalScroll(int code, int position = 0);
    void VerticalScroll(int code, int position = 0);

    void SetRoaming(bool on);
    bool IsRoaming() const { return roaming_; }
    void SetAutoScrollPaused(bool paused) { paused_ = paused; }
    bool IsAutoScrollPaused() const { return paused_; }
    // One step of roaming: at most one line on one axis.
    void RoamingTick();
    void SetPointerProvider(std::unique_ptr<PointerProvider> provider);

    void SetFullRedraw(bool on) { fullRedraw_ = on; }
    bool IsFullRedraw() const { return fullRedraw_; }
    void SetThumbTracking(bool on) { thumbTracking_ = on; }
    bool IsThumbTracking() const { return thumbTracking_; }
    // Slots 0 to 8; an empty slot leaves the default cursor.
    void SetCursorSlot(int slot, std::optional<QCursor> cursor);
    void SetCursorIndex(int index);
    int CursorIndex() const { return cursorIndex_; }
    // Called after every scroll.
    void SetScrollListener(std::function<void()> listener) { listener_ = std::move(listener); }

    int Column() const { return columns_.position; }
    int Row() const { return rows_.position; }
    int ColumnUnit() const { return columns_.unit; }
    int RowUnit() const { return rows_.unit; }
    int LastColumn() const { return columns_.last; }
    int LastRow() const { return rows_.last; }
    int ColumnsPerPage() const { return columns_.page; }
    int RowsPerPage() const { return rows_.page; }
    // The area the grid is drawn in (the window less its scroll bars).
    QRect ClientRect() const;
    QScrollBar* HorizontalBar() const { return columns_.bar; }
    QScrollBar* VerticalBar() const { return rows_.bar; }

protected:
    // A derived view's own timers reach it after the roaming one is handled.
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One scrolling direction: columns sideways or rows up and down.
    struct Axis {
        bool horizontal = false;
        int position = 0;
        int unit = 0;
        int last = 0;
        int page = 0;
        QScrollBar* bar = nullptr;
    };

    void Scroll(Axis& axis, int code, int position);
    void ScrollLine(Axis& axis, int code);
    void ScrollAxisTo(Axis& axis, int position);
    void SetUnits(Axis& axis, int unit, int last);
    void SetPosition(Axis& axis, int position);
    void SetRange(Axis& axis);
    void MoveThumb(Axis& axis);
    void OnBarAction(Axis& axis, int action);
    void UpdateNow();
    void LayoutBars();
    void ApplyCursor();

    Axis columns_;
    Axis rows_;
    bool roaming_ = false;
    bool paused_ = false;
    bool thumbTracking_ = true;
    bool fullRedraw_ = false;
    std::array<std::optional<QCursor>, kCursorSlots> cursors_;
    int cursorIndex_ = 0;
    std::function<void()> listener_;
    std::unique_ptr<PointerProvider> pointer_;
    QBasicTimer roamingTimer_;
};
