/*
 * Checks the main window from the outside: its menus, icons, commands, trace keys, status line and
 * start-up action, and the table that turns a key press into a command number. The fixture resets
 * the process state and creates the window without calling show(), so tests that need activation
 * or a paint do that themselves. Menu tests reach items by command number through
 * MainMenu::FindAction, and ExecuteCommand takes the same numbers. The last two tests stand apart
 * from the fixture: one builds windows without creating them, the other calls ProgramAccel alone.
 */
#include "app/MainWindow.h"

#include "app/MainMenu.h"
#include "app/ProgramAccel.h"
#include "app/ProgramIcon.h"
#include "common/addons/lib/ProcessState.h"
#include "tests/support/FakePrompter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <set>

namespace {

using testing_support::FakePrompter;

// Members are built before SetUp runs, so the window's constructor has already finished when the
// process state is reset; only Create() works on the fresh state. gtest makes a new fixture for
// each test, so no window or recorded box carries over.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on a window
        // that was not created.
        ASSERT_TRUE(window.Create());
    }

    QString Caption(int id) {
        QAction* action = MainMenu::FindAction(window.menuBar(), id);
        // A number that no menu holds gives a text no caption matches, so the comparison fails
        // with a readable message instead of reading a null action.
        return action ? action->text() : QString("<missing>");
    }
    bool Enabled(int id) {
        QAction* action = MainMenu::FindAction(window.menuBar(), id);
        // Item states are brought up to date per popup, so every popup is refreshed before the
        // state is read. findChildren searches the whole tree, which takes in submenus as well as
        // the menus on the bar. The action was looked up first, so RefreshMenu has to keep the
        // existing actions rather than rebuild them.
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            window.RefreshMenu(menu);
        // A number missing from the menus also counts as disabled, so false alone does not show
        // that the item exists.
        return action && action->isEnabled();
    }

    // Declared before the window, so it is there when the window is built and outlives it.
    FakePrompter prompter;
    MainWindow window{StartArguments{}};
};

TEST_F(MainWindowTest, CarriesTheTitleAndTheMainMenuInOrder) {
    EXPECT_EQ(window.windowTitle(), "Garvessa");
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"File", "Turn", "Command", "Melee", "Units", "Info", "View",
                                   "AI", "Modes", "Settings", "Help"}));
    EXPECT_EQ(Caption(202), "Next");
    EXPECT_EQ(Caption(1207), "Optional Rules...");
    EXPECT_EQ(Caption(811), "Organization\tQ");
    EXPECT_EQ(MainMenu::FindAction(window.menuBar(), 108)->statusTip(), "Exit program");
}

TEST_F(MainWindowTest, CreationGivesTheWindowItsLargeAndSmallIcons) {
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32))) << sizes.size();
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << sizes.size();
    // Not a blank square: the hex is drawn over the field.
    const QImage small = ProgramIcon::Draw(ProgramIcon::kSmallSize).toImage();
    std::set<QRgb> colours;
    // One row through the middle is enough to meet both the field and the hex; a plain square
    // would leave a single colour in the set.
    for (int x = 0; x < small.width(); ++x)
        colours.insert(small.pixel(x, small.height() / 2));
    EXPECT_GT(colours.size(), 1u);
}

