// garvessa-tool battle: resave through the engine's chains, and check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/BattleFixtures.h"
#include "tests/support/BundledData.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolErr;
using testing_support::ToolRun;

// Google Test builds a new fixture for each test, so the home starts fresh every time. Within one
// test, all runs share it, and a file written by one run can be the input of the next.
class BattleCommandTest : public ::testing::Test {
protected:
    // Error output is joined into `out`, so the tests find failure reasons in `run.out`, and a
    // stray warning on a successful run breaks an exact comparison.
    ToolRun Battle(const std::string& arguments) {
        return RunTool(home, "battle " + arguments, ToolErr::IntoOut);
    }
    std::string InHome(const std::string& relative) { return (home.Path() / relative).string(); }

    testing_support::BattleHome home;
};

TEST_F(BattleCommandTest, CheckSumsTheBattleUpInOneLine) {
    // The summary opens with the path just as it was given on the command line, so the expected
    // text is built with the same `InHome` call.
    const ToolRun run = Battle("check " + InHome("Scenarios/Tiny.scn"));
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.out, InHome("Scenarios/Tiny.scn") +
                           ": \"Tiny Crossing\", version 14, 8 x 5 hexes, 7 units on the map, "
                           "1 reinforcement, 2 releases, 1 withdrawal, 2 A/I scripts;  8:00AM "
                           "May 2 1810, French Turn, Turn 1 of 6, Day (Visibility: 180 hexes)\n");
}

TEST_F(BattleCommandTest, ResaveGoesThroughTheLoadAndSaveChains) {
    // The chain is Tiny.scn to a.btl, then a.btl to b.btl. The first file is held against the form
    // expected from the scenario. The second must equal the first, so loading a saved battle and
    // saving it again may add or lose nothing.
    ASSERT_EQ(Battle("resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("Saves/a.btl")).code,
              0);
    ASSERT_EQ(Battle("resave --home " + home.Path().string() + " " + InHome("Saves/a.btl") + " " +
                     InHome("Saves/b.btl"))
                  .code,
              0);
    const std::string scenario = home.Read("Scenarios/Tiny.scn");
    EXPECT_EQ(home.Read("Saves/a.btl"), testing_support::SavedFromScenario(scenario));
    EXPECT_EQ(home.Read("Saves/b.btl"), home.Read("Saves/a.btl"));
}

// The kind of file comes from its name: a scenario keeps its designer and
// description lines (even one that starts with a number, which a reader of
// the A/I state would take for a count) and resaves to itself; a saved
// battle is written with its A/I state.
TEST_F(BattleCommandTest, ResaveWritesTheFormTheNameGives) {
    // Only the description changes: the line now begins with the digit 2, and both the scenario
    // and the saved form must carry it through as text.
    const std::string scenario =
        testing_support::Replaced(home.Read("Scenarios/Tiny.scn"), "Two villages", "2 villages");
    home.Write("Scenarios/Numbered.scn", scenario);
    // Everything ahead of the designer line. If that marker were not in the fixture, `find` would
    // give npos and `substr` would return the whole scenario, so the text must stay in Tiny.scn.
    const std::string battlePart = scenario.substr(0, scenario.find("Test designer"));
    struct Case {
        const char* in;
        const char* out;
        std::string expected;
    };
    // The order of the rows matters, as later ones read what earlier ones wrote: Again.SCN feeds
    // the second row, and n.btl feeds the last two. The upper-case ending must count as a scenario
    // too. Going from n.btl back to a scenario gives the battle part alone, since the saved form
    // does not keep the designer and description lines.
    const Case cases[] = {
        {"Scenarios/Numbered.scn", "Scenarios/Again.SCN", scenario},
        {"Scenarios/Again.SCN", "Scenarios/Third.scn", scenario},
        {"Scenarios/Numbered.scn", "Saves/n.btl", testing_support::SavedFromScenario(scenario)},
        {"Saves/n.btl", "Scenarios/FromSave.scn", battlePart},
        {"Saves/n.btl", "Saves/n2.btl", testing_support::SavedFromScenario(scenario)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.in) + " -> " + c.out);
        const ToolRun run = Battle("resave " + InHome(c.in) + " " + InHome(c.out));
        // This has to stop the test, because the rows after it may depend on the file this one
        // should have written.
        ASSERT_EQ(run.code, 0) << run.out;
        EXPECT_EQ(home.Read(c.out), c.expected);
    }
    const ToolRun check = Battle("check " + InHome("Saves/n.btl"));
    EXPECT_EQ(check.code, 0) << check.out;
    EXPECT_EQ(Battle("check " + InHome("Scenarios/FromSave.scn")).code, 0) << "reads back";
}

// A scenario read as a saved battle stops at its designer line.
TEST_F(BattleCommandTest, AFileOfTheOtherKindDoesNotReadAsThisKind) {
    // The bytes are those of a good scenario and only the name says saved battle, so the refusal
    // comes from the kind that the name selects.
    home.Write("Saves/scenario.btl", home.Read("Scenarios/Tiny.scn"));
    const ToolRun run = Battle("check " + InHome("Saves/scenario.btl"));
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.out.find("not a battle file"), std::string::npos) << run.out;
}

