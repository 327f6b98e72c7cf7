/*
 * Runs the tool's `engine load` command on small made-up data and checks its summary, its failure
 * reasons and the folder it reads from. The tests write a map and an order of battle into a test
 * home, then pass bare file names with `--home`; the tool looks for them under Maps, OOBs and Data
 * in that home. Error output is joined into normal output, so one string holds both. Each test
 * builds its own home and shares no files with the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolErr;
using testing_support::ToolRun;

// Writes a map of version 2 with 14 layers, each of `height` rows of `width` characters. A 7 x 5
// map thus has 70 rows after its two header lines. The second layer is filled with zeros, the
// others with blanks.
std::string PlainMap(int width, int height) {
    std::ostringstream out;
    out << "GARVESSA MAP 2\n" << width << ' ' << height << " 0 10\n";
    for (int layer = 0; layer < 14; ++layer) {
        for (int y = 0; y < height; ++y) {
            out << std::string(static_cast<std::size_t>(width), layer == 1 ? '0' : ' ') << '\n';
        }
    }
    return out.str();
}

TEST(EngineCommandTest, LoadPrintsASummaryOrFailsWithTheReason) {
    testing_support::TestHome home;
    home.Write("Maps/small.map", PlainMap(7, 5));
    home.Write("OOBs/small.oob", testing_support::kSmallOrderOfBattle);
    const std::string homeOption = "--home " + home.Path().string() + " ";

    ToolRun ok =
        RunTool(home, "engine load " + homeOption + "small.map small.oob", ToolErr::IntoOut);
    EXPECT_EQ(ok.code, 0) << ok.out;
    EXPECT_EQ(ok.out, "Maps/small.map, OOBs/small.oob: 7 x 5 hexes, 2 forces, 11 leaders "
                      "and units in the order of battle, 0 units placed\n");

    ToolRun missing =
        RunTool(home, "engine load " + homeOption + "small.map none.oob", ToolErr::IntoOut);
    EXPECT_NE(missing.code, 0);
    EXPECT_NE(missing.out.find("OOBs/none.oob: no such file"), std::string::npos) << missing.out;

    // The map and the order of battle are both in place here, so the failure can only come from
    // the optional third file.
    ToolRun parameters = RunTool(home, "engine load " + homeOption + "small.map small.oob none.par",
                                 ToolErr::IntoOut);
    EXPECT_NE(parameters.code, 0);
    EXPECT_NE(parameters.out.find("Data/none.par"), std::string::npos) << parameters.out;

    EXPECT_NE(RunTool(home, "engine load small.map", ToolErr::IntoOut).code, 0);
    EXPECT_NE(RunTool(home, "engine", ToolErr::IntoOut).code, 0);
}

// A "Maps" folder in the working folder was read in place of the home's.
TEST(EngineCommandTest, TheHomeFolderWinsOverTheWorkingFolder) {
    // Both folders hold the same file names, but the maps differ in size: 7 x 5 in the working
    // folder and 4 x 3 in the home. The size in the summary thus tells which one was read.
    testing_support::TestHome work;
    work.Write("Maps/small.map", PlainMap(7, 5));
    work.Write("OOBs/small.oob", testing_support::kSmallOrderOfBattle);
    work.Write("elsewhere/Maps/small.map", PlainMap(4, 3));
    work.Write("elsewhere/OOBs/small.oob", testing_support::kSmallOrderOfBattle);
    const ToolRun run = RunTool(work,
                                "engine load --home '" + (work.Path() / "elsewhere").string() +
                                    "' small.map small.oob",
                                ToolErr::IntoOut);
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_NE(run.out.find(": 4 x 3 hexes"), std::string::npos) << run.out;

    // The working folder still has a good Maps/small.map, so falling back to it would bring no
    // complaint about the map. The message must name the map even though the order of battle is
    // now empty as well.
    work.Write("elsewhere/OOBs/small.oob", "");
    std::filesystem::remove(work.Path() / "elsewhere/Maps/small.map");
    const ToolRun missing = RunTool(work,
                                    "engine load --home '" + (work.Path() / "elsewhere").string() +
                                        "' small.map small.oob",
                                    ToolErr::IntoOut);
    EXPECT_NE(missing.code, 0);
    EXPECT_NE(missing.out.find("Maps/small.map: no such file"), std::string::npos) << missing.out;
}

} // namespace
