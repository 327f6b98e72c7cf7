// Hostile ".bmp" files: the reader must fail cleanly, never crash or allocate
// without bound, and whatever it accepts must write and read back the same.
#include "xc/media/DibImage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    DibImage image;
    if (!image.ReadFrom(in)) {
        if (!image.IsEmpty())
            std::abort();
        return 0;
    }
    std::uint32_t sum = 0;
    for (int y = 0; y < image.Height(); y += 7)
        for (int x = 0; x < image.Width(); x += 5)
            sum += image.PixelRgb(x, y);
    (void)sum;
    std::ostringstream first;
    if (!image.WriteTo(first))
        std::abort();
    std::istringstream back(first.str());
    DibImage again;
    if (!again.ReadFrom(back) || again.BlockSize() != image.BlockSize() ||
        !std::equal(again.Block(), again.Block() + again.BlockSize(), image.Block()))
        std::abort();
    std::ostringstream second;
    if (!again.WriteTo(second) || second.str() != first.str())
        std::abort();
    return 0;
}