TEST_F(MainWindowTest, EveryCommandCarriesItsCaptionFromTheMenus) {
    // Guards against a caption that differs from the one players and manuals know.
    const std::pair<int, const char*> captions[] = {{101, "New..."},
                                                    {102, "Open..."},
                                                    {103, "Save"},
                                                    {104, "Save As..."},
                                                    {105, "Selection..."},
                                                    {106, "Snapshot..."},
                                                    {107, "Replay..."},
                                                    {108, "Exit"},
                                                    {301, "To Top of Stack\tCtrl+Y"},
                                                    {302, "To Bottom of Stack\tCtrl+Z"},
                                                    {303, "Turn Clockwise\tCtrl+H"},
                                                    {304, "Turn Counterclockwise\tCtrl+F"},
                                                    {305, "About Face\tCtrl+G"},
                                                    {306, "Change Formation\tCtrl+C"},
                                                    {307, "Change Skirmish/Squadron\tCtrl+S"},
                                                    {308, "Deploy All Skirmish/Squadron\tCtrl+M"},
                                                    {309, "Change Square\tCtrl+D"},
                                                    {310, "Change Extended Line\tCtrl+E"},
                                                    {311, "Change to Charging\tCtrl+B"},
                                                    {312, "Repair Bridge\tCtrl+R"},
                                                    {313, "Remove From Map\tCtrl+X"},
                                                    {314, "Artillery Dialog...\tCtrl+A"},
                                                    {315, "Undo Last Movement\tCtrl+U"},
                                                    {401, "Begin Melee\tCtrl+I"},
                                                    {402, "Clear Melee\tCtrl+L"},
                                                    {403, "Add to Melee\tCtrl+J"},
                                                    {404, "Resolve Melee\tCtrl+P"},
                                                    {405, "Show Melee Odds\tCtrl+O"},
                                                    {501, "Scheduled"},
                                                    {502, "Arrived"},
                                                    {503, "Releases"},
                                                    {504, "Withdrawals"},
                                                    {601, "Strength...\tAlt+G"},
                                                    {602, "Objectives...\tAlt+O"},
                                                    {603, "Supply Sources...\tAlt+P"},
                                                    {604, "Leader Casualties...\tAlt+C"},
                                                    {605, "Removed Units...\tAlt+R"},
                                                    {606, "Victory...\tAlt+Y"},
                                                    {607, "Locations...\tAlt+L"},
                                                    {608, "Name of Music\tAlt+M"},
                                                    {609, "Weather Forecast\tAlt+W"},
                                                    {701, "Units Off\tU"},
                                                    {702, "Unit Bases\tB"},
                                                    {703, "Unit Flags\tT"},
                                                    {704, "3D Carnage\tBackspace"},
                                                    {705, "Leaders On Top\tL"},
                                                    {706, "Objectives\tO"},
                                                    {707, "Supply Sources\tY"},
                                                    {708, "Reachable Hexes\tH"},
                                                    {709, "Visible Hexes\tV"},
                                                    {710, "Command Range\tC"},
                                                    {730, "Fire Range\tShift+F"},
                                                    {711, "Full Screen Map\t\\"},
                                                    {712, "Map Labels\t`"},
                                                    {713, "Map Contours\t["},
                                                    {714, "2D Map Slopes\t]"},
                                                    {715, "Hex Outlines\t0"},
                                                    {716, "Map Elevations\t."},
                                                    {717, "Map Coordinates\t,"},
                                                    {718, "Map Combat Modifiers\t/"},
                                                    {719, "Map Unit Strength\tTab"},
                                                    {720, "Show Organization...\tAlt+Q"},
                                                    {721, "Find Leader or Units...\tAlt+\\"},
                                                    {722, "Jump Dialog\tJ"},
                                                    {723, "AI Orders\t;"},
                                                    {724, "Division Colors\tZ"},
                                                    {725, "2D Extreme Zoom-Out view\t1"},
                                                    {726, "2D Zoom-Out View\t2"},
                                                    {727, "2D Normal View\t3"},
                                                    {728, "3D Zoom-Out View\t4"},
                                                    {729, "3D Normal View\t5"},
                                                    {808, "Fixed Units\tX"},
                                                    {801, "Spotted Units\tE"},
                                                    {812, "Low on or Out of Ammo, or Uncrewed\tA"},
                                                    {802, "Fired/Fought Units\tF"},
                                                    {803, "Moved Units\tM"},
                                                    {804, "Routed Units\tNumpad /"},
                                                    {805, "Disordered Units\tD"},
                                                    {814, "Detached Units\tW"},
                                                    {813, "High Fatigued Units\tG"},
                                                    {815, "Extended Line Units\tNumpad +"},
                                                    {809, "Isolated Units\tI"},
                                                    {810, "Mixed Unit Stacks\tNumpad *"},
                                                    {807, "Non-Full Strength Units\tNumpad -"},
                                                    {806, "Supply Wagons\tS"},
                                                    {811, "Organization\tQ"},
                                                    {817, "Commanded Units\tK"},
                                                    {900, "French (Manual)"},
                                                    {901, "French (Command Control)..."},
                                                    {902, "French (Automatic)"},
                                                    {903, "French (Automatic with Fog-of-War)"},
                                                    {908, "Set Advantage"},
                                                    {909, "Adjust Auto Defensive Fire"},
                                                    {910, "Activate AI"},
                                                    {1001, "Direct-Play Host"},
                                                    {1002, "Direct-Play Caller"},
                                                    {1003, "Play by E-Mail"},
                                                    {1004, "Two-Player Hot-Seat"},
                                                    {1005, "Record Battle"},
                                                    {1006, "New Encryption Key"},
                                                    {1007, "Resync with Remote"},
                                                    {1008, "Restart Replay"},
                                                    {1009, "Place PBEM or AI Termination Bid"},
                                                    {1010, "Respond to PBEM Termination Bid"},
                                                    {1011, "Communication Dialog..."},
                                                    {1012, "Set Multi-Player Timer"},
                                                    {1013, "Multi-Player Dialog..."},
                                                    {1014, "Scroll to View Enemy Action"},
                                                    {1401, "General Help (F1)"},
                                                    {1402, "Parameter Data (F2)"},
                                                    {1403, "Campaign Notes (F3)"},
                                                    {1404, "Users Manual (F4)"},
                                                    {1405, "Getting Started"},
                                                    {1406, "Changes File"},
                                                    {1407, "About "}};
    // The match is exact, including the tab that sets the key text apart in Qt menus and the
    // trailing blank of "About ". The key text is only part of the caption string; which command a
    // key gives is checked through ProgramAccel below. For example, 304 shows Ctrl+F here, and
    // Key_F with Ctrl maps to 304 there. The number is streamed so that a failure tells which item
    // differs.
    for (auto [id, caption] : captions)
        EXPECT_EQ(Caption(id), QString(caption)) << id;
}

