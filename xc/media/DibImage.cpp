/*
 * Reads, builds, edits and writes bitmap pictures held in one byte block that starts with the
 * information header, so saving only has to put a new file header in front of it. Loading checks
 * the header fields and sizes against the limits and the stream's remaining length before
 * allocating, and fills the members only once everything has been read. Width, height, depth and
 * colour count are kept beside the block and must agree with it, because the offsets of the table
 * and rows are computed from them. Pixel and colour accessors check their arguments against those
 * members, so an empty image answers 0 and ignores writes.
 */
#include "xc/media/DibImage.h"

#include "platform/messagebox/MessageBoxHook.h"
#include "src/util/SaveFile.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

namespace {

constexpr std::uint16_t kBitmapType = 0x4D42; // "BM"

std::uint16_t Get16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

void Put16(std::uint8_t* p, std::uint32_t v) {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    // Put16 keeps only the low 16 bits, so the whole value can be passed for the lower half.
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

// Offsets in the information header.
namespace info {
constexpr int Size = 0;
constexpr int Width = 4;
constexpr int Height = 8;
constexpr int Planes = 12;
constexpr int Bits = 14;
constexpr int Compression = 16;
constexpr int ImageSize = 20;
constexpr int ColoursUsed = 32;
} // namespace info

bool ReadBytes(std::istream& in, void* into, std::size_t count) {
    in.read(static_cast<char*>(into), static_cast<std::streamsize>(count));
    return in && static_cast<std::size_t>(in.gcount()) == count;
}

// Bytes the stream holds after its position, when it can tell.
std::optional<std::uint64_t> Remaining(std::istream& in) {
    const auto here = in.tellg();
    // tellg gives -1 on a stream that cannot report its position; the caller then skips the length
    // check and relies on its reads failing.
    if (here < 0)
        return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(here);
    if (end < here || !in)
        return std::nullopt;
    return static_cast<std::uint64_t>(end - here);
}

void ShowReadError(const std::filesystem::path& path, const char* caption) {
    platform::ShowMessageBox({path.string(), caption, platform::mb::Ok, false});
}

} // namespace

DibImage::DibImage(const std::filesystem::path& path) {
    Load(path);
}

DibImage::DibImage(int width, int height, int colourCount) {
    // Returning early leaves the members at their defaults, which is the empty image.
    if (!SizeAllowed(width, height) || colourCount < 0)
        return;
    const int bits = DepthForColours(colourCount);
    const std::uint64_t image = std::uint64_t(RowSize(bits, width)) * std::uint64_t(height);
    if (image > kMaxImageBytes)
        return;
    width_ = width;
    height_ = height;
    bits_ = bits;
    // A 24-bit image has no table, so a request for 300 colours ends with a count of 0. This must
    // be set before the next line, since PixelOffset() depends on it.
    colourCount_ = bits == 24 ? 0 : colourCount;
    // Zero filling also covers the header fields not written below, among them compression, where
    // 0 means uncompressed.
    block_.assign(PixelOffset() + image, 0);
    std::uint8_t* h = block_.data();
    Put32(h + info::Size, kInfoHeaderSize);
    Put32(h + info::Width, std::uint32_t(width));
    Put32(h + info::Height, std::uint32_t(height));
    Put16(h + info::Planes, 1);
    Put16(h + info::Bits, std::uint32_t(bits));
    Put32(h + info::ImageSize, std::uint32_t(image));
    Put32(h + info::ColoursUsed, std::uint32_t(colourCount_));
}

void DibImage::Clear() {
    block_.clear();
    block_.shrink_to_fit();
    width_ = height_ = bits_ = colourCount_ = 0;
}

bool DibImage::Load(const std::filesystem::path& path) {
    // ReadFrom clears too, but a file that fails to open never gets that far.
    Clear();
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    // A folder opens as a stream here but is no file to read.
    if (!in || std::filesystem::is_directory(path, ignored)) {
        ShowReadError(path, "Error reading file!");
        return false;
    }
    if (!ReadFrom(in)) {
        ShowReadError(path, "Error reading file header!");
        return false;
    }
    return true;
}

bool DibImage::ReadFrom(std::istream& in) {
    Clear();
    std::uint8_t file[kFileHeaderSize];
    std::uint8_t header[kInfoHeaderSize];
    if (!ReadBytes(in, file, sizeof file) || Get16(file) != kBitmapType)
        return false;
    const std::uint32_t offset = Get32(file + 10);
    // Distance from the end of the file header to the pixels. An offset inside the file header
    // counts as 0, which later gives no gap, so the rows are taken to follow the table directly.
    const std::uint64_t distance = offset > kFileHeaderSize ? offset - kFileHeaderSize : 0;
    if (!ReadBytes(in, header, sizeof header))
        return false;
    const auto width = static_cast<std::int32_t>(Get32(header + info::Width));
    const auto height = static_cast<std::int32_t>(Get32(header + info::Height));
    const int bits = Get16(header + info::Bits);
    // A negative result marks an unsupported depth and is refused below.
    const int depthColours = ColoursForDepth(bits);
    if (Get32(header + info::Size) != kInfoHeaderSize || Get16(header + info::Planes) != 1 ||
        Get32(header + info::Compression) != 0 || depthColours < 0)
        return false;
    // Top-down files (negative heights) are not supported.
    if (!SizeAllowed(width, height))
        return false;
    const std::uint32_t used = Get32(header + info::ColoursUsed);
    // Zero means a full table, and a count too large for the depth is cut to it: an 8-bit file
    // stating 0 or 1000 gets 256 entries, one stating 20 keeps 20.
    const int colours = used == 0 || used > std::uint32_t(depthColours) ? depthColours : int(used);
    const std::uint64_t table = 4 * std::uint64_t(colours);
    const std::uint64_t image = std::uint64_t(RowSize(bits, width)) * std::uint64_t(height);
    // Bytes to skip between table and rows. With 256 colours the table takes 1024 bytes; an offset
    // of 1080 gives a distance of 1066 and so a gap of 2.
    const std::uint64_t gap =
        distance > kInfoHeaderSize + table ? distance - kInfoHeaderSize - table : 0;
    if (image > kMaxImageBytes)
        return false;
    // Checked before allocating, so a short file with a large stated size does not claim the
    // memory first.
    if (const auto left = Remaining(in); left && table + gap + image > *left)
        return false;

    std::vector<std::uint8_t> block(kInfoHeaderSize + table + image);
    std::copy(header, header + kInfoHeaderSize, block.begin());
    if (!ReadBytes(in, block.data() + kInfoHeaderSize, table))
        return false;
    // Reaching the end while skipping sets only the end-of-file state, which this test does not
    // see; the row read after it then fails.
    if (gap > 0 && !in.ignore(static_cast<std::streamsize>(gap)))
        return false;
    if (!ReadBytes(in, block.data() + kInfoHeaderSize + table, image))
        return false;
    // Nothing can fail from here on, so block and sizes change together.
    block_ = std::move(block);
    width_ = width;
    height_ = height;
    bits_ = bits;
    colourCount_ = colours;
    return true;
}

bool DibImage::Save(const std::filesystem::path& path) const {
    return SaveFile(path, [this](std::ostream& out) { return WriteTo(out); });
}

bool DibImage::WriteTo(std::ostream& out) const {
    if (IsEmpty())
        return false;
    std::uint8_t file[kFileHeaderSize] = {};
    Put16(file, kBitmapType);
    Put32(file + 2, std::uint32_t(kFileHeaderSize + block_.size()));
    Put32(file + 10, std::uint32_t(kFileHeaderSize + PixelOffset()));
    out.write(reinterpret_cast<const char*>(file), sizeof file);
    out.write(reinterpret_cast<const char*>(block_.data()),
              static_cast<std::streamsize>(block_.size()));
    // Flushing brings out errors of buffered writes before the stream state is returned.
    out.flush();
    return bool(out);
}

std::uint32_t DibImage::GetColour(int index) const {
    if (index < 0 || index >= colourCount_)
        return 0;
    const std::uint8_t* e = block_.data() + kInfoHeaderSize + 4 * std::size_t(index);
    // Entries are stored blue, green, red, then an unused byte.
    return std::uint32_t(e[2]) << 16 | std::uint32_t(e[1]) << 8 | e[0];
}

void DibImage::SetColour(int index, std::uint32_t rgb) {
    if (index < 0 || index >= colourCount_)
        return;
    std::uint8_t* e = block_.data() + kInfoHeaderSize + 4 * std::size_t(index);
    e[0] = std::uint8_t(rgb);
    e[1] = std::uint8_t(rgb >> 8);
    e[2] = std::uint8_t(rgb >> 16);
    e[3] = 0;
}

int DibImage::PixelIndex(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || bits_ == 24)
        return 0;
    const std::uint8_t* row = Row(y);
    switch (bits_) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted down by 5.
        return row[x >> 3] >> (7 - (x & 7)) & 1;
    case 4:
        // Two pixels share a byte, the even x in the high half.
        return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    default:
        return row[x];
    }
}