// The name it once wrote aside, planted as a link to another file.
TEST_F(BattleCommandTest, ResaveNeverWritesThroughAPlantedLink) {
    // The link stands at the output name plus ".part". A write through it would replace the text
    // of victim.txt, which is compared after the run.
    home.Write("victim.txt", "victim\n");
    std::filesystem::create_symlink(InHome("victim.txt"), InHome("Saves/a.btl.part"));
    ASSERT_EQ(Battle("resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("Saves/a.btl")).code,
              0);
    EXPECT_EQ(home.Read("victim.txt"), "victim\n");
    // Shows that the save really took place, so the untouched victim is not just the result of a
    // run that wrote nothing.
    EXPECT_NE(home.Read("Saves/a.btl"), "");
}

// The warning logged on the way to the failure stays out of the tool's one
// line, unless --verbose asks for the log.
TEST_F(BattleCommandTest, AFailurePrintsOneLineAndTheLogOnlyWhenVerbose) {
    // The saved battle is good but for its map name, which now climbs out of its folder. That one
    // change causes both the failure and the logged warning.
    home.Write("Saves/climbs.btl",
               testing_support::Replaced(home.Read("Saves/v12.btl"), "Tiny.map", "../Tiny.map"));
    const ToolRun quiet = Battle("check " + InHome("Saves/climbs.btl"));
    EXPECT_NE(quiet.code, 0);
    // The first line break must be the last character, which means exactly one line. Empty output
    // would pass as well, since npos equals 0 - 1 in an unsigned size; the prefix check below
    // rules that out.
    EXPECT_EQ(quiet.out.find('\n'), quiet.out.size() - 1) << "not one line: " << quiet.out;
    EXPECT_EQ(quiet.out.rfind("garvessa-tool: ", 0), 0u) << quiet.out;
    // `--verbose` stands ahead of the command word, and `Battle` puts "battle " first, so this run
    // calls `RunTool` directly.
    const ToolRun verbose = RunTool(home, "--verbose battle check " + InHome("Saves/climbs.btl"),
                                    testing_support::ToolErr::IntoOut);
    EXPECT_NE(verbose.code, 0);
    EXPECT_NE(verbose.out.find("[WARNING ID 0] in StoredGameFile(), file name ../Tiny.map"),
              std::string::npos)
        << verbose.out;
}

TEST_F(BattleCommandTest, FailuresExitNonZeroWithTheReason) {
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Each message is a fragment looked for anywhere in the joined output. The version 15 row
    // names Saves/out.btl as its target, and that file is looked at after the loop. The last two
    // rows, a missing file argument and an unknown subcommand, both end in the usage text.
    const Case cases[] = {
        {"check " + InHome("Saves/bad-arrived-side.btl"),
         "not a battle file: section 5: side 2 is neither 0 nor 1"},
        {"check " + InHome("Saves/none.btl"), "none.btl: cannot be opened"},
        {"resave " + InHome("Saves/bad-version-15.btl") + " " + InHome("Saves/out.btl"),
         "version 15 is not one of 1 to 14"},
        {"resave " + InHome("Scenarios/Tiny.scn") + " " + InHome("nofolder/out.btl"),
         "out.btl: cannot be written"},
        {"check", "usage:"},
        {"sort " + InHome("Scenarios/Tiny.scn"), "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = Battle(c.arguments);
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
    EXPECT_EQ(home.Read("Saves/out.btl"), "") << "a failed load writes nothing";
}

// Every scenario we ship reads, and load, save, load, save writes it back
// unchanged, as a scenario and as a saved battle.
TEST_F(BattleCommandTest, EveryBundledScenarioChecksAndResavesToItself) {
    // The bundled data serves as home for reading, while every output path lies in the test's own
    // home, so the shipped files are only ever inputs.
    const std::string data = testing_support::BundledFile("").string();
    for (const char* name : {"VellCrossing.scn", "Aldmoor.scn", "Tolbury.scn", "Halvering.scn"}) {
        SCOPED_TRACE(name);
        const std::string shipped = data + "/Scenarios/" + name;
        const ToolRun check = Battle("check --home " + data + " " + shipped);
        EXPECT_EQ(check.code, 0) << check.out;
        // Only the path and the opening quote of the title are compared, since the rest of the
        // summary differs from scenario to scenario.
        EXPECT_EQ(check.out.rfind(shipped + ": \"", 0), 0u) << check.out;
        const std::string resave = "resave --home " + data + " ";
        // The output names are reused for each scenario. A failed run must end the test here, or
        // the comparisons below could read files left by the scenario before.
        ASSERT_EQ(Battle(resave + shipped + " " + InHome("Scenarios/a.scn")).code, 0);
        ASSERT_EQ(Battle(resave + InHome("Scenarios/a.scn") + " " + InHome("Scenarios/b.scn")).code,
                  0);
        ASSERT_EQ(Battle(resave + shipped + " " + InHome("Saves/a.btl")).code, 0);
        ASSERT_EQ(Battle(resave + InHome("Saves/a.btl") + " " + InHome("Saves/b.btl")).code, 0);
        // Opened as binary so that the comparison covers the shipped bytes, line ends included.
        std::ifstream in(shipped, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(home.Read("Scenarios/a.scn"), text.str());
        EXPECT_EQ(home.Read("Scenarios/b.scn"), text.str());
        // There is no shipped saved battle to compare with, so the saved form is held against its
        // own resave.
        EXPECT_EQ(home.Read("Saves/b.btl"), home.Read("Saves/a.btl"));
    }
}

} // namespace
