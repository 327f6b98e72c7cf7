// garvessa-tool battle: resave through the engine's chains, and check.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/support/BattleFixtures.h"

namespace {

struct ToolRun {
    int exitCode = -1;
    std::string output; // standard output and error together
};

ToolRun RunTool(const std::string& arguments) {
    const std::string command =
        std::string(GARVESSA_BINARY_DIR) + "/bin/garvessa-tool battle " + arguments + " 2>&1";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class BattleCommandTest : public ::testing::Test {
protected:
    std::string InHome(const std::string& relative) { return (home.Path() / relative).string(); }

    testing_support::BattleHome home;
};

TEST_F(BattleCommandTest, CheckSumsTheBattleUpInOneLine) {
    const ToolRun run = RunTool("check " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, InHome("Scenarios/Tiny.scn") +
                              ": \"Tiny Crossing\", version 14, 8 x 5 hexes, 7 units on the map, "
                              "1 reinforcement, 2 releases, 1 withdrawal, 2 A/I scripts;  8:00AM "
                              "May 2 1810, French Turn, Turn 1 of 6\n");
}

TEST_F(BattleCommandTest, ResaveGoesThroughTheLoadAndSaveChains) {
    ASSERT_EQ(
        RunTool("resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("Saves/a.btl")).exitCode,
        0);
    ASSERT_EQ(RunTool("resave --home " + home.Path().string() + " " + InHome("Saves/a.btl") + " " +
                      InHome("Saves/b.btl"))
                  .exitCode,
              0);
    const std::string scenario = home.Read("Scenarios/Tiny.scn");
    EXPECT_EQ(home.Read("Saves/a.btl"), scenario.substr(0, scenario.find("Test designer")));
    EXPECT_EQ(home.Read("Saves/b.btl"), home.Read("Saves/a.btl"));
}

TEST_F(BattleCommandTest, FailuresExitNonZeroWithTheReason) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"check " + InHome("Saves/bad-arrived-side.btl"),
         "not a battle file: section 5: side 2 is neither 0 nor 1"},
        {"check " + InHome("Saves/none.btl"), "none.btl: cannot be opened"},
        {"resave " + InHome("Saves/bad-version-15.btl") + " " + InHome("Saves/out.btl"),
         "version 15 is not one of 1 to 14"},
        {"resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("nofolder/out.btl"),
         "out.btl: cannot be written"},
        {"check", "usage:"},
        {"sort " + InHome("Scenarios/Tiny.scn"), "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    EXPECT_EQ(home.Read("Saves/out.btl"), "") << "a failed load writes nothing";
}

} // namespace
