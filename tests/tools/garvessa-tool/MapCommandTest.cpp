// garvessa-tool map, run as the program it is.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "common/addons/lib/ProcessState.h"
#include "src/Units/MapFile.h"
#include "tests/support/MapFixtures.h"
#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"

namespace {

using testing_support::RunTool;
using testing_support::SameMap;
using testing_support::TestHome;
using testing_support::ToolRun;

// The map in the source tree serves several tests as input and is never an output, so its content
// stays the same from test to test.
const std::string kValley = std::string(GARVESSA_SOURCE_DIR) + "/data/Maps/VellValley.map";

class MapCommandTest : public ::testing::Test {
protected:
    // Reads a map inside the test process, apart from the tool run. A failed read is recorded with
    // its reason, but the map is still returned, because a fatal assertion cannot be used in a
    // function that returns a value.
    Map Load(const std::filesystem::path& path) {
        Map map;
        std::string error;
        EXPECT_TRUE(LoadMapFile(path, map, {}, &error)) << error;
        return map;
    }

    TestHome home_;
};

// The valley is written as version 2, and that copy is converted again without `--version`, which
// gives version 3 as the check line below shows.
TEST_F(MapCommandTest, ConvertRoundTripsTheValleyThroughThePlainVersion) {
    const auto plain = home_.Path() / "plain.map";
    const auto again = home_.Path() / "again.map";
    ToolRun run =
        RunTool(home_, "map convert '" + kValley + "' '" + plain.string() + "' --version 2");
    ASSERT_EQ(run.code, 0) << run.err;
    run = RunTool(home_, "map convert '" + plain.string() + "' '" + again.string() + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    run = RunTool(home_, "map check '" + again.string() + "'");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, again.string() + ": 60 x 40 hexes, version 3, 17 labels\n");
    EXPECT_EQ(home_.Read("plain.map").rfind("GARVESSA MAP 2\n", 0), 0u);
    // The maps are compared as loaded, not byte by byte, since the plain copy has a different file
    // version. Checking both copies tells which conversion lost something.
    const Map original = Load(kValley);
    EXPECT_TRUE(SameMap(original, Load(plain)));
    EXPECT_TRUE(SameMap(original, Load(again)));
}

// The name it once wrote aside, planted as a link to another file.
TEST_F(MapCommandTest, ConvertNeverWritesThroughAPlantedLink) {
    home_.Write("victim.txt", "victim\n");
    const auto out = home_.Path() / "out.map";
    // The link must exist before the run, at the output name plus ".part". Afterwards the victim
    // must be unchanged and the output must hold the valley, so both halves are needed.
    std::filesystem::create_symlink(home_.Path() / "victim.txt", home_.Path() / "out.map.part");
    const ToolRun run = RunTool(home_, "map convert '" + kValley + "' '" + out.string() + "'");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(home_.Read("victim.txt"), "victim\n");
    EXPECT_TRUE(SameMap(Load(kValley), Load(out)));
}

// The reader's warnings about a map it still reads go to the log; only
// --verbose shows them.
TEST_F(MapCommandTest, WarningsAboutAnAcceptedMapStayInTheLog) {
    std::ifstream in(std::string(GARVESSA_SOURCE_DIR) + "/tests/data/battle/Maps/Tiny.map");
    std::stringstream tiny;
    tiny << in.rdbuf();
    std::string text = tiny.str();
    // The line breaks on both sides make this match a whole row. Adding 1 steps over the leading
    // break to the row's first character, which is hex (0,0), the one the warning names.
    const std::size_t elevation = text.find("\n00001100\n");
    ASSERT_NE(elevation, std::string::npos);
    text[elevation + 1] = '{'; // level 36, read as 0
    home_.Write("odd.map", text);
    const std::string odd = (home_.Path() / "odd.map").string();
    ToolRun run = RunTool(home_, "map check '" + odd + "'");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, odd + ": 8 x 5 hexes, version 1, 2 labels\n");
    // Error output is kept apart from normal output in this file, so an empty `err` shows that the
    // warning was held back and not mixed into the summary.
    EXPECT_EQ(run.err, "");
    run = RunTool(home_, "--verbose map check '" + odd + "'");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "Hex(0,0) Invalid elevation value: 36\n");
}

TEST_F(MapCommandTest, DescribeGivesTheHexText) {
    ToolRun run = RunTool(home_, "map describe '" + kValley + "' 23 8");
    EXPECT_EQ(run.code, 0) << run.err;
    // This comparison shows only that the tool and the library agree. The fixed "Ford " start
    // below ties the answer to the right hex.
    EXPECT_EQ(run.out, std::string(Load(kValley).DescribeHex(23, 8).c_str()) + "\n");
    EXPECT_EQ(run.out.rfind("Ford ", 0), 0u) << run.out;
}

