// garvessa-tool rules: the options, status, units and the run script.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolErr;
using testing_support::ToolRun;

// Runs the rules subcommands status, units, run, costs and stack and checks their text and exit
// codes. The fixture's helpers build the command line: one prefixes "rules", one quotes a path in
// the test's own home, and one points the command at the scenario in the source tree. Tests on
// Tiny.scn work in that home, where they also write scripts and saved battles, so each file must
// be written before the command that reads it.
class RulesCommandTest : public ::testing::Test {
protected:
    ToolRun Rules(const std::string& arguments, ToolErr err = ToolErr::Apart) {
        return RunTool(home, "rules " + arguments, err);
    }
    // The quotes keep a path with spaces together as one word of the command line; relative must
    // therefore hold no single quote itself.
    std::string InHome(const std::string& relative) {
        return "'" + (home.Path() / relative).string() + "'";
    }

    // Our scenario, read where it lies in the source tree.
    ToolRun OnOurScenario(const std::string& subcommand, const std::string& operands = "") {
        // The data root is used twice, as the value of --home and as the front of the scenario
        // path, so neither points into the fixture's home. The operands come last, after the
        // scenario.
        const std::string data = testing_support::BundledFile("").string();
        return Rules(subcommand + " --home '" + data + "' '" + data +
                     "/Scenarios/VellCrossing.scn' " + operands);
    }

    testing_support::BattleHome home;
};

TEST_F(RulesCommandTest, StatusGivesTheTextTurnAndMap) {
    const ToolRun run = Rules("status " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, " 8:00AM May 2 1810, French Turn, Turn 1 of 6, Day (Visibility: 180 hexes)\n"
                       "side 0 phase 0 turn 1 of 6\n"
                       "map 8 5\n");
}

TEST_F(RulesCommandTest, UnitsListsEveryUnitColumnsOuterInStackOrder) {
    const ToolRun run = Rules("units " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.code, 0) << run.err;
    // The first three columns are X, Y and the position in the stack. X changes slowest, then Y,
    // then the position: hex 1 1 gives its leader at 1 and its infantry at 2 before 1 2 follows.
    // The record number has no say in the order, so 3.2 in hex 5 1 comes before 3.1 in hex 5 2.
    EXPECT_EQ(run.out, "0 2 1 0 supply 500 0 Down-Right 0x00040000 2 Train\n"
                       "1 1 1 0 leader 0 0 Up-Right 0x00041000 1.2.1 General Briand\n"
                       "1 1 2 0 infantry 600 0 Up-Right 0x00000000 1.2.2 1er Ligne\n"
                       "1 2 1 0 cavalry 400 0 Up-Right 0x00040000 1.2.3 2e Hussards\n"
                       "1 3 1 0 artillery 8 0 Up-Right 0x00040000 1.2.4 Batterie Fol\n"
                       "5 1 1 1 infantry 700 0 Down-Left 0x00000000 3.2 Coldstream\n"
                       "5 2 1 1 leader 4 0 Down-Left 0x00040000 3.1 General Hale\n");
}

