/*
 * Exercises the map reader and writer through text held in memory, and the include mechanism
 * through files in a test home directory. Most tests write a sample map of 8 x 6 hexes, change the
 * text at a computed offset or put another header before it, and read it back. The offsets follow
 * from the format: two header lines, then one layer after another with a line per row, then the
 * labels, which version 3 seals. The title text and the map password are process-wide, so the
 * tests that change them need the state reset around them.
 */
#include "src/Units/MapFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/addons/lib/ProcessState.h"
#include "src/Base/MapLayers.h"
#include "src/util/StartUp.h"
#include "tests/support/MapFixtures.h"
#include "tests/support/TestHome.h"

namespace {

using testing_support::LabelTexts;
using testing_support::MakeSampleMap;
using testing_support::SameMap;
using testing_support::TestHome;

// The map is taken by value, so setting the version here leaves the caller's map as it was and one
// sample can be written in several versions.
std::string Write(Map map, int version, const MapFileOptions& options = {}) {
    map.SetVersion(version);
    std::ostringstream out;
    std::string error;
    EXPECT_TRUE(WriteMapFile(out, map, options, &error)) << error;
    return out.str();
}

bool Read(const std::string& text, Map& map, std::string* error,
          const MapFileOptions& options = {}) {
    std::istringstream in(text);
    return ReadMapFile(in, map, options, error);
}

// A damaged read must leave the one-hex map behind, as the engine relies on.
void ExpectFailsAndResets(const std::string& text, const std::string& expected,
                          const MapFileOptions& options = {}) {
    // Starting from the 8 x 6 sample makes the 1 x 1 checks below mean something: a map left
    // untouched by the failed read would still be 8 x 6.
    Map map = MakeSampleMap();
    std::string error;
    EXPECT_FALSE(Read(text, map, &error, options)) << "accepted: " << expected;
    EXPECT_NE(error.find(expected), std::string::npos) << "error was: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "not one line: " << error;
    EXPECT_EQ(map.Width(), 1);
    EXPECT_EQ(map.Height(), 1);
    EXPECT_TRUE(map.Labels().IsEmpty());
}

// The reset after each test matters as much as the one before: a title text or password set here
// would otherwise change the default password for whatever runs next in the process.
class MapFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(MapFileTest, EveryVersionRoundTripsCellsLabelsAndElevation) {
    const Map sample = MakeSampleMap();
    for (int version = 1; version <= kMaxMapVersion; ++version) {
        // A new map for each version, so that nothing read from the previous one can make the
        // comparison pass.
        Map back;
        std::string error;
        ASSERT_TRUE(Read(Write(sample, version), back, &error))
            << "version " << version << ": " << error;
        EXPECT_EQ(back.Version(), version);
        EXPECT_TRUE(SameMap(sample, back)) << "version " << version;
    }
}

TEST_F(MapFileTest, PlainVersionsHoldReadableLayersAndLabels) {
    const std::string text = Write(MakeSampleMap(), 2);
    // The second line holds width, height, elevation base and elevation step.
    EXPECT_EQ(text.rfind("GARVESSA MAP 2\n8 6 100 20\n", 0), 0u) << text.substr(0, 40);
    EXPECT_NE(text.find("\nx w"), std::string::npos) << "terrain row 0: Blocked, Clear, Water";
    // A label line is x, y, three more numbers and then the text, which runs to the end of the
    // line and may hold blanks.
    EXPECT_NE(text.find("3.25 2.5 0 0 0 Kettlebrook Mill\n"), std::string::npos);
}

TEST_F(MapFileTest, ScrambledVersionHidesLayersAndSealsLabelsAfresh) {
    const Map sample = MakeSampleMap();
    const std::string plain = Write(sample, 2);
    const std::string first = Write(sample, 3);
    const std::string second = Write(sample, 3);
    EXPECT_EQ(first.find("Kettlebrook"), std::string::npos) << "label text in the clear";
    // The position after the second line break, where the terrain layer starts. Versions 2 and 3
    // have headers of equal length (15 + 11 = 26 characters), so the offset found in the plain
    // text fits the scrambled one too.
    const auto layers = plain.find('\n', plain.find('\n') + 1) + 1;
    EXPECT_NE(first.substr(layers, 8 * 6), plain.substr(layers, 8 * 6));
    // This covers the header and the layers up to the seal line. The seal itself is compared
    // separately below, because it has to differ between two writes of the same map.
    EXPECT_EQ(first.substr(0, first.find("seal")), second.substr(0, second.find("seal")))
        << "the scramble depends on the map alone";
    EXPECT_NE(first.substr(first.find("seal")), second.substr(second.find("seal")))
        << "salt and IV should be new for every write";
    for (const std::string& text : {first, second}) {
        Map back;
        std::string error;
        ASSERT_TRUE(Read(text, back, &error)) << error;
        EXPECT_TRUE(SameMap(sample, back));
    }
}

TEST_F(MapFileTest, FilesWithCrLfLineEndsRead) {
    const Map sample = MakeSampleMap();
    for (int version : {2, 3}) {
        std::string text;
        for (char c : Write(sample, version)) {
            // Puts a CR before each line feed, in version 3 also within the scrambled layers and
            // the sealed block, so the reader has to drop it before it descrambles or checks
            // anything.
            if (c == '\n')
                text += '\r';
            text += c;
        }
        Map back;
        std::string error;
        ASSERT_TRUE(Read(text, back, &error)) << "version " << version << ": " << error;
        EXPECT_TRUE(SameMap(sample, back));
    }
}

TEST_F(MapFileTest, PasswordIsTheTitleTextUnlessSet) {
    const Map sample = MakeSampleMap();
    EXPECT_EQ(MapPassword(), "Garvessa");
    const std::string byTitle = Write(sample, 3);
    MapFileOptions other;
    // A password in the options goes before the process-wide one, which is still "Garvessa" at
    // this point.
    other.password = "Ostry";
    Map back;
    std::string error;
    EXPECT_FALSE(Read(byTitle, back, &error, other)) << "read with another password";
    EXPECT_NE(error.find("wrong map password"), std::string::npos) << error;

    SetTitleText("Another Title");
    EXPECT_FALSE(Read(byTitle, back, &error)) << "the default should follow the title text";
    // A password set explicitly wins over the title text, so the file written under the old title
    // reads again although the title is still "Another Title".
    SetMapPassword("Garvessa");
    EXPECT_TRUE(Read(byTitle, back, &error)) << error;
    EXPECT_TRUE(Read(Write(sample, 3, other), back, &error, other)) << error;
}

// A change anywhere in the sealed block must fail the read, never load wrong
// labels: each field of the seal line, and places spread over the ciphertext.
TEST_F(MapFileTest, AnyDamageToTheSealFails) {
    const std::string text = Write(MakeSampleMap(), 3);
    const std::size_t sealLine = text.find("seal ");
    const std::size_t blockStart = text.find('\n', sealLine) + 1;
    // Counted from the end of "seal ", the first four offsets are 0, 15, 17 and 48, the ends of a
    // 16-character and a 32-character field with a blank between them. The fifth is the last
    // character before the line break.
    std::vector<std::size_t> offsets = {sealLine + 5, sealLine + 5 + 15, sealLine + 5 + 17,
                                        sealLine + 5 + 17 + 31, blockStart - 2};
    // A step may land on a line break, which the loop below then turns into '0'; that has to fail
    // as well.
    for (std::size_t i = blockStart; i < text.size(); i += 29)
        offsets.push_back(i);
    offsets.push_back(text.size() - 2); // the padding block
    for (std::size_t i : offsets) {
        std::string damaged = text;
        // The replacement always differs from what was there: '0' becomes '1' and everything else
        // becomes '0'. Writing one fixed character could leave the text unchanged and make the
        // test fail for no reason.
        damaged[i] = damaged[i] == '0' ? '1' : '0';
        Map back;
        std::string error;
        EXPECT_FALSE(Read(damaged, back, &error))
            << "a change at offset " << i << " of the seal went unnoticed";
    }
    ExpectFailsAndResets(text.substr(0, text.size() - 20), "cut short");
    ExpectFailsAndResets(text + "more\n", "unexpected text after");
    // Cutting right before the seal line leaves the header and the layers whole, so the missing
    // labels are the one thing left to complain about.
    ExpectFailsAndResets(text.substr(0, sealLine), "sealed labels are missing");
}

TEST_F(MapFileTest, DamagedScrambledLayersFail) {
    const std::string text = Write(MakeSampleMap(), 3);
    const std::size_t layers = text.find('\n', text.find('\n') + 1) + 1;
    // Eight hexes and the line break. With six rows a layer takes 54 characters, so the offsets
    // used below lie at 3, 56 and 707 from the start of the layers. The last one is in the layer
    // with index 13, after terrain, elevation and eleven features.
    const std::size_t rowLength = 8 + 1;
    // A character in the terrain layer, the elevation layer and the last feature layer.
    for (std::size_t offset :
         {layers + 3, layers + 6 * rowLength + 2, layers + 13 * 6 * rowLength + 5}) {
        std::string damaged = text;
        damaged[offset] = damaged[offset] == 'A' ? 'B' : 'A';
        Map back;
        std::string error;
        EXPECT_FALSE(Read(damaged, back, &error)) << "offset " << offset;
    }
}

TEST_F(MapFileTest, MalformedHeadersFailWithAClearError) {
    // Everything after the two header lines of a valid version 2 map. The cases put their own
    // header before it, so that the header is what the reader stumbles over.
    const std::string body =
        Write(MakeSampleMap(), 2).substr(std::string("GARVESSA MAP 2\n8 6 100 20\n").size());
    struct Case {
        std::string text;
        const char* error;
    };
    // The cut lengths follow from layers of 54 characters: 100 lies between 54 and 108, in the
    // elevation layer, and 54 * 3 + 10 = 172 lies in the fourth layer, which is Road. The sample
    // has four labels of its own, so the first line added after the body is label 5 and the next
    // is label 6. An x of 8.5 is off a map 8 hexes wide.
    const Case cases[] = {
        {"", "not a map file"},
        {"GARVESSA MAP\n", "no version"},
        {"GARVESSA MAP 0\n8 6 100 20\n" + body, "version 0 is not supported"},
        {"GARVESSA MAP 4\n8 6 100 20\n" + body, "version 4 is not supported"},
        {"GARVESSA MAP 2\n", "ends after its first line"},
        {"GARVESSA MAP 2\n8 6 100\n" + body, "second line"},
        {"GARVESSA MAP 2\n8 6 100 20 5\n" + body, "second line"},
        {"GARVESSA MAP 2\n0 6 100 20\n" + body, "map size 0 x 6 is out of range"},
        {"GARVESSA MAP 2\n8 -6 100 20\n", "out of range"},
        // Refused before anything is allocated for it.
        {"GARVESSA MAP 2\n2000000000 2000000000 0 10\n", "out of range"},
        {"GARVESSA MAP 2\n513 1 0 10\n", "out of range (1 to 512)"},
        {"GARVESSA MAP 2\n8 6 40000 20\n" + body, "elevation base"},
        {"GARVESSA MAP 2\n8 6 0 0\n" + body, "elevation step"},
        {"GARVESSA MAP 2\n8 6 100 20\n" + body.substr(0, 100), "ends inside the elevation layer"},
        {"GARVESSA MAP 2\n8 6 100 20\n" + body.substr(0, 54 * 3 + 10),
         "ends inside the Road feature"},
        {"GARVESSA MAP 3\n8 6 100 20\n" + body, "damaged, or were scrambled with another key"},
        {"GARVESSA MAP 3\n8 6 100 20\n", "ends inside the terrain layer"},
        {"GARVESSA MAP 2\n8 6 100 20\n" + body + "1 1 0 0 0 fine\nbad label\n", "label 6 cannot"},
        {"GARVESSA MAP 2\n8 6 100 20\n" + body + "8.5 1 0 0 0 east of the map\n",
         "label 5 lies off"},
    };
    for (const Case& c : cases)
        ExpectFailsAndResets(c.text, c.error);
}

TEST_F(MapFileTest, WriterRefusesWhatTheReaderWouldNotTakeBack) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing; each one
        // spoils a single property of a fresh sample map.
        void (*change)(Map&);
        const char* error;
    };
    const Case cases[] = {
        {[](Map& m) { m.SetVersion(0); }, "version 0 cannot be written"},
        {[](Map& m) { m.SetElevationLevel(1, 1, 36); }, "elevation level"},
        {[](Map& m) { m.SetElevationStep(0); }, "elevation base or step"},
        {[](Map& m) { m.Labels().begin()->text = "two\nlines"; }, "line break"},
        {[](Map& m) { m.Labels().begin()->text = "ends in CR\r"; }, "line break"},
        {[](Map& m) { m.Labels().begin()->position.x = -0.5; }, "lies off the map"},
    };
    for (const Case& c : cases) {
        Map map = MakeSampleMap();
        c.change(map);
        std::ostringstream out;
        std::string error;
        EXPECT_FALSE(WriteMapFile(out, map, {}, &error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // The writer has to check the whole map, labels included, before it puts out the first
        // character, since text already sent to a stream cannot be taken back.
        EXPECT_TRUE(out.str().empty()) << "a refused map left a partial file";
    }
}

// Tests for maps that take their hexes from another map file. Each test writes its files under
// Maps in its own home_ and loads one of them by path.
class MapIncludeTest : public ::testing::Test {
protected:
    void WriteMap(const std::string& name, const Map& map, int version) {
        home_.Write("Maps/" + name, Write(map, version));
    }
    // An include file has the word "include" where the size line would stand, then the name of the
    // other map, then the rectangle as x, y, width and height. Labels to be added may follow.
    static std::string Include(const std::string& name, const std::string& rest,
                               const std::string& labels = "") {
        return "GARVESSA MAP 2\ninclude\n" + name + "\n" + rest + "\n" + labels;
    }
    bool Load(const std::string& name, Map& map, std::string& error) {
        return LoadMapFile(home_.Path() / "Maps" / name, map, {}, &error);
    }

    // GoogleTest builds a new fixture object for each test, so no test sees the map files of
    // another.
    TestHome home_;
};

TEST_F(MapIncludeTest, IncludeShiftsResizesAndSortsTheLabelsIn) {
    Map big(12, 10);
    big.SetTerrain(4, 3, kChateau);
    big.SetTerrain(11, 9, kMarsh);
    MapLabel far;
    far.position = {4.5, 3.5};
    far.text = "Chateau Rell";
    big.AddLabel(far);
    // The second label lies left of the cut, which starts at column 4, so it must be missing from
    // the label list checked below.
    far.position = {0.5, 0.5};
    far.text = "off the cut";
    big.AddLabel(far);
    // The included map is sealed in version 3 while the including file is version 2, so the
    // version check below can tell which of the two the result takes.
    WriteMap("big.map", big, 3);
    // x0 = 3 is odd: the shift widens to 4 columns to keep the grid.
    home_.Write("Maps/part.map", Include("big.map", "3 2 6 5",
                                         "0.5 0.5 0 0 0 Aldmoor\n"
                                         "5 4 0 0 0 Zell\n"
                                         "1 1 0 0 0 Dunmere\n"));
    Map map;
    std::string error;
    ASSERT_TRUE(Load("part.map", map, error)) << error;
    EXPECT_EQ(map.Width(), 6);
    EXPECT_EQ(map.Height(), 5);
    EXPECT_EQ(map.Version(), 2) << "the map takes the including file's version";
    // The cut starts at column 4 and row 2, so the chateau at (4, 3) moves to (0, 1). The marsh at
    // (11, 9) is outside columns 4 to 9 and rows 2 to 6.
    EXPECT_EQ(map.TerrainAt(0, 1), kChateau);
    EXPECT_EQ(LabelTexts(map),
              (std::vector<std::string>{"Aldmoor", "Chateau Rell", "Dunmere", "Zell"}));

    // Read from a stream, includes are looked up in the home directory's Maps.
    std::istringstream in(home_.Read("Maps/part.map"));
    Map fromStream;
    ASSERT_TRUE(ReadMapFile(in, fromStream, {}, &error)) << error;
    EXPECT_TRUE(SameMap(map, fromStream));
}

// Each added label goes before the first label, included or added before it,
// whose text is greater; the included ones keep their order, even unsorted.
// The tag after "@" is the label's column, to tell equal texts apart.
TEST_F(MapIncludeTest, AddedLabelsGoBeforeTheFirstGreaterTextAndEqualOnesKeepTheirOrder) {
    struct Case {
        std::vector<std::string> included;
        std::vector<std::string> added;
        std::vector<std::string> expected;
    };
    // In the first case A and then D go before M, the first greater text. C@2 goes before D, Z@2
    // finds nothing greater and goes last, and C@3 passes its equal C@2 and stops at D. C@1 stays
    // behind M, because the included labels are not sorted again.
    const Case cases[] = {
        {{"M@1", "C@1", "X@1"},
         {"A@2", "D@2", "C@2", "Z@2", "C@3"},
         {"A@2", "C@2", "C@3", "D@2", "M@1", "C@1", "X@1", "Z@2"}},
        {{}, {"b@1", "a@1", "b@2"}, {"a@1", "b@1", "b@2"}},
        {{"b@1", "a@1"}, {}, {"b@1", "a@1"}},
        {{"Q@1", "Q@2"}, {"Q@3", "P@3", "R@3"}, {"P@3", "Q@1", "Q@2", "Q@3", "R@3"}},
    };
    // Turns "A@2" into the label line "2 0.5 0 0 0 A".
    const auto line = [](const std::string& tagged) {
        const auto at = tagged.find('@');
        return tagged.substr(at + 1) + " 0.5 0 0 0 " + tagged.substr(0, at) + "\n";
    };
    for (const Case& c : cases) {
        Map base(4, 4);
        for (const std::string& tagged : c.included) {
            MapLabel label;
            label.position = {std::stod(tagged.substr(tagged.find('@') + 1)), 0.5};
            label.text = CharString(tagged.substr(0, tagged.find('@')));
            base.AddLabel(label);
        }
        WriteMap("base.map", base, 2);
        std::string added;
        for (const std::string& tagged : c.added)
            added += line(tagged);
        // The rectangle covers the whole 4 x 4 base from its origin, so no label moves and the
        // columns still work as tags after the load.
        home_.Write("Maps/with.map", Include("base.map", "0 0 4 4", added));
        Map map;
        std::string error;
        ASSERT_TRUE(Load("with.map", map, error)) << error;
        std::vector<std::string> got;
        for (const MapLabel& label : map.Labels())
            got.push_back(std::string(label.text.View()) + "@" +
                          std::to_string(static_cast<int>(label.position.x)));
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(MapIncludeTest, SelfIncludesCyclesAndDeepNestingAreRefused) {
    home_.Write("Maps/self.map", Include("self.map", "0 0 1 1"));
    home_.Write("Maps/a.map", Include("sub/b.map", "0 0 1 1"));
    home_.Write("Maps/sub/b.map", Include("../a.map", "0 0 1 1"));
    home_.Write("Maps/c.map", Include("sub\\d.map", "0 0 1 1"));
    home_.Write("Maps/sub/d.map", Include("c.map", "0 0 1 1")); // found in Maps/, not Maps/sub/
    WriteMap("base.map", Map(2, 2), 2);
    // deep0 includes base.map and each further file includes the one before it. Loading deep7
    // therefore passes eight includes, the most allowed, and deep8 needs a ninth.
    for (int i = 0; i <= kMaxMapIncludeDepth; ++i) {
        const std::string inner = i == 0 ? "base.map" : "deep" + std::to_string(i - 1) + ".map";
        home_.Write("Maps/deep" + std::to_string(i) + ".map", Include(inner, "0 0 2 2"));
    }
    struct Case {
        const char* file;
        const char* error;
    };
    // a.map reaches sub/b.map, whose "../a.map" is refused for its name before the loop could be
    // noticed. c.map does loop: the backslash counts as a folder separator, and the name in
    // sub/d.map is looked up from Maps again.
    const Case cases[] = {
        {"self.map", "loops back"},
        {"a.map", "must be a relative name inside the maps folder"},
        {"c.map", "loops back"},
        {"deep8.map", "nest deeper than 8"},
    };
    for (const Case& c : cases) {
        Map map = MakeSampleMap();
        std::string error;
        EXPECT_FALSE(Load(c.file, map, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
        EXPECT_EQ(map.Width(), 1);
    }
    Map map;
    std::string error;
    EXPECT_TRUE(Load("deep7.map", map, error)) << "eight levels are allowed: " << error;
}

TEST_F(MapIncludeTest, IncludeNamesFollowThePathRule) {
    WriteMap("base.map", Map(2, 2), 2);
    WriteMap("sub/base.map", Map(3, 3), 2);
    struct Case {
        const char* name;
        bool ok;
    };
    // "../Maps/base.map" and "sub/../base.map" both lead to a file that exists, so it is the rule
    // against ".." that refuses them and not a failed lookup.
    const Case cases[] = {
        {"base.map", true},     {"sub/base.map", true},      {"sub\\base.map", true},
        {"./base.map", true},   {"../Maps/base.map", false}, {"sub/../base.map", false},
        {"/etc/passwd", false}, {"C:\\base.map", false},     {"missing.map", false},
    };
    for (const Case& c : cases) {
        home_.Write("Maps/inc.map", Include(c.name, "0 0 2 2"));
        Map map;
        std::string error;
        EXPECT_EQ(Load("inc.map", map, error), c.ok) << c.name << ": " << error;
    }
    // In order: no width, a height above the limit of 512, a start far to the left, one number too
    // few, and words in place of numbers.
    const char* badRects[] = {"0 0 0 2", "0 0 2 513", "-600 0 2 2", "0 0 2", "a b c d"};
    for (const char* rect : badRects) {
        home_.Write("Maps/inc.map", Include("base.map", rect));
        Map map;
        std::string error;
        EXPECT_FALSE(Load("inc.map", map, error)) << rect;
    }
}

TEST_F(MapIncludeTest, ErrorsInsideAnIncludedMapNameIt) {
    // The header promises three terrain rows and the text holds one.
    home_.Write("Maps/broken.map", "GARVESSA MAP 2\n3 3 0 10\nvvv\n");
    home_.Write("Maps/inc.map", Include("broken.map", "0 0 2 2"));
    Map map;
    std::string error;
    EXPECT_FALSE(Load("inc.map", map, error));
    // The whole message is compared: the name as the include line gives it, then the error of the
    // inner read unchanged.
    EXPECT_EQ(error, "in the included map broken.map: the map file ends inside the terrain layer");
}

} // namespace
