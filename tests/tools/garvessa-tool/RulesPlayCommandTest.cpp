// garvessa-tool rules play: our battles played to their end by idle players
// under three rule sets, the same seed giving the same game; scripts giving
// the verbs of chosen phases; and the run verbs next and place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunRulesScript;
using testing_support::RunTool;
using testing_support::ToolRun;

// Passing 0 as the second argument of rfind allows a match only at position 0, so this tests how a
// line starts without searching the rest of it. The count is cast to int so that the tests can
// compare it with plain int products and literals.
int CountPrefixed(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

class RulesPlayCommandTest : public ::testing::Test {
protected:
    // Builds one command line in the order options, --home, scenario, script. With an empty script
    // the last operand is left out and both sides are played by the idle players. Otherwise the
    // text goes into play.txt first, because the tool gets only its path.
    ToolRun Play(const char* scenario, const std::string& options = "",
                 const std::string& script = "") {
        const std::string data = testing_support::BundledFile("").string();
        // The space after the options is added only when there are any. Both paths stand in single
        // quotes so that a blank in a directory name doesn't split them into two operands.
        std::string args = "rules play " + options + (options.empty() ? "" : " ") + "--home '" +
                           data + "' '" + data + "/Scenarios/" + scenario + "'";
        if (!script.empty()) {
            home.Write("play.txt", script);
            args += " '" + (home.Path() / "play.txt").string() + "'";
        }
        return RunTool(home, args);
    }

    // googletest builds a new fixture for each test, so a script written here can't reach another
    // test. Calls of Play within one test share this home.
    testing_support::TestHome home;
};

// A rules option with the number of phases that one side's turn has under it; an empty option
// leaves the scenario's own rules in force.
struct RuleSet {
    const char* options;
    int phasesPerPlayerTurn;
};

struct Battle {
    const char* scenario;
    int turns;
};

// The expected count is turns x 2 sides x phases. For Aldmoor that is 12 x 2 x 2 = 48 under its
// own rules, 96 with four phases and 24 with one; for VellCrossing 27 x 2 x 2 = 108, then 216 and
// 54. A new scenario length or phase structure has to be entered in these tables.
TEST_F(RulesPlayCommandTest, OurBattlesArePlayedToTheirResultUnderEachTurnStructure) {
    // Our scenarios' own rules (0x0572198A) have a separate melee phase.
    const RuleSet ruleSets[] = {{"", 2}, {"--rules 0x0572199A", 4}, {"--rules 0x0472198A", 1}};
    const Battle battles[] = {{"Aldmoor.scn", 12}, {"VellCrossing.scn", 27}};
    for (const Battle& battle : battles) {
        for (const RuleSet& rules : ruleSets) {
            SCOPED_TRACE(testing::Message() << battle.scenario << " " << rules.options);
            const ToolRun run = Play(battle.scenario, rules.options);
            ASSERT_EQ(run.code, 0) << run.err;
            const std::vector<std::string> lines = testing_support::OutputLines(run.out);
            // One phase line and the three closing lines are the least a finished play prints. The
            // check must stop the test here, since the lines are indexed back from the end below.
            ASSERT_GE(lines.size(), 4u);
            EXPECT_EQ(lines.front().rfind("phase: ", 0), 0u) << lines.front();
            // Nobody fights, so every phase of every turn is played.
            EXPECT_EQ(CountPrefixed(lines, "phase: "),
                      battle.turns * 2 * rules.phasesPerPlayerTurn);
            // The closing block is found from the end because the number of lines before it
            // changes with the rules: victory points, then score, then result as the very last
            // line.
            const std::size_t n = lines.size();
            EXPECT_EQ(lines[n - 3].rfind("victory points: ", 0), 0u) << lines[n - 3];
            EXPECT_EQ(lines[n - 2].rfind("score: ", 0), 0u) << lines[n - 2];
            EXPECT_EQ(lines[n - 1].rfind("result: ", 0), 0u) << lines[n - 1];
        }
    }
}

TEST_F(RulesPlayCommandTest, TheSameSeedPlaysTheSameGame) {
    const ToolRun first = Play("VellCrossing.scn", "--seed 7");
    const ToolRun second = Play("VellCrossing.scn", "--seed 7");
    ASSERT_EQ(first.code, 0) << first.err;
    // The whole output is compared, so one differing roll, placement or score anywhere in the 27
    // turns would show.
    EXPECT_EQ(first.out, second.out);
    // The idle players placed each group where it arrived.
    EXPECT_NE(first.out.find("***** Reinforcements have arrived *****\nplaced at (0, 21): "),
              std::string::npos);
}

TEST_F(RulesPlayCommandTest, AScriptGivesTheVerbsOfItsPhases) {
    // The French brigade arriving in the second turn is placed by hand; the
    // Allied one in the fifth still by the idle player.
    const ToolRun run = Play("Aldmoor.scn", "", "# the French player\n@ 2 0 0\nplace 1 1 21\n");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Turn 2 of 12, Day (Visibility: 180 hexes), Fair (Move Cost: 100%, "
                           "Art. Fire: 100%, Non Art. Fire: 100%, Attack Mod: 0%)\n"
                           "***** Reinforcements have arrived *****\n"
                           "3 ok\n"
                           "  | placed at (1, 21): General de Brigade Sauvenne, 1er Btn, 4e "
                           "Ligne (Cressac-le-Val)"),
              std::string::npos)
        << run.out;
    // (0, 21) is where the idle player would have put this group, so its absence shows that the
    // scripted placement replaced the idle one and wasn't added to it.
    EXPECT_EQ(run.out.find("placed at (0, 21)"), std::string::npos);
    EXPECT_NE(run.out.find("placed at (59, 15): Major-General Westerby"), std::string::npos);
}

