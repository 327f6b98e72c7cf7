// garvessa-tool rules run with procedure NAME on our contact scenario: a
// battalion disordered by its step recovers at the undisorder pass; the
// other procedures find nothing to do; an unknown name fails.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::ToolRun;

class RulesProcedureCommandTest : public ::testing::Test {
protected:
    // Each call is a run of its own that starts from the scenario's opening position, so nothing
    // done by one script carries over into the next.
    ToolRun Run(const std::string& script) {
        return testing_support::RunRulesScript(home, "Aldmoor.scn", script);
    }

    testing_support::TestHome home;
};

TEST_F(RulesProcedureCommandTest, PrintsEachProceduresParagraph) {
    // The move has to come first, because it is what disorders the battalion. The pass is then run
    // twice: the first finds and recovers that one unit, the second has none left to check.
    const ToolRun run = Run("select 36 15 1\n"
                            "move 36 14\n"
                            "procedure undisorder\n"
                            "procedure undisorder\n"
                            "procedure resupply\n"
                            "procedure isolation\n");
    EXPECT_EQ(run.code, 0) << run.err;
    // The numbers are script lines. Comparing the whole text also proves that a procedure with
    // nothing to do prints its ok line and no paragraph.
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1\n"
                       "2 ok\n"
                       "  | at 36 14: 1\n"
                       "3 ok\n"
                       "  | ***** 1 units undisordered out of 1 units checked *****\n"
                       "4 ok\n"
                       "5 ok\n"
                       "6 ok\n");
}

TEST_F(RulesProcedureCommandTest, AnUnknownProcedureFails) {
    const ToolRun run = Run("procedure undisorder\nprocedure march\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "1 ok\n");
    EXPECT_EQ(run.err, "garvessa-tool: line 2: unknown procedure 'march' (known: breastworks, "
                       "bridge-damage, disorder, end-charges, isolation, rally, recover, recrew, "
                       "repair-bridges, resupply, rout, routed-move, undisorder, weather)\n");
    EXPECT_EQ(Run("procedure\n").err, "garvessa-tool: line 1: procedure needs NAME\n");
}

} // namespace
