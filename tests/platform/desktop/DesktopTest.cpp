/*
 * Checks how the desktop layer turns the engine's file filters, message boxes and program starts
 * into Qt's terms. The prompt tests put a FakePrompter in place of real dialogs and look at what
 * reached it; the launcher tests run a small script in a temporary folder and read back the
 * arguments it received.
 */
#include "platform/desktop/Desktop.h"
#include "platform/desktop/QtLauncher.h"
#include "platform/desktop/QtPrompter.h"
#include "platform/messagebox/MessageBoxHook.h"
#include "tests/support/FakePrompter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The engine's filter is a run of description|pattern| pairs. A description that already shows its
// pattern is kept as it is; "Battles" gets its patterns appended, with the semicolon turned into a
// space.
TEST(QtPrompter, FiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"PNG Files (*.png)|*.png|JPEG Files (*.jpg)|*.jpg|",
         {"PNG Files (*.png)", "JPEG Files (*.jpg)"}},
        {"Replay Files (*.btr)|*.btr|", {"Replay Files (*.btr)"}},
        {"Battles|*.btl;*.btx|", {"Battles (*.btl *.btx)"}},
        {"", {}},
        {"Dangling (*.x)", {}}, // a description without its pattern
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::QtPrompter::NameFilters(c.filter), c.expected) << c.filter;
}

TEST(Desktop, EngineMessageBoxesReachTheInstalledPrompter) {
    testing_support::FakePrompter prompter;
    prompter.AnswerBox(platform::mb::IdNo);
    platform::Desktop::InstallMessageBoxHook();
    const int answer = platform::ShowMessageBox(
        {"OK to advance to next turn/phase?", "Ask Before Advancing", platform::mb::YesNo, true});
    // The handler is global, so it is taken down before the checks, where a failed assertion could
    // leave the test early.
    platform::SetMessageBoxHandler({});
    EXPECT_EQ(answer, platform::mb::IdNo);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Ask Before Advancing");
    EXPECT_EQ(prompter.boxes[0].style, platform::mb::YesNo);
}

// The count goes up before the prompter is called and down after it returns: 1 inside the file
// dialog, 2 inside the question it asks, 1 again once that is answered, and 0 at the end.
TEST(Desktop, CountsTheQuestionsOpenAlsoWhenOneOpensOverAnother) {
    // A file dialog that asks a question of its own before it closes.
    class NestingPrompter : public testing_support::FakePrompter {
    public:
        int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
                       unsigned style) override {
            seen.push_back(platform::Desktop::OpenPrompts());
            return FakePrompter::MessageBox(owner, text, caption, style);
        }
        std::optional<std::string> ChooseFile(const platform::FileChoice& choice) override {
            seen.push_back(platform::Desktop::OpenPrompts());
            platform::Desktop::MessageBox(nullptr, "Replace it?", "Save As", platform::mb::YesNo);
            seen.push_back(platform::Desktop::OpenPrompts());
            return FakePrompter::ChooseFile(choice);
        }
        std::vector<int> seen;
    } prompter;
    EXPECT_EQ(platform::Desktop::OpenPrompts(), 0);
    platform::Desktop::ChooseFile(platform::FileChoice{});
    EXPECT_EQ(prompter.seen, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(platform::Desktop::OpenPrompts(), 0);
}

// Gives each test an empty folder as the current directory, so that a bare program name resolves
// there. The process id in its name keeps test processes running at the same time apart.
class QtLauncherTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("launcher-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The old directory is restored first, so that the process is not left standing in a
        // folder that is being removed.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    fs::path dir_, previous_;
};

TEST_F(QtLauncherTest, ArgumentsArriveOneByOneAndNoShellReadsThem) {
    // A stand-in launcher that writes each argument it gets on a line of its own.
    {
        std::ofstream script(dir_ / "trel_start.exe");
        // The script writes to args.part and renames it when done, so args.txt appears only with
        // its full content and the wait below cannot read half a list.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                      (dir_ / "args.part").string() + "\"\nmv \"" + (dir_ / "args.part").string() +
                      "\" \"" + (dir_ / "args.txt").string() + "\"\n";
    }
    // The stream is closed by now; Linux refuses to run a file that is still open for writing.
    fs::permissions(dir_ / "trel_start.exe", fs::perms::owner_all);
    EXPECT_EQ(platform::QtLauncher::Resolve("trel_start.exe"), (dir_ / "trel_start.exe").string());

    // A shell would split this at the semicolon, create the file "pwned" and replace $(id). Passed
    // on directly, it arrives as one unchanged argument.
    const std::string hostile = "my camp; touch " + (dir_ / "pwned").string() + " $(id)";
    platform::QtLauncher launcher;
    ASSERT_TRUE(launcher.StartDetached("trel_start.exe", {"-k", "2", "0", hostile}));

    // The program runs on its own; wait for what it wrote.
    for (int i = 0; i < 500 && !fs::exists(dir_ / "args.txt"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(dir_ / "args.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"-k", "2", "0", hostile}));
    EXPECT_FALSE(fs::exists(dir_ / "pwned"));
}

// Resolve gives back the bare name when the folder holds no such program, and StartDetached
// answers false.
TEST_F(QtLauncherTest, AMissingProgramIsReportedNotThrown) {
    EXPECT_EQ(platform::QtLauncher::Resolve("trel_start.exe"), "trel_start.exe");
    platform::QtLauncher launcher;
    EXPECT_FALSE(launcher.StartDetached((dir_ / "no-such-program").string(), {}));
}

} // namespace
