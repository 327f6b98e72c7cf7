// garvessa-tool rules status on our scenarios: the status line with its
// daylight and weather, and the phase driver's procedures as run verbs.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

class RulesStatusCommandTest : public ::testing::Test {
protected:
    // The operands go after the scenario file; when there are none the command just ends in a
    // blank.
    ToolRun Rules(const std::string& subcommand, const char* scenario,
                  const std::string& operands = "") {
        // The first part is made a std::string because two character pointers can't be joined with
        // +.
        const std::string file =
            testing_support::BundledFile(std::string("Scenarios/") + scenario).string();
        return RunTool(home, "rules " + subcommand + " '" + file + "' " + operands);
    }

    testing_support::TestHome home;
};

TEST_F(RulesStatusCommandTest, OurBattlesOpenInFairWeather) {
    const char* const fair = "Fair (Move Cost: 100%, Art. Fire: 100%, Non Art. Fire: 100%, "
                             "Attack Mod: 0%)\n";
    const ToolRun vell = Rules("status", "VellCrossing.scn");
    ASSERT_EQ(vell.code, 0) << vell.err;
    // Takes the first line with its line break, which the expected text also ends in. Without any
    // break, npos + 1 wraps to 0 and the piece is empty, so the comparison fails cleanly instead
    // of throwing.
    EXPECT_EQ(vell.out.substr(0, vell.out.find('\n') + 1),
              std::string(" 7:00AM June 17 1811, French Turn, Turn 1 of 27, Day (Visibility: 180 "
                          "hexes), ") +
                  fair);
    const ToolRun aldmoor = Rules("status", "Aldmoor.scn");
    ASSERT_EQ(aldmoor.code, 0) << aldmoor.err;
    // Only the daylight and weather are looked for here, so the date, side and turn in front of
    // them may change without touching this check.
    EXPECT_NE(aldmoor.out.find(std::string("Day (Visibility: 180 hexes), ") + fair),
              std::string::npos)
        << aldmoor.out;
}

TEST_F(RulesStatusCommandTest, TheStartOfTurnWorksRunAsProcedures) {
    const ToolRun run = testing_support::RunRulesScript(
        home, "VellCrossing.scn",
        "procedure weather\nprocedure breastworks\nprocedure repair-bridges\n"
        "procedure bridge-damage\nprocedure recrew\n");
    // Each procedure must be known and succeed. An ok line with no paragraph under it is the whole
    // expected output for a procedure that found no work.
    ASSERT_EQ(run.code, 0) << run.err;
    // Nothing is being built, repaired or waiting for crews at the start.
    EXPECT_EQ(run.out, "1 ok\n2 ok\n3 ok\n4 ok\n5 ok\n");
}

} // namespace
