// Runs garvessa-artgen into an empty folder of the build, once for every
// generator built, then reads every picture back the way the program does
// and checks it against the layout the view, the panel and the shell rely on
// (docs/art-layout.md).
#include "xc/media/DibImage.h"

#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kKey = 0xFF00FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Gives the generator's exit code, or -1 when the shell did not exit normally. Leak checking is
// turned off for the child because, in an AddressSanitizer build, a leak report would change the
// exit code the tests compare. Arguments are shell text, so callers quote their paths.
int RunArtgen(const std::string& args) {
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(GARVESSA_BINARY_DIR) +
                                "/bin/garvessa-artgen' " + args + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What one picture must be: its size, its grid, its key and the cells that
// must hold art.
struct Expect {
    int width = 0, height = 0; // 0: any
    int cellW = 0, cellH = 0;  // 0: a single picture
    // None skips the key test, Origin checks pixel (0, 0) alone, and Cells checks that pixel and
    // the one-pixel border of each cell. Cells needs cellW and cellH above 0, since the border
    // test divides by them.
    enum Key { None, Origin, Cells } key = None;
    std::uint32_t keyColour = kKey;
    // Cells count from 0, left to right and then down: in a sheet 12 wide, cell 85 is column 1 of
    // row 7. An empty list means no cell is checked for art, not that the cells must be blank.
    std::vector<int> roles; // cells (12 a row unless the grid says otherwise) that hold art
};

// Both ends are included: Range(42, 83) gives 42 cells. A range whose end is below its start gives
// none.
std::vector<int> Range(int from, int to) {
    std::vector<int> cells;
    for (int n = from; n <= to; ++n)
        cells.push_back(n);
    return cells;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Expect Size(int width, int height) {
    Expect e;
    e.width = width;
    e.height = height;
    return e;
}

// The width and height are those of the whole picture and should be multiples of the cell, because
// the tests find the columns by dividing one by the other.
Expect Keyed(int width, int height, int cellW, int cellH, std::vector<int> roles = {},
             std::uint32_t key = kKey) {
    Expect e = Size(width, height);
    e.cellW = cellW;
    e.cellH = cellH;
    e.key = Expect::Cells;
    e.keyColour = key;
    e.roles = std::move(roles);
    return e;
}

Expect KeyAtOrigin(Expect e) {
    e.key = Expect::Origin;
    return e;
}

// Square cells, with the picture size worked out from them: Grid(12, 24, 32) expects 384 x 768
// pixels.
Expect Grid(int columns, int rows, int cell, std::vector<int> roles = {}) {
    return Keyed(columns * cell, rows * cell, cell, cell, std::move(roles));
}

// Every file the generator writes, with what it must be.
std::map<std::string, Expect> Expected() {
    // The names are paths below the output folder with forward slashes. The same map drives the
    // name, size, key and art tests, so a new picture needs just one entry here to be covered by
    // all four.
    std::map<std::string, Expect> e;
    // These lists name the cells that must hold art. A cell left out, such as 84, may be blank or
    // drawn; the tests accept both, though its border must still be the key.
    const auto unitCells = Join({Range(42, 83), {85}, Range(144, 281)});
    const auto mapMarks = Join({{0, 1, 10, 11}, Range(12, 41), {46}});
    for (char style : {'a', 'b', 'c'}) {
        const std::string s(1, style);
        e["Map/2DSymbols25" + s + ".bmp"] =
            Grid(12, 24, 32, Join({mapMarks, unitCells, {87}, Range(96, 101), Range(108, 113)}));
        // The larger sheets ask for more than the 25 ones: 88 and 89, 102 to 107, 114 to 125 and
        // 132 to 137 must hold art as well.
        for (const char* size : {"50", "100"})
            e["Map/2DSymbols" + std::string(size) + s + ".bmp"] =
                Grid(12, 24, size[0] == '5' ? 32 : 64,
                     Join({mapMarks, unitCells, {87, 88, 89}, Range(96, 125), Range(132, 137)}));
    }
    const auto marks3D =
        Join({{0, 1, 2, 11}, Range(12, 41), {46, 87}, Range(168, 173), Range(180, 185)});
    e["Map/3DSymbols50.bmp"] = Grid(12, 24, 32, marks3D);
    e["Map/3DSymbols100.bmp"] = Grid(12, 24, 64, marks3D);
    for (auto [name, cell] : {std::pair{"50", 16}, {"100", 32}, {"200", 64}}) {
        // No roles are given, so a bridge sheet is checked for size and clear cell borders but not
        // for art. The sizes come to 48 x 32, 96 x 64 and 192 x 128.
        Expect bridge = Grid(3, 2, cell);
        e["Map/2DBridge" + std::string(name) + ".bmp"] = bridge;
    }
    // Also 3 columns by 2 rows, but the cells are not square, so Grid does not fit: 204 / 68 = 3
    // and 78 / 39 = 2. The 100 sheet doubles each measure.
    e["Map/3DBridge50.bmp"] = Keyed(204, 78, 68, 39);
    e["Map/3DBridge100.bmp"] = Keyed(408, 156, 136, 78);

    // Terrain: columns x rows of each layer.
    const std::map<std::string, std::pair<int, int>> layers2D{
        {"2DGround", {11, 3}}, {"2DGroundd", {11, 3}}, {"2DFeatures", {11, 3}},
        {"2DMain", {6, 2}},    {"2DPaths", {7, 1}},    {"2DFords", {7, 1}},
        {"2DRoads", {7, 3}},   {"2DHexSides", {6, 8}}, {"2DHexEdges", {6, 2}}};
    const std::map<std::string, std::pair<int, int>> layers3D{
        {"3DHexEdges", {6, 2}}, {"3DFords", {7, 1}},  {"3DBridges", {6, 1}},
        {"3DGround", {11, 1}},  {"3DWater", {3, 1}},  {"3DFeatures", {11, 1}},
        {"3DMain", {4, 1}},     {"3DPaths", {7, 1}},  {"3DRoads", {7, 3}},
        {"3DStreams", {6, 1}},  {"3DCreeks", {6, 1}}, {"3DBlocked", {6, 6}},
        {"3DTrees", {6, 1}}};
    // Layers drawn again for each season. The others exist just once, directly under Map, and a
    // seasonal copy of one would fail the name test as an unexpected file.
    const std::set<std::string> seasonal{"2DGround", "2DGroundd",  "2DFeatures", "3DGround",
                                         "3DWater",  "3DFeatures", "3DTrees"};
    // The empty season is the full set: 9 flat layers in 3 scales and 13 raised ones in 2, or 53
    // pictures. Each other season adds 3 x 3 + 4 x 2 = 17, which makes 104 terrain pictures in
    // all.
    for (const char* season : {"", "Snow/", "Frozen/", "Autumn/"}) {
        const bool normal = season[0] == '\0';
        for (const auto& [layer, grid] : layers2D) {
            if (!normal && !seasonal.count(layer))
                continue;
            for (auto [scale, cell] : {std::pair{"100", 32}, {"50", 16}, {"200", 64}}) {
                Expect x = Grid(grid.first, grid.second, cell);
                // Ground textures fill their cells; only pixel (0, 0) is the key.
                if (layer == "2DGround" || layer == "2DGroundd")
                    x.key = Expect::Origin;
                e["Map/" + std::string(season) + layer + scale + ".bmp"] = x;
            }
        }
        for (const auto& [layer, grid] : layers3D) {
            if (!normal && !seasonal.count(layer))
                continue;
            // Only 3DGround has roles: its 11 cells must all hold art. The cells of the other
            // layers are checked for their key borders alone.
            for (auto [scale, cell] : {std::pair{"100", 192}, {"50", 96}})
                e["Map/" + std::string(season) + layer + scale + ".bmp"] =
                    Grid(grid.first, grid.second, cell,
                         layer == "3DGround" ? Range(0, 10) : std::vector<int>{});
        }
    }
    for (auto [scale, cell] : {std::pair{"50", 32}, {"100", 64}}) {
        // Seven unit sheets in each scale, with all 48 cells of the 12 x 4 grid drawn.
        for (char sheet = 'a'; sheet <= 'g'; ++sheet)
            e["Map/3DUnits" + std::string(scale) + sheet + ".bmp"] =
                Grid(12, 4, cell, Range(0, 47));
        // Six base sheets in each scale. They are 12 cells wide, but art is demanded just in the
        // first five.
        for (char sheet = 'a'; sheet <= 'f'; ++sheet)
            e["Map/3DBases" + std::string(scale) + sheet + ".bmp"] = Grid(12, 1, cell, Range(0, 4));
        for (const char* strip : {"3DExplosion", "3DFiring"})
            e["Map/" + std::string(strip) + scale + ".bmp"] = Grid(8, 1, cell, Range(0, 7));
    }

    // The panel: boxes of 196 x 130 units and 130 x 130 leaders, 6 colour rows.
    e["Info/Unitbox.bmp"] = Size(392, 780);
    // Two columns of 130 and six rows of 130. The unit boxes above follow the same plan with two
    // columns of 196.
    e["Info/Leaderbox.bmp"] = Size(260, 780);
    e["Info/Unitname.bmp"] = Size(92, 16);
    e["Info/TerrainH.bmp"] = Size(124, 130);
    e["Info/TerrainV.bmp"] = Size(196, 124);
    e["Info/BlankboxH.bmp"] = Size(64, 133);
    e["Info/BlankboxV.bmp"] = Size(196, 64);
    for (const char* state : {"U", "D", "X"}) {
        for (const char* b : {"Up", "Down"})
            e["Info/Shift" + std::string(b) + state + ".bmp"] = Size(98, 20);
        for (const char* b : {"Left", "Right"})
            e["Info/Shift" + std::string(b) + state + ".bmp"] = Size(20, 66);
    }
    e["Info/Unknown.bmp"] = Keyed(120, 85, 60, 85, {0, 1});
    // 600 / 60 = 10 columns and 595 / 85 = 7 rows give 70 cells, of which the first 62 must hold
    // art.
    e["Info/Units.bmp"] = Keyed(600, 595, 60, 85, Range(0, 61));
    // 12 columns by 6 rows of 47 x 59, every one of the 72 cells in use. Anon.bmp has the same
    // cells in 2 rows.
    e["Info/Leaders.bmp"] = Keyed(564, 354, 47, 59, Range(0, 71));
    e["Info/Anon.bmp"] = Keyed(564, 118, 47, 59, Range(0, 23));

    // A default Expect leaves the size open. The file must still exist under this name, load, and
    // be 24 bits per pixel.
    e["Screens/cover.bmp"] = Expect{};
    e["Screens/phasebox.bmp"] = Size(6 * 266 + 2, 2 * 137 + 2);
    for (const char* v : {"avictory", "draw", "fvictory"})
        e["Screens/" + std::string(v) + ".bmp"] = Expect{};

    e["Resources/Bitmap10.bmp"] = Size(1, 1);
    const int sides[] = {20, 30, 40};
    // One row of 83 square buttons in each size: Bitmap11 is 1660 x 20, Bitmap12 is 2490 x 30 and
    // Bitmap13 is 3320 x 40.
    for (int size = 0; size < 3; ++size)
        e["Resources/Bitmap" + std::to_string(11 + size) + ".bmp"] =
            Size(83 * sides[size], sides[size]);
    // Drawn strips by category: resources (small, medium, large) and buttons.
    const struct {
        // Resource numbers for small, medium and large, in the order of sides. The numbering has
        // gaps, 17 and 30, so it is listed rather than counted; a file with either number would
        // fail the name test.
        int resources[3];
        int buttons;
    } drawn[] = {{{14, 21, 27}, 94}, {{15, 22, 28}, 47}, {{16, 23, 29}, 38},
                 {{18, 24, 31}, 43}, {{19, 25, 32}, 47}, {{20, 26, 33}, 43}};
    // Two rows of square buttons for each strip. The first entry gives Bitmap14 at 94 x 20 = 1880
    // by 40, Bitmap21 at 2820 x 60 and Bitmap27 at 3760 x 80.
    for (const auto& d : drawn)
        for (int size = 0; size < 3; ++size)
            e["Resources/Bitmap" + std::to_string(d.resources[size]) + ".bmp"] =
                Size(d.buttons * sides[size], 2 * sides[size]);
    // Art may touch the edges of a cursor or a control picture, as just pixel (0, 0) has to be the
    // key.
    for (auto [resource, side] : {std::pair{7, 20}, {8, 32}, {9, 48}, {10, 20}, {11, 32}, {12, 48}})
        e["Resources/Cursor" + std::to_string(resource) + ".bmp"] = KeyAtOrigin(Size(side, side));
    for (int kind = 1; kind <= 4; ++kind)
        e["Resources/Control" + std::to_string(kind) + ".bmp"] = KeyAtOrigin(Size(16, 16));
    // The one sheet keyed in white: 15 cells of 18 pixels. Both the border test and the art test
    // compare with this colour instead of kKey.
    e["Resources/Sides.bmp"] = Keyed(270, 18, 18, 18, Range(0, 14), kWhite);
    e["Resources/Players.bmp"] = Keyed(306, 18, 18, 18, Range(0, 16));
    return e;
}

// Holds the drawn tree and the generator's exit code in static members, shared by the tests of a
// process. Each test first asserts that Code() is 0, so a failed drawing is reported as such and
// not as a long list of missing pictures.
class ArtgenTest : public ::testing::Test {
protected:
    // ctest runs each test in a process of its own: the first to come draws
    // the tree into the build folder under a lock, the others read what it
    // drew as long as the generator is the same.
    static void SetUpTestSuite() {
        const fs::path build(GARVESSA_BINARY_DIR);
        out_ = new fs::path(build / "artgen-test");
        const int lock = ::open((build / "artgen-test.lock").c_str(), O_CREAT | O_RDWR, 0644);
        // Without the lock file nothing may be drawn or read. Leaving here keeps code_ at -1, so
        // the tests stop at their first assertion.
        ASSERT_GE(lock, 0);
        ::flock(lock, LOCK_EX);
        // Taken while the lock is held, so the comparison with .drawn and any drawing that follows
        // are one step to the other test processes.
        const std::string stamp = GeneratorStamp(build / "bin/garvessa-artgen");
        std::string drawn;
        std::getline(std::ifstream(*out_ / ".drawn"), drawn);
        // An empty stamp means the generator could not be examined. It must not match a missing
        // .drawn, which also reads as empty, so it forces a new drawing.
        if (stamp.empty() || drawn != stamp) {
            // Clearing the folder drops pictures that the generator no longer writes, which would
            // otherwise fail the name test. It also drops the old .drawn, so a run that is cut
            // short is not taken for a finished one.
            fs::remove_all(*out_);
            // A link planted where the contact sheet goes: the sheet replaces
            // the link, and the file it points to is never written.
            fs::create_directories(*out_ / "sheet");
            std::ofstream(*out_ / "victim.txt") << "keep";
            fs::create_symlink(*out_ / "victim.txt", *out_ / "sheet/art.png");
            code_ = RunArtgen("'" + out_->string() + "' --contact-sheet '" +
                              (*out_ / "sheet/art.png").string() + "'");
            // Written last and only after success. A failed drawing leaves no stamp, and the next
            // test process tries again instead of reading half a tree.
            if (code_ == 0 && !stamp.empty())
                std::ofstream(*out_ / ".drawn") << stamp << "\n";
        } else {
            // Only a successful run leaves a stamp, so a matching one stands for exit code 0.
            code_ = 0;
        }
        ::flock(lock, LOCK_UN);
        ::close(lock);
    }
    static void TearDownTestSuite() { delete out_; }

    // The generator's time and size, so a rebuilt generator draws again.
    static std::string GeneratorStamp(const fs::path& generator) {
        std::error_code ec;
        const auto time = fs::last_write_time(generator, ec);
        const auto size = fs::file_size(generator, ec);
        // An error gives the empty stamp, which SetUpTestSuite treats as changed.
        if (ec)
            return {};
        return std::to_string(time.time_since_epoch().count()) + " " + std::to_string(size);
    }

    static fs::path Out() { return *out_; }
    static int Code() { return code_; }

    // Loads a picture of the tree and counts any message box raised on the way as a failure. It
    // returns a value, so it can't use the fatal assertions; callers assert that the image is not
    // empty before they touch its pixels.
    static DibImage Read(const std::string& name) {
        // Must exist before Load, so that it is in place for a box raised by it.
        testing_support::MessageBoxRecorder boxes;
        DibImage image;
        EXPECT_TRUE(image.Load(*out_ / name)) << name;
        EXPECT_TRUE(boxes.Boxes().empty()) << name;
        return image;
    }

private:
    static inline fs::path* out_ = nullptr;
    static inline int code_ = -1;
};

TEST_F(ArtgenTest, WritesEveryPictureUnderItsExactNameAndTheContactSheet) {
    ASSERT_EQ(Code(), 0);
    std::set<std::string> written;
    // The extension filter keeps out .drawn, victim.txt and the contact sheet, which share the
    // folder. Paths are made relative, with forward slashes, to match the names in Expected().
    for (const auto& entry : fs::recursive_directory_iterator(Out()))
        if (entry.is_regular_file() && entry.path().extension() == ".bmp")
            written.insert(fs::relative(entry.path(), Out()).generic_string());
    std::set<std::string> expected;
    for (const auto& [name, want] : Expected())
        expected.insert(name);
    // Comparing whole sets catches a missing picture and an extra or misspelt one alike.
    EXPECT_EQ(written, expected);

    std::ifstream sheet(Out() / "sheet/art.png", std::ios::binary);
    char magic[4] = {};
    sheet.read(magic, 4);
    // A PNG file starts with the byte 0x89 and then these three letters, so the first byte is
    // skipped. A missing file leaves the buffer at zero and fails here.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_FALSE(fs::is_symlink(Out() / "sheet/art.png"));
    std::ifstream victim(Out() / "victim.txt");
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(victim), {}) == "keep")
        << "the file the link points to was written";
    // The distance from the first entry to the end iterator is the number of entries, so a
    // temporary file left beside the sheet would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(Out() / "sheet"), fs::directory_iterator()), 1)
        << "only the sheet is left in its folder";
}

