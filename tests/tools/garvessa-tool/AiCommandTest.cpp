// garvessa-tool ai: the group's frame and its params subcommand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::OutputLines;
using testing_support::RunTool;
using testing_support::ToolRun;

// Each test gets a fresh fixture with its own TestHome, so the files one test writes are not there
// for the next. RunTool is handed that same home, which lets a test write a file and name it in
// the command that follows.
class AiCommandTest : public ::testing::Test {
protected:
    // The single quotes keep the path one word inside the command string, even if the home's own
    // path holds spaces. A quote inside the path is not escaped.
    std::string InHome(const std::string& relative) {
        return "'" + (home.Path() / relative).string() + "'";
    }
    // Each command exits 1 with one `garvessa-tool: ` line holding its message.
    void ExpectOneLineFailures(const std::vector<std::pair<std::string, std::string>>& cases) {
        // The arguments are added to each expectation because all the cases share these lines;
        // without them a failure would not tell which command it came from.
        for (const auto& [args, message] : cases) {
            const ToolRun run = RunTool(home, args);
            EXPECT_EQ(run.code, 1) << args;
            EXPECT_EQ(run.out, "") << args;
            // A backward search that starts at position 0 can match only there, so a result of 0
            // means the text begins with the prefix.
            EXPECT_EQ(run.err.rfind("garvessa-tool: ", 0), 0u) << args << ": " << run.err;
            EXPECT_NE(run.err.find(message), std::string::npos) << args << ": " << run.err;
            EXPECT_EQ(OutputLines(run.err).size(), 1u) << args << ": " << run.err;
        }
    }
    testing_support::TestHome home;
};

TEST_F(AiCommandTest, ParamsListsOurValuesByIndex) {
    const std::string data = testing_support::BundledFile("").string();
    const ToolRun run = RunTool(home, "ai params --home '" + data + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 24u) << run.out;
    // An output line is the index, the value's place in the file counted from 1, the name and the
    // value.
    EXPECT_EQ(lines[0], "0 1 Unused0 2");
    EXPECT_EQ(lines[2], "2 3 MapRange 20");
    EXPECT_EQ(lines[3], "3 7 ObjectiveRadius 10");
    // Index and place part company here: index 20 is read from the 19th value of the file. The
    // lines come in index order, not in file order.
    EXPECT_EQ(lines[20], "20 19 StackRangeFirstSide 12");
    EXPECT_EQ(lines[23], "23 24 StrongpointStackPercent 60");
    // Our file holds the defaults: the same as a home without one.
    EXPECT_EQ(RunTool(home, "ai params").out, run.out);
}

TEST_F(AiCommandTest, ParamsReadsAFileInFileOrderWithOptionsOnEitherSide) {
    std::string text;
    // Each value equals its own place in the file, so a right line shows the same number twice:
    // index 3 takes the 7th value and must print 7. A value read from the wrong place would show
    // at once.
    for (int v = 1; v <= 24; ++v) {
        text += std::to_string(v) + "\n";
    }
    home.Write("counting.ai", text);
    // The option stands after FILE in one case and before it in another, and the output must not
    // depend on which.
    for (const std::string& args :
         {"ai params " + InHome("counting.ai"), "ai params " + InHome("counting.ai") + " --seed 4",
          "ai params --seed 4 " + InHome("counting.ai")}) {
        const ToolRun run = RunTool(home, args);
        ASSERT_EQ(run.code, 0) << args << ": " << run.err;
        const std::vector<std::string> lines = OutputLines(run.out);
        ASSERT_EQ(lines.size(), 24u) << args;
        EXPECT_EQ(lines[3], "3 7 ObjectiveRadius 7");
        EXPECT_EQ(lines[18], "18 21 FormationReachFirstSide 21");
        EXPECT_EQ(lines[19], "19 22 FormationReachSecondSide 22");
        // Indexes 18 and 19 take the values 21 and 22, while 20 and 21 take 19 and 20, so reading
        // the file straight down by index would swap these pairs.
        EXPECT_EQ(lines[20], "20 19 StackRangeFirstSide 19");
        EXPECT_EQ(lines[21], "21 20 StackRangeSecondSide 20");
    }
}

TEST_F(AiCommandTest, ParamsKeepsDefaultsFromAValueOutOfRangeOnAndSaysWhy) {
    // The third value, 300, is the bad one. The first 9 is taken, MapRange keeps its 20, and the
    // fourth value is dropped as well although it is a plain 9, so index 4 still shows 2.
    home.Write("wide.ai", "9 9 300 9\n");
    const ToolRun run = RunTool(home, "--verbose ai params " + InHome("wide.ai"));
    // A value out of range is no failure: the command exits 0, and the reason is looked for in the
    // error output of this --verbose run.
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "0 1 Unused0 9");
    EXPECT_EQ(lines[2], "2 3 MapRange 20");
    EXPECT_EQ(lines[4], "4 4 Unused4 2");
    // The message counts values from 1 as the file does, so MapRange is value 3 here but index 2
    // in the listing.
    EXPECT_NE(run.err.find("value 3 (MapRange) 300 is outside 2..127"), std::string::npos)
        << run.err;
}

TEST_F(AiCommandTest, FailuresExitOneWithOneLine) {
    // This one file serves two cases: it makes Data a directory, which cannot be opened as a file,
    // and it gives the extra-word case a FILE that exists.
    home.Write("Data/main.ai", "2\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ai params " + InHome("none.ai"), "none.ai: cannot be opened"},
        {"ai params " + InHome("Data"), "Data: cannot be opened"},
        {"ai params " + InHome("Data/main.ai") + " extra", "usage: garvessa-tool ai params"},
        {"ai params --kind foot", "unknown option --kind"},
        {"ai params --seed", "--seed needs a value"},
        {"ai params --seed x1", "--seed: 'x1' is not a number"},
        {"ai params --rules 0xZZ", "--rules: '0xZZ' is not a mask"},
        {"ai nothing", "unknown ai subcommand 'nothing'"},
        {"ai", "usage: garvessa-tool ai SUB"},
    };
    ExpectOneLineFailures(cases);
}

// The frame as a battle subcommand meets it.
TEST_F(AiCommandTest, BattleSubcommandsTakeTheFrameOptionsOnEitherSideOfFile) {
    const std::string data = testing_support::BundledFile("").string();
    const std::string scenario = "'" + data + "/Scenarios/Aldmoor.scn'";
    const ToolRun before = RunTool(home, "ai maps --home '" + data + "' --seed 3 " + scenario);
    ASSERT_EQ(before.code, 0) << before.err;
    // The second run moves the options behind FILE and also adds --kind enemy and --rules 0x0.
    // Equal output therefore shows that neither of the two changes the result of leaving them out.
    const ToolRun after = RunTool(home, "ai maps " + scenario + " --seed 3 --home '" + data +
                                            "' --kind enemy --rules 0x0");
    ASSERT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(after.out, before.out);

    // The file exists and can be read, so the failure must come from its content and not from
    // opening it, as with none.btl.
    home.Write("Saves/not-a-battle.btl", "this is no battle\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ai maps", "usage: garvessa-tool ai maps"},
        {"ai maps " + InHome("Saves/none.btl"), "none.btl: cannot be opened"},
        {"ai maps " + InHome("Saves/not-a-battle.btl"), "not-a-battle.btl: not a battle file"},
        {"ai maps " + scenario + " --rules 12z", "--rules: '12z' is not a mask"},
        {"ai maps " + scenario + " --home", "--home needs a value"},
    };
    ExpectOneLineFailures(cases);
}

} // namespace
