#pragma once
// A device-independent bitmap, held as a ".bmp" file holds it after its
// 14-byte file header: the 40-byte information header, the colour table, then
// the pixel rows bottom-up. Uncompressed 1-, 4-, 8- and 24-bit images only.
// Uses the standard library alone, so the tool and the fuzz targets read and
// write bitmaps without a user-interface library.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

class DibImage {
public:
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::size_t kInfoHeaderSize = 40;
    // Sides beyond this are refused: no picture of ours comes near it.
    static constexpr std::int32_t kMaxSide = 32768;
    // Nor does any picture hold more pixel bytes than this.
    static constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 28;
    // Shown, a picture takes four bytes a pixel: keep that within the same bound.
    static constexpr std::uint64_t kMaxPixels = kMaxImageBytes / 4;

    DibImage() = default;
    // Reads the file; on failure a box names the path and the image is empty.
    explicit DibImage(const std::filesystem::path& path);
    // A blank image: depth from the colour count, table and pixels zero.
    DibImage(int width, int height, int colourCount);

    // Replace the image; on any failure it is left empty.
    bool Load(const std::filesystem::path& path);
    bool ReadFrom(std::istream& in);
    // Write the image as a ".bmp" file; false (without a message) on failure.
    bool Save(const std::filesystem::path& path) const;
    bool WriteTo(std::ostream& out) const;

    bool IsEmpty() const { return block_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bits_; }
    int ColourCount() const { return colourCount_; }
    // Bytes of one pixel row, padded to four bytes.
    std::size_t RowSize() const { return RowSize(bits_, width_); }
    std::size_t ImageSize() const { return RowSize() * static_cast<std::size_t>(height_); }

    // The information header (usable as the format's BITMAPINFO) and the rows.
    const std::uint8_t* Block() const { return block_.data(); }
    std::size_t BlockSize() const { return block_.size(); }
    std::uint8_t* Pixels() { return block_.data() + PixelOffset(); }
    const std::uint8_t* Pixels() const { return block_.data() + PixelOffset(); }
    // Row y counted from the top of the picture.
    std::uint8_t* Row(int y) { return Pixels() + RowOffset(y); }
    const std::uint8_t* Row(int y) const { return Pixels() + RowOffset(y); }

    // A colour table entry as 0x00RRGGBB; 0 for an index outside the table.
    std::uint32_t GetColour(int index) const;
    // Ignores an index outside the table.
    void SetColour(int index, std::uint32_t rgb);

    // Pixel (x, y), row 0 at the top, as 0x00RRGGBB (through the table when indexed).
    std::uint32_t PixelRgb(int x, int y) const;
    // The table index at (x, y) of an indexed image (0 for a 24-bit one).
    int PixelIndex(int x, int y) const;
    // Sets a 24-bit pixel, or the table index of an indexed one.
    void SetPixelRgb(int x, int y, std::uint32_t rgb);
    void SetPixelIndex(int x, int y, int index);

    static std::size_t RowSize(int bitsPerPixel, int width);
    // 1, 4, 8 -> 2, 16, 256; 24 -> 0; -1 for a depth we do not support.
    static int ColoursForDepth(int bitsPerPixel);
    // 0 -> 24; up to 2 -> 1; up to 16 -> 4; up to 256 -> 8; more -> 24.
    static int DepthForColours(int colourCount);

private:
    std::size_t PixelOffset() const { return kInfoHeaderSize + 4 * std::size_t(colourCount_); }
    std::size_t RowOffset(int y) const { return RowSize() * std::size_t(height_ - 1 - y); }
    void Clear();
    static bool SizeAllowed(std::int32_t width, std::int32_t height);

    std::vector<std::uint8_t> block_;
    int width_ = 0;
    int height_ = 0;
    int bits_ = 0;
    int colourCount_ = 0;
};