TEST_F(ArtgenTest, EveryPictureReadsBackAsUncompressed24BitOfItsSize) {
    ASSERT_EQ(Code(), 0);
    for (const auto& [name, want] : Expected()) {
        const DibImage image = Read(name);
        ASSERT_FALSE(image.IsEmpty()) << name;
        EXPECT_EQ(image.BitsPerPixel(), 24) << name;
        if (want.width != 0) {
            EXPECT_EQ(image.Width(), want.width) << name;
        }
        if (want.height != 0) {
            EXPECT_EQ(image.Height(), want.height) << name;
        }
    }
}

// The key at (0, 0) and a pixel of it all round every cell keeps the art of
// neighbouring cells apart when a cell is drawn transparently.
TEST_F(ArtgenTest, KeyedPicturesHoldTheirKeyAtTheOriginAndRoundEveryCell) {
    ASSERT_EQ(Code(), 0);
    for (const auto& [name, want] : Expected()) {
        if (want.key == Expect::None)
            continue;
        const DibImage image = Read(name);
        ASSERT_FALSE(image.IsEmpty()) << name;
        EXPECT_EQ(image.PixelRgb(0, 0), want.keyColour) << name;
        if (want.key != Expect::Cells)
            continue;
        // Stray pixels are counted and reported once for each picture; an expectation for every
        // pixel could give thousands of failures for one bad sheet.
        int stray = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                // The first and last column and row of each cell: with cells of 32 these are the
                // offsets 0 and 31. Neighbours therefore have two key pixels between their art.
                const bool border = x % want.cellW == 0 || x % want.cellW == want.cellW - 1 ||
                                    y % want.cellH == 0 || y % want.cellH == want.cellH - 1;
                if (border && image.PixelRgb(x, y) != want.keyColour)
                    ++stray;
            }
        EXPECT_EQ(stray, 0) << name << ": art on a cell's border";
    }
}

