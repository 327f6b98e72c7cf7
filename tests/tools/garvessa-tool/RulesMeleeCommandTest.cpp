// garvessa-tool rules run with melee on the scenario that begins in
// contact: a French battalion storms the village and is thrown back, and a
// second melee against the same defenders is refused by the default rules.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::ToolRun;

// The default rules without the separate melee phase, so that melees are
// fought in the Movement Phase the scenario begins in.
constexpr const char* kMeleeInMovement = "--rules 0x0471798A";

class RulesMeleeCommandTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& script, const std::string& options = kMeleeInMovement) {
        return testing_support::RunRulesScript(home, "Aldmoor.scn", script, options);
    }

    testing_support::TestHome home;
};

TEST_F(RulesMeleeCommandTest, AMeleeIsDeclaredPredictedAndResolved) {
    const ToolRun run = Run("select 37 17 all\n"
                            "attack\n"
                            "melee 38 17\n"
                            "predict\n"
                            "attack\n"
                            "predict\n"
                            "resolve\n"
                            "resolve\n"
                            "select 37 18 all\n"
                            "melee 38 17\n"
                            "attack\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1 2\n"
                       "2 refused\n"
                       "  | No defending hex has been specified\n"
                       "3 ok\n"
                       "4 ok\n"
                       "  | No attacking units have been selected\n"
                       "  | level -4\n"
                       "5 ok\n"
                       "6 ok\n"
                       "  | Advantage (strong) defender\n"
                       "  | \n"
                       "  | Effective attacking force of 109 (actual 550)\n"
                       "  | Effective defending force of 447 (actual 560)\n"
                       "  | level -3\n"
                       "7 ok\n"
                       "  | Loss of 5 to defender and 30 to attacker\n"
                       "  | Attacker loser\n"
                       "  | Effective attacking force of 109 (actual 550)\n"
                       "  | Effective defending force of 447 (actual 560)\n"
                       "8 refused\n"
                       "  | No defending hex has been specified\n"
                       "9 ok\n"
                       "  | selected 1\n"
                       "10 ok\n"
                       "11 refused\n"
                       "  | Multiple Infantry Melee optional rule not in effect\n");
}

TEST_F(RulesMeleeCommandTest, TheSeparateMeleePhaseRefusesAMeleeInMovement) {
    const ToolRun run = Run("melee 38 17\n", "");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 refused\n"
                       "  | Can only initiate melee in Melee Phase\n");
    EXPECT_EQ(Run("melee 38\n").code, 1);
    EXPECT_EQ(Run("predict 1\n").code, 1);
}

} // namespace
