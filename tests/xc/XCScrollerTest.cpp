/*
 * Scrolls a view over a grid of columns and rows by direct calls, by scroll codes, by its scroll
 * bars and by a pointer resting at a screen edge. A subclass records the hooks and the listener as
 * text, and Take returns that record and empties it, so each check sees just the calls since the
 * one before. A scroll that moves calls either a shift hook and an exposed hook or one full
 * redraw, and then the listener. The roaming tests call RoamingTick themselves and supply the
 * pointer, so they depend on neither a timer nor the real mouse.
 */
#include "xc/XCScroller.h"

#include "platform/desktop/Desktop.h"
#include "tests/support/FakePrompter.h"
#include "xc/XCWindow.h"

#include <QEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every hook and listener call as text.
class RecordingScroller : public XCScroller {
public:
    RecordingScroller() {
        // The bars' own thickness is added so that 400 x 300 is left for the grid. With units of
        // 20 and 10 pixels a page is 400 / 20 = 20 columns and 300 / 10 = 30 rows.
        resize(400 + VerticalBar()->sizeHint().width(), 300 + HorizontalBar()->sizeHint().height());
        SetHorizontalUnits(20, 50);
        SetVerticalUnits(10, 40);
        SetScrollListener([this] { calls.push_back("listener"); });
    }
    // The shift is in pixels, the old position less the new one times the unit: going from column
    // 0 to 3 gives (0 - 3) * 20 = -60, and from 3 back to 1 gives 40.
    void ShiftBufferX(int shift) override { calls.push_back("shiftX " + std::to_string(shift)); }
    void ShiftBufferY(int shift) override { calls.push_back("shiftY " + std::to_string(shift)); }
    void DrawExposedX(int shift) override { calls.push_back("exposedX " + std::to_string(shift)); }
    void DrawExposedY(int shift) override { calls.push_back("exposedY " + std::to_string(shift)); }
    void RedrawAll() override { calls.push_back("redraw"); }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// A pointer held still at a point of a screen (1000 x 800 unless given).
class FixedPointer : public XCScroller::PointerProvider {
public:
    // Keeps just the address, so the point must still exist whenever the view asks for the
    // position.
    explicit FixedPointer(QPoint* at, QSize screen = {1000, 800}) : at_(at), screen_(screen) {}
    QPoint CursorPosition() const override { return *at_; }
    QSize ScreenSize() const override { return screen_; }

private:
    QPoint* at_;
    QSize screen_;
};

TEST(XCScrollerTest, UnitsStoreTheLastPositionAndThePage) {
    RecordingScroller view;
    EXPECT_EQ(view.ColumnsPerPage(), 20);
    EXPECT_EQ(view.RowsPerPage(), 30);
    EXPECT_EQ(view.HorizontalBar()->maximum(), 50);
    view.SetHorizontalPosition(45);
    // A negative last column counts as 0, and the current column is pulled from 45 down to 0 with
    // it.
    view.SetHorizontalUnits(20, -5);
    EXPECT_EQ(view.LastColumn(), 0);
    EXPECT_EQ(view.Column(), 0);
    EXPECT_EQ(view.HorizontalBar()->minimum(), 0);
    EXPECT_EQ(view.HorizontalBar()->maximum(), 0);
    view.SetVerticalUnits(0, 10); // no unit: no page, and no division
    EXPECT_EQ(view.RowsPerPage(), 0);
    // Setting units and positions is silent, even where it moved the column.
    EXPECT_TRUE(view.Take().empty());
}

TEST(XCScrollerTest, PositionsAreClampedAndMoveTheThumbWithoutScrolling) {
    RecordingScroller view;
    view.SetHorizontalPosition(70);
    EXPECT_EQ(view.Column(), 50);
    EXPECT_EQ(view.HorizontalBar()->value(), 50);
    view.SetVerticalPosition(-2);
    EXPECT_EQ(view.Row(), 0);
    EXPECT_TRUE(view.Take().empty());
}

TEST(XCScrollerTest, ScrollingCallsTheHooksInOrderThenTheListener) {
    RecordingScroller view;
    view.ScrollToColumn(3);
    EXPECT_EQ(view.Take(), (Calls{"shiftX -60", "exposedX -60", "listener"}));
    EXPECT_EQ(view.HorizontalBar()->value(), 3);
    view.ScrollToRow(2);
    EXPECT_EQ(view.Take(), (Calls{"shiftY -20", "exposedY -20", "listener"}));
    view.ScrollToColumn(1);
    EXPECT_EQ(view.Take(), (Calls{"shiftX 40", "exposedX 40", "listener"}));
    view.ScrollToColumn(1);
    EXPECT_TRUE(view.Take().empty()) << "the current position calls nothing";
}

TEST(XCScrollerTest, ScrollsAreClampedToTheGrid) {
    struct Case {
        int to, lands;
    } cases[] = {{70, 50}, {50, 50}, {-3, 0}, {0, 0}, {1, 1}, {49, 49}};
    for (const Case& c : cases) {
        RecordingScroller view;
        // Starts away from both ends, so landing on 0 or 50 takes a real scroll.
        view.SetHorizontalPosition(10);
        view.ScrollToColumn(c.to);
        EXPECT_EQ(view.Column(), c.lands) << c.to;
        EXPECT_EQ(view.HorizontalBar()->value(), c.lands) << c.to;
    }
    RecordingScroller flat;
    flat.SetVerticalUnits(10, 0);
    // With a last row of 0 the target 5 is clamped to the current row, and a scroll that goes
    // nowhere calls nothing.
    flat.ScrollToRow(5);
    EXPECT_EQ(flat.Row(), 0);
    EXPECT_TRUE(flat.Take().empty());
}

TEST(XCScrollerTest, ScrollCodesMoveByLinePageAndThumb) {
    RecordingScroller view;
    view.SetHorizontalPosition(25);
    struct Case {
        int code, position, lands;
    } cases[] = {
        {XCScroller::LineUp, 0, 24},       {XCScroller::LineDown, 0, 26},
        {XCScroller::PageUp, 0, 5},        {XCScroller::PageDown, 0, 45},
        {XCScroller::ThumbPosition, 7, 7}, {XCScroller::ThumbTrack, 8, 8},
        {XCScroller::Top, 0, 0},           {XCScroller::Bottom, 0, 50},
        {XCScroller::EndScroll, 3, 25},    {99, 3, 25},
    };
    for (const Case& c : cases) {
        // Goes back to 25 before each code, so the cases do not add up. A page is 20 columns,
        // giving 5 and 45. The position counts for the thumb codes alone: EndScroll and the
        // unknown code 99 carry a 3 and stay at 25.
        view.SetHorizontalPosition(25);
        view.HorizontalScroll(c.code, c.position);
        EXPECT_EQ(view.Column(), c.lands) << c.code;
    }
    // Without tracking, dragging the thumb moves nothing and the view follows when the final
    // position arrives.
    view.SetThumbTracking(false);
    view.VerticalScroll(XCScroller::ThumbTrack, 9);
    EXPECT_EQ(view.Row(), 0);
    view.VerticalScroll(XCScroller::ThumbPosition, 9);
    EXPECT_EQ(view.Row(), 9);
}

TEST(XCScrollerTest, TheScrollBarsActionsScrollTheGrid) {
    RecordingScroller view;
    view.HorizontalBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Qt adjusts the slider position, emits actionTriggered and then sets the value, so both the
    // view and the bar take part in one action. Each must end at 1, not have the step counted
    // twice.
    EXPECT_EQ(view.Column(), 1);
    EXPECT_EQ(view.HorizontalBar()->value(), 1);
    view.HorizontalBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(view.Column(), 21);
    EXPECT_EQ(view.HorizontalBar()->value(), 21);
    view.VerticalBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(view.Row(), 40);
    view.VerticalBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view.Row(), 39);
    EXPECT_EQ(view.VerticalBar()->value(), 39);
}