TEST_F(RulesCommandTest, RunSelectsAndReportsEachLine) {
    home.Write("script.txt", "# a comment\n"
                             "select 1 1 all\n"
                             "\n"
                             "select 1 1 leaders\n"
                             "select 1 1 2 1\n"
                             "select 0 0 all\n");
    const ToolRun run = Rules("run " + InHome("Scenarios/Tiny.scn") + " " + InHome("script.txt"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "2 ok\n"
                       "  | selected 1 2\n"
                       "4 ok\n"
                       "  | selected 1 2\n"
                       "5 ok\n"
                       "  | selected 2 1\n"
                       "6 refused\n"
                       "  | no units in the hex\n");
    // A script named "-" is read from standard input, which the shell fills here from the same
    // file.
    const ToolRun piped =
        Rules("run " + InHome("Scenarios/Tiny.scn") + " - < " + InHome("script.txt"));
    EXPECT_EQ(piped.out, run.out);
}

TEST_F(RulesCommandTest, AMalformedLineEndsTheRunAfterTheEarlierOutput) {
    struct Case {
        std::string line;
        std::string reason;
    };
    // The map of Tiny.scn is 8 by 5 and hex 1 1 holds two units, so X = 9 is off the map and
    // position 3 is one past the stack. Positions count from 1, which makes 0 bad. The last line
    // is one character over the limit of 10240.
    const Case cases[] = {
        {"march 2 2", "line 2: unknown verb 'march'"},
        {"select 2 x all", "line 2: bad number 'x'"},
        {"select 9 2 all", "line 2: hex 9 2 is off the map"},
        {"select 1 1 3", "line 2: position 3 is past the stack of 1 1"},
        {"select 1 1 0", "line 2: bad position '0'"},
        {"select 1 1 1 1", "line 2: position 1 is given twice"},
        {"select 1 1", "line 2: select needs X Y"},
        {std::string(10241, 'x'), "line 2: longer than 10240 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line stands between two good ones: the first must still report, and the third
        // must never run.
        home.Write("script.txt", "select 1 1 1\n" + c.line + "\nselect 1 1 2\n");
        const ToolRun run =
            Rules("run " + InHome("Scenarios/Tiny.scn") + " " + InHome("script.txt"));
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "1 ok\n  | selected 1\n");
        EXPECT_NE(run.err.find("garvessa-tool: " + c.reason), std::string::npos) << run.err;
    }
}

TEST_F(RulesCommandTest, OptionsRulesSeedAndSave) {
    const ToolRun run = Rules("status --rules 0x10 --seed 7 --save " + InHome("Saves/out.btl") +
                              " " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.code, 0) << run.err;
    // The same scenario without --rules names no phase in its status, so these words show that the
    // mask took effect.
    EXPECT_NE(run.out.find("Movement Phase"), std::string::npos) << run.out;
    // No options are given this time, so the phase in the text has to come out of the battle saved
    // by the first run.
    const ToolRun again = Rules("status " + InHome("Saves/out.btl"));
    EXPECT_EQ(again.out, run.out);
}

TEST_F(RulesCommandTest, BadOptionsAndFilesFail) {
    struct Case {
        std::string arguments;
        std::string reason;
    };
    // 0x1FFFFFFFF needs 33 bits, one more than a 32-bit mask holds, and is refused just like text
    // that is not hexadecimal. A directory given as the script fails in the same way as a file
    // that does not exist.
    const Case cases[] = {
        {"status --rules 0xZZ " + InHome("Scenarios/Tiny.scn"), "is not a mask"},
        {"status --rules 0x1FFFFFFFF " + InHome("Scenarios/Tiny.scn"), "is not a mask"},
        {"status --seed -1 " + InHome("Scenarios/Tiny.scn"), "is not a number"},
        {"status --colour red " + InHome("Scenarios/Tiny.scn"), "unknown option --colour"},
        {"status --seed", "--seed needs a value"},
        {"status " + InHome("Scenarios/None.scn"), "None.scn: cannot be opened"},
        {"status " + InHome("Saves/bad-version-15.btl"), "not a battle file"},
        {"status", "usage: garvessa-tool rules status"},
        {"status " + InHome("Scenarios/Tiny.scn") + " extra", "usage: garvessa-tool rules status"},
        {"sing " + InHome("Scenarios/Tiny.scn"), "unknown rules subcommand 'sing'"},
        {"run " + InHome("Scenarios/Tiny.scn") + " " + InHome("none.txt"),
         "none.txt: cannot be opened"},
        {"run " + InHome("Scenarios/Tiny.scn") + " " + InHome("Scenarios"),
         "Scenarios: cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = Rules(c.arguments);
        EXPECT_EQ(run.code, 1);
        // The first newline must also be the last character. For an empty err both sides would be
        // npos and agree, so it is the search for the reason below that rules out silence.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST_F(RulesCommandTest, CostsOnOurScenario) {
    // A line battalion facing Up-Left pays the rear move outside its front;
    // its brigadier rides the road (Up, Down) and the pike (Down-Right,
    // Down-Left) at 1.
    ToolRun run = OnOurScenario("costs");
    EXPECT_EQ(run.code, 1) << "X Y are missing";
    run = OnOurScenario("costs", "27 19");
    EXPECT_EQ(run.code, 0) << run.err;
    // Each row is the position in the stack, then one cost for each of the six directions. The
    // four 1s of the brigadier are his two road and two pike directions.
    EXPECT_EQ(run.out, "1 5 7 7 7 8 5\n"
                       "2 4 4 1 1 1 1\n");
    // Unlimbered guns cannot move.
    run = OnOurScenario("costs", "33 17");
    // A cost of 0 means that the move is not possible, not that it is free.
    EXPECT_EQ(run.out, "1 0 0 0 0 0 0\n");
}

TEST_F(RulesCommandTest, StackOnOurScenario) {
    // A two-rank battalion of 560 stands in a shortened line: its portions of
    // 7 stop at 98, the 15th would pass the full hex. Its brigadier never fires.
    const ToolRun run = OnOurScenario("stack", "27 19");
    EXPECT_EQ(run.code, 0) << run.err;
    // Fourteen portions of 7 make 98, the second number of the row; a fifteenth would make 105.
    EXPECT_EQ(run.out, "1 98 588.000 560 1\n"
                       "2 0 -1.000 0 0\n");
}

TEST_F(RulesCommandTest, CostsOfAnOffMapHexFail) {
    // Columns run from 0 to 7 on this map, so X = 8 is the first one past the edge.
    for (const char* sub : {"costs", "stack"}) {
        const ToolRun run = Rules(std::string(sub) + " " + InHome("Scenarios/Tiny.scn") + " 8 0");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "garvessa-tool: hex 8 0 is off the map\n");
    }
}

} // namespace