// The popup's items as captions, "-" for a separator and "name>" for a submenu.
QStringList Outline(const QMenu* menu) {
    QStringList lines;
    for (QAction* action : menu->actions()) {
        // Separators are tested first, so they give "-" whatever text they hold. A submenu becomes
        // one line by recursion: for "Map Contours" the inner calls give "Colors>Brown,Green,Grey"
        // and "Widths>1,2,3", which are joined as "Map
        // Contours>Colors>Brown,Green,Grey,Widths>1,2,3". The top level stays a list with one
        // entry for each item, so a mismatch points at one item.
        if (action->isSeparator())
            lines << "-";
        else if (action->menu())
            lines << action->text() + ">" + Outline(action->menu()).join(",");
        else
            lines << action->text();
    }
    return lines;
}

TEST_F(MainWindowTest, SettingsHoldTheirItemsAndSeparatorsInOrder) {
    const QMenu* settings = nullptr;
    // Outline takes a popup, so the menu is found by its title on the bar; a renamed title leaves
    // the pointer null and stops the test at the ASSERT below.
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == "Settings")
            settings = action->menu();
    }
    ASSERT_NE(settings, nullptr);
    // Neighbouring string literals without a comma form one entry, which is how the long Toolbar
    // and Initial View lines are split. A comma added there, or one forgotten between two items,
    // changes the number of entries.
    const QStringList expected{
        "Prompt for Scenario",
        "Ask Before Advancing",
        "Auto Save",
        "-",
        "Blink Hot Spot",
        "Auto Scroll",
        "Smooth Scroll",
        "Wheel Zoom",
        "Toolbar>Category>All,Unit,Combat,Report,Map,Highlight,-,Static All,-,None,Small,Medium,"
        "Large",
        "Cursor>Small,Standard,Large",
        "-",
        "On Map Results",
        "Hand-Drawn 3D Map",
        "Map Contours>Colors>Brown,Green,Grey,Widths>1,2,3",
        "Unit Symbols>Nato,Alt.,Block",
        "Alternative Outline Color",
        "Alternative Highlight Color",
        "Alternative Labels",
        "-",
        "Introduction",
        "PBEM Encryption",
        "PBEM No File Save",
        "-",
        "Beep on Error",
        "Sound Effects",
        "Background Music",
        "Background Sounds",
        "-",
        "Initial View>Last View,2D Extreme Zoom-Out View,2D Zoom-Out View,2D Normal View,"
        "3D Zoom-Out View,3D Normal View",
        "Hex Info Area>Left,Right,Top,Bottom",
        "-",
        "Optional Rules...",
        "-",
        "Clear Settings..."};
    EXPECT_EQ(Outline(settings), expected);
}

TEST_F(MainWindowTest, SecondSideModesAreNamedAfterTheSecondSide) {
    // 900 belongs to the first side and is the counterpart of 904, so the pair shows that the two
    // sides take different names. The captions of 904 to 907 are checked here and not in the
    // caption table.
    EXPECT_EQ(Caption(900), "French (Manual)");
    EXPECT_EQ(Caption(904), "Allies (Manual)");
    EXPECT_EQ(Caption(905), "Allies (Command Control)");
    EXPECT_EQ(Caption(906), "Allies (Automatic)");
    EXPECT_EQ(Caption(907), "Allies (Automatic with Fog-of-War)");
}