TEST_F(ArtgenTest, EveryCellWithARoleHoldsArt) {
    ASSERT_EQ(Code(), 0);
    for (const auto& [name, want] : Expected()) {
        if (want.roles.empty())
            continue;
        const DibImage image = Read(name);
        ASSERT_FALSE(image.IsEmpty()) << name;
        // Taken from the picture itself, so a wrong width shows up here as shifted cells as well
        // as in the size test.
        const int columns = image.Width() / want.cellW;
        for (int cell : want.roles) {
            // Cell 85 of a 12-column sheet with cells of 32 starts at x = 85 % 12 * 32 = 32 and y
            // = 85 / 12 * 32 = 224.
            const int left = cell % columns * want.cellW, top = cell / columns * want.cellH;
            // Stops before the loops below would read pixels under the bottom edge of a sheet that
            // is too short.
            ASSERT_LE(top + want.cellH, image.Height()) << name << " cell " << cell;
            int art = 0;
            for (int y = top; y < top + want.cellH; ++y)
                for (int x = left; x < left + want.cellW; ++x)
                    art += image.PixelRgb(x, y) != want.keyColour ? 1 : 0;
            // Four pixels is the least that counts as art, so a stray dot does not pass for a
            // drawn cell.
            EXPECT_GE(art, 4) << name << " cell " << cell << " is empty";
        }
    }
}

