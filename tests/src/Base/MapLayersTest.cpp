/*
 * Checks the text layers of a map: terrain, elevation and feature layers with one character per
 * hex and one line per row, followed by the label lines. Each reader fills a Map from a stream and
 * returns false when the text ends too early, while a bad character inside a layer becomes a
 * default value and reading goes on. Maps above version 2 pass their terrain letters through the
 * rotor machine in the process state, so the tests share that machine and must seed it before each
 * use. Labels are read line by line until the end or the first line that does not parse.
 */
#include "src/Base/MapLayers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/addons/lib/ProcessState.h"
#include "tests/support/StderrCapture.h"

namespace {

using testing_support::StderrCapture;

class MapLayersTest : public ::testing::Test {
protected:
    // The rotor machine lives in global state. Resetting it on both sides of a test keeps a seed
    // set here from reaching the next test, in this fixture or another.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A new map has version 3, for which terrain letters are translated by the machine. Version 2
    // makes the readers and writers take plain letters, which the literal texts in these tests
    // need.
    static Map Plain(int width, int height) {
        Map map(width, height);
        map.SetVersion(2);
        return map;
    }
};

TEST_F(MapLayersTest, TerrainLettersReadAndWriteBack) {
    const char* kLetters = " wfosbcvrex";
    // The codes stand in the order of kLetters, so column x of the one-row map must hold
    // kCodes[x]. The leading blank is a letter like the others and means Clear.
    const int kCodes[] = {kClear,   kWater,   kForest, kOrchard, kMarsh,  kBuilding,
                          kChateau, kVillage, kRough,  kField,   kBlocked};
    Map map = Plain(11, 1);
    std::istringstream in(std::string(kLetters) + "\n");
    ASSERT_TRUE(ReadTerrainLayer(in, map));
    for (int x = 0; x < 11; ++x)
        EXPECT_EQ(map.TerrainAt(x, 0), kCodes[x]) << "letter '" << kLetters[x] << "'";
    std::ostringstream out;
    ASSERT_TRUE(WriteTerrainLayer(out, map));
    EXPECT_EQ(out.str(), std::string(kLetters) + "\n");

    // Case matters: 'w' is Water but 'W' is unknown. An unknown letter does not fail the read.
    std::istringstream unknown("Q?W\n");
    Map three = Plain(3, 1);
    ASSERT_TRUE(ReadTerrainLayer(unknown, three));
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(three.TerrainAt(x, 0), kBlocked) << "unknown letters read as Blocked";
}

TEST_F(MapLayersTest, LongLinesAreCutAndShortLinesRunIntoTheNext) {
    Map map = Plain(3, 2);
    // With a width of 3, row 0 takes "www" and drops "ffff" up to the line end, so row 1 starts at
    // the first 'o'.
    std::istringstream longLines("wwwffff\nooo and more\n");
    ASSERT_TRUE(ReadTerrainLayer(longLines, map));
    EXPECT_EQ(map.TerrainAt(2, 0), kWater);
    EXPECT_EQ(map.TerrainAt(0, 1), kOrchard) << "the rest of a long line should be skipped";

    // "w\n" fills only two hexes of row 0: the line end is a character
    // (Blocked) and the next line gives the third; its rest is skipped.
    Map shortMap = Plain(3, 2);
    // Row 0 takes 'w', the line end and 'f'. The "xx" left on the second line is dropped, and row
    // 1 begins with "vvv".
    std::istringstream shortLines("w\nfxx\nvvv\n");
    ASSERT_TRUE(ReadTerrainLayer(shortLines, shortMap));
    EXPECT_EQ(shortMap.TerrainAt(0, 0), kWater);
    EXPECT_EQ(shortMap.TerrainAt(1, 0), kBlocked);
    EXPECT_EQ(shortMap.TerrainAt(2, 0), kForest);
    EXPECT_EQ(shortMap.TerrainAt(0, 1), kVillage);
}

TEST_F(MapLayersTest, ReadStopsAtTheEndKeepingWhatItRead) {
    Map map = Plain(3, 2);
    // Row 1 gets its 'f' and then the text ends. The reader returns false but does not undo the
    // cells it has set, so a caller that must not keep a partial map has to act on the result.
    std::istringstream in("www\nf");
    EXPECT_FALSE(ReadTerrainLayer(in, map));
    EXPECT_EQ(map.TerrainAt(2, 0), kWater);
    EXPECT_EQ(map.TerrainAt(0, 1), kForest);
    EXPECT_EQ(map.TerrainAt(1, 1), kClear) << "nothing read there";
}

TEST_F(MapLayersTest, ElevationDigitsAndLetters) {
    struct Case {
        char c;
        int level;
    };
    // Digits count from '0'. Other characters give their code less 87: 'a' (97) is 10, 'z' (122)
    // is 35, and 'W' (87) and '`' (96) come out as 0 and 9. The range check is on the resulting
    // level, not on the character, so those two pass without a report.
    const Case cases[] = {{'0', 0}, {'9', 9}, {'a', 10}, {'b', 11}, {'z', 35}, {'W', 0}, {'`', 9}};
    for (const Case& c : cases) {
        Map map = Plain(1, 1);
        std::istringstream in(std::string(1, c.c) + "\n");
        ASSERT_TRUE(ReadElevationLayer(in, map));
        EXPECT_EQ(map.ElevationLevelAt(0, 0), c.level) << "'" << c.c << "'";
    }
    Map map = Plain(4, 1);
    const int levels[] = {0, 9, 10, 35};
    for (int x = 0; x < 4; ++x)
        map.SetElevationLevel(x, 0, levels[x]);
    std::ostringstream out;
    ASSERT_TRUE(WriteElevationLayer(out, map));
    EXPECT_EQ(out.str(), "09az\n");
    // Level 35 is written as 'z', the last letter, so 36 makes the writer return false.
    map.SetElevationLevel(0, 0, 36);
    std::ostringstream bad;
    EXPECT_FALSE(WriteElevationLayer(bad, map)) << "a level past 'z' cannot be written";
}

TEST_F(MapLayersTest, ElevationOutsideTheLettersIsReportedAndReadAsZero) {
    Map map = Plain(3, 1);
    // The level set beforehand shows that a bad character overwrites the cell with 0 and does not
    // leave the old value.
    map.SetElevationLevel(1, 0, 4);
    StderrCapture err;
    std::istringstream in("5{A\n"); // '{' gives 36, 'A' gives -22
    // The read succeeds although two values were refused: they are reported on stderr, and the
    // return value tells only whether the text was long enough.
    ASSERT_TRUE(ReadElevationLayer(in, map));
    EXPECT_EQ(map.ElevationLevelAt(0, 0), 5);
    EXPECT_EQ(map.ElevationLevelAt(1, 0), 0);
    EXPECT_EQ(map.ElevationLevelAt(2, 0), 0);
    EXPECT_EQ(err.Text(), "Hex(1,0) Invalid elevation value: 36\n"
                          "Hex(2,0) Invalid elevation value: -22\n");
}

TEST_F(MapLayersTest, FeatureCharactersAreThirtyTwoPlusTheSides) {
    Map map = Plain(4, 1);
    // The codes less 32 are the side bits: blank (32) is 0, 'A' (65) is 33 = 1 + 32 for Up and
    // Up-Left, '!' (33) is 1, and '_' (95) is 63, all six sides.
    std::istringstream in(" A!_\n");
    ASSERT_TRUE(ReadFeatureLayer(in, map, kHedge));
    EXPECT_EQ(map.FeatureSidesAt(0, 0, kHedge), DirectionSet(0));
    EXPECT_EQ(map.FeatureSidesAt(1, 0, kHedge), DirectionSet(Direction::Up | Direction::UpLeft));
    EXPECT_EQ(map.FeatureSidesAt(2, 0, kHedge), DirectionSet(Direction::Up));
    EXPECT_EQ(map.FeatureSidesAt(3, 0, kHedge), DirectionSet(63));
    std::ostringstream out;
    ASSERT_TRUE(WriteFeatureLayer(out, map, kHedge));
    EXPECT_EQ(out.str(), " A!_\n");
}

// Below 32 the value is negative, past '_' it holds bits that are no hexside.
TEST_F(MapLayersTest, FeatureCharactersOutsideTheSixBitsAreReportedAndReadEmpty) {
    Map map = Plain(3, 1);
    StderrCapture err;
    // Codes 31, 96 and 126 give -1, 64 and 94. The last is 64 + 30, so it has valid side bits as
    // well, but the whole value is refused and not cut down to the six bits.
    std::istringstream in(std::string("\x1f`~") + "\n");
    ASSERT_TRUE(ReadFeatureLayer(in, map, kCreek));
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(map.FeatureSidesAt(x, 0, kCreek).IsEmpty()) << "column " << x;
    EXPECT_EQ(err.Text(), "Hex(0,0) Side: Creek Invalid DirectionSet value: -1\n"
                          "Hex(1,0) Side: Creek Invalid DirectionSet value: 64\n"
                          "Hex(2,0) Side: Creek Invalid DirectionSet value: 94\n");
}

TEST_F(MapLayersTest, FeatureLayerEndingEarlyRepeatsTheCharacterBeforeAndFails) {
    Map map = Plain(3, 1);
    // '!' gives 1 and '#' gives 3. No character is left for column 2, which takes the 3 of column
    // 1 again; only the false result tells that this road was not in the text.
    std::istringstream in("!#");
    EXPECT_FALSE(ReadFeatureLayer(in, map, kRoad));
    EXPECT_EQ(map.FeatureSidesAt(1, 0, kRoad), DirectionSet(3));
    EXPECT_EQ(map.FeatureSidesAt(2, 0, kRoad), DirectionSet(3));
}

TEST_F(MapLayersTest, ScrambledLayersDescrambleOnlyAboveVersionTwo) {
    // The version stays at the default 3, so writing and reading this map go through the machine.
    Map map(4, 2);
    for (int x = 0; x < 4; ++x)
        map.SetTerrain(x, 1, kVillage);
    RotorMachine& machine = GetProcessState().rotorMachine;
    machine.Setup(42u);
    std::ostringstream out;
    ASSERT_TRUE(WriteTerrainLayer(out, map));
    EXPECT_NE(out.str(), "    \nvvvv\n");
    EXPECT_EQ(out.str()[4], '\n') << "line ends are not scrambled";

    Map back(4, 2);
    // Reading has to start from the seed that writing started from, so the machine is set up again
    // before the text goes back through it.
    machine.Setup(42u);
    std::istringstream in(out.str());
    ASSERT_TRUE(ReadTerrainLayer(in, back));
    EXPECT_EQ(back.TerrainAt(0, 0), kClear);
    EXPECT_EQ(back.TerrainAt(3, 1), kVillage);

    Map plain(4, 2);
    // Version 2 makes the reader take the scrambled letters as they stand, even with the machine
    // set up, so the Village at (3, 1) is not recovered.
    plain.SetVersion(2);
    machine.Setup(42u);
    std::istringstream again(out.str());
    ASSERT_TRUE(ReadTerrainLayer(again, plain));
    EXPECT_NE(plain.TerrainAt(3, 1), kVillage) << "a plain map took the machine's translation";
}

TEST_F(MapLayersTest, GibberishIsAnyCharacterThatIsNoTerrainLetter) {
    const Map map(3, 2);
    struct Case {
        const char* text;
        bool gibberish;
    };
    // Only the first 3 characters of each of the 2 rows count. The long tail holds letters such as
    // 'n' and 't' that are no terrain, yet it is skipped. A text that ends before six characters
    // were seen counts as gibberish too.
    const Case cases[] = {
        {"wfx\nvv \n", false}, {"wfx and a long tail\ne v\n", false},
        {"wfQ\nvv \n", true},  {"wf\nvv \n", true}, // the short line's line end
        {"wfx\nvv", true},     {"", true},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(map.MapGibberish(in, 3, 2, false), c.gibberish) << '"' << c.text << '"';
    }
    RotorMachine& machine = GetProcessState().rotorMachine;
    machine.Setup(7u);
    std::string scrambled = machine.TranslateText("wfx");
    // The line end is added untranslated, as layers keep their line ends plain.
    scrambled += "\n" + machine.TranslateText("vvv"); // the text is held until the next call
    machine.Setup(7u);
    std::istringstream in(scrambled + "\n");
    EXPECT_FALSE(map.MapGibberish(in, 3, 2, true));
}

TEST_F(MapLayersTest, LabelLines) {
    struct Case {
        const char* line;
        bool ok;
        double x, y;
        int d0;
        const char* text;
    };
    // A line holds x, y, three display numbers, one blank and the text. Just one blank is taken
    // off, so a second one belongs to the text, and a label without text is valid. The third
    // number must end at a blank or at the line end, which refuses "0x", and a position must be
    // finite, which refuses "nan" and "inf".
    const Case cases[] = {
        {"1.5 2 0 0 0 Kettlebrook", true, 1.5, 2, 0, "Kettlebrook"},
        {"3 4 1 2 3  two blanks", true, 3, 4, 1, " two blanks"},
        {"3 4 1 2 3 text ending in CR\r", true, 3, 4, 1, "text ending in CR"},
        {"3 4 1 2 3 several CRs\r\r\r", true, 3, 4, 1, "several CRs"}, // else unwritable
        {"0 0 0 0 0 ", true, 0, 0, 0, ""},
        {"0 0 0 0 0", true, 0, 0, 0, ""},
        {"+2 -0.25 -7 0 0 signs", true, 2, -0.25, -7, "signs"},
        {"1 2 0 0", false, 0, 0, 0, ""},
        {"1 2 0 0 0x text", false, 0, 0, 0, ""},
        {"one 2 0 0 0 text", false, 0, 0, 0, ""},
        {"nan 2 0 0 0 text", false, 0, 0, 0, ""},
        {"inf 2 0 0 0 text", false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::istringstream in(std::string(c.line) + "\n");
        MapLabel label;
        ASSERT_EQ(ReadMapLabelLine(in, label), c.ok) << c.line;
        // What a refused line leaves in the label is not tested, so callers should not use it.
        if (!c.ok)
            continue;
        EXPECT_EQ(label.position, (DoublePoint{c.x, c.y})) << c.line;
        EXPECT_EQ(label.display[0], c.d0) << c.line;
        EXPECT_EQ(label.text, c.text) << c.line;
    }
}

TEST_F(MapLayersTest, LabelsRoundTripExactlyAndStopAtAnUnreadableLine) {
    Map map(10, 10);
    MapLabel a;
    // Neither value has an exact binary form. The writer must give enough digits to read back the
    // same double, 17 for 12/7, while 0.1 stays short.
    a.position = {0.1, 12.0 / 7.0};
    a.display = {2, -1, 40000};
    a.text = "Hill 112";
    map.AddLabel(a);
    MapLabel b;
    b.text = "Ash Wood";
    map.AddLabel(b);
    std::ostringstream out;
    ASSERT_TRUE(WriteMapLabels(out, map));
    EXPECT_EQ(out.str(), "0.1 1.7142857142857142 2 -1 40000 Hill 112\n0 0 0 0 0 Ash Wood\n");

    Map back(10, 10);
    std::istringstream in("\n" + out.str() + "\n  \n");
    ASSERT_TRUE(ReadMapLabels(in, back)) << "blank lines should be passed over";
    ASSERT_EQ(ListCount(back.Labels()), 2);
    // Compares the whole label, so position and display numbers must survive bit for bit along
    // with the text.
    EXPECT_TRUE(*back.Labels().begin() == a);

    // The map already holds two labels here. A count of 2 after this read means that reading
    // replaces the old labels, where appending would give 4, and that "after" behind the bad line
    // was not reached.
    std::istringstream broken(out.str() + "junk line\n0 0 0 0 0 after\n");
    EXPECT_FALSE(ReadMapLabels(broken, back));
    EXPECT_EQ(ListCount(back.Labels()), 2) << "labels before the bad line stay";
    // Without a line end the stream reaches its end while the bad line is being read, so the end
    // of the stream alone must not count as success.
    std::istringstream brokenLast(out.str() + "junk without a line end");
    EXPECT_FALSE(ReadMapLabels(brokenLast, back)) << "a bad last line was taken for the end";
}

} // namespace
