/*
 * Converts between hexes and map pixels with the integer metrics of the current zoom mode. A hex's
 * centre follows from its column, row and elevation, and the outline, plate and edge methods place
 * their points around it; PixelToHex goes the other way, and VisibleHexRange builds on it. The map
 * is borrowed and may be null, in which case sizes and levels read as 0. Nothing is cached, so a
 * new map or mode counts from the next call.
 */
#include "view/HexLayout.h"

#include "src/Base/Map.h"

#include <algorithm>

int HexLayout::MapWidth() const {
    return map_ == nullptr ? 0 : map_->Width();
}

int HexLayout::MapHeight() const {
    return map_ == nullptr ? 0 : map_->Height();
}

int HexLayout::LevelAt(int x, int y) const {
    return map_ != nullptr && map_->InBounds(x, y) ? map_->ElevationLevelAt(x, y) : 0;
}

int HexLayout::MapTopMargin() const {
    return HexHalfHeight() + (Is3D() ? 3 * HexRowPitch() : 0);
}

int HexLayout::HexCenterX(int x, int) const {
    return HexColumnPitch() * (x + 1);
}

int HexLayout::HexCenterY(int x, int y) const {
    // Odd columns sit half a hex higher than even ones: in mode 2 at level 0, hex (1, 0) centres
    // at y 60 and hex (0, 0) at y 90.
    const int first = x % 2 == 1 ? HexHalfHeight() : HexRowPitch();
    return first + y * HexRowPitch() + MapTopMargin() - ElevationRaise() * LevelAt(x, y);
}

int HexLayout::LabelPixelX(double fx) const {
    return static_cast<int>(HexColumnPitch() * fx) + HexHalfPitch();
}

// The middle of a hex lies at a half: in mode 2 at level 0, (0.5, 0.5) gives pixel (52, 90), the
// centre of hex (0, 0).
int HexLayout::LabelPixelY(double fx, double fy) const {
    const int x = static_cast<int>(fx);
    const int y = static_cast<int>(fy);
    return static_cast<int>(HexRowPitch() * fy) + (x % 2 == 0 ? HexHalfHeight() : 0) +
           MapTopMargin() - ElevationRaise() * LevelAt(x, y);
}

int HexLayout::MapPixelWidth() const {
    return HexColumnPitch() * (MapWidth() + 1);
}

int HexLayout::MapPixelHeight() const {
    return HexRowPitch() * (MapHeight() + 1) + MapTopMargin();
}

Hex HexLayout::PixelToHex(int px, int py) const {
    // Treats a column as a vertical strip one pitch wide around its centres, so the slanted
    // overlap of two columns is split down its middle with no test of the hexsides. In mode 2,
    // pixels 26 to 77 are column 0.
    int column = (px - HexHalfPitch()) / HexColumnPitch();
    const int top = py - MapTopMargin() - (column % 2 == 1 ? 0 : HexHalfHeight());
    int row = top / HexRowPitch();
    // The bound of 0 is applied last, so an empty map, whose last index is -1, still gives 0.
    column = std::max(std::min(column, MapWidth() - 1), 0);
    row = std::max(std::min(row, MapHeight() - 1), 0);
    // The division assumed level ground. This walks down the column while the next hex's raised
    // top edge is at or above the pixel: in mode 4, column 1, y 270 starts in row 0, but a level 3
    // hex in row 1 has its top at 264 and takes it.
    for (int r = row + 1; r < MapHeight(); ++r) {
        if (py < HexCenterY(column, r) - HexHalfHeight())
            break;
        row = r;
    }
    return {column, row};
}

