// garvessa-tool rules run with fire on the scenario that begins in contact:
// French infantry and guns fire at the Allied line, a second fire by the
// same battalion is refused, and a fire at a hex without the chosen target
// tests only its leaders.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::ToolRun;

class RulesFireCommandTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& script) {
        return testing_support::RunRulesScript(home, "Aldmoor.scn", script);
    }

    testing_support::TestHome home;
};

TEST_F(RulesFireCommandTest, InfantryAndGunsFireAndCannotFireTwice) {
    const ToolRun run = Run("select 37 17 1\n"
                            "fire 38 17\n"
                            "select 34 16 1\n"
                            "fire 38 16\n"
                            "select 37 17 1\n"
                            "fire 38 17\n"
                            "select 37 16 1\n"
                            "fire 40 17\n"
                            "fire 38 16 2\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1\n"
                       "2 ok\n"
                       "  | Range = 1\n"
                       "  | Fire =  220\n"
                       "  | Loss of 12 to 8th Foot (Wrexford)\n"
                       "3 ok\n"
                       "  | selected 1\n"
                       "4 ok\n"
                       "  | Range = 4\n"
                       "  | Fire =  297\n"
                       "  | Loss of 5 to target unit\n"
                       "5 ok\n"
                       "  | selected 1\n"
                       "6 refused\n"
                       "  | Cannot fire using unit that has already fired\n"
                       "7 ok\n"
                       "  | selected 1\n"
                       "8 refused\n"
                       "  | Line-Of-Sight is blocked by terrain at (38, 16)\n"
                       "9 ok\n"
                       "  | Range = 1\n"
                       "  | Fire =  580\n"
                       "  | Fire caused check for leader loss\n");
}

TEST_F(RulesFireCommandTest, RefusesBadOperands) {
    EXPECT_EQ(Run("fire 38 17\n").err, "garvessa-tool: line 1: fire needs a selection\n");
    // The select in front lets fire get past the check for a selection, so that the error comes
    // from its operands.
    EXPECT_EQ(Run("select 37 17 1\nfire 38\n").err,
              "garvessa-tool: line 2: fire needs X Y and may take N\n");
    EXPECT_EQ(Run("select 37 17 1\nfire 38 17 0\n").err,
              "garvessa-tool: line 2: N must be 1 or more\n");
    EXPECT_EQ(Run("select 37 17 1\nfire 38 99\n").err,
              "garvessa-tool: line 2: hex 38 99 is off the map\n");
}

} // namespace
