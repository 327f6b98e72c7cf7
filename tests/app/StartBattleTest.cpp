// The program opens a battle through the engine at start-up: the one named on
// the command line, or our first scenario.
#include "app/MainWindow.h"
#include "app/MapStatus.h"

#include "src/Ai/Control.h"
#include "src/util/Files.h"
#include "tests/support/BundledData.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// One start-up to try. The title and status are what the engine and the first status pane should
// hold afterwards; an empty title means that no battle was opened.
struct StartCase {
    const char* name;
    const char* fileName;
    bool openFlag;
    const char* title;
    const char* status;
};

class StartBattleTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartBattleTest, OpensTheBattleAndShowsItsStatusLine) {
    testing_support::TestHome home;
    // Comes after the TestHome and before the window, so the bundled data is the home directory
    // when the window looks for its battle.
    SetHomeDirectory(testing_support::BundledFile("").string());
    testing_support::FakePrompter prompter;
    StartArguments args;
    args.fileName = GetParam().fileName;
    args.openFlag = GetParam().openFlag;
    MainWindow window(args);
    ASSERT_TRUE(window.Create());
    window.show();
    // Lets Qt handle the events queued by show() before the title and status pane are read.
    QApplication::processEvents();
    EXPECT_EQ(window.Engine().title, GetParam().title);
    EXPECT_EQ(window.Status()->PaneText(0), GetParam().status);
    // The window is named after the battle once one is open.
    EXPECT_EQ(window.windowTitle().toStdString(),
              *GetParam().title ? GetParam().title : "Garvessa");
    // A missing file must not raise a message box at start-up; the status pane reports it instead.
    EXPECT_TRUE(prompter.boxes.empty());
}

// The first case names no file and gets the first scenario. The other two name files that do not
// exist, one of them with the open flag, and must both end without a battle.
INSTANTIATE_TEST_SUITE_P(
    Start, StartBattleTest,
    testing::Values(
        StartCase{"OurFirstScenario", "", false, "The Crossing of the Vell",
                  " 7:00AM June 17 1811, French Turn, Turn 1 of 27, Day (Visibility: 180 "
                  "hexes), Fair (Move Cost: 100%, Art. Fire: 100%, Non Art. Fire: "
                  "100%, Attack Mod: 0%)"},
        StartCase{"MissingScenario", "Missing.scn", false, "", "No battle loaded"},
        StartCase{"MissingBattle", "Missing.btl", true, "", "No battle loaded"}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