std::uint32_t DibImage::PixelRgb(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    // A pixel may hold an index beyond a shortened table; GetColour then gives 0, black.
    if (bits_ != 24)
        return GetColour(PixelIndex(x, y));
    const std::uint8_t* p = Row(y) + 3 * std::size_t(x);
    return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

void DibImage::SetPixelRgb(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || bits_ != 24)
        return;
    std::uint8_t* p = Row(y) + 3 * std::size_t(x);
    p[0] = std::uint8_t(rgb);
    p[1] = std::uint8_t(rgb >> 8);
    p[2] = std::uint8_t(rgb >> 16);
}

void DibImage::SetPixelIndex(int x, int y, int index) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || bits_ == 24)
        return;
    std::uint8_t* row = Row(y);
    switch (bits_) {
    case 1: {
        const int shift = 7 - (x & 7);
        // Clears the pixel's bit and puts in the lowest bit of the index, leaving its seven
        // neighbours alone. Larger indices are cut, not refused: 5 stores 1.
        row[x >> 3] = std::uint8_t((row[x >> 3] & ~(1 << shift)) | (index & 1) << shift);
        break;
    }
    case 4: {
        const int shift = (x & 1) ? 0 : 4;
        row[x >> 1] = std::uint8_t((row[x >> 1] & ~(0x0F << shift)) | (index & 0x0F) << shift);
        break;
    }
    default:
        row[x] = std::uint8_t(index);
    }
}

bool DibImage::SizeAllowed(std::int32_t width, std::int32_t height) {
    // The lower bounds come first, so the conversions to unsigned never see a negative side.
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
           std::uint64_t(width) * std::uint64_t(height) <= kMaxPixels;
}

std::size_t DibImage::RowSize(int bitsPerPixel, int width) {
    // Rounds the bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 units, 16 bytes, of which the last is padding.
    return (std::size_t(bitsPerPixel) * std::size_t(width) + 31) / 32 * 4;
}

int DibImage::ColoursForDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 24:
        return 0;
    default:
        return -1;
    }
}

int DibImage::DepthForColours(int colourCount) {
    // Zero has to be tested first, or it would fall into the 1-bit case. Negative counts would
    // too, so the constructor refuses them beforehand.
    if (colourCount == 0)
        return 24;
    if (colourCount <= 2)
        return 1;
    if (colourCount <= 16)
        return 4;
    if (colourCount <= 256)
        return 8;
    return 24;
}
