// The main window's own layer: its layout, toolbar, option binding, commands
// and the move/fire state, with prompts answered through the prompter.
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/MapStatus.h"
#include "common/addons/lib/ProcessState.h"
#include "include/util/GameOptions.h"
#include "platform/profile/ProfileStore.h"
#include "src/Ai/Control.h"
#include "src/Units/OptionalRules.h"
#include "tests/support/BundledData.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"
#include "view/Draw.h"
#include "view/HexInfo.h"
#include "xc/XCToolBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

using GameOptions::Options;
using testing_support::FakeKeyState;
using testing_support::FakePrompter;

// A view that counts its whole redraws and, as it goes, reads its engine.
class CountingDraw : public Draw {
public:
    CountingDraw(Control* engine, QWidget* parent) : Draw(engine, parent), engine_(engine) {}
    // Reads the engine while the view is being destroyed, so the engine has to outlive the view;
    // TheViewGoesBeforeTheEngine checks the title copied here.
    ~CountingDraw() override { lastTitle = engine_->title.c_str(); }
    // Static, so that a test can still read it after the view has gone.
    static inline std::string lastTitle;
    void RedrawAll() override {
        ++redraws;
        Draw::RedrawAll();
    }
    int redraws = 0;

private:
    Control* engine_;
};

// The main window with the counting view, counting its layouts.
class CountingWindow : public MainWindow {
public:
    explicit CountingWindow(const StartArguments& args) : MainWindow(args) {}
    // The cast relies on MapView() being the object that CreateView below returned.
    CountingDraw& View() { return *static_cast<CountingDraw*>(MapView()); }
    // Counts the OnSize calls, which lets a test tell a new layout from a change that needs none.
    int layouts = 0;

protected:
    // Takes effect only when called after the base constructor has finished, since a virtual call
    // made inside that constructor would not reach this override.
    Draw* CreateView(Control* engine, QWidget* parent) override {
        return new CountingDraw(engine, parent);
    }
    void OnSize(int width, int height) override {
        ++layouts;
        MainWindow::OnSize(width, height);
    }
};

class ApplWindowTest : public testing::Test {
protected:
    // Writes to the profile and not to the live option, so a value has to be set before Make() for
    // the window's first load to see it.
    void SetOption(const char* key, int value) {
        platform::Profile().SetInt(GameOptions::ProfileSection, key, value);
    }
    int StoredOption(const char* key) {
        // The default of -99 shows up as a mismatch when the key was never stored, since no test
        // expects that value.
        return platform::Profile().GetInt(GameOptions::ProfileSection, key, -99);
    }
    CountingWindow& Make(StartArguments args = {}) {
        // The new window is built before the assignment destroys the old one. Tests that need one
        // window after another therefore call window.reset() first.
        window = std::make_unique<CountingWindow>(args);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function has to return a window.
        EXPECT_TRUE(window->Create());
        return *window;
    }
    // Shown at a fixed size with its start-up action run.
    CountingWindow& Shown(StartArguments args = {}) {
        Make(args);
        window->resize(1024, 700);
        window->show();
        // Showing the window queues work, so the event loop has to run before a test looks at the
        // result.
        QApplication::processEvents();
        return *window;
    }
    // QRect::bottom() is the last row inside the rectangle: a 40-pixel bar at the top has bottom
    // 39, and the map starts at 40.
    int ToolBarBottom() { return window->ToolBar()->geometry().bottom() + 1; }
    int MapHeight() { return window->centralWidget()->height() - ToolBarBottom(); }

    // Members are destroyed in reverse order, so the window goes first, while the prompter and the
    // home still exist.
    testing_support::TestHome home;
    FakePrompter prompter;
    std::unique_ptr<CountingWindow> window;
};

