// garvessa-shot window: the main window for a command line, its prompts and
// launches printed, its picture written; and the snapshots of every toolbar.
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing_support::RunBuiltProgram;

// A home of its own holding the build's data and art.
class WindowShotTest : public ::testing::Test {
protected:
    testing_support::TestHome home;
    void SetUp() override {
        const fs::path built = fs::path(GARVESSA_BINARY_DIR) / "home";
        // Links the folders of the built home instead of copying them. Plain files at its top
        // level are passed over, so a profile there has no effect on the tests.
        for (const auto& entry : fs::directory_iterator(built)) {
            const std::string name = entry.path().filename().string();
            // Logs and Saves are left out so that files written to them stay in the test's home
            // and do not follow a link into the build.
            if (entry.is_directory() && name != "Logs" && name != "Saves")
                fs::create_directory_symlink(entry.path(), home.Path() / name);
        }
    }
    // Options of garvessa-shot come first in args; what follows " -- " is the command line handed
    // to the window.
    testing_support::ToolRun Shot(const std::string& args) {
        return RunBuiltProgram(home, "garvessa-shot", "window " + args);
    }
    QImage Picture(const std::string& name) {
        return QImage(QString::fromStdString((home.Path() / name).string()));
    }
    // The first and last rows of the map view, black without a battle, at column x.
    std::pair<int, int> BlackRows(const QImage& picture, int x) {
        // Gives {-1, -1} when the column has no black pixel. Rows between the two are not checked,
        // so a black pixel in the frame or a toolbar at this x would widen the result; callers
        // pick a column that avoids them.
        int first = -1;
        int last = -1;
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) == qRgb(0, 0, 0)) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return {first, last};
    }
};

TEST_F(WindowShotTest, ThePanelPositionLaysOutTheViewAndThePanel) {
    // Kept from all four runs, because the positions are compared with each other after the loop
    // and not with fixed rows.
    std::pair<int, int> rows[4];
    for (int info = 0; info < 4; ++info) {
        const auto run =
            Shot("w.png --size 1024x768 --option info=" + std::to_string(info) + " -- -l");
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "");
        const QImage picture = Picture("w.png");
        ASSERT_EQ(picture.size(), QSize(1024, 768));
        // Column 600 crosses the view in all four layouts, whichever side the panel is on.
        rows[info] = BlackRows(picture, 600);
        const int middle = (rows[info].first + rows[info].second) / 2;
        // With the panel on the left it fills columns 0 to 195 and the view starts at 196.
        if (info == 0) {
            EXPECT_NE(picture.pixel(195, middle), qRgb(0, 0, 0));
            EXPECT_EQ(picture.pixel(196, middle), qRgb(0, 0, 0));
        } else if (info == 1) {
            // The mirror image on the right: the view ends at column 827 and the panel's 196
            // columns start at 828.
            EXPECT_EQ(picture.pixel(1024 - 197, middle), qRgb(0, 0, 0));
            EXPECT_NE(picture.pixel(1024 - 196, middle), qRgb(0, 0, 0));
        }
    }
    // A panel at the side takes width only, so both side layouts have the same rows. At the top it
    // moves the first row down by 133, and at the bottom it moves the last row up by 133.
    EXPECT_EQ(rows[1], rows[0]);
    EXPECT_EQ(rows[2].first, rows[0].first + 133);
    EXPECT_EQ(rows[2].second, rows[0].second);
    EXPECT_EQ(rows[3].first, rows[0].first);
    EXPECT_EQ(rows[3].second, rows[0].second - 133);
}

TEST_F(WindowShotTest, TheToolBarHeightFollowsItsSizeAndCategory) {
    // On a 1024-pixel screen: the drawn bars wrap by width after their head,
    // the static bars at their fixed separators (41 when small; 23, 47, 71 else).
    const struct {
        // Type 0 has to stay the first entry, since its run gives the baseline for the others.
        int type;
        int category;
        int height;
    } bars[] = {{0, 0, 3},   {3, 0, 66},   {4, 0, 96},   {5, 0, 206},
                {3, -1, 62}, {4, -1, 158}, {5, -1, 202}, {1, 0, 96}};
    int noneTop = -1;
    for (const auto& bar : bars) {
        const auto run =
            Shot("w.png --size 1024x768 --option toolbartype=" + std::to_string(bar.type) +
                 " --option toolbarcategory=" + std::to_string(bar.category) + " -- -l");
        ASSERT_EQ(run.code, 0) << run.err;
        const int top = BlackRows(Picture("w.png"), 600).first;
        if (noneTop < 0)
            noneTop = top;
        // Heights are compared as differences, so the menu and frame above the bar don't matter.
        // Type 3 with category 0 is 66 high, and the view must start 66 - 3 = 63 rows lower than
        // with type 0.
        EXPECT_EQ(top - noneTop, bar.height - 3) << bar.type << ' ' << bar.category;
    }
}