HexRange HexLayout::VisibleHexRange(int x, int y, int w, int h) const {
    Hex first = PixelToHex(x, y);
    if (first.x > 0)
        --first.x;
    if (first.y > 0)
        --first.y;
    const Hex last = PixelToHex(x + w, y + h);
    // The start was moved back by one and the count runs one past the last hex, to take in hexes
    // that reach only partly into the rectangle. Columns 4 to 9 become 3 to 10, then are cut to
    // the map's width; with no map the range is empty.
    HexRange range{first.x, first.y, last.x - first.x + 2, last.y - first.y + 2};
    range.columns = std::max(0, std::min(range.columns, MapWidth() - first.x));
    range.rows = std::max(0, std::min(range.rows, MapHeight() - first.y));
    return range;
}

std::array<QPoint, 7> HexLayout::HexOutline(int x, int y) const {
    const QPoint c = HexCenter(x, y);
    const int inset = HexVertexInset();
    const int half = HexHalfHeight();
    // Distance from the centre to the left and right vertices: 52 - 16 = 36 in mode 2, which lands
    // on the neighbouring column's vertex.
    const int side = HexColumnPitch() - inset;
    return {QPoint(c.x() - inset, c.y() - half), QPoint(c.x() + inset, c.y() - half),
            QPoint(c.x() + side, c.y()),         QPoint(c.x() + inset, c.y() + half),
            QPoint(c.x() - inset, c.y() + half), QPoint(c.x() - side, c.y()),
            QPoint(c.x() - inset, c.y() - half)};
}

std::array<QPoint, 9> HexLayout::RaisedHexOutline(int x, int y) const {
    const std::array<QPoint, 7> hex = HexOutline(x, y);
    // The side vertices appear both in place and lowered, which makes the block's upright sides.
    // The raise is 0 in 2D, so the shape falls back to the plain outline.
    const QPoint down(0, 2 * ElevationRaise());
    return {hex[0],        hex[1],        hex[2], hex[2] + down, hex[3] + down,
            hex[4] + down, hex[5] + down, hex[5], hex[0]};
}

std::array<QPoint, 6> HexLayout::MarkerPlate(int x, int y) const {
    struct Plate {
        int c, b, a, d;
    };
    // c lifts the plate above the hex centre, a is its half height, b its half width at the middle
    // and d at the flat edges. In 2D all six points fall on the centre.
    const Plate p = ZoomMode() == 3   ? Plate{6, 7, 5, 2}
                    : ZoomMode() == 4 ? Plate{12, 14, 9, 5}
                                      : Plate{0, 0, 0, 0};
    const int cx = HexCenterX(x, y);
    const int cy = HexCenterY(x, y) - p.c;
    return {QPoint(cx + p.d, cy - p.a), QPoint(cx + p.b, cy), QPoint(cx + p.d, cy + p.a),
            QPoint(cx - p.d, cy + p.a), QPoint(cx - p.b, cy), QPoint(cx - p.d, cy - p.a)};
}

std::array<QPoint, 6> HexLayout::MarkerPlateRotated(int x, int y) const {
    std::array<QPoint, 6> plate = MarkerPlate(x, y);
    // The same shape, starting at the right-hand point instead of the upper right one.
    std::rotate(plate.begin(), plate.begin() + 1, plate.end());
    return plate;
}

HexBottom HexLayout::HexBottomEdge(int x, int y) const {
    const QPoint c = HexCenter(x, y);
    HexBottom edge;
    edge.left = QPoint(c.x() - HexVertexInset(), c.y() + HexHalfHeight());
    edge.right = QPoint(c.x() + HexVertexInset(), c.y() + HexHalfHeight());
    Hex below;
    if (map_ == nullptr || !map_->Neighbour(Direction::Down, x, y, below)) {
        edge.drawn = true;
        return edge;
    }
    edge.lowerBelow = LevelAt(below.x, below.y) < LevelAt(x, y);
    edge.drawn = Is3D() && edge.lowerBelow;
    return edge;
}