TEST_F(MapCommandTest, FailuresExitNonZeroWithOneLine) {
    // The header promises three rows of three, but only one row follows, so the data runs out
    // within the first layer.
    home_.Write("short.map", "GARVESSA MAP 2\n3 3 0 10\nvvv\n");
    const std::string shortMap = (home_.Path() / "short.map").string();
    home_.Write("other.txt", "other\n");
    const std::string otherPassword = (home_.Path() / "other.txt").string();
    // Files that are no password: a pipe with no writer (read, it would wait
    // for ever), an endless device, a folder, a line past the bound, nothing.
    const std::string fifo = (home_.Path() / "fifo").string();
    // The owner may read the pipe, so it is refused for its kind and not for its permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 5000 characters are past the limit of 4096 that the message names.
    home_.Write("long.txt", std::string(5000, 'p') + "\n");
    const std::string longLine = (home_.Path() / "long.txt").string();
    home_.Write("empty.txt", "");
    const std::string empty = (home_.Path() / "empty.txt").string();
    struct Case {
        std::string args;
        const char* message;
    };
    // In the password rows the valley itself is a good map, so each failure comes from the
    // password file or its content. Columns run from 0 to 59, which makes 60 the first one off the
    // map. The remaining rows cover option values, options given to the wrong command, the number
    // of files and an unknown command.
    const Case cases[] = {
        {"map check '" + shortMap + "'", "short.map: the map file ends inside the terrain layer"},
        {"map check nowhere.map", "nowhere.map: cannot open"},
        {"map check '" + kValley + "' --password-file '" + otherPassword + "'",
         "wrong map password"},
        {"map check '" + kValley + "' --password-file nowhere.txt", "cannot read the password"},
        {"map check '" + kValley + "' --password-file /dev/zero", "not a regular file"},
        {"map check '" + kValley + "' --password-file '" + fifo + "'", "not a regular file"},
        {"map check '" + kValley + "' --password-file '" + home_.Path().string() + "'",
         "not a regular file"},
        {"map check '" + kValley + "' --password-file '" + longLine + "'", "longer than 4096"},
        {"map check '" + kValley + "' --password-file '" + empty + "'", "cannot read the password"},
        {"map describe '" + kValley + "' 60 0", "hex (60, 0) is not on the 60 x 40 map"},
        {"map describe '" + kValley + "' x 0", "X and Y must be whole numbers"},
        {"map convert '" + kValley + "' out.map --version 4", "--version must be 1 to 3"},
        {"map convert '" + kValley + "' out.map --version", "--version needs a value"},
        {"map check '" + kValley + "' --version 2", "--version belongs to map convert"},
        {"map check '" + kValley + "' --fast", "unknown option --fast"},
        {"map check", "takes 1 file"},
        {"map frobnicate x", "unknown map command 'frobnicate'"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(home_, c.args);
        EXPECT_NE(run.code, 0) << c.args;
        EXPECT_EQ(run.err.rfind("garvessa-tool: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " -> " << run.err;
        // One line break, at the very end. Empty output would also satisfy this, since both sides
        // would then be npos, but the prefix check above has already reported it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    }
    // Two rows name out.map as their target; bad options must be refused before any output is
    // made.
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "out.map"));
}

// The password serves reading and writing alike: a plain copy goes between.
TEST_F(MapCommandTest, PasswordSealsAndReads) {
    const auto plain = home_.Path() / "plain.map";
    const auto sealed = home_.Path() / "sealed.map";
    home_.Write("password.txt", "Ostry\r\n");
    const std::string withPassword =
        " --password-file '" + (home_.Path() / "password.txt").string() + "'";
    // The valley reads without a password file, so giving another password must fail. The option
    // covers input and output together, which is why the valley cannot be sealed in one step.
    EXPECT_NE(
        RunTool(home_, "map convert '" + kValley + "' '" + sealed.string() + "'" + withPassword)
            .code,
        0)
        << "read the valley with a password it was not sealed with";
    ASSERT_EQ(
        RunTool(home_, "map convert '" + kValley + "' '" + plain.string() + "' --version 2").code,
        0);
    // The version 2 copy reads even with a password given, so here the password takes effect on
    // the output only.
    ASSERT_EQ(RunTool(home_, "map convert '" + plain.string() + "' '" + sealed.string() + "'" +
                                 withPassword)
                  .code,
              0);
    // The pair belongs together: refusal without the password shows that the file was really
    // sealed with it, and success with it shows that it can still be read.
    EXPECT_NE(RunTool(home_, "map check '" + sealed.string() + "'").code, 0);
    EXPECT_EQ(RunTool(home_, "map check '" + sealed.string() + "'" + withPassword).code, 0);
}

} // namespace