TEST_F(ApplWindowTest, ThePanelPositionPlacesTheMapViewAndThePanel) {
    // The area is 1024 wide and 500 high below a 40-pixel bar. A side panel takes 196 and leaves
    // 828 columns; a top or bottom panel takes 133 and leaves 367 rows. With the panel on top the
    // view starts at 40 + 133 = 173; at the bottom the panel starts at 40 + 367 = 407.
    const struct {
        int info;
        QRect view;
        QRect panel;
    } table[] = {
        {0, {196, 40, 828, 500}, {0, 40, 196, 500}},
        {1, {0, 40, 828, 500}, {828, 40, 196, 500}},
        {2, {0, 173, 1024, 367}, {0, 40, 1024, 133}},
        {3, {0, 40, 1024, 367}, {0, 407, 1024, 133}},
    };
    for (const auto& row : table) {
        const ApplWindow::Layout layout = ApplWindow::LayoutFor(row.info, false, 1024, 40, 500);
        EXPECT_EQ(layout.view, row.view) << row.info;
        EXPECT_EQ(layout.panel, row.panel) << row.info;
    }
    // With the panel hidden its position no longer matters, and the view gets the full 1024 by
    // 500.
    EXPECT_EQ(ApplWindow::LayoutFor(2, true, 1024, 40, 500).view, QRect(0, 40, 1024, 500));

    CountingWindow& w = Shown();
    for (const auto& row : table) {
        Options().info.Set(static_cast<GameOptions::HexInfoPosition>(row.info));
        // In a live window the bar and the central widget have their own sizes, so the expected
        // layout is computed from them and not taken from the table.
        const ApplWindow::Layout want = ApplWindow::LayoutFor(
            row.info, false, w.centralWidget()->width(), ToolBarBottom(), MapHeight());
        EXPECT_EQ(w.MapView()->geometry(), want.view) << row.info;
        EXPECT_EQ(w.Panel()->geometry(), want.panel) << row.info;
        EXPECT_EQ(w.Panel()->Position(), row.info);
    }
    // The map view starts 133 pixels below the toolbar with the panel on top.
    Options().info.Set(GameOptions::HexInfoTop);
    EXPECT_EQ(w.MapView()->geometry().top(), ToolBarBottom() + 133);
    EXPECT_EQ(w.Panel()->width(), w.centralWidget()->width());
}

TEST_F(ApplWindowTest, HiddenPanelsGiveTheMapViewTheWholeAreaBelowTheToolBar) {
    CountingWindow& w = Shown();
    w.TogglePanels();
    EXPECT_EQ(w.MapView()->geometry(),
              QRect(0, ToolBarBottom(), w.centralWidget()->width(), MapHeight()));
    EXPECT_FALSE(w.Panel()->isVisible());
    w.TogglePanels();
    EXPECT_TRUE(w.Panel()->isVisible());
    // The view begins right of the panel again, which holds for the left position a fresh home
    // starts with.
    EXPECT_EQ(w.MapView()->geometry().left(), ApplWindow::kPanelWidth);
}

TEST_F(ApplWindowTest, TheFullScreenMapHidesBarsAndPanelAndComesBack) {
    CountingWindow& w = Shown();
    w.ToggleFullScreen();
    // Lets pending show, hide and resize events finish before visibility and geometry are
    // compared.
    QApplication::processEvents();
    EXPECT_TRUE(w.IsFullScreenMap());
    EXPECT_FALSE(w.ToolBar()->isVisible());
    EXPECT_FALSE(w.Status()->isVisible());
    EXPECT_FALSE(w.Panel()->isVisible());
    // Without the toolbar the map starts at row 0 and fills the central widget, not just the area
    // below the bar.
    EXPECT_EQ(w.MapView()->geometry(), w.centralWidget()->rect());
    w.ToggleFullScreen();
    QApplication::processEvents();
    EXPECT_TRUE(w.ToolBar()->isVisible());
    EXPECT_TRUE(w.Status()->isVisible());
    EXPECT_TRUE(w.Panel()->isVisible());
}

