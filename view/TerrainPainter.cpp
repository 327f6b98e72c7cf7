/*
 * Draws terrain by copying square cells out of the sheets in TerrainSheets, choosing column and
 * row from terrain code, side or level and centring each cell where MapDraw puts the hex. Paint
 * covers a range and PaintHex one hex; both go to Paint2D, one pass at a time, or to Paint3D,
 * which lays a hex's layers in one call. A missing sheet leaves its layer out, except that ground
 * falls back to a flat colour. Ground textures are kept as brushes between paints.
 */
#include "view/TerrainPainter.h"

#include "src/Base/Map.h"
#include "view/MapDraw.h"

#include <QPainter>

#include <algorithm>

namespace {

// Counts rows in the 2D ground and feature sheets; the water count is for columns in the 3D water
// sheet.
constexpr int kGroundVariants = 3;
constexpr int kWaterVariants = 3;

// Flat ground for a map whose sheets are missing, by terrain code.
const QColor kFlatGround[kTerrainCount] = {
    QColor(60, 56, 52),    QColor(170, 190, 120), QColor(80, 130, 200),  QColor(60, 110, 55),
    QColor(120, 160, 80),  QColor(110, 140, 120), QColor(150, 120, 100), QColor(170, 150, 130),
    QColor(180, 150, 120), QColor(150, 140, 110), QColor(200, 190, 110),
};

// The clamp lets the result index kFlatGround and serve as a sheet column: a code of -1 becomes 0,
// one past the end becomes kTerrainCount - 1.
int Code(const Map& map, int x, int y) {
    return std::clamp(map.TerrainAt(x, y), 0, kTerrainCount - 1);
}

} // namespace

TerrainPainter::TerrainPainter(const MapDraw& view, const TerrainSheets& sheets)
    : view_(view), sheets_(sheets) {}

void TerrainPainter::Paint(QPainter& painter, const HexRange& range) {
    if (view_.LayoutMap() == nullptr)
        return;
    // Both ends are exclusive: column 4 with 3 columns covers 4, 5 and 6.
    const int lastColumn = range.column + range.columns;
    const int lastRow = range.row + range.rows;
    if (view_.Is3D()) {
        for (int y = range.row; y < lastRow; ++y) {
            // For columns 4 to 6 the row is drawn as 5, then 4 and 6.
            for (int parity : {1, 0}) {
                for (int x = range.column; x < lastColumn; ++x) {
                    if ((x & 1) == parity)
                        Paint3D(painter, x, y);
                }
            }
        }
        return;
    }
    // The pass loop must stay outermost, or a later hex's ground could cover edges and routes
    // already drawn for its neighbours.
    for (Pass pass :
         {Pass::Ground, Pass::Slopes, Pass::Edges, Pass::Objects, Pass::Sides, Pass::Routes}) {
        for (int x = range.column; x < lastColumn; ++x)
            for (int y = range.row; y < lastRow; ++y)
                Paint2D(painter, x, y, pass);
    }
}

// Repaints a single hex with the same layers in the same order as Paint; a hex off the map is
// ignored.
void TerrainPainter::PaintHex(QPainter& painter, int x, int y) {
    if (view_.LayoutMap() == nullptr || !view_.LayoutMap()->InBounds(x, y))
        return;
    if (view_.Is3D()) {
        Paint3D(painter, x, y);
        return;
    }
    for (Pass pass :
         {Pass::Ground, Pass::Slopes, Pass::Edges, Pass::Objects, Pass::Sides, Pass::Routes})
        Paint2D(painter, x, y, pass);
}