// A script with one fault, and the message expected right after the "play.txt: " prefix.
struct BadScript {
    const char* script;
    const char* error;
};

TEST_F(RulesPlayCommandTest, ABadScriptStopsThePlayWithTheLineAndItsFault) {
    // The first five faults lie in the text itself. "next" is among them although rules run knows
    // it: in a play script the @ lines choose the phase, so no verb may advance it.
    const BadScript cases[] = {
        {"place 1 1 21\n", "line 1: a verb before the first @ line"},
        {"@ 1 0\n", "line 1: @ needs TURN SIDE PHASE"},
        {"@ x 0 0\n", "line 1: bad number 'x'"},
        {"@ 1 0 0\nnext\n", "line 2: unknown verb 'next'"},
        {"@ 1 0 0\nfly 1 2\n", "line 2: unknown verb 'fly'"},
        // Found out when its phase comes.
        {"@ 1 0 0\nplace 9 1 1\n", "line 2: no arrived group 9 (0 waiting)"},
    };
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        const ToolRun run = Play("Aldmoor.scn", "", c.script);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.err.find(std::string("play.txt: ") + c.error), std::string::npos) << run.err;
        // The closing lines are printed only for a battle played to its end, so a missing result
        // line shows that the play really stopped.
        EXPECT_EQ(run.out.find("result: "), std::string::npos);
    }
}

TEST_F(RulesPlayCommandTest, ABattleThatNeverEndsIsStoppedAfterAThousandTurns) {
    // The tiny battle, its last turn set far beyond any real one.
    const testing_support::BattleHome battle;
    // Only the turn limit in the scenario's text changes, from 6 to 100000, which puts the
    // battle's own end far behind the tool's limit of 1000 turns.
    const std::string scenario = testing_support::Replaced(
        testing_support::BattleDataText("Scenarios/Tiny.scn"), " 0 0 1 6\n", " 0 0 1 100000\n");
    // The changed scenario gets a name of its own in the same home that --home names, so it is
    // read together with the tiny battle's data.
    battle.Write("Scenarios/Long.scn", scenario);
    const ToolRun run = RunTool(battle, "rules play --home '" + battle.Path().string() + "' '" +
                                            (battle.Path() / "Scenarios/Long.scn").string() + "'");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("Long.scn: the battle has not ended after 1000 turns"),
              std::string::npos)
        << run.err;
    const std::vector<std::string> lines = testing_support::OutputLines(run.out);
    ASSERT_FALSE(lines.empty());
    // The play is cut off after the output of turn 1000, so a status line and not a result comes
    // last.
    EXPECT_NE(lines.back().find("Turn 1000 of 100000"), std::string::npos) << lines.back();
}

