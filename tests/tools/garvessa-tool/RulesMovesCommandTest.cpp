// garvessa-tool rules run with move on our scenario: a battalion is refused
// a full hex and runs out of movement; a brigadier rides down the Dunmere
// road, is turned back by the river and crosses at the ford.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::ToolRun;

// Marches units across VellCrossing.scn one hex at a time and compares each reply, refusals
// included. All the steps form a single script, because each depends on where the earlier ones
// left the units. Changing, adding or dropping one line renumbers the replies after it and may
// change what they say.
class RulesMovesCommandTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& script) {
        return testing_support::RunRulesScript(home, "VellCrossing.scn", script);
    }

    testing_support::TestHome home;
};

TEST_F(RulesMovesCommandTest, MarchesStepByStepAndShowsTheRefusals) {
    const ToolRun run = Run("select 18 8 1\n"
                            "move 18 9\n"
                            "select 19 9 1\n"
                            "move 18 9\n"
                            "formation\n"
                            "move 20 8\n"
                            "move 20 7\n"
                            "move 21 7\n"
                            "select 19 9 1\n"
                            "move 20 8\n"
                            "move 20 7\n"
                            "move 20 6\n"
                            "move 21 7\n"
                            "move 22 7\n"
                            "move 23 7\n"
                            "move 23 8\n"
                            "move 24 8\n"
                            "move 25 8\n"
                            "move 26 7\n");
    // Four of the moves are refused, and the run still counts as a success.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1\n"
                       "2 ok\n"
                       "  | at 18 9: 2\n"
                       "3 ok\n"
                       "  | selected 1\n"
                       "4 refused\n"
                       "  | Movement exceeds maximum stacking limitation\n"
                       "5 ok\n"
                       "6 ok\n"
                       "  | at 20 8: 1\n"
                       "7 ok\n"
                       "  | at 20 7: 1\n"
                       "8 refused\n"
                       "  | Movement allowance exceeded\n"
                       "9 ok\n"
                       "  | selected 1\n"
                       "10 ok\n"
                       "  | at 20 8: 1\n"
                       "11 ok\n"
                       "  | at 20 7: 2\n"
                       "12 ok\n"
                       "  | at 20 6: 1\n"
                       "13 ok\n"
                       "  | at 21 7: 1\n"
                       "14 ok\n"
                       "  | at 22 7: 1\n"
                       "15 refused\n"
                       "  | Crossing water without boats only possible by road movement across "
                       "bridges or fords\n"
                       "16 ok\n"
                       "  | at 23 8: 1\n"
                       "17 ok\n"
                       "  | at 24 8: 1\n"
                       "18 ok\n"
                       "  | at 25 8: 1\n"
                       "19 refused\n"
                       "  | Cannot move units from enemy ZOC to enemy ZOC\n");
}

} // namespace