TEST_F(MainWindowTest, CommandsWithoutAHandlerShowDisabledAndDoNothing) {
    // Without these two positive cases, a menu bar with everything disabled would pass the loop
    // below.
    EXPECT_TRUE(Enabled(108));
    EXPECT_TRUE(Enabled(1407));
    // The numbers are samples from across the menus. Each must be disabled in its menu and also
    // refused by ExecuteCommand, since a command can be asked for by number without a menu click.
    // Giving one of them a handler makes this test fail, and its number then has to leave the
    // list.
    for (int id : {101, 103, 202, 301, 401, 501, 601, 701, 801, 900, 1001, 1111, 1401}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(window.ExecuteCommand(id)) << id;
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(MainWindowTest, AboutNamesTheTitleAndVersion) {
    EXPECT_TRUE(window.ExecuteCommand(1407));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "About Garvessa");
    // rfind with start 0 can match only at the very beginning, so this is a prefix test; the text
    // after the version is free to change.
    EXPECT_EQ(prompter.boxes[0].text.rfind("Garvessa 4.09.4", 0), 0u) << prompter.boxes[0].text;
}

TEST_F(MainWindowTest, CtrlAltDigitsSetTheTraceLevelThroughTheAccelerators) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::ControlModifier | Qt::AltModifier);
    // sendEvent runs the handlers before it returns, so the level can be read on the next line
    // without running the event loop.
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(TraceLevel(), 7);
    // 1408 is the command for level 0. The key table below gives Ctrl+Alt+3 the number 1411, which
    // is 1408 + 3. Ending on 1408 also puts the shared level back to 0.
    EXPECT_TRUE(window.ExecuteCommand(1408));
    EXPECT_EQ(TraceLevel(), 0);
}

TEST_F(MainWindowTest, TheStatusLineIsMadeWithTheWindow) {
    // Guards against a status line added only after the first paint, which the
    // window's layout does not yet show.
    EXPECT_NE(window.findChild<QStatusBar*>(), nullptr);
}

TEST_F(MainWindowTest, TheStartUpActionRunsOnceAfterTheFirstShowing) {
    EXPECT_TRUE(window.IsFirstPaintPending());
    window.show();
    // The first paint arrives as an event, so the queue has to be run before the flag can be
    // expected to clear.
    QApplication::processEvents();
    EXPECT_FALSE(window.IsFirstPaintPending());
}

TEST(MainWindowStart, ACampaignBattlesFileCarriesItsExtension) {
    StartArguments args;
    args.fileName = "camp";
    args.campaign = true;
    args.campaignNumber = 4;
    // Create() is not needed here: the extension is in place as soon as the object is built.
    MainWindow campaign(args);
    EXPECT_EQ(campaign.Start().fileName, "camp.btc");
    EXPECT_TRUE(campaign.IsCampaignBattle());
    EXPECT_EQ(campaign.CampaignNumber(), 4);
    // Only the campaign flag changes; the number 4 stays in args. The plain name that results
    // shows that the flag, not the number, decides about the extension.
    args.campaign = false;
    MainWindow plain(args);
    EXPECT_EQ(plain.Start().fileName, "camp");
}

// A command depends on the key code and its modifiers together. Qt reports keypad digits with the
// same code as the digit row plus KeypadModifier, so Key_1 alone gives 725, the 2D extreme
// zoom-out, and 1601 with the keypad flag. Extra modifiers are not ignored: Ctrl+A is shown as the
// key of 314, yet Ctrl+Shift+A gives nothing. Several keys may share a command, such as Ctrl+F and
// Delete, which both give 304.
TEST(ProgramAccel, KeysMapToTheirCommands) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        // Empty means that the combination has no command: 6 on the digit row is such a case,
        // while 6 on the keypad gives 303, turn clockwise.
        std::optional<int> command;
    } cases[] = {
        {Qt::Key_1, none, 725},
        {Qt::Key_1, pad, 1601}, // digit row vs keypad
        {Qt::Key_0, none, 715},
        {Qt::Key_0, pad, 306},
        {Qt::Key_6, none, std::nullopt},
        {Qt::Key_6, pad, 303},
        {Qt::Key_Minus, none, 1502},
        {Qt::Key_Minus, pad, 807},
        {Qt::Key_Slash, none, 718},
        {Qt::Key_Slash, pad, 804},
        {Qt::Key_F, none, 802},
        {Qt::Key_F, shift, 730}, // F vs Shift+F
        {Qt::Key_F, ctrl, 304},
        {Qt::Key_F, alt, 909},
        {Qt::Key_Delete, none, 304},
        {Qt::Key_Delete, pad, 304},
        {Qt::Key_PageDown, none, 303},
        {Qt::Key_Home, pad, 1607},
        {Qt::Key_Tab, none, 719},
        {Qt::Key_Space, none, 1614},
        {Qt::Key_Backslash, none, 711},
        {Qt::Key_Backslash, alt, 721},
        {Qt::Key_N, ctrl, 201},
        {Qt::Key_K, ctrl, std::nullopt},
        {Qt::Key_F12, ctrl | alt, 1506},
        {Qt::Key_3, ctrl | alt, 1411},
        {Qt::Key_A, ctrl | shift, std::nullopt},
    };
    for (const auto& c : cases) {
        // Two empty optionals compare equal, so rows without a command use the same check.
        // std::hex stays set for the rest of the message, so key and modifiers are both printed in
        // hexadecimal.
        EXPECT_EQ(ProgramAccel::CommandFor(c.key, c.modifiers), c.command)
            << std::hex << c.key << " " << c.modifiers.toInt();
    }
}

} // namespace
