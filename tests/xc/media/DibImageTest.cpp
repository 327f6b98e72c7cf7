/*
 * Checks how uncompressed bitmaps are read, written, decoded and created. A builder turns a set of
 * header fields into file bytes, valid by default, and tests change the fields they care about.
 * The bytes go in through a memory stream for tests of pixels and sizes, or through a file on disk
 * for tests of the message box that a failed load shows. Rows are stored bottom first while pixel
 * coordinates count from the top, so y 0 is the last row in the data.
 */
#include "xc/media/DibImage.h"

#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using testing_support::MessageBoxRecorder;

// The parts of a ".bmp" file a test wants to get wrong.
struct BmpFields {
    std::string type = "BM";
    std::int64_t offset = -1; // -1: right after the table
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t used = 0;
    std::uint32_t imageSize = 0;
    int tableEntries = -1;        // -1: as many as the reader expects
    std::size_t gap = 0;          // bytes between the table and the pixels
    std::int64_t pixelBytes = -1; // -1: the whole image
};

// Appends the low bytes of v, lowest first, as the bitmap format stores its numbers: Put(s, 40, 4)
// gives 28 00 00 00 in hex.
void Put(std::string& s, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s += char(v >> (8 * i));
}

std::string Bmp(const BmpFields& b) {
    // Follows the table size the reader expects, so a plain file holds just the entries it needs:
    // 8 bits with 100 used gives 100, with 300 used 256, and 24 bits with 5 used none. The clamp
    // at 0 keeps a negative count for a depth out of the size arithmetic.
    const int depthColours = DibImage::ColoursForDepth(b.bits);
    int entries = b.tableEntries;
    if (entries < 0)
        entries =
            b.used == 0 || int(b.used) > depthColours ? std::max(depthColours, 0) : int(b.used);
    // Signs are dropped for the sizes but kept in the header fields, so a file with a negative
    // width or height still has all its pixels and the sign is its only fault.
    const std::size_t row = DibImage::RowSize(b.bits, std::abs(b.width));
    const std::size_t image =
        b.pixelBytes >= 0 ? std::size_t(b.pixelBytes) : row * std::abs(b.height);
    std::string s = b.type;
    const std::size_t offset =
        b.offset >= 0 ? std::size_t(b.offset) : 14 + 40 + 4 * std::size_t(entries) + b.gap;
    // Total file size: for the default 3 x 2 image of 24 bits, 54 bytes of headers, no table and
    // two rows of 12 make 78.
    Put(s, 14 + 40 + 4 * entries + b.gap + image, 4);
    Put(s, 0, 4);
    Put(s, offset, 4);
    Put(s, b.headerSize, 4);
    Put(s, std::uint32_t(b.width), 4);
    Put(s, std::uint32_t(b.height), 4);
    Put(s, b.planes, 2);
    Put(s, b.bits, 2);
    Put(s, b.compression, 4);
    Put(s, b.imageSize, 4);
    Put(s, 0, 8);
    Put(s, b.used, 4);
    Put(s, 0, 4);
    for (int i = 0; i < entries; ++i)
        Put(s, 0x010203u * std::uint32_t(i), 4); // entry i is (r, g, b) = (i, 2i, 3i) scaled
    s += std::string(b.gap, '\x77');
    // Each stored byte gets its value from its position, row padding included, so a shifted or
    // swapped read shows. The cast keeps the low eight bits once the values pass 255.
    for (std::size_t i = 0; i < image; ++i)
        s += char(i * 7 + 1);
    return s;
}

DibImage Read(const std::string& bytes, bool* ok = nullptr) {
    std::istringstream in(bytes);
    DibImage image;
    const bool read = image.ReadFrom(in);
    if (ok)
        *ok = read;
    return image;
}

class DibImageFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        home_.Write(name, bytes);
        return home_.Path() / name;
    }
    testing_support::TestHome home_;
    MessageBoxRecorder boxes_;
};