TEST_F(ApplWindowTest, TheToolBarFollowsItsSizeAndCategory) {
    CountingWindow& w = Shown();
    EXPECT_EQ(w.ToolBar()->ButtonCount(), 97);
    Options().toolBarCategory.Set(GameOptions::ToolBarStaticAll);
    EXPECT_EQ(w.ToolBar()->ButtonCount(), 83);
    EXPECT_EQ(w.ToolBar()->ButtonAt(0)->size(), QSize(41, 37));
    Options().toolBarType.Set(GameOptions::ToolBarLarge);
    EXPECT_EQ(w.ToolBar()->ButtonAt(0)->size(), QSize(54, 48));
    Options().toolBarCategory.Set(GameOptions::ToolBarCombat);
    EXPECT_EQ(w.ToolBar()->ButtonCount(), 41);
    // "None": a 3-pixel bar with one entry.
    EXPECT_TRUE(w.ExecuteCommand(1157));
    EXPECT_EQ(w.ToolBar()->ButtonCount(), 1);
    EXPECT_EQ(w.ToolBar()->height(), 3);
    EXPECT_EQ(w.MapView()->geometry().top(), 3);
    // A click on a button runs its command.
    Options().toolBarType.Set(GameOptions::ToolBarMedium);
    w.ToolBar()->ButtonAt(1)->click(); // 1503
    EXPECT_EQ(w.ToolBar()->CommandAt(0), 1615);
    w.ToolBar()->ButtonAt(0)->click();
    // The fire state starts out true, so one run of 1615 through the button turns it off.
    EXPECT_FALSE(w.FireState());
}

TEST_F(ApplWindowTest, TheTurnMenuSwapsNextBetweenTurnAndPhasePlay) {
    CountingWindow& w = Make();
    QMenuBar* bar = w.menuBar();
    const int next = 32; // the drawn head's Next button
    // With the Phases rule the second menu is "Phase" and its Next is command 201; without it the
    // menu is "Turn" and Next is 202. The other command must be missing from the menu, and the
    // toolbar button has to change along with it.
    w.Engine().SetRules(OptionalRule::Phases);
    w.UpdateTurnMenu();
    EXPECT_EQ(bar->actions()[1]->text(), "Phase");
    // Stops the test here, because the next line dereferences the action.
    ASSERT_NE(MainMenu::FindAction(bar, 201), nullptr);
    EXPECT_EQ(MainMenu::FindAction(bar, 201)->text(), "Next");
    EXPECT_EQ(MainMenu::FindAction(bar, 202), nullptr);
    EXPECT_EQ(w.ToolBar()->CommandAt(next), 201);
    w.Engine().SetRules(0);
    w.UpdateTurnMenu();
    EXPECT_EQ(bar->actions()[1]->text(), "Turn");
    EXPECT_EQ(MainMenu::FindAction(bar, 201), nullptr);
    EXPECT_EQ(MainMenu::FindAction(bar, 202)->text(), "Next");
    EXPECT_EQ(w.ToolBar()->CommandAt(next), 202);
}

TEST_F(ApplWindowTest, ARebuiltToolBarKeepsTheNextCommandOfTheTurnMenu) {
    CountingWindow& w = Make();
    const struct {
        std::uint32_t rules;
        int command;
    } plays[] = {{0, 202}, {OptionalRule::Phases, 201}};
    for (const auto& play : plays) {
        w.Engine().SetRules(play.rules);
        w.UpdateTurnMenu();
        // Changing the category rebuilds the bar, and Next moves with it: index 0 in the static
        // bar, 32 in the full one. Each round ends on the full bar, so the next round's first Set
        // is a real change again.
        Options().toolBarCategory.Set(GameOptions::ToolBarStaticAll);
        EXPECT_EQ(w.ToolBar()->CommandAt(0), play.command) << play.rules;
        Options().toolBarCategory.Set(GameOptions::ToolBarAll);
        EXPECT_EQ(w.ToolBar()->CommandAt(32), play.command) << play.rules;
    }
}