TEST_F(WindowShotTest, QuestionsAreAnsweredAndPrinted) {
    // Command 1506 is sent twice to show that it switches the mode on and then off again. Without
    // an --answer the clearing question gets No. The exact comparison also fixes the order and
    // rules out any further prompt.
    auto run = Shot("w.png --command 1506 --command 40001 --command 1207 --command 1506 -- -l");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "prompt: Continuous Mode | Mode ON -> OK\n"
                       "prompt: Clear Settings | Are you sure? This will clear all of your "
                       "existing settings and reset the saved position and sizes of all dialog "
                       "windows. -> No\n"
                       "dialog: RuleDialog | Optional Rules Dialog -> OK\n"
                       "prompt: Continuous Mode | Mode OFF -> OK\n");

    // The inner quotes are for the shell, which would otherwise split the caption at its space.
    run = Shot("w.png --answer \"Clear Settings=Yes\" --command 40001 -- -l");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("-> Yes\n"), std::string::npos) << run.out;
}

TEST_F(WindowShotTest, TheReportNamesTheScenarioAndTheLauncherIsPrinted) {
    const auto run = Shot("w.png --report -- VellCrossing.scn");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              "title: The Crossing of the Vell\n"
              "status:  7:00AM June 17 1811, French Turn, Turn 1 of 27, Day (Visibility: 180 "
              "hexes), Fair (Move Cost: 100%, Art. Fire: 100%, Non Art. Fire: 100%, Attack "
              "Mod: 0%)\n"
              "coords: (1, 1)\n"
              "launch: trel_start.exe\n");
    // No --size was given, so this is the size used by default.
    EXPECT_EQ(Picture("w.png").size(), QSize(1024, 768));
}

TEST_F(WindowShotTest, BadRequestsFailWithOneLine) {
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"", "usage"},
        {"w.jpg -- -l", ".png"},
        {"w.png --size 10x10", "--size"},
        {"w.png --size big", "--size"},
        {"w.png --option nosuch=1", "nosuch"},
        {"w.png --answer Caption=Maybe", "Maybe"},
        {"w.png --command x", "--command"},
        {"w.png --bogus 1", "usage"},
        {"no/such/w.png -- -l", "no/such/w.png"},
    };
    // Bad options, a wrong extension and a folder that does not exist must all fail in the same
    // way: a nonzero code and one finished line that names the cause.
    for (const auto& c : cases) {
        const auto run = Shot(c.args);
        EXPECT_NE(run.code, 0) << c.args;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.args << run.err;
    }
    // Most cases ask for this name, so one look after the loop shows that no refused request wrote
    // a picture.
    EXPECT_FALSE(fs::exists(home.Path() / "w.png"));
}

TEST_F(WindowShotTest, QtTakesNoneOfTheArguments) {
    // A Qt option among the window's arguments is one more letter group of
    // the command line, not a platform to start.
    const auto run = Shot("w.png --report -- -l -platform xcb -reverse");
    ASSERT_EQ(run.code, 0) << run.err;
    // Only the first line is compared; the rest of the report is left open.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "title: Garvessa");
    EXPECT_EQ(Picture("w.png").size(), QSize(1024, 768));
}

TEST_F(WindowShotTest, WithoutATemporaryFolderNoProfileIsTouched) {
    // A folder that does not exist yet, inside the home. Given to the program as its configuration
    // folder, it shows by appearing at all that a profile was written.
    const fs::path config = home.Path() / "config";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("TMPDIR", (home.Path() / "no-such-folder").c_str(), 1);
    // The program inherits the two variables set above. The home was made before they changed, so
    // it is not affected, and they are removed before the first expectation so that they don't
    // reach later tests.
    const auto run = Shot("w.png --option info=2 -- -l");
    ::unsetenv("TMPDIR");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.err.find("temporary folder"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(config));
    EXPECT_FALSE(fs::exists(home.Path() / "w.png"));
}

// Writes <build>/snapshots/window-<bar>-<size>.png for the static and drawn
// bars in each size, over our first scenario: ctest -R WindowSnapshot
TEST_F(WindowShotTest, WindowSnapshotsOfEveryToolBar) {
    // Outside the test's home, so the pictures outlast it; a later run writes over them.
    const fs::path folder = fs::path(GARVESSA_BINARY_DIR) / "snapshots";
    fs::create_directories(folder);
    for (const char* bar : {"static", "drawn"}) {
        // Six pictures in all, from window-static-small.png to window-drawn-large.png. The numbers
        // 3, 4 and 5 are the toolbar types for the three sizes.
        for (const auto& [size, name] : {std::pair{3, "small"}, {4, "medium"}, {5, "large"}}) {
            const fs::path out = folder / ("window-" + std::string(bar) + "-" + name + ".png");
            // The output path is absolute and comes from the build folder, so it is quoted for the
            // shell. Category -1 picks the static bars and 0 a drawn one.
            const auto run =
                Shot("'" + out.string() +
                     "' --size 1366x768 --option toolbartype=" + std::to_string(size) +
                     " --option toolbarcategory=" + (std::string(bar) == "static" ? "-1" : "0") +
                     " -- -f VellCrossing.scn");
            ASSERT_EQ(run.code, 0) << run.err;
            const QImage picture(QString::fromStdString(out.string()));
            EXPECT_EQ(picture.size(), QSize(1366, 768)) << out;
        }
    }
}

} // namespace
