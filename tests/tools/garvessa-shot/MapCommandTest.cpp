/*
 * Runs the map command of garvessa-shot as a separate process and checks its exit code, its output
 * and the picture it leaves, which is read back with QImage. Each test gets a new home with a copy
 * of the bundled content. TestHome makes that folder the working directory and the program
 * inherits it, so the relative paths in the arguments lead there.
 */
#include "tests/support/BundledData.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::RunBuiltProgram;
using testing_support::ToolErr;

// Our content in a home folder of its own, without art: the map is drawn in
// the view's flat colours.
class MapShotTest : public ::testing::Test {
protected:
    testing_support::TestHome home;
    // The folders are copied, so whatever a run does to them stays in the temporary home.
    void SetUp() override {
        for (const char* folder : {"Data", "Maps", "OOBs", "Scenarios"})
            fs::copy(testing_support::BundledFile(folder), home.Path() / folder,
                     fs::copy_options::recursive);
    }
    testing_support::ToolRun Shot(const std::string& args) {
        return RunBuiltProgram(home, "garvessa-shot", args);
    }
};

TEST_F(MapShotTest, DrawsTheWholeMapAndPrintsItsSize) {
    // 60 x 40 hexes: 13 x 61 by 15 x 41 + 8 in mode 0, 111 x 61 by 64 x 41 + 224 in mode 4.
    testing_support::ToolRun run = Shot("map Scenarios/VellCrossing.scn small.png --zoom 0");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "793 623\n");
    const QImage small((home.Path() / "small.png").c_str());
    EXPECT_EQ(small.size(), QSize(793, 623));

    run = Shot("map Scenarios/VellCrossing.scn big.jpg --zoom 4 --season 1 --option outlines=0");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "6771 2848\n");
    EXPECT_EQ(QImage((home.Path() / "big.jpg").c_str()).size(), QSize(6771, 2848));
}

TEST_F(MapShotTest, AFileThatCannotBeReadOrWrittenFailsWithOneLine) {
    struct Case {
        const char* args;
        const char* says;
    };
    // Each case names a part of the message that must appear, so the rest of the wording can
    // change. A folder and a device are told apart from a file that is there but does not parse.
    for (const Case c : {
             Case{"map Scenarios/None.scn out.png", "cannot read Scenarios/None.scn"},
             Case{"map Data/standard.par out.png", "cannot read Data/standard.par"},
             Case{"map Scenarios out.png", "cannot read Scenarios: not a file"},
             Case{"map /dev/null out.png", "cannot read /dev/null: not a file"},
             Case{"map Scenarios/VellCrossing.scn no/such/out.png", "no/such/out.png"},
             Case{"map Scenarios/VellCrossing.scn out.gif", ".png"},
             Case{"map Scenarios/VellCrossing.scn out.png --zoom 5", "--zoom"},
             Case{"map Scenarios/VellCrossing.scn out.png --option nosuch=1", "nosuch"},
             Case{"map Scenarios/VellCrossing.scn", "usage"},
         }) {
        const testing_support::ToolRun run = Shot(c.args);
        EXPECT_NE(run.code, 0) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
        // Exactly one line end: the message is a finished line, with no usage text or second error
        // after it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.args;
    }
    // Checked once after the loop, as several cases share this name and none may leave a picture
    // behind.
    EXPECT_FALSE(fs::exists(home.Path() / "out.png"));
}

TEST_F(MapShotTest, HelpListsEveryForm) {
    const testing_support::ToolRun run = Shot("--help");
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("garvessa-shot map SCENARIO OUT [--zoom N] [--season N] "
                           "[--option KEY=VALUE]..."),
              std::string::npos);
    // A call with no arguments is an error, unlike an explicit request for help.
    EXPECT_NE(Shot("").code, 0);
}

} // namespace
