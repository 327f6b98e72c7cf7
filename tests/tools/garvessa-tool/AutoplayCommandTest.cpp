// garvessa-tool autoplay: the bundled scenarios played by the A/I on both
// sides. The A/I's moves still change as it grows, so the checks are on
// properties of the transcript: it repeats for a seed, a reload between
// phases leaves it as it is, the step kinds follow the rules word, the
// battle ends with its end text and victory level, and the exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/BundledData.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::OutputLines;
using testing_support::RunTool;
using testing_support::TestHome;
using testing_support::ToolRun;

// The bundled scenarios' own rules play without phases, with a melee phase.
constexpr const char* kNoPhases = "0x572198a";
constexpr const char* kPhases = "0x572199a";

class AutoplayCommandTest : public ::testing::Test {
protected:
    ToolRun Autoplay(const std::string& scenario, const std::string& args) const {
        const std::string data = testing_support::BundledFile("").string();
        return RunTool(home, "autoplay --home '" + data + "' '" + data + "/Scenarios/" + scenario +
                                 "' " + args);
    }

    TestHome home;
};

bool StartsWith(const std::string& line, const char* lead) {
    return line.rfind(lead, 0) == 0;
}

// The lines of the transcript under the status lines that contain `phase`.
std::vector<std::string> LinesIn(const std::vector<std::string>& lines, const char* phase) {
    std::vector<std::string> in;
    bool inside = false;
    for (const std::string& line : lines) {
        if (StartsWith(line, "== ")) {
            inside = line.find(phase) != std::string::npos;
        } else if (inside) {
            in.push_back(line);
        }
    }
    return in;
}

bool AnyStartsWith(const std::vector<std::string>& lines, const char* lead) {
    for (const std::string& line : lines) {
        if (StartsWith(line, lead)) {
            return true;
        }
    }
    return false;
}

TEST_F(AutoplayCommandTest, EqualSeedsGiveEqualTranscriptsAtAnyTime) {
    for (const char* rules : {kNoPhases, kPhases}) {
        SCOPED_TRACE(rules);
        const std::string args = std::string("--seed 4 --turns 2 --rules ") + rules;
        const ToolRun first = Autoplay("Aldmoor.scn", args);
        ASSERT_EQ(first.code, 0) << first.err;
        ASSERT_TRUE(StartsWith(first.out, "== ")) << first.out;
        // Nothing printed depends on the machine's clock or time zone.
        const char* zone = std::getenv("TZ");
        const std::string saved = zone != nullptr ? zone : "";
        ::setenv("TZ", "Pacific/Chatham", 1);
        const ToolRun second = Autoplay("Aldmoor.scn", args);
        zone != nullptr ? ::setenv("TZ", saved.c_str(), 1) : ::unsetenv("TZ");
        EXPECT_EQ(second.code, 0) << second.err;
        EXPECT_EQ(second.out, first.out);
    }
}

TEST_F(AutoplayCommandTest, AReloadBetweenPhasesLeavesTheTranscriptAsItIs) {
    struct Case {
        const char* scenario;
        std::string args;
        bool arrivals; // the transcript reports reinforcements arriving
    };
    // Aldmoor's whole battle by phases: scripted orders come due late in it,
    // after reloads have dropped the ones used up before them. Tolbury's
    // reinforcements arrive on both sides while the first troops are under
    // their orders, and a load refreshes the orders of the side that has
    // just moved.
    const Case cases[] = {
        {"Aldmoor.scn", std::string("--seed 9 --turns 2 --rules ") + kNoPhases, false},
        {"Aldmoor.scn", std::string("--seed 9 --turns 2 --fog --rules ") + kNoPhases, false},
        {"Aldmoor.scn", std::string("--seed 1 --turns 1000 --rules ") + kPhases, false},
        {"Tolbury.scn", "--seed 5 --turns 1000", true},
        {"Tolbury.scn", "--seed 5 --turns 1000 --fog", false},
        {"Tolbury.scn", std::string("--seed 5 --turns 1000 --rules ") + kPhases, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) + " " + c.args);
        const ToolRun plain = Autoplay(c.scenario, c.args);
        ASSERT_EQ(plain.code, 0) << plain.err;
        const ToolRun reloaded = Autoplay(c.scenario, c.args + " --reload");
        EXPECT_EQ(reloaded.code, 0) << reloaded.err;
        EXPECT_EQ(reloaded.out, plain.out);
        if (c.arrivals) {
            EXPECT_NE(plain.out.find("Reinforcements have arrived"), std::string::npos);
        }
    }
}

