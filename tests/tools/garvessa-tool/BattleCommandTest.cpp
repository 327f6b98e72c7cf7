// garvessa-tool battle: resave through the engine's chains, and check.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BattleFixtures.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolErr;
using testing_support::ToolRun;

class BattleCommandTest : public ::testing::Test {
protected:
    ToolRun Battle(const std::string& arguments) {
        return RunTool(home, "battle " + arguments, ToolErr::IntoOut);
    }
    std::string InHome(const std::string& relative) { return (home.Path() / relative).string(); }

    testing_support::BattleHome home;
};

TEST_F(BattleCommandTest, CheckSumsTheBattleUpInOneLine) {
    const ToolRun run = Battle("check " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, InHome("Scenarios/Tiny.scn") +
                           ": \"Tiny Crossing\", version 14, 8 x 5 hexes, 7 units on the map, "
                           "1 reinforcement, 2 releases, 1 withdrawal, 2 A/I scripts;  8:00AM "
                           "May 2 1810, French Turn, Turn 1 of 6\n");
}

TEST_F(BattleCommandTest, ResaveGoesThroughTheLoadAndSaveChains) {
    ASSERT_EQ(Battle("resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("Saves/a.btl")).code,
              0);
    ASSERT_EQ(Battle("resave --home " + home.Path().string() + " " + InHome("Saves/a.btl") + " " +
                     InHome("Saves/b.btl"))
                  .code,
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
        const ToolRun run = Battle(c.arguments);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
    EXPECT_EQ(home.Read("Saves/out.btl"), "") << "a failed load writes nothing";
}

} // namespace