void TerrainPainter::Paint2D(QPainter& painter, int x, int y, Pass pass) {
    const int mode = view_.ZoomMode();
    const int code = Code(*view_.LayoutMap(), x, y);
    switch (pass) {
    // Pass order is stacking order, so ground comes first and routes end up on top.
    case Pass::Ground:
        Ground2D(painter, x, y);
        break;
    case Pass::Slopes:
        if (view_.ShowsSlopes())
            Slopes2D(painter, x, y);
        break;
    case Pass::Edges:
        Edges(painter, x, y, sheets_.Sheet(Layer2D::HexEdges, mode));
        break;
    case Pass::Objects:
        // Nothing stands on Clear, Water or Field.
        if (code != kClear && code != kWater && code != kField)
            DrawCell(painter, sheets_.Sheet(Layer2D::Features, mode), code,
                     Variant(x, y, kGroundVariants), x, y);
        break;
    case Pass::Sides:
        // Row 0 belongs to kStream and the rows follow the feature numbers, so a new feature
        // between kStream and kFort needs its own row in the sheet.
        for (int feature = kStream; feature <= kFort; ++feature)
            SideCells(painter, sheets_.Sheet(Layer2D::HexSides, mode), feature - kStream, x, y,
                      feature);
        break;
    case Pass::Routes:
        Routes(painter, x, y, sheets_.Sheet(Layer2D::Paths, mode),
               sheets_.Sheet(Layer2D::Roads, mode), sheets_.Sheet(Layer2D::Fords, mode));
        break;
    }
}

void TerrainPainter::Paint3D(QPainter& painter, int x, int y) {
    const int mode = view_.ZoomMode();
    const int code = Code(*view_.LayoutMap(), x, y);
    // The drop face goes first so that the hex's own ground and features lie over it.
    Drop3D(painter, x, y);
    // Water varies by column in a sheet of its own, whereas other ground takes its column from the
    // terrain code and uses row 0.
    if (code == kWater)
        DrawCell(painter, sheets_.Sheet(Layer3D::Water, mode), Variant(x, y, kWaterVariants), 0, x,
                 y);
    else if (const QImage* ground = sheets_.Sheet(Layer3D::Ground, mode))
        DrawCell(painter, ground, code, 0, x, y);
    else
        Ground2D(painter, x, y);
    Edges(painter, x, y, sheets_.Sheet(Layer3D::HexEdges, mode));
    SideCells(painter, sheets_.Sheet(Layer3D::Streams, mode), 0, x, y, kStream);
    SideCells(painter, sheets_.Sheet(Layer3D::Creeks, mode), 0, x, y, kCreek);
    Routes(painter, x, y, sheets_.Sheet(Layer3D::Paths, mode), sheets_.Sheet(Layer3D::Roads, mode),
           sheets_.Sheet(Layer3D::Fords, mode));
    // Bridges follow both streams and routes because they must cover the place where the two
    // cross.
    Bridges3D(painter, x, y);
    for (int feature = kHedge; feature <= kFort; ++feature)
        SideCells(painter, sheets_.Sheet(Layer3D::Blocked, mode), feature - kHedge, x, y, feature);
    // Clear and Field carry nothing, and trees have a layer of their own.
    if (code != kClear && code != kField)
        DrawCell(painter, sheets_.Sheet(Layer3D::Features, mode), code, 0, x, y);
    // Forest uses columns 0 to 2 and orchard 3 to 5: an orchard at (1, 1) has variant 20 % 3 = 2
    // and so column 5.
    if (code == kForest || code == kOrchard)
        DrawCell(painter, sheets_.Sheet(Layer3D::Trees, mode),
                 (code == kForest ? 0 : 3) + Variant(x, y, 3), 0, x, y);
}

// Fills the hex outline rather than copying a square cell, so the texture ends exactly at the
// hex's sides.
void TerrainPainter::Ground2D(QPainter& painter, int x, int y) {
    const int code = Code(*view_.LayoutMap(), x, y);
    const auto outline = view_.HexOutline(x, y);
    const QImage* sheet = view_.Is3D() ? nullptr : sheets_.Sheet(Layer2D::Ground, view_.ZoomMode());
    painter.save();
    painter.setPen(Qt::NoPen);
    if (sheet != nullptr) {
        // The cell's texture, lined up with the cell centred on the hex.
        const int size = view_.AtlasCellSize();
        // This is a copy, so the transform set below does not alter the cached brush.
        QBrush brush = CellBrush(*sheet, code, Variant(x, y, kGroundVariants));
        const QPoint c = view_.HexCenter(x, y);
        // A texture brush tiles from the painter's origin; without the shift the pattern would not
        // line up with the hex. With a centre at x 100 and cells of 64, the texture starts at 68.
        brush.setTransform(QTransform::fromTranslate(c.x() - size / 2, c.y() - size / 2));
        painter.setBrush(brush);
    } else {
        painter.setBrush(kFlatGround[code]);
    }
    painter.drawPolygon(outline.data(), static_cast<int>(outline.size()));
    painter.restore();
}