TEST_F(DibImageFileTest, HeaderFaultsGiveTheHeaderBoxAndAnEmptyImage) {
    struct Case {
        const char* fault;
        BmpFields fields;
    };
    // Builds each case from fields that make a valid file, so the refusal can be put down to the
    // change the case names.
    const auto with = [](auto change) {
        BmpFields s;
        change(s);
        return s;
    };
    const Case cases[] = {
        {"type", with([](BmpFields& s) { s.type = "MB"; })},
        {"planes", with([](BmpFields& s) { s.planes = 2; })},
        {"compression", with([](BmpFields& s) { s.compression = 1; })},
        {"16 bits", with([](BmpFields& s) { s.bits = 16; })},
        {"32 bits", with([](BmpFields& s) { s.bits = 32; })},
        {"header of 12 bytes", with([](BmpFields& s) { s.headerSize = 12; })},
        {"header of 108 bytes", with([](BmpFields& s) { s.headerSize = 108; })},
        {"negative height", with([](BmpFields& s) { s.height = -2; })},
        {"zero width", with([](BmpFields& s) { s.width = 0; })},
        {"zero height", with([](BmpFields& s) { s.height = 0; })},
        {"negative width", with([](BmpFields& s) { s.width = -3; })},
        {"width too large", with([](BmpFields& s) {
             s.width = DibImage::kMaxSide + 1;
             s.height = 1;
             s.pixelBytes = 0;
         })},
        {"huge image", with([](BmpFields& s) {
             s.width = s.height = DibImage::kMaxSide;
             // Building these pixels would take three bytes for each of kMaxSide squared pixels,
             // so the file ends after its headers.
             s.pixelBytes = 0;
         })},
        {"more pixels than a shown picture may hold", with([](BmpFields& s) {
             // Only 8 MiB of 1-bit pixels, but four bytes a pixel once shown.
             s.bits = 1;
             s.width = DibImage::kMaxSide;
             // The division gives the number of full rows that fit, and one more goes past
             // kMaxPixels. This file does carry all its pixels, so truncation cannot be the reason
             // for the refusal.
             s.height = int(DibImage::kMaxPixels / DibImage::kMaxSide) + 1;
         })},
        {"truncated pixels", with([](BmpFields& s) { s.pixelBytes = 11; })},
        {"truncated table", with([](BmpFields& s) {
             s.bits = 8;
             // An 8-bit image with used 0 calls for 256 entries, or 1024 bytes, and the file ends
             // after 10 of them.
             s.tableEntries = 10;
             s.pixelBytes = 0;
         })},
        {"gap beyond the file", with([](BmpFields& s) { s.offset = 5000; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto path = Write("bad.bmp", Bmp(c.fields));
        const std::size_t before = boxes_.Boxes().size();
        DibImage image(path);
        EXPECT_TRUE(image.IsEmpty());
        EXPECT_EQ(image.Width(), 0);
        EXPECT_EQ(image.BlockSize(), 0u);
        ASSERT_EQ(boxes_.Boxes().size(), before + 1);
        const auto& box = boxes_.Boxes().back();
        EXPECT_EQ(box.caption, "Error reading file header!");
        EXPECT_EQ(box.text, path.string());
        EXPECT_FALSE(box.owned);
        EXPECT_EQ(box.style, platform::mb::Ok);
    }
    // Too short for either header.
    for (const std::string& bytes : {std::string(), std::string("BM"), Bmp({}).substr(0, 30)}) {
        // Thirty bytes hold the 14-byte file header and only 16 of the 40 bytes that should
        // follow.
        EXPECT_TRUE(DibImage(Write("short.bmp", bytes)).IsEmpty());
        EXPECT_EQ(boxes_.Boxes().back().caption, "Error reading file header!");
    }
}

TEST_F(DibImageFileTest, AMissingFileOrAFolderGivesTheOpenBox) {
    std::filesystem::create_directory(home_.Path() / "folder.bmp");
    for (const char* name : {"none.bmp", "folder.bmp"}) {
        SCOPED_TRACE(name);
        const auto path = home_.Path() / name;
        const std::size_t before = boxes_.Boxes().size();
        DibImage image;
        EXPECT_FALSE(image.Load(path));
        EXPECT_TRUE(image.IsEmpty());
        ASSERT_EQ(boxes_.Boxes().size(), before + 1);
        EXPECT_EQ(boxes_.Boxes().back().caption, "Error reading file!");
        EXPECT_EQ(boxes_.Boxes().back().text, path.string());
        EXPECT_FALSE(boxes_.Boxes().back().owned);
    }
}

TEST_F(DibImageFileTest, AFailedLoadEmptiesAnImageThatHeldOne) {
    DibImage image(Write("good.bmp", Bmp({})));
    ASSERT_FALSE(image.IsEmpty());
    BmpFields bad;
    bad.pixelBytes = 3;
    EXPECT_FALSE(image.Load(Write("bad.bmp", Bmp(bad))));
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

TEST(DibImageTest, ColourCountFollowsColoursUsedCappedAtTheDepth) {
    struct Case {
        std::uint16_t bits;
        std::uint32_t used;
        int colours;
    } cases[] = {{8, 0, 256}, {8, 100, 100}, {8, 300, 256}, {4, 0, 16},
                 {1, 0, 2},   {1, 1, 1},     {24, 0, 0},    {24, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, used " << c.used);
        BmpFields fields;
        fields.bits = c.bits;
        fields.used = c.used;
        bool ok = false;
        const DibImage image = Read(Bmp(fields), &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(image.ColourCount(), c.colours);
        EXPECT_EQ(image.BitsPerPixel(), c.bits);
        // Header, table and pixels together: 8 bits with 100 colours gives 40 + 400 + 2 rows of 4
        // = 448.
        EXPECT_EQ(image.BlockSize(), 40 + 4u * c.colours + image.ImageSize());
    }
}

// The bits of a row are rounded up to whole 32-bit words: 33 pixels of 1 bit need two words, so 8
// bytes, and one pixel of 24 bits takes 4.
TEST(DibImageTest, RowSizesArePaddedToFourBytes) {
    struct Case {
        int bits, width;
        std::size_t row;
    } cases[] = {{24, 3, 12}, {1, 5, 4}, {1, 33, 8}, {4, 9, 8}, {8, 4, 4}, {8, 5, 8}, {24, 1, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(DibImage::RowSize(c.bits, c.width), c.row) << c.bits << " x " << c.width;
}

TEST(DibImageTest, DecodesOneAndFourBitPixelsTopRowFirst) {
    // 1 bit, 10 x 2: bottom row (stored first) 0b10110000 0b01000000, top row all ones.
    DibImage mono(10, 2, 2);
    mono.SetColour(0, 0x000000);
    mono.SetColour(1, 0xFFFFFF);
    // Rows of 10 bits take 4 bytes with their padding, so the top row begins at byte 4. The
    // highest bit is the leftmost pixel: B0 gives 1 0 1 1 0 0 0 0, and the upper two bits of 40
    // give 0 1.
    std::uint8_t* pixels = mono.Pixels();
    pixels[0] = 0xB0;
    pixels[1] = 0x40;
    pixels[4] = 0xFF;
    pixels[5] = 0xC0;
    std::ostringstream out;
    ASSERT_TRUE(mono.WriteTo(out));
    bool ok = false;
    const DibImage one = Read(out.str(), &ok);
    ASSERT_TRUE(ok);
    const int bottom[10] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 1};
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(one.PixelIndex(x, 1), bottom[x]) << x;
        EXPECT_EQ(one.PixelIndex(x, 0), 1) << x;
        EXPECT_EQ(one.PixelRgb(x, 1), bottom[x] ? 0xFFFFFFu : 0u) << x;
    }

    DibImage nibbles(3, 1, 16);
    for (int i = 0; i < 16; ++i)
        nibbles.SetColour(i, 0x110000u * std::uint32_t(i));
    // The high half of a byte is the left pixel: 5A gives 5 and then 10, and F0 gives 15 with its
    // low half unused. Entry 10 is 0x110000 * 10 = 0xAA0000.
    nibbles.Pixels()[0] = 0x5A;
    nibbles.Pixels()[1] = 0xF0;
    std::ostringstream out4;
    ASSERT_TRUE(nibbles.WriteTo(out4));
    const DibImage four = Read(out4.str(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(four.PixelIndex(0, 0), 5);
    EXPECT_EQ(four.PixelIndex(1, 0), 10);
    EXPECT_EQ(four.PixelIndex(2, 0), 15);
    EXPECT_EQ(four.PixelRgb(1, 0), 0xAA0000u);
}

TEST(DibImageTest, PixelOffsetGapIsSkippedAndOffsetZeroSkipsNothing) {
    BmpFields plain;
    plain.bits = 8;
    plain.used = 4;
    BmpFields gapped = plain;
    gapped.gap = 13;
    BmpFields zero = plain;
    zero.offset = 0;
    BmpFields inside = plain; // pointing into the table: read right after it
    inside.offset = 20;
    bool ok = false;
    const DibImage expected = Read(Bmp(plain), &ok);
    ASSERT_TRUE(ok);
    // With four entries the table ends at byte 70, so the gapped file has its pixels at 83 and the
    // reader must skip 13 bytes. Offsets 0 and 20 lie before 70, and there the reader must stay
    // where the table ended instead of going back.
    for (const BmpFields* fields : {&gapped, &zero, &inside}) {
        const DibImage image = Read(Bmp(*fields), &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(image.ImageSize(), expected.ImageSize());
        EXPECT_TRUE(
            std::equal(image.Pixels(), image.Pixels() + image.ImageSize(), expected.Pixels()));
    }
    EXPECT_EQ(expected.Pixels()[0], 1);
}

// A pixel is stored as blue, green, red. From byte 12 on stand 85, 92 and 99, so the top left
// pixel is 0x635C55.
TEST(DibImageTest, TwentyFourBitPixelsReadAsRgbFromTheTop) {
    BmpFields fields; // 3 x 2; pixel bytes i * 7 + 1 from the bottom row
    bool ok = false;
    const DibImage image = Read(Bmp(fields), &ok);
    ASSERT_TRUE(ok);
    // Bottom row (y 1) starts at byte 0: blue 1, green 8, red 15.
    EXPECT_EQ(image.PixelRgb(0, 1), 0x0F0801u);
    // Top row starts at byte 12.
    EXPECT_EQ(image.PixelRgb(0, 0), std::uint32_t((12 * 7 + 1 + 14) & 0xFF) << 16 |
                                        std::uint32_t((12 * 7 + 1 + 7) & 0xFF) << 8 |
                                        std::uint32_t((12 * 7 + 1) & 0xFF));
    EXPECT_EQ(image.PixelRgb(3, 0), 0u); // outside
}

TEST(DibImageTest, WriteThenReadGivesTheSameImage) {
    struct Case {
        BmpFields fields;
    };
    BmpFields eight;
    eight.bits = 8;
    eight.used = 100;
    eight.width = 7;
    BmpFields mono;
    mono.bits = 1;
    mono.width = 5;
    mono.height = 3;
    BmpFields gapped; // the gap is not written back
    gapped.gap = 6;
    BmpFields noSize; // an image size of 0 in the header is written back whole
    noSize.imageSize = 0;
    for (const BmpFields& fields : {BmpFields{}, eight, mono, gapped, noSize}) {
        bool ok = false;
        const DibImage image = Read(Bmp(fields), &ok);
        ASSERT_TRUE(ok);
        std::ostringstream out;
        ASSERT_TRUE(image.WriteTo(out));
        const std::string bytes = out.str();
        EXPECT_EQ(bytes.size(), 14 + image.BlockSize());
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        const DibImage back = Read(bytes, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(back.Width(), image.Width());
        EXPECT_EQ(back.Height(), image.Height());
        EXPECT_EQ(back.ColourCount(), image.ColourCount());
        ASSERT_EQ(back.BlockSize(), image.BlockSize());
        EXPECT_TRUE(std::equal(back.Block(), back.Block() + back.BlockSize(), image.Block()));
        // Without a gap the output must match the built file byte for byte, row padding and a zero
        // image size included. The gapped image comes back 6 bytes shorter than its source.
        if (fields.gap == 0) {
            EXPECT_EQ(bytes, Bmp(fields));
        }
    }
}

TEST(DibImageTest, BlankImagesFillTheirOwnHeader) {
    const DibImage blank(5, 4, 100);
    // A hundred colours do not fit in 4 bits, so the depth is 8. Five pixels pad to 8 bytes a row,
    // and four rows make 32.
    EXPECT_EQ(blank.BitsPerPixel(), 8);
    EXPECT_EQ(blank.ColourCount(), 100);
    EXPECT_EQ(blank.ImageSize(), 32u);
    EXPECT_EQ(blank.PixelRgb(4, 3), 0u);
    const DibImage rgb(2, 2, 0);
    EXPECT_EQ(rgb.BitsPerPixel(), 24);
    EXPECT_EQ(rgb.ColourCount(), 0);
    for (const auto& [w, h] : {std::pair{0, 1}, {1, -1}, {DibImage::kMaxSide + 1, 1}})
        EXPECT_TRUE(DibImage(w, h, 0).IsEmpty());
    const int tallest = int(DibImage::kMaxPixels / DibImage::kMaxSide);
    EXPECT_FALSE(DibImage(DibImage::kMaxSide, tallest, 2).IsEmpty());
    EXPECT_TRUE(DibImage(DibImage::kMaxSide, tallest + 1, 2).IsEmpty());
    EXPECT_FALSE(DibImage().WriteTo(*std::make_unique<std::ostringstream>()));
}

TEST(DibImageTest, ColourTableIndicesOutsideTheTableReadZeroAndWriteNothing) {
    DibImage image(1, 1, 2);
    image.SetColour(1, 0x123456);
    image.SetColour(2, 0xFFFFFF);
    image.SetColour(-1, 0xFFFFFF);
    EXPECT_EQ(image.GetColour(1), 0x123456u);
    EXPECT_EQ(image.GetColour(2), 0u);
    EXPECT_EQ(image.GetColour(-1), 0u);
}

TEST_F(DibImageFileTest, SaveWritesAFileThatLoadsBack) {
    DibImage image(4, 3, 0);
    image.SetPixelRgb(1, 2, 0xFF00AA);
    const auto path = home_.Path() / "saved.bmp";
    ASSERT_TRUE(image.Save(path));
    const DibImage back(path);
    EXPECT_EQ(back.PixelRgb(1, 2), 0xFF00AAu);
    EXPECT_EQ(back.PixelRgb(0, 0), 0u);
    // A failed save only returns false: unlike a failed load, it shows no box.
    EXPECT_FALSE(image.Save(home_.Path() / "no-such-folder" / "x.bmp"));
    EXPECT_TRUE(boxes_.Boxes().empty());
}

// An image that cannot be written used to leave its target cut to nothing.
TEST_F(DibImageFileTest, AFailedSaveLeavesThePreviousFile) {
    home_.Write("saved.bmp", "previous");
    // An empty image is refused, and this must happen without the target losing its old contents.
    EXPECT_FALSE(DibImage().Save(home_.Path() / "saved.bmp"));
    EXPECT_EQ(home_.Read("saved.bmp"), "previous");
}

} // namespace
