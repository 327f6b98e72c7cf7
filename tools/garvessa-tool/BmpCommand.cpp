// garvessa-tool bmp: ".bmp" pictures as the program reads them.
#include "ToolCommand.h"

#include "xc/media/DibImage.h"

#include <charconv>
#include <iostream>

namespace {

// The whole text must be one decimal int: "12a", "+3" and an empty text fail, as does a number too
// large. "-1" parses here and is turned away by the bounds check in Check.
bool ParseCoordinate(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// `point` must hold no words or exactly two, which Run ensures by accepting only two or four
// arguments.
int Check(const std::string& file, const tool::Args& point) {
    int x = 0;
    int y = 0;
    if (!point.empty() && (!ParseCoordinate(point[0], x) || !ParseCoordinate(point[1], y)))
        return tool::Fail("bad pixel '" + point[0] + " " + point[1] + "'");
    // A failed read has shown its box (caption and path) on the error stream.
    const DibImage image(file);
    if (image.IsEmpty())
        return 1;
    // Tested before anything is printed, so a pixel outside the picture gives no size line either.
    if (!point.empty() && (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()))
        return tool::Fail("pixel " + point[0] + " " + point[1] + " is outside the picture");
    std::cout << image.Width() << ' ' << image.Height() << ' ' << image.BitsPerPixel() << ' '
              << image.ColourCount() << '\n';
    if (point.empty())
        return 0;
    const std::uint32_t rgb = image.PixelRgb(x, y);
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest eight: 0x102030 prints
    // "16 32 48".
    std::cout << (rgb >> 16 & 0xFF) << ' ' << (rgb >> 8 & 0xFF) << ' ' << (rgb & 0xFF) << '\n';
    return 0;
}

int Run(const tool::Args& args) {
    if ((args.size() == 2 || args.size() == 4) && args[0] == "check")
        return Check(args[1], tool::Args(args.begin() + 2, args.end()));
    return tool::Fail("usage: garvessa-tool bmp check FILE [X Y]");
}

const tool::RegisterToolCommand registration(
    "bmp",
    "garvessa-tool bmp check FILE [X Y]  WIDTH HEIGHT DEPTH COLOURS, and R G B of pixel X Y "
    "(row 0 at the top)",
    Run);

} // namespace