// The battle that begins in contact melees in its melee phases and fires
// in its fire phases when played by phases; without phases it has no fire
// phase and no A/I fire step.
TEST_F(AutoplayCommandTest, TheStepKindsFollowTheRulesWord) {
    const ToolRun phases =
        Autoplay("Aldmoor.scn", std::string("--seed 2 --turns 2 --rules ") + kPhases);
    ASSERT_EQ(phases.code, 0) << phases.err;
    const std::vector<std::string> lines = OutputLines(phases.out);
    EXPECT_TRUE(AnyStartsWith(LinesIn(lines, "Fire Phase"), "= ")) << phases.out;
    const std::vector<std::string> melee = LinesIn(lines, "Melee Phase");
    EXPECT_TRUE(AnyStartsWith(melee, "> Melee attack by") ||
                AnyStartsWith(melee, "> Charge attack by"))
        << phases.out;
    EXPECT_TRUE(LinesIn(lines, "Movement Phase").size() > 0);
    EXPECT_FALSE(AnyStartsWith(LinesIn(lines, "Movement Phase"), "= ")) << "no fire or melee";

    const ToolRun turns =
        Autoplay("Aldmoor.scn", std::string("--seed 2 --turns 2 --rules ") + kNoPhases);
    ASSERT_EQ(turns.code, 0) << turns.err;
    const std::vector<std::string> turnLines = OutputLines(turns.out);
    EXPECT_TRUE(LinesIn(turnLines, "Fire Phase").empty()) << "no fire phase without phases";
    // The player turn's own phase ("French Turn, Turn 1 of 12") only moves.
    const std::vector<std::string> moves = LinesIn(turnLines, " Turn, Turn ");
    EXPECT_FALSE(moves.empty()) << turns.out;
    EXPECT_FALSE(AnyStartsWith(moves, "= ")) << "no A/I fire step";
    // The melee rule's own phase melees, with the A/I's melee step.
    const std::vector<std::string> meleeTurn = LinesIn(turnLines, " Turn (Melee), Turn ");
    EXPECT_TRUE(AnyStartsWith(meleeTurn, "> Melee attack by") ||
                AnyStartsWith(meleeTurn, "> Charge attack by"))
        << turns.out;
}

// A run that no action cap cut short (the tool fails on one), closing with
// the end text and a victory level.
void ExpectPlayedToTheEnd(const ToolRun& run) {
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<std::string> lines = OutputLines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    EXPECT_TRUE(lines[lines.size() - 2] == "Time limit of scenario reached" ||
                lines[lines.size() - 2] == "Conclusion of scenario reached")
        << lines[lines.size() - 2];
    const std::string& last = lines.back();
    ASSERT_EQ(last.rfind("victory level ", 0), 0u) << last;
    const int level = std::stoi(last.substr(14));
    EXPECT_TRUE(level >= 0 && level <= 4) << last;
}

TEST_F(AutoplayCommandTest, EachBundledScenarioPlaysToItsEnd) {
    for (const char* scenario : {"Aldmoor.scn", "VellCrossing.scn"}) {
        SCOPED_TRACE(scenario);
        ExpectPlayedToTheEnd(Autoplay(scenario, "--seed 1 --turns 1000"));
    }
}

// The small battle to its end on a few seeds, each side seeing only what its
// units see; the large one, whose whole day is a tool run, for its opening
// turns, with every phase played out.
TEST_F(AutoplayCommandTest, TheSmallAndTheLargeBattlePlayWithFog) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(seed);
        ExpectPlayedToTheEnd(
            Autoplay("Tolbury.scn", std::string("--fog --turns 1000 --seed ") + seed));
    }
    const ToolRun large = Autoplay("Halvering.scn", "--fog --turns 2 --seed 2");
    ASSERT_EQ(large.code, 0) << large.err;
    const std::vector<std::string> lines = OutputLines(large.out);
    EXPECT_TRUE(AnyStartsWith(lines, "> Moving units")) << large.out;
    EXPECT_NE(large.out.find("Allies Turn (Melee), Turn 2 of 35"), std::string::npos) << large.out;
    EXPECT_EQ(large.out.find("Time limit of scenario reached"), std::string::npos);
}

TEST_F(AutoplayCommandTest, BadArgumentsFailWithOneLine) {
    struct Case {
        const char* args;
        const char* error; // the start of the one line
    };
    const Case cases[] = {
        {"--turns 1", "garvessa-tool: usage: garvessa-tool autoplay"},
        {"--seed 1", "garvessa-tool: usage: garvessa-tool autoplay"},
        {"--seed 1 --turns many", "garvessa-tool: --turns: 'many' is not a number"},
        {"--seed x --turns 1", "garvessa-tool: --seed: 'x' is not a number"},
        {"--seed 1 --turns 1 --rules zz", "garvessa-tool: --rules: 'zz' is not a mask"},
        {"--seed 1 --turns 1 --speed 3", "garvessa-tool: unknown option --speed"},
        {"--seed 1 --turns", "garvessa-tool: --turns needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun run = Autoplay("Aldmoor.scn", c.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.error, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    const ToolRun missing = Autoplay("Missing.scn", "--seed 1 --turns 1");
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err.rfind("garvessa-tool: ", 0), 0u) << missing.err;
}

} // namespace
