// garvessa-tool rules run on the scenario that begins in contact: a French
// battalion marching up to the Allied line draws opportunity fire at the
// step that brings it into sight, each fire's report printed under the move
// (the second march draws two in a row), and the morale procedures of the
// side to move print their paragraphs afterwards (none where they found nothing to check): the
// first recovery only takes the marks of this turn's activity, the second checks the two tired
// battalions.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::ToolRun;

class RulesTripFireCommandTest : public ::testing::Test {
protected:
    ToolRun Run(const std::string& script) {
        return testing_support::RunRulesScript(home, "Aldmoor.scn", script);
    }

    testing_support::TestHome home;
};

TEST_F(RulesTripFireCommandTest, StepsNextToTheEnemyDrawFire) {
    const ToolRun run = Run("select 35 17 1\n"
                            "move 36 17\n"
                            "move 37 17\n"
                            "select 35 18 1\n"
                            "move 36 18\n"
                            "move 37 18\n"
                            "procedure disorder\n"
                            "procedure end-charges\n"
                            "procedure rally\n"
                            "procedure recover\n"
                            "procedure recover\n"
                            "procedure rout\n"
                            "procedure routed-move\n");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "1 ok\n"
                       "  | selected 1\n"
                       "2 ok\n"
                       "  | at 36 17: 1\n"
                       "3 ok\n"
                       "  | at 37 17: 3\n"
                       "  | opportunity fire from 38 17:\n"
                       "  | Firing unit: 8th Foot (Wrexford)\n"
                       "  | Range = 1\n"
                       "  | Fire =  332\n"
                       "  | Loss of 13 to 1er Btn, 5e Ligne (Bercelle-Sauve)\n"
                       "4 ok\n"
                       "  | selected 1\n"
                       "5 ok\n"
                       "  | at 36 18: 1\n"
                       "6 ok\n"
                       "  | at 37 18: 2\n"
                       "  | opportunity fire from 38 17:\n"
                       "  | Firing unit: 8th Foot (Wrexford)\n"
                       "  | Range = 1\n"
                       "  | Fire =  358\n"
                       "  | Loss of 15 to 3e Btn, 5e Ligne (Argevent)\n"
                       "  | opportunity fire from 38 18:\n"
                       "  | Firing unit: 10th Foot (Ashleigh)\n"
                       "  | Range = 1\n"
                       "  | Fire =  351\n"
                       "  | Loss of 21 to 3e Btn, 5e Ligne (Argevent)\n"
                       "7 ok\n"
                       "8 ok\n"
                       "9 ok\n"
                       "10 ok\n"
                       "11 ok\n"
                       "  | ***** 0 units recovered all fatigue out of 2 units checked *****\n"
                       "12 ok\n"
                       "13 ok\n");
}

} // namespace
