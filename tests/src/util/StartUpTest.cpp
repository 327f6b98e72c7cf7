/*
 * Checks what StartUp() leaves behind: the engine's names and paths, the state of the log files,
 * the start-up lines and the chosen profile file. These values belong to the process and not to an
 * object, so tests spoil them first or start from what an earlier start-up left. Building a
 * TestHome already performs one start-up, and tests that call StartUp() themselves are checking a
 * further one.
 */
#include "src/util/StartUp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/addons/lib/ProcessState.h"
#include "platform/profile/ProfileStore.h"
#include "src/util/Files.h"
#include "src/util/Log.h"
#include "tests/support/StderrCapture.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::StderrCapture;
using testing_support::TestHome;

TEST(StartUpTest, SetsTheValuesTheEngineReliesOn) {
    TestHome home;
    // Both values are spoiled first, so the checks pass only if StartUp() sets them again.
    SetTitleText("changed");
    SetSecondSideName("changed");
    StartUp();
    EXPECT_EQ(TitleText(), "Garvessa");
    EXPECT_EQ(SecondSideName(), "Allies");
    EXPECT_EQ(HomeDirectory(), home.Path().string());
    EXPECT_EQ(ProgramName(), "test_src_util");
    const std::string logs = home.Path().string() + "/Logs/";
    EXPECT_EQ(LogFilePath(LogDest::Error), logs + "error.log");
    EXPECT_EQ(LogFilePath(LogDest::Engine), logs + "engine.log");
    EXPECT_EQ(LogFilePath(LogDest::Ai), logs + "ai.log");
    EXPECT_EQ(LogFilePath(LogDest::Path), logs + "path.log");
    EXPECT_TRUE(platform::Profile().File().empty()) << "no profile file was asked for";
}

TEST(StartUpTest, MakesLogsAndClearsAllButTheErrorLog) {
    TestHome home;
    // Removes the folder that came with the home, so that it can exist afterwards only if
    // StartUp() makes it.
    std::filesystem::remove_all(home.Path() / "Logs");
    StartUp();
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / "Logs"));
    for (const char* name : {"error.log", "engine.log", "ai.log", "path.log"})
        home.Write(std::string("Logs/") + name, "old run\n");
    // Set between the two start-ups; it must survive the second one and also show up in the
    // "_ai_loglevel is 4" line.
    GetProcessState().log.aiLogLevel = 4;
    StartUpSettings settings;
    settings.commandLine = "-o Saves/battle.btl";
    settings.scenario = "Saves/battle.btl";
    StartUp(settings);
    EXPECT_EQ(home.Read("Logs/error.log"), "old run\n") << "error.log must accumulate across runs";
    EXPECT_EQ(home.Read("Logs/ai.log"), "");
    EXPECT_EQ(home.Read("Logs/path.log"), "");
    EXPECT_EQ(AiLogLevel(), 4) << "start-up changed the A/I log level";
    const std::string log = home.Read("Logs/engine.log");
    EXPECT_EQ(log.find("old run"), std::string::npos);
    // Each line is searched from its "[INFO" part on, because the clock is not fixed here and the
    // time stamp varies. Their order is not checked.
    for (const std::string& line : std::vector<std::string>{
             "[INFO ID 0] test_src_util 4.09.4 startup\n", "[INFO ID 0] _Game is Garvessa\n",
             "[INFO ID 0] _GameHomeDirectory is " + home.Path().string() + "\n",
             "[INFO ID 0] _loglevel is 0, _ai_loglevel is 4\n",
             "[INFO ID 0] command line parameters: -o Saves/battle.btl\n",
             "[INFO ID 0] _scenario is Saves/battle.btl\n"})
        EXPECT_NE(log.find(line), std::string::npos) << "missing: " << line;
}

TEST(StartUpTest, QuietStartUpWithoutArgumentsNamesNeitherCommandLineNorScenario) {
    TestHome home;
    // The log read here comes from the start-up done while the home was built, which was given
    // neither arguments nor a scenario.
    const std::string log = home.Read("Logs/engine.log");
    EXPECT_NE(log.find("startup"), std::string::npos);
    EXPECT_EQ(log.find("command line"), std::string::npos);
    EXPECT_EQ(log.find("_scenario"), std::string::npos);
}

TEST(StartUpTest, WithoutLogFilesNoLogsFolderIsMadeAndLinesGoToStderr) {
    TestHome home;
    std::filesystem::remove_all(home.Path() / "Logs");
    StartUpSettings tool;
    tool.logStartUpLines = false;
    tool.logToFiles = false;
    StartUp(tool);
    EXPECT_EQ(TitleText(), "Garvessa");
    EXPECT_EQ(HomeDirectory(), home.Path().string());
    // The home's own start-up had set these paths, so they have to be emptied, not just left
    // alone.
    for (int dest : {LogDest::Error, LogDest::Engine, LogDest::Ai, LogDest::Path})
        EXPECT_EQ(LogFilePath(dest), "") << "an earlier start-up's log file was kept";
    StderrCapture err;
    LogMessage(LogDest::Error, false, LogSeverity::Info, 0, LOG_HERE, "Fn", "to the console");
    EXPECT_NE(err.Text().find("[INFO ID 0] to the console\n"), std::string::npos);
    // With no path there is nothing to open, so the line goes to stderr without an open error
    // being reported.
    EXPECT_EQ(err.Text().find("file open error"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "Logs"));
}

TEST(StartUpTest, ChosenProfileFileIsUsedAndTheUserFileFollowsXdg) {
    TestHome home;
    EXPECT_EQ(platform::Profile().File(), home.ProfileFile());
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv(), which may invalidate the pointer from getenv().
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(UserProfileFile(), "/tmp/cfg/Brannoch/Garvessa.ini");
    // A variable that was not set is removed again, since being unset and being empty are
    // different states for later tests.
    if (saved)
        ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
