// The 3D terrain layers at the 100 scale (192-pixel cells round the raised
// hex of mode 4), halved for the 50 sheets; the layout is in docs/art-layout.md.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Grid.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/TerrainArt.h"
#include "view/HexMetrics.h"

#include <vector>

namespace {

// These three constants are set before main runs, through MetricsOfMode, so that function must
// work without relying on namespace-scope objects of another source file that may not be
// constructed yet.
const int kCell = MetricsOfMode(4).atlasCellSize;
constexpr int kCodes = 11;
constexpr double kSquash = 0.45;
// The hex top of mode 4 in its cell; its front face is two levels deep.
const art::HexShape kHex = art::HexShape::OfMode(4);
const double kFace = 2.0 * MetricsOfMode(4).elevationRaise;

// Writes one sheet twice, at full size and at half size, into the folder of its season. The half
// sheet is scaled from the finished image, so a detail has to be drawn once and a 192-pixel cell
// becomes 96.
void WriteScales(ArtOutput& out, const QString& layer, const QImage& image, int season) {
    const QString folder = QString("Map/") + art::SeasonFolder(season);
    out.Write(folder + layer + "100.bmp", art::Flatten(image), {kCell, kCell}, season == 0);
    out.Write(folder + layer + "50.bmp", art::FlattenScaled(image, 0.5, {kCell / 2, kCell / 2}),
              {kCell / 2, kCell / 2}, false);
}

// The lower three sides of the hex pushed down by `depth`: the block's front.
QPolygonF FrontFace(double depth) {
    const QPolygonF top = kHex.Outline();
    QPolygonF face;
    // Four top vertices are walked from 5 to 2, then their lowered copies back from 2 to 5.
    // Keeping that turn makes the outline close without crossing itself.
    face << top[5] << top[4] << top[3] << top[2] << top[2] + QPointF(0, depth)
         << top[3] + QPointF(0, depth) << top[4] + QPointF(0, depth) << top[5] + QPointF(0, depth);
    return face;
}

void DrawFace(QPainter& p, double depth, const QColor& colour) {
    p.setPen(QPen(colour.darker(170), 1.5));
    p.setBrush(colour);
    p.drawPolygon(FrontFace(depth));
    // Strata lines across the face.
    p.setPen(QPen(colour.darker(130), 1.2));
    const QPolygonF top = kHex.Outline();
    // Lines fall at 5, 11, 17 and so on while still above the bottom edge: a face 8 deep gets one,
    // a face 32 deep gets five.
    for (double y = 5; y < depth; y += 6) {
        p.drawLine(top[5] + QPointF(0, y), top[4] + QPointF(0, y));
        p.drawLine(top[4] + QPointF(0, y), top[3] + QPointF(0, y));
        p.drawLine(top[3] + QPointF(0, y), top[2] + QPointF(0, y));
    }
}

QImage GroundSheet(int season) {
    return art::DrawGrid(kCodes, 1, kCell, kCell, kCell, [&](QPainter& p, int code, int) {
        // The face goes down first so that the textured top covers the inner half of its upper
        // outline. The seed leaves the season out, so a code uses the same noise arguments in all
        // four seasons.
        DrawFace(p, kFace, art::GroundColour(code, season).darker(150));
        art::FillGround(p, kHex.Outline(), code, season, code * 17 + 5, kSquash);
    });
}

QImage WaterSheet(int season) {
    return art::DrawGrid(3, 1, kCell, kCell, kCell, [&](QPainter& p, int v, int) {
        // Terrain code 2, set 4 pixels lower than the ground top so the water lies below the rim.
        // The three cells differ by seed alone: 9, 32 and 55.
        art::FillGround(p, kHex.Outline().translated(0, 4), 2, season, v * 23 + 9, kSquash);
    });
}

QImage FeatureSheet(int season) {
    return art::DrawGrid(kCodes, 1, kCell, kCell, kCell, [&](QPainter& p, int code, int) {
        // Codes 3 and 4 leave their cells empty instead of closing the gap, so the column still
        // equals the terrain code.
        if (code != 3 && code != 4) // trees have their own layer
            art::DrawTerrainObjects(p, QPointF(96, 100), 72, code, season, code * 11 + 2, kSquash);
    });
}

// Forest in cells 0-2, orchard in 3-5.
QImage TreeSheet(int season) {
    return art::DrawGrid(6, 1, kCell, kCell, kCell, [&](QPainter& p, int k, int) {
        art::DrawTerrainObjects(p, QPointF(96, 96), 74, k < 3 ? 3 : 4, season, k * 19 + 4, kSquash);
    });
}

// The front face of a drop of 1, 2, 3 and 4 or more levels (8 pixels a level).
QImage DropSheet() {
    return art::DrawGrid(4, 1, kCell, kCell, kCell, [](QPainter& p, int k, int) {
        DrawFace(p, MetricsOfMode(4).elevationRaise * (k + 1.0), QColor(130, 104, 74));
    });
}

QImage RouteSheet(const std::vector<int>& kinds) {
    // Columns 0-5 are the sides and column 6 is the hub; the order of `kinds` is the order of the
    // rows.
    return art::DrawGrid(7, int(kinds.size()), kCell, kCell, kCell,
                         [&](QPainter& p, int d, int row) {
                             art::DrawRouteSegment(p, kHex, d, kinds[size_t(row)], 0);
                         });
}

QImage SideSheet(const std::vector<int>& kinds) {
    return art::DrawGrid(6, int(kinds.size()), kCell, kCell, kCell,
                         [&](QPainter& p, int d, int row) {
                             art::DrawSideFeature(p, kHex, d, kinds[size_t(row)], 0);
                         });
}

// A short road bridge over the stream on side d.
QImage BridgeSheet() {
    return art::DrawGrid(6, 1, kCell, kCell, kCell, [](QPainter& p, int d, int) {
        const QPointF mid = kHex.SideMid(d);
        // The deck starts three quarters of the way from centre to side and ends 7.5% beyond the
        // side, so it spans a stream drawn along that side.
        const QPointF along = (mid - kHex.centre) * 0.25;
        const QPointF across = (kHex.SideEnd(d) - kHex.SideStart(d)) * 0.08;
        QPolygonF deck;
        deck << mid - along + across << mid + along * 0.3 + across << mid + along * 0.3 - across
             << mid - along - across;
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.setBrush(QColor(150, 104, 58));
        p.drawPolygon(deck);
        p.drawLine(mid - along + across, mid + along * 0.3 + across);
        p.drawLine(mid - along - across, mid + along * 0.3 - across);
    });
}

} // namespace