TEST_F(RulesPlayCommandTest, AGroupArrivingAtAnEnemyHexIsPlacedAtTheNearestThatTakesIt) {
    // A French battalion stands where the Light Dragoons arrive; the first
    // hex next to it in scan order takes them.
    const testing_support::BattleHome battle;
    // The replacement ends with the very text it replaces, so the battalion's line is inserted
    // before that unit and nothing is lost from the scenario.
    const std::string scenario = testing_support::Replaced(
        testing_support::BattleDataText("Scenarios/Tiny.scn"), "1 3.2 16 16 700",
        "1 1.2.2 2 2 600 0 0 0 0 7 0\n1 3.2 16 16 700");
    battle.Write("Scenarios/Held.scn", scenario);
    const ToolRun run = RunTool(battle, "rules play --home '" + battle.Path().string() + "' '" +
                                            (battle.Path() / "Scenarios/Held.scn").string() + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.find("placed at (7, 0)"), std::string::npos);
    // The line break right after the name matters: it shows that the dragoons are the only unit
    // listed in this placement.
    EXPECT_NE(run.out.find("placed at (6, 0): Light Dragoons\n"), std::string::npos) << run.out;
}

TEST_F(RulesPlayCommandTest, TheRunVerbsAdvanceThePhaseAndPlaceWhatArrives) {
    // One step a player turn: the French brigade arrives in turn 2, the
    // Allied one in turn 5; the second side's twelfth turn is the last.
    std::string script = "next\nnext\nnext\nplace 1 38 16\nplace 1 0 21\n";
    // Two moves forward lead from turn 1 of the first side to its turn 2. Seven more reach the
    // second side's turn 5, where the other brigade arrives and has to be placed before the next
    // step.
    for (int i = 0; i < 7; ++i) {
        script += "next\n";
    }
    script += "place 1 59 15\n";
    for (int i = 0; i < 15; ++i) {
        script += "next\n";
    }
    const ToolRun run = RunRulesScript(home, "Aldmoor.scn", script, "--rules 0x0472198A");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = testing_support::OutputLines(run.out);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "1 ok");
    EXPECT_EQ(lines[1], "  | status:  4:20PM June 17 1811, Allies Turn, Turn 1 of 12, Day "
                        "(Visibility: 180 hexes), Fair (Move Cost: 100%, Art. Fire: 100%, Non Art. "
                        "Fire: 100%, Attack Mod: 0%)");
    EXPECT_EQ(lines[2], "2 ok");
    EXPECT_EQ(lines[3], "  | ***** Reinforcements have arrived *****");
    EXPECT_EQ(lines[4].rfind("  | status:  4:40PM June 17 1811, French Turn, Turn 2 of 12", 0), 0u);
    EXPECT_EQ(lines[5], "3 refused");
    EXPECT_EQ(lines[6], "  | Arrived reinforcements wait to be placed");
    EXPECT_EQ(lines[7], "4 refused");
    EXPECT_EQ(lines[8], "  | Cannot place unit with enemy units");
    EXPECT_EQ(lines[9], "5 ok");
    EXPECT_EQ(lines[10].rfind("  | placed at (0, 21): General de Brigade Sauvenne, ", 0), 0u)
        << lines[10];
    // Each step that reaches a new player turn prints one status: 2 + 7 + 14 = 23. The refused
    // step and the one that ends the battle print none.
    EXPECT_EQ(CountPrefixed(lines, "  | status: "), 23);
    EXPECT_EQ(CountPrefixed(lines, "  | ***** Reinforcements have arrived *****"), 2);
    EXPECT_EQ(lines.back(), "28 ended");
}

} // namespace
