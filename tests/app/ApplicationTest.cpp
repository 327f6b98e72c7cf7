/*
 * Drives the application from start-up to exit in a temporary home, with fakes in place of the
 * prompts and the program launcher. ApplicationRun turns a list of arguments into argv and builds
 * the application; each test calls InitInstance before it looks at the main window, the log, the
 * settings path or the launcher. The exit tests then put a campaign outcome into the shared
 * process state, call ExitInstance and read what the fake launcher recorded.
 */
#include "app/Application.h"

#include "app/MainWindow.h"
#include "common/addons/lib/ProcessState.h"
#include "platform/profile/ProfileStore.h"
#include "tests/support/FakeLauncher.h"
#include "tests/support/FakePrompter.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testing_support::FakeLauncher;
using testing_support::FakePrompter;
using testing_support::TestHome;

// Runs the start-up in a fresh home folder, with the user's settings folder in it too.
class ApplicationRun {
public:
    explicit ApplicationRun(std::vector<std::string> args) : args_(std::move(args)) {
        ::setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
        // The program name goes in before any pointer is taken: an insertion moves the strings,
        // and pointers from data() would then dangle. args_ must stay unchanged once argv_ is
        // filled.
        args_.insert(args_.begin(), "garvessa");
        for (auto& a : args_)
            argv_.push_back(a.data());
        app = std::make_unique<Application>(static_cast<int>(argv_.size()), argv_.data());
    }

    // Members are destroyed in reverse order, so the application goes before the launcher,
    // prompter and home declared above it.
    TestHome home;
    FakePrompter prompter;
    FakeLauncher launcher;
    std::unique_ptr<Application> app;

private:
    std::vector<std::string> args_;
    std::vector<char*> argv_;
};

TEST(Application, StartUpShowsTheMainWindowAndLogsTheCommandLine) {
    ApplicationRun run({"-o", "-k", "4", "my camp"});
    ASSERT_TRUE(run.app->InitInstance());
    MainWindow* window = run.app->GetMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Garvessa");
    // The name with its blank reaches the window whole.
    EXPECT_EQ(window->Start().fileName, "my camp.btc");
    EXPECT_TRUE(window->Start().openFlag);
    EXPECT_EQ(window->Start().campaignNumber, 4);
    const std::string log = run.home.Read("Logs/engine.log");
    // The logged line has neither the program name nor quotes around the name with a blank.
    EXPECT_NE(log.find("command line parameters: -o -k 4 my camp"), std::string::npos) << log;
    EXPECT_NE(log.find("_scenario is my camp"), std::string::npos) << log;
    // The user's settings live in the configuration folder, not in the home folder.
    EXPECT_EQ(platform::Profile().File(), run.home.Path() / "config/Brannoch/Garvessa.ini");
}

TEST(Application, TheCommandLineCopyHoldsAtMostItsFirst256Bytes) {
    // With "-o " in front the line is 303 bytes, so the copy ends after 253 of the 300 letters.
    // Without -k the name gets no .btc extension.
    const std::string name(300, 'n');
    ApplicationRun run({"-o", name});
    ASSERT_TRUE(run.app->InitInstance());
    const std::string& copy = GetProcessState().shellState.commandLineCopy;
    EXPECT_EQ(copy, ("-o " + name).substr(0, 256));
    // The parsed name is not cut with the copy.
    EXPECT_EQ(run.app->GetMainWindow()->Start().fileName, name);
}

struct ExitCase {
    const char* name;
    std::vector<std::string> args;
    // -1 stands for no result; with a pbemState of 0 as well, even a campaign start gives the
    // launcher no arguments.
    int result;
    int pbemState;
    // False means that no start may be recorded at all; a launch without arguments is true with an
    // empty launcherArgs.
    bool launches;
    std::vector<std::string> launcherArgs;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplicationExit : public testing::TestWithParam<ExitCase> {};

TEST_P(ApplicationExit, StartsTheCampaignLauncherWithAnArgumentList) {
    const ExitCase& c = GetParam();
    ApplicationRun run(c.args);
    ASSERT_TRUE(run.app->InitInstance());
    GetProcessState().shellState.campaignResult = c.result;
    GetProcessState().shellState.campaignPbemState = c.pbemState;
    EXPECT_EQ(run.app->ExitInstance(0), 0);
    if (!c.launches) {
        EXPECT_TRUE(run.launcher.starts.empty());
        return;
    }
    ASSERT_EQ(run.launcher.starts.size(), 1u);
    EXPECT_EQ(run.launcher.starts[0].program, "trel_start.exe");
    EXPECT_EQ(run.launcher.starts[0].arguments, c.launcherArgs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationExit,
    testing::Values(
        ExitCase{"CampaignResult", {"-o", "-k", "4", "camp"}, 2, 0, true, {"-k", "2", "0", "camp"}},
        ExitCase{"CampaignWithoutResult", {"-o", "-k", "4", "camp"}, -1, 0, true, {}},
        ExitCase{
            "CampaignPbemReady", {"-e", "-k4", "camp"}, -1, 2, true, {"-k", "-1", "2", "camp"}},
        // Blanks and shell characters stay inside the one file-name argument.
        ExitCase{"HostileName",
                 {"-k", "7", "a b; touch /tmp/x $(id)"},
                 3,
                 1,
                 true,
                 {"-k", "3", "1", "a b; touch /tmp/x $(id)"}},
        ExitCase{"CommandLineStartOnly", {"-e", "battle.bte"}, 4, 0, true, {}},
        ExitCase{"NoStartAction", {"-l"}, 2, 0, false, {}},
        ExitCase{"GettingStarted", {"-s"}, 2, 0, false, {}},
        ExitCase{"NoArguments", {}, 2, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Application, AFailedLaunchIsIgnored) {
    ApplicationRun run({"-f"});
    run.launcher.succeeds = false;
    ASSERT_TRUE(run.app->InitInstance());
    // The exit code passed in comes back unchanged though the launch failed, and the single
    // recorded start shows that there was no second try.
    EXPECT_EQ(run.app->ExitInstance(3), 3);
    EXPECT_EQ(run.launcher.starts.size(), 1u);
}

} // namespace
