#pragma once
// The pixel sizes of the hex grid in each zoom mode. They are given values,
// not computed ones: each half is the one the table names, and code that needs
// a half takes it from here.

struct HexMetrics {
    int rowPitch; // hex height and row step
    int halfHeight;
    int columnPitch; // column step
    int halfPitch;
    int vertexInset; // half of the top edge
    int halfInset;
    int elevationRaise; // per elevation level
    int faceShiftX;     // per level of difference
    int faceShiftY;
    int atlasCellSize; // terrain art cell
};

inline constexpr int kZoomModeCount = 5;

// Modes 0-2 are 2D, 3 and 4 3D. A mode out of range reads as mode 1 for the
// hex sizes and as 0 for the 3D values and the cell size.
const HexMetrics& MetricsOfMode(int mode);
inline constexpr bool IsZoom3D(int mode) {
    return mode == 3 || mode == 4;
}