void WriteTerrain3D(ArtOutput& out) {
    for (int season = 0; season < art::kSeasons; ++season) {
        WriteScales(out, "3DGround", GroundSheet(season), season);
        WriteScales(out, "3DWater", WaterSheet(season), season);
        WriteScales(out, "3DFeatures", FeatureSheet(season), season);
        WriteScales(out, "3DTrees", TreeSheet(season), season);
    }
    WriteScales(out, "3DMain", DropSheet(), 0);
    WriteScales(out, "3DPaths", RouteSheet({0}), 0);
    WriteScales(out, "3DRoads", RouteSheet({1, 2, 3}), 0);
    WriteScales(out, "3DFords", RouteSheet({4}), 0);
    // Kind numbers differ between the two sheet makers: 4 is a ford in RouteSheet but a stream in
    // SideSheet.
    WriteScales(out, "3DStreams", SideSheet({4}), 0);
    WriteScales(out, "3DCreeks", SideSheet({5}), 0);
    WriteScales(out, "3DBridges", BridgeSheet(), 0);
    // The row is the kind less 6, so changing this order moves the pictures.
    WriteScales(out, "3DBlocked", SideSheet({6, 7, 8, 9, 10, 11}), 0);
    WriteScales(out, "3DHexEdges", SideSheet({20, 21}), 0);
}
