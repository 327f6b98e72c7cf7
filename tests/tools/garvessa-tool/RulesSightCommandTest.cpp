// garvessa-tool rules sight and spotted on our second scenario: the hill,
// the village and the woods between the sides, and what each side sees.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

class RulesSightCommandTest : public ::testing::Test {
protected:
    ToolRun Rules(const std::string& subcommand, const std::string& operands = "") {
        const std::string file = testing_support::BundledFile("Scenarios/Aldmoor.scn").string();
        return RunTool(home, "rules " + subcommand + " '" + file + "' " + operands);
    }

    testing_support::TestHome home;
};

TEST_F(RulesSightCommandTest, SightLinesAcrossTheField) {
    struct Case {
        const char* what;
        const char* hexes;
        const char* out;
    };
    const Case cases[] = {
        {"over Signal Hill", "47 8 40 9",
         "no: Line-Of-Sight is blocked by terrain at (46, 8)\nblocking: 46 8\n"},
        {"through Aldmoor", "37 17 44 17",
         "no: Line-Of-Sight is blocked by terrain at (38, 17)\nblocking: 38 17\n"},
        {"from Cold Ridge through the woods", "50 21 37 17",
         "no: Line-Of-Sight is blocked by terrain at (47, 20)\nblocking: 47 20\n"},
        {"over the French cavalry", "44 17 40 9",
         "no: Line-Of-Sight is blocked by units at (40, 10)\nblocking: 40 10\n"},
        {"across the village wall", "38 17 37 17", "yes\nblocking: -1 -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun run = Rules("sight", c.hexes);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST_F(RulesSightCommandTest, SightRefusesBadOperands) {
    EXPECT_EQ(Rules("sight", "1 2 3").err,
              "garvessa-tool: usage: garvessa-tool rules sight [OPTIONS] FILE X1 Y1 X2 Y2\n");
    const ToolRun off = Rules("sight", "1 2 3 99");
    EXPECT_EQ(off.code, 1);
    EXPECT_EQ(off.err, "garvessa-tool: hex 3 99 is off the map\n");
    EXPECT_EQ(Rules("spotted", "1").code, 1);
}

// The French (side 0) see Aldmoor's west face and Carrow's battalion on the
// open field, not the village behind it nor the dragoons behind the hill;
// the Allies do not see the French battalions in the dip and the woods behind.
TEST_F(RulesSightCommandTest, SpottedListsWhatEachSideSees) {
    const ToolRun run = Rules("spotted");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "34 16 1 1\n34 17 1 0\n35 17 1 1\n35 18 1 1\n36 15 1 0\n37 16 1 1\n"
                       "37 17 1 1\n37 18 1 1\n38 16 1 1\n38 17 1 1\n38 18 1 1\n39 10 1 1\n"
                       "40 9 1 0\n40 10 1 1\n40 17 0 1\n40 19 0 1\n41 18 0 1\n42 17 0 1\n"
                       "44 17 1 1\n47 8 0 1\n47 9 0 1\n48 8 0 1\n50 21 1 1\n");
}

} // namespace
