#include "view/HexMetrics.h"

namespace {

// Mode 0's terrain cells are 16 pixels: its sheets are the "50" ones, drawn
// at half the size of the 32-pixel "100" cells.
constexpr HexMetrics kModes[kZoomModeCount] = {
    {15, 8, 13, 7, 4, 2, 0, 0, 0, 16},       {30, 15, 26, 13, 8, 4, 0, 0, 0, 32},
    {60, 30, 52, 26, 16, 8, 0, 0, 0, 64},    {32, 16, 55, 27, 18, 9, 4, 3, 3, 96},
    {64, 32, 111, 55, 37, 18, 8, 7, 5, 192},
};

constexpr HexMetrics kOutOfRange = {30, 15, 26, 13, 8, 4, 0, 0, 0, 0};

} // namespace

const HexMetrics& MetricsOfMode(int mode) {
    return mode >= 0 && mode < kZoomModeCount ? kModes[mode] : kOutOfRange;
}
