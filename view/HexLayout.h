#pragma once
// Where a hex lies in the map's pixel plane and which hex lies under a pixel,
// for the zoom mode in force: integer arithmetic on the metrics of the mode.
// The map view's geometry layer is built on it; no other code computes hex
// positions. The plane's origin is the top-left of the whole map.
#include "src/Base/Direction.h"
#include "src/Base/Hex.h"
#include "view/HexMetrics.h"

#include <QPoint>

#include <array>

class Map;

// The columns and rows a painter visits for a pixel rectangle.
struct HexRange {
    int column = 0;
    int row = 0;
    int columns = 0;
    int rows = 0;
};

// A hex's outline as the 3D view shows it: up to eight points, and for each
// segment whether it is an elevation edge (2D: a contour between levels; 3D:
// a drop toward lower ground).
struct HexOutlinePath {
    int count = 0;
    std::array<QPoint, 8> points{};
    std::array<bool, 7> elevationEdge{};
};

// The bottom edge of a hex, whether the hex below is lower, and whether the
// edge is drawn (always at the map's bottom; in 3D above lower ground).
struct HexBottom {
    QPoint left;
    QPoint right;
    bool lowerBelow = false;
    bool drawn = false;
};

class HexLayout {
public:
    explicit HexLayout(const Map* map = nullptr, int mode = 1) : map_(map), mode_(mode) {}

    void SetMap(const Map* map) { map_ = map; }
    const Map* LayoutMap() const { return map_; }
    int ZoomMode() const { return mode_; }
    // Any value is kept; one outside 0..4 reads as the table says.
    void SetZoomMode(int mode) { mode_ = mode; }
    bool Is3D() const { return IsZoom3D(mode_); }
    const HexMetrics& Metrics() const { return MetricsOfMode(mode_); }

    int HexRowPitch() const { return Metrics().rowPitch; }
    int HexHalfHeight() const { return Metrics().halfHeight; }
    int HexColumnPitch() const { return Metrics().columnPitch; }
    int HexHalfPitch() const { return Metrics().halfPitch; }
    int HexVertexInset() const { return Metrics().vertexInset; }
    int HexHalfInset() const { return Metrics().halfInset; }
    int ElevationRaise() const { return Metrics().elevationRaise; }
    int AtlasCellSize() const { return Metrics().atlasCellSize; }

    // Room above the first row: half a hex, plus three rows for raised hexes in 3D.
    int MapTopMargin() const;
    int HexCenterX(int x, int y) const;
    // Raised by the hex's elevation in 3D.
    int HexCenterY(int x, int y) const;
    QPoint HexCenter(int x, int y) const { return {HexCenterX(x, y), HexCenterY(x, y)}; }
    // Points in hex units: hex (x, y) covers (x, y) to (x + 1, y + 1).
    int LabelPixelX(double fx) const;
    int LabelPixelY(double fx, double fy) const;
    int MapPixelWidth() const;
    int MapPixelHeight() const;

    // Never off the map: a pixel outside gives the nearest edge hex. In 3D a
    // hex raised over the pixel from a lower row wins.
    Hex PixelToHex(int px, int py) const;
    HexRange VisibleHexRange(int x, int y, int w, int h) const;

    // Seven points, the first repeated at the end.
    std::array<QPoint, 7> HexOutline(int x, int y) const;
    // The hex as a block with a front face two raises deep; nine points, closed.
    std::array<QPoint, 9> RaisedHexOutline(int x, int y) const;
    // The small flat hexagon under unit pictures; 3D modes only.
    std::array<QPoint, 6> MarkerPlate(int x, int y) const;
    std::array<QPoint, 6> MarkerPlateRotated(int x, int y) const;
    HexBottom HexBottomEdge(int x, int y) const;
    // From the bottom-left vertex round the left, top and right to the
    // bottom-right one; the bottom edge is HexBottomEdge's.
    HexOutlinePath VisibleHexOutline(int x, int y) const;
    // The hexside of (x, y) facing the map pixel; Up for the centre itself.
    Direction SideTowardPoint(int px, int py, int x, int y) const;

    int MapWidth() const;
    int MapHeight() const;
    // The hex's elevation level; 0 off the map.
    int LevelAt(int x, int y) const;

private:
    const Map* map_;
    int mode_;
};