TEST_F(ApplWindowTest, CtrlInvertsTheMoveFireStateUnlessAltGrIsHeldToo) {
    FakeKeyState keys;
    CountingWindow& w = Make();
    // The fire state is on throughout the table, so the result is false only for Ctrl without the
    // right Alt key. Windows reports AltGr as Ctrl plus right Alt, and that pair must not count as
    // Ctrl.
    const struct {
        bool control;
        bool rightAlt;
        bool effective;
    } table[] = {
        {false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
    for (const auto& row : table) {
        keys.control = row.control;
        keys.rightAlt = row.rightAlt;
        EXPECT_EQ(w.EffectiveFireState(), row.effective) << row.control << row.rightAlt;
        // The menu check shows the other state, and the cursor follows it.
        EXPECT_EQ(w.Commands().Update(1615).checked, !row.effective);
        // Cursor 1 goes with firing and cursor 4 with moving.
        EXPECT_EQ(w.MapView()->CursorIndex(), row.effective ? 1 : 4);
    }
    // Both keys are released so that the command's own effect on the state is what gets measured.
    keys.control = keys.rightAlt = false;
    EXPECT_TRUE(w.ExecuteCommand(1615));
    EXPECT_FALSE(w.EffectiveFireState());
    w.SetFireState(true);
    EXPECT_TRUE(w.FireState());
    // Goes back to the state from before SetFireState, which is the false left by command 1615.
    w.RestoreFireState();
    EXPECT_FALSE(w.FireState());
}

TEST_F(ApplWindowTest, ContinuousModeAndRoamingToggleAndTheQuietKeysDoNothing) {
    CountingWindow& w = Make();
    EXPECT_TRUE(w.ExecuteCommand(1506));
    EXPECT_TRUE(w.IsContinuousMode());
    EXPECT_TRUE(w.ExecuteCommand(1506));
    EXPECT_FALSE(w.IsContinuousMode());
    // Fatal on a mismatch, because the lines below index into the boxes.
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0].caption, "Continuous Mode");
    EXPECT_EQ(prompter.boxes[0].text, "Mode ON");
    EXPECT_EQ(prompter.boxes[1].text, "Mode OFF");

    // Compared with the value found here, so the test does not depend on whether roaming starts on
    // or off.
    const bool roaming = w.MapView()->IsRoaming();
    EXPECT_TRUE(w.ExecuteCommand(1505));
    EXPECT_NE(w.MapView()->IsRoaming(), roaming);
    EXPECT_EQ(w.Commands().Update(1505).checked, !roaming);
    EXPECT_TRUE(w.ExecuteCommand(1507));
    EXPECT_TRUE(w.ExecuteCommand(1508));
    // Still the two boxes of continuous mode: 1505, 1507 and 1508 are handled without prompting.
    EXPECT_EQ(prompter.boxes.size(), 2u);
}

TEST_F(ApplWindowTest, TheFirstLoadOnlyStoresWhatTheBarsAndThePlayerDoNotHaveYet) {
    // Stored before the window exists, so these values arrive through the first load and not as
    // changes made by a player.
    SetOption("contourscolor", 2);
    SetOption("contourswidth", 0);
    SetOption("units", 1);
    SetOption("toolbartype", 3);
    SetOption("toolbarcategory", 2);
    SetOption("cursorsize", 2);
    SetOption("info", 3);
    SetOption("alt_labels", 1);
    SetOption("outlines", 0);
    SetOption("onmap", 0);
    CountingWindow& w = Make();
    CountingDraw& view = w.View();
    // The outline and label switches redraw; the stored values do not.
    EXPECT_EQ(view.redraws, 2);
    // The panel position has been taken over without a layout; the window has not been shown yet.
    EXPECT_EQ(w.layouts, 0);
    EXPECT_EQ(view.ContourColor(), 2);
    EXPECT_EQ(view.ContourWidth(), 0);
    EXPECT_EQ(Draw::UnitSymbolStyle(), 1);
    EXPECT_EQ(view.CursorIndex(), 0); // not chosen yet
    EXPECT_EQ(w.Panel()->Position(), 3);
    EXPECT_TRUE(view.ShowsAltLabels());
    EXPECT_FALSE(view.ShowsOutlines());
    EXPECT_FALSE(w.Engine().onMapResults);
    EXPECT_EQ(GetProcessState().shellState.toolBarSize, 3);
    EXPECT_EQ(w.ToolBar()->ButtonCount(), 41);

    // Later changes act.
    Options().contoursColor.Set(1);
    // The redraw count shows which changes act: setting 1 makes it 3, setting 7 is cut to 2 and
    // makes it 4, setting 2 again leaves it at 4, and the unit style makes it 5.
    EXPECT_EQ(view.redraws, 3);
    Options().contoursColor.Set(7); // clamped to 2
    EXPECT_EQ(view.ContourColor(), 2);
    Options().contoursColor.Set(2); // unchanged: nothing
    EXPECT_EQ(view.redraws, 4);
    Options().units.Set(GameOptions::UnitsBlock);
    EXPECT_EQ(view.redraws, 5);
    Options().cursorSize.Set(GameOptions::CursorLarge);
    EXPECT_EQ(view.CursorIndex(), 2);
    // An unchanged panel position lays nothing out; a new one does.
    Options().info.Set(GameOptions::HexInfoBottom);
    // The stored position was already 3, the bottom, so this Set changes nothing; moving to the
    // right then gives the first layout.
    EXPECT_EQ(w.layouts, 0);
    Options().info.Set(GameOptions::HexInfoRight);
    EXPECT_EQ(w.layouts, 1);
    EXPECT_EQ(w.Panel()->Position(), 1);
}

