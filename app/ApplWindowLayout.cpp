// ApplWindow's toolbar and layout: the bar for the size and category in use,
// its rows for the window's width, the map view and the panel below it, the
// Turn/Phase menu, hidden panels and the full-screen map.
#include "app/ApplWindow.h"

#include "app/MainMenu.h"
#include "app/MapStatus.h"
#include "app/ShellToolBar.h"
#include "app/ToolBarWrap.h"
#include "common/addons/lib/ProcessState.h"
#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"
#include "src/util/Log.h"
#include "view/Draw.h"
#include "view/HexInfo.h"
#include "xc/XCToolBar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>

namespace {

// UpdateTurnMenu swaps these two commands on the Next item and button, depending on the Phases
// rule.
constexpr int kPhaseNext = 201;
constexpr int kTurnNext = 202;
// The empty bar is this high.
constexpr int kEmptyBarHeight = 3;

// Kept in the process state, so the bar's size, category and measured heights outlast a rebuilt
// bar.
ShellState& Shell() {
    return GetProcessState().shellState;
}

} // namespace

int ApplWindow::ToolBarSize(int toolBarType) {
    // 1 and 2 are the sizes older versions stored.
    if (toolBarType <= 0)
        return 0;
    if (toolBarType == 1)
        return 4;
    // So 0 and below give 0, 1 gives 4, 2 gives 5, 3 to 5 stay, and 9 gives 5.
    if (toolBarType == 2 || toolBarType > 5)
        return 5;
    return toolBarType;
}

// Does not delete an existing bar: SetToolBarType and SetToolBarCategory run DestroyToolBar first.
// The size and category must already be in the shell state, and client_ must exist as the parent.
void ApplWindow::BuildToolBar() {
    ShellToolBarMetrics metrics;
    toolBar_ = BuildShellToolBar(Shell().toolBarSize, Shell().toolBarCategory, client_, metrics);
    toolBar_->setObjectName(QString::number(kToolBarId));
    toolBar_->onCommand = [this](int id) { ExecuteCommand(id); };
    // WrapToolBar works out its rows from these measurements.
    Shell().toolBarRowHeight = metrics.rowHeight;
    Shell().toolBarHeight = metrics.height;
    Shell().toolBarButtonWidth = metrics.buttonWidth;
    toolBar_->setVisible(!fullScreen_);
    // A new bar's Next button follows the turn menu as the old one did.
    if (turnMenuSwap_.first != 0)
        toolBar_->ReplaceCommand(turnMenuSwap_.first, turnMenuSwap_.second);
}

void ApplWindow::DestroyToolBar() {
    delete toolBar_;
    toolBar_ = nullptr;
}

void ApplWindow::WrapToolBar(int width) {
    if (toolBar_ == nullptr)
        return;
    ToolBarWrapInput in;
    in.size = Shell().toolBarSize;
    in.category = Shell().toolBarCategory;
    in.width = width;
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    in.screenWidth = screen ? screen->size().width() : width;
    // There is no active window while another program has the focus; the bar is then wrapped as
    // for a maximised window.
    if (const QWidget* active = QApplication::activeWindow()) {
        in.maximised = active->isMaximized() || active->isFullScreen();
    } else {
        in.maximised = true;
        if (in.category == -1 || in.size == 0)
            LogMessage(LogDest::Engine, false, LogSeverity::Warning, 0, LOG_HERE,
                       "ApplWindow::WrapToolBar",
                       "in %s(), unable to get active window, by default assuming window "
                       "placement SW_SHOWMAXIMIZED",
                       "ApplWindow::WrapToolBar");
    }
    in.rowHeight = Shell().toolBarRowHeight;
    in.buttonWidth = Shell().toolBarButtonWidth;
    in.trackedHeight = Shell().toolBarHeight;
    // The old height goes in and the new one replaces it; OnSize reads it right after.
    Shell().toolBarHeight = WrapToolBarRows(*toolBar_, in);
}

void ApplWindow::SetToolBarType(int size) {
    DestroyToolBar();
    // Stored between the two calls because BuildToolBar reads the size from the shell state.
    Shell().toolBarSize = size;
    BuildToolBar();
    Relayout();
}

void ApplWindow::SetToolBarCategory(int category) {
    DestroyToolBar();
    Shell().toolBarCategory = category;
    BuildToolBar();
    Relayout();
}