// The column is the side and the row the steepness: a drop of one level uses row 0, a drop of two
// or more row 1. Only the higher hex draws the slope.
void TerrainPainter::Slopes2D(QPainter& painter, int x, int y) {
    const QImage* sheet = sheets_.Sheet(Layer2D::Main, view_.ZoomMode());
    for (int d = 0; d < 6; ++d) {
        int levels = 0;
        if (Lower(x, y, d, levels))
            DrawCell(painter, sheet, d, levels > 1 ? 1 : 0, x, y);
    }
}

void TerrainPainter::Edges(QPainter& painter, int x, int y, const QImage* sheet) {
    if (sheet == nullptr)
        return;
    const Map& map = *view_.LayoutMap();
    const int code = Code(map, x, y);
    for (int d = 0; d < 6; ++d) {
        Hex n;
        // The map's border gets no edge, as there is no ground beyond it to compare.
        if (!map.Neighbour(Direction::FromIndex(d), x, y, n))
            continue;
        const int other = Code(map, n.x, n.y);
        // The water hex draws the shore, and the open hex draws the edge toward blocked ground.
        // Water beside blocked ground meets both tests and takes the shore, because that is tested
        // first.
        if (code == kWater && other != kWater)
            DrawCell(painter, sheet, d, 0, x, y);
        else if (code != kBlocked && other == kBlocked)
            DrawCell(painter, sheet, d, 1, x, y);
    }
}

void TerrainPainter::Routes(QPainter& painter, int x, int y, const QImage* paths,
                            const QImage* roads, const QImage* fords) {
    const Map& map = *view_.LayoutMap();
    const bool water = Code(map, x, y) == kWater;
    // Later features are drawn over earlier ones, so the numbering from kPath to kRail also
    // decides which route lies on top.
    for (int feature = kPath; feature <= kRail; ++feature) {
        const DirectionSet sides = map.FeatureSidesAt(x, y, feature);
        if (sides.IsEmpty())
            continue;
        // A path through water is a ford.
        const QImage* sheet = feature == kPath ? (water ? fords : paths) : roads;
        // Paths and fords have sheets with a single row in use; the other routes share the roads
        // sheet, with kRoad at row 0.
        const int row = feature == kPath ? 0 : feature - kRoad;
        for (int d = 0; d < 6; ++d) {
            if (sides.Contains(Direction::FromIndex(d)))
                DrawCell(painter, sheet, d, row, x, y);
        }
        // Column 6 is the middle piece, drawn last to cover the inner ends of the arms in columns
        // 0 to 5.
        DrawCell(painter, sheet, 6, row, x, y);
    }
}

void TerrainPainter::Drop3D(QPainter& painter, int x, int y) {
    // The face down to the lowest ground in front of the hex.
    int deepest = 0;
    // These three sides face the viewer; a drop on the others would be hidden behind the hex.
    for (int d : {2, 3, 4}) {
        int levels = 0;
        if (Lower(x, y, d, levels))
            deepest = std::max(deepest, levels);
    }
    Hex below;
    // With no hex below, the face reaches down to level 0, so a hex of level 3 on the front border
    // gets a drop of 3.
    if (!view_.LayoutMap()->Neighbour(Direction::Down, x, y, below))
        deepest = std::max(deepest, view_.LevelAt(x, y));
    // Four columns hold drops of 1 to 4 levels: a drop of 1 uses column 0, and a drop of 6 is cut
    // to 4 and uses column 3.
    if (deepest > 0)
        DrawCell(painter, sheets_.Sheet(Layer3D::Main, view_.ZoomMode()), std::min(deepest, 4) - 1,
                 0, x, y);
}

