// garvessa-tool rules path, reach and the column verb on our scenario: the
// chasseurs' march route down the mill path into Kettlebrook, none across
// the Vell away from its crossings, a battalion's movement range, and
// Marsaud's cavalry brigade marching as a column into Kettlebrook.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

// Checks route finding, movement range and column marching on VellCrossing.scn. The path and reach
// tests only ask a question, and go through Rules, which puts the options and operands after the
// scenario. The column test moves units by a script, where each line starts from the positions
// that the line before it left.
class RulesPathCommandTest : public ::testing::Test {
protected:
    ToolRun Rules(const std::string& subcommand, const std::string& operands) {
        const std::string data = testing_support::BundledFile("").string();
        return RunTool(home, "rules " + subcommand + " --home '" + data + "' '" + data +
                                 "/Scenarios/VellCrossing.scn' " + operands);
    }

    testing_support::TestHome home;
};

TEST_F(RulesPathCommandTest, AMarchRouteAndNoneAcrossTheRiver) {
    // The number after "path" is not the count of steps: five hexes are listed with the start
    // among them, which makes four steps. The start comes first and the goal last.
    const char* const route = "path 5\n"
                              "17 30\n"
                              "17 29\n"
                              "17 28\n"
                              "16 27\n"
                              "15 27\n";
    ToolRun run = Rules("path", "17 30 15 27");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, route);
    run = Rules("path", "--slow 17 30 15 27");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, route);
    // From a hex to itself the answer is 0, and the hex is still listed once.
    run = Rules("path", "17 30 17 30");
    EXPECT_EQ(run.out, "path 0\n17 30\n");
    // Finding no route is a valid answer: -1, no hexes and exit code 0. A hex off the map or a
    // missing operand, tested below, is an error with exit code 1.
    run = Rules("path", "19 9 24 8");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "path -1\n");

    run = Rules("path", "17 30 99 99");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "garvessa-tool: hex 99 99 is off the map\n");
    run = Rules("path", "17 30 15");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("usage: garvessa-tool rules path"), std::string::npos);
}

TEST_F(RulesPathCommandTest, AMovementRangeCheapestFirst) {
    const ToolRun run = Rules("reach", "18 9");
    EXPECT_EQ(run.code, 0) << run.err;
    const std::string nearest = "19 9 3\n"
                                "19 10 3\n"
                                "17 9 5\n"
                                "17 10 5\n"
                                "18 8 5\n";
    // Only the start of the output is compared. It also fixes the order among equal costs, such as
    // 19 9 before 19 10 at cost 3, which the loop below does not look at.
    EXPECT_EQ(run.out.rfind(nearest, 0), 0u) << run.out;
    std::istringstream lines(run.out);
    int x = 0, y = 0, cost = 0, previous = 0, count = 0;
    // Reading stops at the first text that is not three numbers, so a spoilt line would end the
    // loop early and show up as a wrong count.
    while (lines >> x >> y >> cost) {
        EXPECT_GE(cost, previous);
        EXPECT_FALSE(x == 18 && y == 9) << "the start is not listed";
        previous = cost;
        ++count;
    }
    EXPECT_EQ(count, 22);
}

TEST_F(RulesPathCommandTest, ABrigadeMarchesInColumnToKettlebrook) {
    const ToolRun run = testing_support::RunRulesScript(home, "VellCrossing.scn",
                                                        "select 17 30 all\n"
                                                        "column 17 29\n"
                                                        "column 17 28\n"
                                                        "column 16 27\n"
                                                        "column 15 27\n"
                                                        "select 17 28 1\n"
                                                        "column 17 28\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1 2\n"
                       "2 ok\n"
                       "  | head 17 30 -> 17 29\n"
                       "  | 16 30 -> 17 30\n"
                       "  | 16 29 -> 16 30\n"
                       "  | at 17 29: 1 2\n"
                       "3 ok\n"
                       "  | head 17 29 -> 17 28\n"
                       "  | 17 30 -> 17 29\n"
                       "  | 16 30 -> 17 30\n"
                       "  | at 17 28: 1 2\n"
                       "4 ok\n"
                       "  | head 17 28 -> 16 27\n"
                       "  | 17 29 -> 17 28\n"
                       "  | 17 30 -> 17 29\n"
                       "  | at 16 27: 1 2\n"
                       "5 ok\n"
                       "  | head 16 27 -> 15 27\n"
                       "  | 17 28 -> 16 27\n"
                       "  | 17 29 -> 17 28\n"
                       "  | at 15 27: 1 2\n"
                       "6 ok\n"
                       "  | selected 1\n"
                       "7 refused\n"
                       "  | Cannot move units to non-adjacent hex\n");
}

} // namespace