TEST_F(ApplWindowTest, AnOldStoredToolBarSizeShowsMediumAndIsSavedAsItWas) {
    SetOption("toolbartype", 1);
    CountingWindow& w = Make();
    // The stored 1 is shown as size 4 with rows of 30 pixels, while the option itself keeps the 1.
    // Destroy must write that 1 back and not the 4 in use.
    EXPECT_EQ(GetProcessState().shellState.toolBarSize, 4);
    EXPECT_EQ(GetProcessState().shellState.toolBarRowHeight, 30);
    EXPECT_EQ(Options().toolBarType.Get(), 1);
    EXPECT_TRUE(w.Commands().Update(1159).checked);
    w.Destroy();
    EXPECT_EQ(StoredOption("toolbartype"), 1);
}

TEST_F(ApplWindowTest, LastViewBringsBackTheZoomInUseAtExit) {
    SetOption("last", 1);
    Make().MapView()->SwitchZoomMode(3);
    // Destroy is where the zoom in use is written to "initial", provided "last" is on.
    window->Destroy();
    EXPECT_EQ(StoredOption("initial"), 3);
    // The first window has to be gone before Make() builds the next, which then reads the saved
    // zoom.
    window.reset();
    EXPECT_EQ(Make().MapView()->ZoomMode(), 3);

    // Without it the initial view stays as chosen.
    SetOption("last", 0);
    SetOption("initial", 1);
    window.reset();
    Make().MapView()->SwitchZoomMode(4);
    window->Destroy();
    // The zoom was 4 at exit, but with "last" off the chosen 1 stays stored.
    EXPECT_EQ(StoredOption("initial"), 1);
}

TEST_F(ApplWindowTest, RegistersTheOptionsOnceAndLeavesNoCallbackBehind) {
    Make();
    EXPECT_EQ(GameOptions::TheRegistry().Count(), GameOptions::OptionCount);
    window.reset();
    // Written after the window has gone: nothing may reach it.
    Options().contoursColor.Set(1);
    Options().info.Set(GameOptions::HexInfoTop);
    // The next window takes the values the first one saved.
    Make();
    // The registry outlives the windows, so registering again for the second one must not add
    // entries.
    EXPECT_EQ(GameOptions::TheRegistry().Count(), GameOptions::OptionCount);
    // The panel was set to the top, position 2, after the first window had gone. Position 0 shows
    // that the load took the saved value over the one left in memory.
    EXPECT_EQ(window->Panel()->Position(), 0);
    // Its load builds no bar before the window's own.
    EXPECT_EQ(window->centralWidget()->findChildren<XCToolBar*>(Qt::FindDirectChildrenOnly).size(),
              1);
}

TEST_F(ApplWindowTest, ACampaignBattleIsTitledSoOnlyInItsInitialView) {
    // The start-up action looks for its battle under the home directory, so this has to come
    // before Shown().
    SetHomeDirectory(testing_support::BundledFile("").string());
    StartArguments args;
    args.campaign = true;
    CountingWindow& w = Shown(args);
    EXPECT_EQ(w.windowTitle(), "Campaign Game");
    // Called directly to stand for a later load: the window then shows the battle's own title
    // until the initial view returns.
    w.OnBattleLoaded();
    EXPECT_EQ(w.windowTitle(), "The Crossing of the Vell");
    w.ShowInitialView();
    EXPECT_EQ(w.windowTitle(), "Campaign Game");
}