TEST(XCScrollerTest, FullRedrawModeCallsOnlyRedrawAll) {
    RecordingScroller view;
    // Line scrolls and longer ones alike must then skip the shift and exposed hooks.
    view.SetFullRedraw(true);
    view.ScrollLineRight();
    view.ScrollLineDown();
    view.ScrollToColumn(10);
    EXPECT_EQ(view.Take(),
              (Calls{"redraw", "listener", "redraw", "listener", "redraw", "listener"}));
}

TEST(XCScrollerTest, ScrollToTakesTheLineRoadTheThumbRoadOrTheFullRedraw) {
    struct Case {
        const char* road;
        int column, row;
        Calls calls;
    } cases[] = {
        {"one row down", 10, 11, {"shiftY -10", "exposedY -10", "listener"}},
        {"one row up", 10, 9, {"shiftY 10", "exposedY 10", "listener"}},
        {"one column right", 11, 10, {"shiftX -20", "exposedX -20", "listener"}},
        {"one column left", 9, 10, {"shiftX 20", "exposedX 20", "listener"}},
        {"rows only", 10, 15, {"shiftY -50", "exposedY -50", "listener"}},
        {"columns only", 14, 10, {"shiftX -80", "exposedX -80", "listener"}},
        {"both axes", 12, 13, {"redraw", "listener"}},
        {"nowhere", 10, 10, {}},
    };
    // Every case starts at (10, 10). One row down gives (10 - 11) * 10 = -10 and four columns
    // right give (10 - 14) * 20 = -80. When both axes move, one redraw replaces the two pairs of
    // hooks, and the listener is still called once.
    for (const Case& c : cases) {
        RecordingScroller view;
        view.SetHorizontalPosition(10);
        view.SetVerticalPosition(10);
        view.ScrollTo(c.column, c.row);
        EXPECT_EQ(view.Take(), c.calls) << c.road;
        EXPECT_EQ(view.Column(), c.column) << c.road;
        EXPECT_EQ(view.Row(), c.row) << c.road;
        // The bars have to follow whichever road was taken, or the next bar action would start
        // from an old place.
        EXPECT_EQ(view.HorizontalBar()->value(), c.column) << c.road;
        EXPECT_EQ(view.VerticalBar()->value(), c.row) << c.road;
    }
}

