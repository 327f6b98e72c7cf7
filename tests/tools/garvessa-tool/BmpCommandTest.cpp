// garvessa-tool bmp, run as the program it is.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestHome.h"
#include "tests/support/ToolRun.h"
#include "xc/media/DibImage.h"

namespace {

using testing_support::RunTool;
using testing_support::ToolRun;

class BmpCommandTest : public ::testing::Test {
protected:
    std::string Quoted(const std::string& name) const {
        // The single quotes keep a path with spaces together as one argument. They are not part of
        // the name: the tool's messages show the path bare.
        return "'" + (home_.Path() / name).string() + "'";
    }
    testing_support::TestHome home_;
};

TEST_F(BmpCommandTest, CheckPrintsTheSizesAndAPixelFromTheTop) {
    // The last constructor argument comes back as the fourth number printed: 0 goes with 24 bits
    // per pixel, 100 with 8 bits. The colour 0xFF8001 splits into 0xFF, 0x80 and 0x01, printed as
    // 255 128 1.
    DibImage rgb(5, 3, 0);
    rgb.SetPixelRgb(4, 0, 0xFF8001);
    ASSERT_TRUE(rgb.Save(home_.Path() / "rgb.bmp"));
    DibImage indexed(9, 2, 100);
    // The pixel stores only index 7, and the tool must look it up in the colour table: 0x102030
    // prints as 16 32 48.
    indexed.SetColour(7, 0x102030);
    indexed.SetPixelIndex(2, 1, 7);
    ASSERT_TRUE(indexed.Save(home_.Path() / "indexed.bmp"));
    // The pair 4 0 and 4 2 settles the direction of Y. Only the pixel in row 0 was coloured, so if
    // rows were counted from the bottom, the two answers of this three-row picture would change
    // places.
    struct Case {
        std::string args, out;
    } cases[] = {
        {"bmp check " + Quoted("rgb.bmp"), "5 3 24 0\n"},
        {"bmp check " + Quoted("rgb.bmp") + " 4 0", "5 3 24 0\n255 128 1\n"},
        {"bmp check " + Quoted("rgb.bmp") + " 4 2", "5 3 24 0\n0 0 0\n"},
        {"bmp check " + Quoted("indexed.bmp") + " 2 1", "9 2 8 100\n16 32 48\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(home_, c.args);
        EXPECT_EQ(run.code, 0) << c.args << run.err;
        EXPECT_EQ(run.out, c.out) << c.args;
        EXPECT_EQ(run.err, "") << c.args;
    }
}

TEST_F(BmpCommandTest, FailuresExitNonZeroWithOneLine) {
    // The text begins with BM, the mark of a bitmap file, so it is the header after the mark that
    // cannot be read. A missing file gives a different message.
    home_.Write("bad.bmp", "BM not a picture at all, only text");
    // Valid coordinates are 0 and 1, so X = 2 is the first one outside.
    DibImage small(2, 2, 0);
    ASSERT_TRUE(small.Save(home_.Path() / "small.bmp"));
    const std::string bad = (home_.Path() / "bad.bmp").string();
    const std::string missing = (home_.Path() / "none.bmp").string();
    struct Case {
        std::string args, err;
    } cases[] = {
        {"bmp check " + Quoted("bad.bmp"), "[Error reading file header!] " + bad + "\n"},
        {"bmp check " + Quoted("none.bmp"), "[Error reading file!] " + missing + "\n"},
        {"bmp check " + Quoted("small.bmp") + " 2 0",
         "garvessa-tool: pixel 2 0 is outside the picture\n"},
        {"bmp check " + Quoted("small.bmp") + " x 0", "garvessa-tool: bad pixel 'x 0'\n"},
        {"bmp check a b", "garvessa-tool: usage: garvessa-tool bmp check FILE [X Y]\n"},
        {"bmp show a", "garvessa-tool: usage: garvessa-tool bmp check FILE [X Y]\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(home_, c.args);
        EXPECT_EQ(run.code, 1) << c.args;
        // This holds for small.bmp too: it opens well, yet its size line must not appear when the
        // pixel is refused.
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_EQ(run.err, c.err) << c.args;
    }
}

} // namespace