void ApplWindow::UpdateTurnMenu() {
    const bool phases = (engine_->rules & OptionalRule::Phases) != 0;
    // `from` is the command that does not fit the rule: with Phases on, 202 is replaced by 201. If
    // the item already carries the right command, there is no item to find under `from` and its
    // command stays as it is.
    const int from = phases ? kTurnNext : kPhaseNext;
    const int to = phases ? kPhaseNext : kTurnNext;
    const QList<QAction*> titles = menuBar()->actions();
    if (titles.size() > 1)
        titles[1]->setText(phases ? "Phase" : "Turn");
    if (QAction* next = MainMenu::FindAction(menuBar(), from)) {
        next->setData(to);
        next->setText("Next");
    }
    // Recorded even when the menu item needed no change, so BuildToolBar can repeat the swap on a
    // new bar.
    turnMenuSwap_ = {from, to};
    if (toolBar_ != nullptr)
        toolBar_->ReplaceCommand(from, to);
    menuBar()->update();
}

// For width 1000, top 30 and height 600, position 1 gives a view 804 wide with the panel at x 804;
// position 3 gives a view 467 high with the panel at y 497. A value outside 1 to 3 puts the panel
// on the left.
ApplWindow::Layout ApplWindow::LayoutFor(int position, bool panelsHidden, int width, int top,
                                         int height) {
    if (panelsHidden)
        return {QRect(0, top, width, height), QRect()};
    switch (position) {
    case 1:
        return {QRect(0, top, width - kPanelWidth, height),
                QRect(width - kPanelWidth, top, kPanelWidth, height)};
    case 2:
        return {QRect(0, top + kPanelHeight, width, height - kPanelHeight),
                QRect(0, top, width, kPanelHeight)};
    case 3:
        return {QRect(0, top, width, height - kPanelHeight),
                QRect(0, top + height - kPanelHeight, width, kPanelHeight)};
    default:
        return {QRect(kPanelWidth, top, width - kPanelWidth, height),
                QRect(0, top, kPanelWidth, height)};
    }
}

void ApplWindow::OnSize(int width, int height) {
    if (isMinimized() || client_ == nullptr)
        return;
    WrapToolBar(width);
    int top = 0;
    // isVisibleTo ignores whether the window itself is shown, so a layout before the first show
    // still leaves room for the bar.
    if (toolBar_ != nullptr && toolBar_->isVisibleTo(this)) {
        const int barHeight = Shell().toolBarSize == 0 ? kEmptyBarHeight : Shell().toolBarHeight;
        toolBar_->setGeometry(0, 0, width, barHeight);
        // QRect::bottom() is the last row inside: a bar 30 high ends at 29, so the map starts at
        // 30.
        top = toolBar_->geometry().bottom() + 1;
    }
    const int statusHeight =
        status_ != nullptr && status_->isVisibleTo(this) ? status_->height() : 0;
    const int mapHeight = height - top - statusHeight;
    const int position = hexInfo_ != nullptr ? hexInfo_->Position() : 0;
    const Layout layout = LayoutFor(position, panelsHidden_, width, top, mapHeight);
    if (view_ != nullptr)
        view_->setGeometry(layout.view);
    if (hexInfo_ != nullptr) {
        hexInfo_->setVisible(!panelsHidden_);
        if (!panelsHidden_)
            hexInfo_->setGeometry(layout.panel);
    }
}

void ApplWindow::Relayout() {
    if (client_ == nullptr)
        return;
    const int statusHeight =
        status_ != nullptr && status_->isVisibleTo(this) ? status_->height() : 0;
    // The client area excludes the status bar, but OnSize subtracts it: a client 700 high with a
    // status bar of 22 is passed as 722, which leaves 700.
    OnSize(client_->width(), client_->height() + statusHeight);
}

bool ApplWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize)
        Relayout();
    return XCWindow::eventFilter(watched, event);
}

void ApplWindow::TogglePanels() {
    panelsHidden_ = !panelsHidden_;
    Relayout();
}

void ApplWindow::ToggleFullScreen() {
    fullScreen_ = !fullScreen_;
    if (fullScreen_) {
        // Both values are saved before this call overwrites them; leaving full screen restores
        // them.
        panelsHiddenBeforeFullScreen_ = panelsHidden_;
        maximisedBeforeFullScreen_ = isMaximized();
        panelsHidden_ = true;
    } else {
        panelsHidden_ = panelsHiddenBeforeFullScreen_;
    }
    // Visibility is set before Relayout, which gives hidden bars no space.
    if (toolBar_ != nullptr)
        toolBar_->setVisible(!fullScreen_);
    if (status_ != nullptr)
        status_->setVisible(!fullScreen_);
    if (fullScreen_)
        showFullScreen();
    else if (maximisedBeforeFullScreen_)
        showMaximized();
    else
        showNormal();
    Relayout();
}
