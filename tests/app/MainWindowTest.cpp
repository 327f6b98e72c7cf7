#include "app/MainWindow.h"

#include "app/MainMenu.h"
#include "app/ProgramAccel.h"
#include "common/addons/lib/ProcessState.h"
#include "tests/support/FakePrompter.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

using testing_support::FakePrompter;

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        ASSERT_TRUE(window.Create());
    }

    QString Caption(int id) {
        QAction* action = MainMenu::FindAction(window.menuBar(), id);
        return action ? action->text() : QString("<missing>");
    }
    bool Enabled(int id) {
        QAction* action = MainMenu::FindAction(window.menuBar(), id);
        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
            window.RefreshMenu(menu);
        return action && action->isEnabled();
    }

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

TEST_F(MainWindowTest, SecondSideModesAreNamedAfterTheSecondSide) {
    EXPECT_EQ(Caption(900), "French (Manual)");
    EXPECT_EQ(Caption(904), "Allies (Manual)");
    EXPECT_EQ(Caption(905), "Allies (Command Control)");
    EXPECT_EQ(Caption(906), "Allies (Automatic)");
    EXPECT_EQ(Caption(907), "Allies (Automatic with Fog-of-War)");
}

TEST_F(MainWindowTest, CommandsWithoutAHandlerShowDisabledAndDoNothing) {
    EXPECT_TRUE(Enabled(108));
    EXPECT_TRUE(Enabled(1407));
    for (int id : {101, 103, 202, 301, 401, 501, 601, 701, 801, 900, 1001, 1101, 1401, 40001}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(window.ExecuteCommand(id)) << id;
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(MainWindowTest, AboutNamesTheTitleAndVersion) {
    EXPECT_TRUE(window.ExecuteCommand(1407));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "About Garvessa");
    EXPECT_EQ(prompter.boxes[0].text.rfind("Garvessa 4.09.4", 0), 0u) << prompter.boxes[0].text;
}

TEST_F(MainWindowTest, CtrlAltDigitsSetTheTraceLevelThroughTheAccelerators) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(&window, &press);
    EXPECT_EQ(TraceLevel(), 7);
    EXPECT_TRUE(window.ExecuteCommand(1408));
    EXPECT_EQ(TraceLevel(), 0);
}

TEST_F(MainWindowTest, TheStartUpActionRunsOnceAfterTheFirstShowing) {
    EXPECT_TRUE(window.IsFirstPaintPending());
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(window.IsFirstPaintPending());
}

TEST(MainWindowStart, ACampaignBattlesFileCarriesItsExtension) {
    StartArguments args;
    args.fileName = "camp";
    args.campaign = true;
    args.campaignNumber = 4;
    MainWindow campaign(args);
    EXPECT_EQ(campaign.Start().fileName, "camp.btc");
    EXPECT_TRUE(campaign.IsCampaignBattle());
    EXPECT_EQ(campaign.CampaignNumber(), 4);
    args.campaign = false;
    MainWindow plain(args);
    EXPECT_EQ(plain.Start().fileName, "camp");
}

TEST(ProgramAccel, KeysMapToTheirCommands) {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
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
        EXPECT_EQ(ProgramAccel::CommandFor(c.key, c.modifiers), c.command)
            << std::hex << c.key << " " << c.modifiers.toInt();
    }
}

} // namespace
