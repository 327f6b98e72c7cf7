// garvessa-tool rules run: the unit commands on our scenario.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunRulesScript;
using testing_support::RunTool;
using testing_support::ToolRun;

// GARVESSA_SOURCE_DIR has to be defined by the build as a string literal. The data is therefore
// read from the source tree, wherever the test is started.
const std::string kData = std::string(GARVESSA_SOURCE_DIR) + "/data";

class RulesUnitCommandsTest : public ::testing::Test {
protected:
    // `rules SUB --home data OPERANDS`.
    ToolRun Rules(const std::string& sub, const std::string& operands) {
        return RunTool(home, "rules " + sub + " --home '" + kData + "' " + operands);
    }
    // The result already carries its single quotes, so it fits into a command line as one operand
    // but can't be used as a path to open a file.
    std::string InHome(const std::string& relative) const {
        return "'" + (home.Path() / relative).string() + "'";
    }

    testing_support::TestHome home;
};

TEST_F(RulesUnitCommandsTest, OurScenariosUnitsTurnReformAndDetachButNotTheEnemys) {
    // Comment lines count in the numbering but print nothing, which is why 1, 8 and 13 are missing
    // from the expected output. Inserting a line here shifts every number after it.
    const std::string script = "# the 1er Btn, 5e Ligne and its brigadier\n"
                               "select 16 15 all\n"
                               "cw\n"
                               "about\n"
                               "select 16 15 1\n"
                               "formation\n"
                               "skirmish\n"
                               "# the hussars charge; the chasseurs send out their squadrons\n"
                               "select 16 29 1\n"
                               "charge\n"
                               "select 17 30 all\n"
                               "deploy-all\n"
                               "# the other side's units\n"
                               "select 26 18 1\n"
                               "ccw\n"
                               "formation\n"
                               "square\n"
                               "skirmish\n"
                               "deploy-all\n"
                               "can-extend\n"
                               "extend 25 18\n"
                               "charge\n"
                               "breastworks\n"
                               "repair\n"
                               "remove\n"
                               "front\n"
                               "select 27 19 2\n"
                               "top\n"
                               "select 27 19 1\n"
                               "bottom\n";
    // The battle as it stands after the last verb is saved, so that a second run of the tool can
    // list the units. The effects are thus checked through the saved file too.
    const ToolRun run =
        RunRulesScript(home, "VellCrossing.scn", script, "--save " + InHome("after.btl"));
    // Sixteen verbs are refused below and the code is still 0: a refusal is an answer to the verb,
    // not a failure of the run. Selecting the other side's units is allowed; it is the verbs that
    // act on them that refuse.
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "2 ok\n"
                       "  | selected 1 2\n"
                       "3 ok\n"
                       "4 ok\n"
                       "5 ok\n"
                       "  | selected 1\n"
                       "6 ok\n"
                       "7 ok\n"
                       "9 ok\n"
                       "  | selected 1\n"
                       "10 ok\n"
                       "11 ok\n"
                       "  | selected 1 2\n"
                       "12 ok\n"
                       "14 ok\n"
                       "  | selected 1\n"
                       "15 refused\n"
                       "  | Cannot change facing of units from other side\n"
                       "16 refused\n"
                       "  | Cannot change formation of units from other side\n"
                       "17 refused\n"
                       "  | Cannot change square of units from other side\n"
                       "18 refused\n"
                       "  | Cannot change skirmishers/squadron of units from other side\n"
                       "19 refused\n"
                       "  | Cannot change skirmishers/squadron of units from other side\n"
                       "20 refused\n"
                       "  | Cannot change extended line of units from other side\n"
                       "21 refused\n"
                       "  | Cannot change extended line of units from other side\n"
                       "22 refused\n"
                       "  | Cannot charge with units from other side\n"
                       "23 refused\n"
                       "  | Cannot make breastworks with units from other side\n"
                       "24 refused\n"
                       "  | Cannot toggle repairing with units from other side\n"
                       "25 refused\n"
                       "  | Cannot remove units from other side\n"
                       "26 refused\n"
                       "  | Cannot change position of units from other side\n"
                       "27 ok\n"
                       "  | selected 2\n"
                       "28 refused\n"
                       "  | Cannot change units from other side\n"
                       "29 ok\n"
                       "  | selected 1\n"
                       "30 refused\n"
                       "  | Cannot change units from other side\n");

    // What became of the French units.
    const ToolRun units = Rules("units", InHome("after.btl"));
    ASSERT_EQ(units.code, 0) << units.err;
    std::string changed;
    // The line break in front ties the hex to the start of a row, so the same digits further along
    // a row don't match. The blank at the end keeps 16 15 from matching a longer number.
    for (const char* hex : {"\n16 15 ", "\n16 29 ", "\n17 30 "}) {
        // The search goes on one character after the last hit. The break that ends one row is also
        // the one that begins the next, so skipping past the whole row would miss every second
        // unit of a stack.
        for (auto at = units.out.find(hex); at != std::string::npos;
             at = units.out.find(hex, at + 1)) {
            // The copy starts after the leading break and is long enough to include the closing
            // one: a row from at + 1 to a break at e has e - at characters.
            changed += units.out.substr(at + 1, units.out.find('\n', at + 1) - at);
        }
    }
    // Sending out skirmishers split the battalion into rows of 137 and 413 men, 550 together, and
    // deploy-all turned the chasseurs into four rows of 95. New rows stand before the leader, who
    // moves down to position 3 and 5. The two infantry rows share one facing because the turns
    // came before the split.
    EXPECT_EQ(changed,
              "16 15 1 0 infantry 137 9 Up-Left 0x008c0000 1.2.2.3.2.2 1er Btn, 5e Ligne "
              "(Bercelle-Sauve)\n"
              "16 15 2 0 infantry 413 9 Up-Left 0x080c0000 1.2.2.3.2.2 1er Btn, 5e Ligne "
              "(Bercelle-Sauve)\n"
              "16 15 3 0 leader 4 0 Up-Left 0x00041000 1.2.2.3.2.1 General de Brigade Belcour\n"
              "16 29 1 0 cavalry 340 0 Up-Right 0x01040000 1.2.2.4.3 2e Hussards\n"
              "17 30 1 0 cavalry 95 0 Up-Right 0x02040000 1.2.2.4.2 1er Chasseurs a Cheval\n"
              "17 30 2 0 cavalry 95 0 Up-Right 0x02040000 1.2.2.4.2 1er Chasseurs a Cheval\n"
              "17 30 3 0 cavalry 95 0 Up-Right 0x02040000 1.2.2.4.2 1er Chasseurs a Cheval\n"
              "17 30 4 0 cavalry 95 0 Up-Right 0x08040000 1.2.2.4.2 1er Chasseurs a Cheval\n"
              "17 30 5 0 leader 5 0 Up-Right 0x00040000 1.2.2.4.1 General de Brigade Marsaud\n");
}

TEST_F(RulesUnitCommandsTest, AVerbWithBadOperandsEndsTheRun) {
    // Faults in the operands themselves: too many, too few, or a hex outside the map. Unlike the
    // refusals above, these end the run with an error.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"cw 1", "line 2: cw takes no operands"},
        {"deploy-all now", "line 2: deploy-all takes no operands"},
        {"extend 17", "line 2: extend needs the partner hex X Y"},
        {"extend 99 15", "line 2: hex 99 15 is off the map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line stands between two good ones. The selection before it must still be
        // reported, and the "cw" after it must never run.
        const ToolRun run = RunRulesScript(home, "VellCrossing.scn",
                                           std::string("select 16 15 1\n") + c.line + "\ncw\n");
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "1 ok\n  | selected 1\n");
        EXPECT_NE(run.err.find(std::string("garvessa-tool: ") + c.reason), std::string::npos)
            << run.err;
    }
}

} // namespace