HexOutlinePath HexLayout::VisibleHexOutline(int x, int y) const {
    const int level = LevelAt(x, y);
    QPoint c = HexCenter(x, y);
    if (!Is3D())
        c.ry() -= 1;
    const int inset = HexVertexInset();
    const int half = HexHalfHeight();
    const int side = HexColumnPitch() - inset;

    // Elevation edge toward a neighbour, and how many levels it stands higher.
    auto edge = [&](int d, int& higher) {
        higher = 0;
        Hex n;
        if (map_ == nullptr || !map_->Neighbour(Direction(d), x, y, n))
            return false;
        const int other = LevelAt(n.x, n.y);
        higher = Is3D() ? std::max(0, other - level) : 0;
        // In 2D a level 2 hex and a level 3 neighbour both mark their shared side; in 3D only the
        // level 3 hex does, while the other gets a higher count of 1.
        return other < level || (!Is3D() && other != level);
    };
    int higherLeft = 0;
    int higherRight = 0;
    int unused = 0;
    const bool downLeft = edge(Direction::DownLeft, higherLeft);
    const bool upLeft = edge(Direction::UpLeft, unused);
    const bool up = edge(Direction::Up, unused);
    const bool upRight = edge(Direction::UpRight, unused);
    const bool downRight = edge(Direction::DownRight, higherRight);

    HexOutlinePath path;
    auto add = [&](QPoint p, bool flagOfSegmentToIt) {
        // The flag describes the segment ending at the new point, so the first point's flag is
        // dropped. Six vertices plus one extra for each stepped corner fill at most the 8 points
        // and 7 flags.
        if (path.count > 0)
            path.elevationEdge[path.count - 1] = flagOfSegmentToIt;
        path.points[path.count++] = p;
    };
    const HexMetrics& m = Metrics();
    add(QPoint(c.x() - inset, c.y() + half), false);
    // The face of a higher lower neighbour covers the corner beside it: the
    // vertex steps inward, then up.
    if (higherLeft > 0) {
        // In mode 4 a neighbour two levels up moves the vertex from 74 to 60 pixels left of the
        // centre, and the step rises 10.
        const int ix = c.x() - side + m.faceShiftX * higherLeft;
        add(QPoint(ix, c.y()), downLeft);
        add(QPoint(ix, c.y() - m.faceShiftY * higherLeft), downLeft);
    } else {
        add(QPoint(c.x() - side, c.y()), downLeft);
    }
    add(QPoint(c.x() - inset, c.y() - half), upLeft);
    add(QPoint(c.x() + inset, c.y() - half), up);
    if (higherRight > 0) {
        // Mirrors the left corner but runs downward, so the raised point comes first; the upright
        // step again carries the lower side's flag.
        const int ix = c.x() + side - m.faceShiftX * higherRight;
        add(QPoint(ix, c.y() - m.faceShiftY * higherRight), upRight);
        add(QPoint(ix, c.y()), downRight);
    } else {
        add(QPoint(c.x() + side, c.y()), upRight);
    }
    add(QPoint(c.x() + inset, c.y() + half), downRight);
    return path;
}

Direction HexLayout::SideTowardPoint(int px, int py, int x, int y) const {
    const int dx = px - HexCenterX(x, y);
    const int dy = py - HexCenterY(x, y);
    const int inset = HexVertexInset();
    const int half = HexHalfHeight();
    // Compares the point with the lines from the centre to the vertices, cross-multiplied to stay
    // in integers. In mode 2 an offset of (20, 10) gives 160 < 600, so DownRight; (5, 30) passes
    // neither test, so Down. A point exactly on a line goes to Down or Up, and one level with the
    // centre to an upper side.
    if (dy > 0) {
        if (dy * inset < dx * half)
            return Direction::DownRight;
        if (dy * inset < -(dx * half))
            return Direction::DownLeft;
        return Direction::Down;
    }
    if (-(dx * half) < dy * inset)
        return Direction::UpRight;
    if (dx * half < dy * inset)
        return Direction::UpLeft;
    return Direction::Up;
}