// A bridge goes on each side that has both a route and a stream or creek, whichever kinds they
// are, so the sets are merged before they are compared.
void TerrainPainter::Bridges3D(QPainter& painter, int x, int y) {
    const Map& map = *view_.LayoutMap();
    DirectionSet routes;
    for (int feature = kPath; feature <= kRail; ++feature)
        routes.Add(map.FeatureSidesAt(x, y, feature));
    DirectionSet water = map.FeatureSidesAt(x, y, kStream);
    water.Add(map.FeatureSidesAt(x, y, kCreek));
    const QImage* sheet = sheets_.Sheet(Layer3D::Bridges, view_.ZoomMode());
    for (int d = 0; d < 6; ++d) {
        const Direction side = Direction::FromIndex(d);
        if (routes.Contains(side) && water.Contains(side))
            DrawCell(painter, sheet, d, 0, x, y);
    }
}

void TerrainPainter::SideCells(QPainter& painter, const QImage* sheet, int row, int x, int y,
                               int feature) {
    if (sheet == nullptr)
        return;
    const DirectionSet sides = view_.LayoutMap()->FeatureSidesAt(x, y, feature);
    if (sides.IsEmpty())
        return;
    for (int d = 0; d < 6; ++d) {
        if (sides.Contains(Direction::FromIndex(d)))
            DrawCell(painter, sheet, d, row, x, y);
    }
}

void TerrainPainter::DrawCell(QPainter& painter, const QImage* sheet, int column, int row, int x,
                              int y) const {
    if (sheet == nullptr)
        return;
    const int size = view_.AtlasCellSize();
    const QRect source(column * size, row * size, size, size);
    // A cell must lie wholly inside the sheet. With cells of 64, column 6 spans 384 to 447, so a
    // sheet 384 wide draws nothing for it.
    if (!sheet->rect().contains(source))
        return;
    const QPoint c = view_.HexCenter(x, y);
    painter.drawImage(QPoint(c.x() - size / 2, c.y() - size / 2), *sheet, source);
}

// Cuts the cell out of the sheet on first use and keeps it. The reference points into the hash and
// a later insert may invalidate it, so callers should copy the brush.
const QBrush& TerrainPainter::CellBrush(const QImage& sheet, int column, int row) {
    // The image's cache key changes when a sheet is reloaded, so a new season does not pick up old
    // textures. Column 3, row 2 adds 3 * 64 + 2 = 194; rows must stay below 64 to remain distinct.
    const quint64 key = (static_cast<quint64>(sheet.cacheKey()) << 16) ^
                        static_cast<quint64>(column * 64 + row) ^
                        (static_cast<quint64>(view_.ZoomMode()) << 12);
    auto it = brushes_.find(key);
    if (it == brushes_.end()) {
        const int size = view_.AtlasCellSize();
        it = brushes_.insert(key, QBrush(sheet.copy(column * size, row * size, size, size)));
    }
    return *it;
}

// Tells whether the neighbour on side d is lower, and by how much: level 3 beside level 1 gives 2.
// Use levels only on true; without a neighbour it is left untouched, and otherwise it may be zero
// or negative.
bool TerrainPainter::Lower(int x, int y, int d, int& levels) const {
    Hex n;
    if (!view_.LayoutMap()->Neighbour(Direction::FromIndex(d), x, y, n))
        return false;
    levels = view_.LevelAt(x, y) - view_.LevelAt(n.x, n.y);
    return levels > 0;
}

// Depends on the position alone, so a hex looks the same at each repaint. With a count of 3, (2,
// 1) gives 27 % 3 = 0 and (3, 1) gives 34 % 3 = 1. Coordinates must not be negative, or the result
// could be too.
int TerrainPainter::Variant(int x, int y, int count) const {
    return (x * 7 + y * 13) % count;
}
