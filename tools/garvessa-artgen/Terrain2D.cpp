// The 2D terrain layers at the 200 scale (64-pixel cells), halved for the 100
// sheets and quartered for the 50 sheets; the layout is in docs/art-layout.md.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Grid.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/TerrainArt.h"

#include "view/HexMetrics.h"

namespace {

// Drawn at the scale of mode 2 (the 200 sheets).
const int kCell = MetricsOfMode(2).atlasCellSize;
// Terrain codes are the columns of the ground and feature sheets and the variants are their rows.
constexpr int kCodes = 11;
constexpr int kVariants = 3;

const art::HexShape kHex = art::HexShape::OfMode(2);

// Writes a layer at the three scales.
void WriteScales(ArtOutput& out, const QString& layer, const QImage& image, int season,
                 bool keyed) {
    const QString folder = QString("Map/") + art::SeasonFolder(season);
    // This flag goes to every Write of season 0. In the other seasons it is set for a single
    // picture, the 2DGround layer at scale 100.
    const bool shown = season == 0;
    const struct {
        int scale;
        double factor;
    } scales[] = {{200, 1.0}, {100, 0.5}, {50, 0.25}};
    for (const auto& s : scales) {
        // The cast cuts off fractions, so the quarter scale is exact only while kCell divides by
        // four: 64 gives 32 and 16.
        const int cell = int(kCell * s.factor);
        QImage picture;
        if (keyed) {
            // Layers with empty parts get their flattening and scaling in one call. The opaque
            // textures below are scaled smoothly first and receive their key pixel afterwards,
            // since scaling would blend it into its neighbours.
            picture = art::FlattenScaled(image, s.factor, {cell, cell});
        } else {
            picture = s.factor == 1.0 ? image.convertToFormat(QImage::Format_RGB32)
                                      : image
                                            .scaled(int(image.width() * s.factor),
                                                    int(image.height() * s.factor),
                                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                            .convertToFormat(QImage::Format_RGB32);
            // Textures fill their cells; only pixel (0, 0), which the
            // neighbouring cells cover on the map, is the key.
            picture.setPixelColor(0, 0, art::kKey);
        }
        out.Write(folder + layer + QString::number(s.scale) + ".bmp", picture, {cell, cell},
                  shown || (s.scale == 100 && layer == "2DGround"));
    }
}

QImage GroundSheet(int season, bool dark) {
    QImage image(kCodes * kCell, kVariants * kCell, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    for (int v = 0; v < kVariants; ++v) {
        for (int code = 0; code < kCodes; ++code) {
            const QRectF cell(code * kCell, v * kCell, kCell, kCell);
            // The number code * 31 + v * 7 + 1 differs for all 33 cells, for example 139 for code
            // 4 and variant 2. The season is not part of it, so a cell passes the same number in
            // every season.
            art::FillGround(p, QPolygonF(cell), code, season, code * 31 + v * 7 + 1, 1.0);
        }
    }
    // Black at alpha 120 of 255 leaves about 53 percent of the brightness, so a channel of 200
    // becomes about 106. It goes over the finished sheet, so the dark sheet matches the normal one
    // in every detail.
    if (dark)
        p.fillRect(image.rect(), QColor(0, 0, 0, 120));
    return image;
}

QImage FeatureSheet(int season) {
    return art::DrawGrid(kCodes, kVariants, kCell, kCell, kCell, [&](QPainter& p, int code, int v) {
        // As in GroundSheet, the number is different for every code and variant and does not
        // change with the season.
        art::DrawTerrainObjects(p, QPointF(32, 30), 25, code, season, code * 13 + v * 5 + 3, 1.0);
    });
}

// Slope hachures on the side toward lower ground: row 0 one level, row 1 more.
QImage SlopeSheet() {
    return art::DrawGrid(6, 2, kCell, kCell, kCell, [](QPainter& p, int d, int row) {
        const QPointF s = kHex.SideStart(d), e = kHex.SideEnd(d);
        // The vector from the middle of the side toward the hex centre, cut to 22 or 40 percent.
        // All strokes of a side share it, so they run parallel.
        const QPointF in = (kHex.centre - kHex.SideMid(d)) * (row == 0 ? 0.22 : 0.4);
        p.setPen(QPen(QColor(96, 70, 40), row == 0 ? 1.6 : 2.4, Qt::SolidLine, Qt::RoundCap));
        // Row 0 gets 8 strokes and row 1 gets 10. Starting at 0.1 and stopping before 0.95 keeps
        // them off the corners of the hex.
        for (double t = 0.1; t < 0.95; t += row == 0 ? 0.12 : 0.09)
            p.drawLine(s + (e - s) * t, s + (e - s) * t + in);
    });
}

// Makes one row per kind, in the order of the list, and seven columns, one more than the six of
// SideSheet.
QImage RouteSheet(std::initializer_list<int> kinds) {
    const std::vector<int> rows(kinds);
    return art::DrawGrid(7, int(rows.size()), kCell, kCell, kCell,
                         [&](QPainter& p, int d, int row) {
                             art::DrawRouteSegment(p, kHex, d, rows[size_t(row)], 0);
                         });
}

// The row number is only an index into the list: with kinds 4 to 11, row 0 draws kind 4 and row 7
// draws kind 11. Reordering a list moves its rows in the sheet.
QImage SideSheet(std::initializer_list<int> kinds) {
    const std::vector<int> rows(kinds);
    return art::DrawGrid(6, int(rows.size()), kCell, kCell, kCell,
                         [&](QPainter& p, int d, int row) {
                             art::DrawSideFeature(p, kHex, d, rows[size_t(row)], 0);
                         });
}

} // namespace

void WriteTerrain2D(ArtOutput& out) {
    for (int season = 0; season < art::kSeasons; ++season) {
        // Ground fills its cells and is written unkeyed; features leave gaps and are keyed.
        WriteScales(out, "2DGround", GroundSheet(season, false), season, false);
        WriteScales(out, "2DGroundd", GroundSheet(season, true), season, false);
        WriteScales(out, "2DFeatures", FeatureSheet(season), season, true);
    }
    // The layers from here on are drawn once and written to the folder of season 0.
    WriteScales(out, "2DMain", SlopeSheet(), 0, true);
    WriteScales(out, "2DPaths", RouteSheet({0}), 0, true);
    WriteScales(out, "2DRoads", RouteSheet({1, 2, 3}), 0, true);
    WriteScales(out, "2DFords", RouteSheet({4}), 0, true);
    WriteScales(out, "2DHexSides", SideSheet({4, 5, 6, 7, 8, 9, 10, 11}), 0, true);
    WriteScales(out, "2DHexEdges", SideSheet({20, 21}), 0, true);
}