TEST_F(ApplWindowTest, TheViewGoesBeforeTheEngine) {
    SetHomeDirectory(testing_support::BundledFile("").string());
    // A loaded battle gives the engine a title, so the text read by the view's destructor can be
    // told from an empty one.
    Shown();
    window.reset();
    EXPECT_EQ(CountingDraw::lastTitle, "The Crossing of the Vell");
}

TEST_F(ApplWindowTest, NoStartActionOpensNothing) {
    // The battle data is present, so the empty title below comes from the start mode and not from
    // missing files.
    SetHomeDirectory(testing_support::BundledFile("").string());
    StartArguments args;
    args.startMode = ApplWindow::kNoStartAction;
    CountingWindow& w = Shown(args);
    EXPECT_EQ(w.Engine().title, "");
    EXPECT_EQ(w.windowTitle(), "Garvessa");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(ApplWindowTest, MarkingAHexRedrawsAroundItAndMovesTheCursorThere) {
    SetHomeDirectory(testing_support::BundledFile("").string());
    CountingWindow& w = Shown();
    // The hexes used below need a loaded map, so the test stops here without one.
    ASSERT_EQ(w.Engine().title, "The Crossing of the Vell");
    EXPECT_FALSE(w.IsHexChanged());
    w.MarkAndRedrawHex(5, 6);
    EXPECT_TRUE(w.IsHexChanged());
    EXPECT_EQ(w.MapView()->CursorHex(), Hex(5, 6));
    EXPECT_EQ(w.Status()->PaneText(1), "(5, 6)");
    EXPECT_EQ(w.Panel()->ShownHex(), Hex(5, 6));
    // A corner hex has neighbours off the map.
    w.MarkAndRedrawHex(0, 0);
    // These redraws have no check of their own; they have to return normally for hexes at the edge
    // as well.
    w.RedrawNearbyUnits(59, 39, true);
    w.RedrawChangedHexes();
    w.OnBattleLoaded();
    // Loading a battle clears the changed mark that MarkAndRedrawHex set.
    EXPECT_FALSE(w.IsHexChanged());
    EXPECT_EQ(w.windowTitle(), "The Crossing of the Vell");
}

TEST_F(ApplWindowTest, ArrowKeysScrollTheMapOneStep) {
    SetHomeDirectory(testing_support::BundledFile("").string());
    CountingWindow& w = Shown();
    Draw& view = *w.MapView();
    // Starts away from the map's corner, so that a step left or up has room to move.
    view.ScrollTo(10, 10);
    const int column = view.Column();
    const int row = view.Row();
    const struct {
        Qt::Key key;
        int dx;
        int dy;
    } keys[] = {
        {Qt::Key_Right, 1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Left, -1, 0}, {Qt::Key_Up, 0, -1}};
    // Running totals of the expected offset: right gives (1, 0), down (1, 1), left (0, 1) and up
    // (0, 0), so the view ends where it began.
    int dx = 0;
    int dy = 0;
    for (const auto& k : keys) {
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the position can be read at once.
        QApplication::sendEvent(&w, &press);
        dx += k.dx;
        dy += k.dy;
        EXPECT_EQ(view.Column(), column + dx) << k.key;
        EXPECT_EQ(view.Row(), row + dy) << k.key;
    }
}

TEST_F(ApplWindowTest, TheStatusBarShowsTheTextAndTheCursorHex) {
    CountingWindow& w = Make();
    w.SetStatusText("Cannot move off map");
    w.ShowCursorCoordinates(12, 7);
    EXPECT_EQ(w.Status()->PaneText(0), "Cannot move off map");
    EXPECT_EQ(w.Status()->PaneText(1), "(12, 7)");
    w.Status()->SetControlIcon(3);
    EXPECT_EQ(w.Status()->ControlIcon(), 3);
    std::vector<int> rows{0, 2};
    // The vector is changed in place and the result is 2, the number of its elements; the
    // decrement then restores the first values.
    EXPECT_EQ(ApplWindow::IncrementAll(rows), 2);
    EXPECT_EQ(rows, (std::vector<int>{1, 3}));
    EXPECT_EQ(ApplWindow::DecrementAll(rows), 2);
    EXPECT_EQ(rows, (std::vector<int>{0, 2}));
}

} // namespace