TEST(XCScrollerTest, ScrollToKeepsBothAxesOnTheGrid) {
    RecordingScroller view;
    view.SetHorizontalPosition(10);
    view.SetVerticalPosition(10);
    // Centring near the top-left corner asks for places before the first.
    view.ScrollTo(-6, -4);
    EXPECT_EQ(view.Column(), 0);
    EXPECT_EQ(view.Row(), 0);
    // Clamped to (0, 0), the target still differs from (10, 10) on both axes, so the view takes
    // the full redraw.
    EXPECT_EQ(view.Take(), (Calls{"redraw", "listener"}));
    view.ScrollTo(500, 500);
    EXPECT_EQ(view.Column(), 50);
    EXPECT_EQ(view.Row(), 40);
    // Just the column moves: -1 becomes 0, and 40 is already the last row.
    view.ScrollTo(-1, 40);
    EXPECT_EQ(view.Column(), 0);
    EXPECT_EQ(view.Row(), 40);
}

TEST(XCScrollerTest, RoamingScrollsOneLineTowardTheEdgeTestingLeftUpRightDown) {
    struct Case {
        QPoint at;
        int column, row;
    } cases[] = {
        {{0, 0}, 9, 10},      {{0, 799}, 9, 10},    {{500, 0}, 10, 9},    {{999, 0}, 10, 9},
        {{999, 400}, 11, 10}, {{999, 799}, 11, 10}, {{500, 799}, 10, 11}, {{998, 798}, 10, 10},
        {{1, 1}, 10, 10},     {{-5, 400}, 9, 10},
    };
    // The last pixel of the 1000 x 800 screen is (999, 799), so (998, 798) and (1, 1) are off the
    // edge and scroll nothing. In a corner the first match wins: (0, 0) goes left and not up,
    // (999, 0) goes up and not right, (999, 799) goes right and not down. A point beyond the edge,
    // such as -5, counts as on it.
    for (const Case& c : cases) {
        RecordingScroller view;
        QPoint at = c.at;
        view.SetPointerProvider(std::make_unique<FixedPointer>(&at));
        view.SetHorizontalPosition(10);
        view.SetVerticalPosition(10);
        view.SetRoaming(true);
        view.RoamingTick();
        EXPECT_EQ(view.Column(), c.column) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(view.Row(), c.row) << c.at.x() << "," << c.at.y();
    }
}

TEST(XCScrollerTest, RoamingWithoutAScreenScrollsNothing) {
    // While no screen is known (one unplugged, none yet in its place) there
    // is no edge to rest on.
    for (const QSize& screen : {QSize(), QSize(0, 0)}) {
        RecordingScroller view;
        QPoint at(500, 400);
        view.SetPointerProvider(std::make_unique<FixedPointer>(&at, screen));
        view.SetHorizontalPosition(10);
        view.SetVerticalPosition(10);
        view.SetRoaming(true);
        view.RoamingTick();
        EXPECT_EQ(view.Column(), 10) << screen.width();
        EXPECT_EQ(view.Row(), 10) << screen.width();
    }
}

TEST(XCScrollerTest, RoamingHidesTheBarsAndTicksOnlyWhileOn) {
    RecordingScroller view;
    QPoint at(0, 300);
    view.SetPointerProvider(std::make_unique<FixedPointer>(&at));
    view.SetHorizontalPosition(10);
    view.RoamingTick();
    EXPECT_EQ(view.Column(), 10) << "roaming is off at first";
    view.SetRoaming(true);
    EXPECT_TRUE(view.HorizontalBar()->isHidden());
    EXPECT_TRUE(view.VerticalBar()->isHidden());
    view.SetHorizontalUnits(20, 60); // the range waits until roaming ends
    EXPECT_EQ(view.HorizontalBar()->maximum(), 50);
    // The pointer rests on the left edge, so two ticks take column 10 to 8 although the bars are
    // hidden.
    view.RoamingTick();
    view.RoamingTick();
    EXPECT_EQ(view.Column(), 8);
    // Bringing the bars back must also bring them up to date, with the range of 60 that was held
    // back and the column 8 reached meanwhile.
    view.SetRoaming(false);
    EXPECT_FALSE(view.HorizontalBar()->isHidden());
    EXPECT_EQ(view.HorizontalBar()->maximum(), 60);
    EXPECT_EQ(view.HorizontalBar()->value(), 8);
    view.RoamingTick();
    EXPECT_EQ(view.Column(), 8);
}