// Mode 0's sheets hold small art: hexes there are 13 by 15 pixels, so the art
// of a cell stays near its centre.
TEST_F(ArtgenTest, ModeZeroArtFitsItsSmallHex) {
    ASSERT_EQ(Code(), 0);
    for (const char* name :
         {"Map/2DSymbols25a.bmp", "Map/2DSymbols25b.bmp", "Map/2DSymbols25c.bmp"}) {
        const DibImage image = Read(name);
        ASSERT_FALSE(image.IsEmpty());
        // Starts at the second row, so the marks in cells 0 to 11 may be larger, and ends with
        // 281, the last unit cell.
        for (int cell = 12; cell < 282; ++cell) {
            const int left = cell % 12 * 32, top = cell / 12 * 32;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    if (image.PixelRgb(left + x, top + y) != kKey) {
                        // Art has to stay in columns 8 to 23 and rows 7 to 23, a window of 16 x 17
                        // in the 32 x 32 cell. That leaves a little room round the hex.
                        EXPECT_TRUE(x >= 8 && x < 24 && y >= 7 && y < 24)
                            << name << " cell " << cell << " at " << x << "," << y;
                    }
        }
    }
}

TEST(ArtgenUsageTest, RefusesAMissingOutputFolder) {
    // A plain TEST, so nothing is drawn for it. The second call shows that the value of
    // --contact-sheet is not taken for the output folder.
    EXPECT_EQ(RunArtgen(""), 2);
    EXPECT_EQ(RunArtgen("--contact-sheet x.png"), 2);
}

} // namespace
