#pragma once
// Where the shell finds its own pictures: the toolbar strips, the cursors, the
// status-bar control icons and the tree icon strips live as ".bmp" files in
// the folder "Resources" of the home, named after their resource numbers.
// The art generator writes them from the same names.
#include <array>
#include <string>

namespace shell_images {

inline constexpr const char* kFolder = "Resources";

// "Bitmap10.bmp" ... "Bitmap33.bmp".
inline std::string BitmapFile(int resource) {
    return "Bitmap" + std::to_string(resource) + ".bmp";
}
// "Cursor7.bmp" ... "Cursor12.bmp"; keyed by pixel (0, 0).
inline std::string CursorFile(int resource) {
    return "Cursor" + std::to_string(resource) + ".bmp";
}
// "Control1.bmp" ... "Control4.bmp": the status bar's control icons; keyed.
inline std::string ControlIconFile(int kind) {
    return "Control" + std::to_string(kind) + ".bmp";
}
inline constexpr const char* kSidesFile = "Sides.bmp";     // masked with white
inline constexpr const char* kPlayersFile = "Players.bmp"; // keyed by pixel (0, 0)
inline constexpr int kTreeIconSize = 18;

// The empty toolbar and the three static strips.
inline constexpr int kEmptyToolBar = 10;
inline constexpr std::array<int, 3> kStaticStrips{11, 12, 13};
// One image per entry of the static button list, separators included.
inline constexpr int kStaticImages = 83;

// The drawn strips by category (0 All, 1 Unit, 2 Combat, 4 Report, 5 Map,
// 6 Highlight; 3 is not used) and size (small, medium, large).
inline constexpr std::array<std::array<int, 3>, 7> kDrawnStrips{{
    {14, 21, 27},
    {15, 22, 28},
    {16, 23, 29},
    {0, 0, 0},
    {18, 24, 31},
    {19, 25, 32},
    {20, 26, 33},
}};
// Image side in pixels by size: small, medium, large.
inline constexpr std::array<int, 3> kImageSides{20, 30, 40};

// Cursors 7-9 are the move looks, 10-12 the fire looks, each small, standard
// and large; the hot spot is where the pointer acts.
struct CursorLook {
    int resource;
    int side;
    int hotX;
    int hotY;
};
inline constexpr std::array<CursorLook, 6> kCursors{{
    {7, 20, 1, 1},
    {8, 32, 1, 1},
    {9, 48, 2, 2},
    {10, 20, 10, 10},
    {11, 32, 16, 16},
    {12, 48, 24, 24},
}};

} // namespace shell_images