TEST(XCScrollerTest, PausedOrWithAQuestionOpenTheTicksScrollNothing) {
    RecordingScroller view;
    QPoint at(0, 0);
    view.SetPointerProvider(std::make_unique<FixedPointer>(&at));
    view.SetHorizontalPosition(10);
    view.SetRoaming(true);
    view.SetAutoScrollPaused(true);
    view.RoamingTick();
    EXPECT_EQ(view.Column(), 10);
    view.SetAutoScrollPaused(false);

    // A prompter that ticks the view while its box is up.
    class TickingPrompter : public testing_support::FakePrompter {
    public:
        explicit TickingPrompter(XCScroller& view) : view_(view) {}
        int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                       unsigned style) override {
            // Runs while the prompt counts as open. The pointer is at (0, 0), so a tick that got
            // through would leave column 9 behind.
            view_.RoamingTick();
            return FakePrompter::MessageBox(owner, text, caption, style);
        }
        std::optional<std::string> ChooseFile(const platform::FileChoice& choice) override {
            view_.RoamingTick();
            return FakePrompter::ChooseFile(choice);
        }

    private:
        XCScroller& view_;
    } prompter(view);
    EXPECT_EQ(platform::Desktop::OpenPrompts(), 0);
    XCWindow frame;
    // Prompts are opened in three ways: from a window, through the platform's message box handler
    // and as a file choice. The first two end up in boxes, hence a count of 2.
    frame.FrameMessageBox("text", "caption", platform::mb::Ok);
    platform::Desktop::InstallMessageBoxHook();
    platform::ShowMessageBox({"engine", "box", platform::mb::Ok, true});
    // Takes the installed handler out again, so that it does not reach into later tests.
    platform::SetMessageBoxHandler({});
    platform::Desktop::ChooseFile(platform::FileChoice{});
    EXPECT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.files.size(), 1u);
    EXPECT_EQ(view.Column(), 10);
    EXPECT_EQ(platform::Desktop::OpenPrompts(), 0);
    // With the open count back at 0 the same tick scrolls again, which shows that the prompts were
    // what held it.
    view.RoamingTick();
    EXPECT_EQ(view.Column(), 9);
}

TEST(XCScrollerTest, TheCursorComesFromTheCurrentSlot) {
    RecordingScroller view;
    // Qt sets this attribute when a widget is given a cursor of its own, so it tells an empty slot
    // from one that holds an arrow.
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetCursor));
    view.SetCursorSlot(2, QCursor(Qt::CrossCursor));
    EXPECT_FALSE(view.testAttribute(Qt::WA_SetCursor)) << "slot 0 is current and empty";
    view.SetCursorIndex(2);
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
    view.SetCursorSlot(2, QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    view.SetCursorIndex(9); // no such slot
    EXPECT_EQ(view.CursorIndex(), 2);
    // Slot 0 was never filled, so returning to it must drop the hand and show the plain arrow
    // again.
    view.SetCursorIndex(0);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(view.HorizontalBar()->cursor().shape(), Qt::ArrowCursor);
}

// Counts the cursor changes a widget is told of.
class CursorChanges : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::CursorChange ? 1 : 0;
        // Returning false lets the event go on to the view, so counting changes nothing.
        return false;
    }
};

TEST(XCScrollerTest, TheSameSlotAgainSetsNoCursor) {
    RecordingScroller view;
    view.SetCursorSlot(1, QCursor(Qt::CrossCursor));
    CursorChanges changes;
    // Installed after the slot was filled, so the count starts with the first change of index.
    view.installEventFilter(&changes);
    view.SetCursorIndex(1);
    EXPECT_EQ(changes.count, 1);
    for (int i = 0; i < 3; ++i)
        view.SetCursorIndex(1);
    EXPECT_EQ(changes.count, 1) << "asked again on every idle, it changes nothing";
    EXPECT_EQ(view.cursor().shape(), Qt::CrossCursor);
    view.SetCursorSlot(1, QCursor(Qt::PointingHandCursor));
    EXPECT_EQ(changes.count, 2) << "a new cursor in the current slot still shows";
    // Going to the empty slot takes the cursor away, which Qt reports as one more change.
    view.SetCursorIndex(0);
    EXPECT_EQ(changes.count, 3);
}

} // namespace
