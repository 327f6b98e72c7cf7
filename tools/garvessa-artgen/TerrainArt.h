#pragma once
// What the terrain sheets are made of: the ground colours by terrain code and
// season, ground textures, the objects that stand on a hex (trees, houses,
// rocks), and hexside features (paths, roads, streams, hedges, walls).
// `squash` is 1 in 2D and about a half in 3D, where the ground is seen aslant.
#include <QColor>
#include <QPainter>
#include <QPolygonF>

namespace art {

// 0 normal, 1 Snow, 2 Frozen, 3 Autumn; the folder names of the seasons.
inline constexpr int kSeasons = 4;
const char* SeasonFolder(int season); // "", "Snow/", "Frozen/", "Autumn/"
QColor SeasonTint(const QColor& colour, int season, bool foliage);

// The ground colour of a terrain code 0-10.
QColor GroundColour(int code, int season);
// Fills a shape with the ground of a terrain code; `seed` varies the speckle.
void FillGround(QPainter& p, const QPolygonF& shape, int code, int season, int seed, double squash);
// The objects of a terrain code around a centre within a radius (trees of a
// forest, houses of a village...); nothing for Clear and Field.
void DrawTerrainObjects(QPainter& p, QPointF centre, double radius, int code, int season, int seed,
                        double squash);
// A tree of the given crown radius standing at a foot point.
void DrawTree(QPainter& p, QPointF foot, double r, int season, int seed, bool fruit);

// A hex's geometry for the feature sheets: centre, half width, half height, inset.
struct HexShape {
    // The hex of a zoom mode centred in its terrain cell.
    static HexShape OfMode(int mode);

    QPointF centre;
    double halfWidth;
    double halfHeight;
    double inset;
    QPolygonF Outline() const;
    // Midpoint of the side of direction index 0-5, and its two vertices.
    QPointF SideMid(int d) const;
    QPointF SideStart(int d) const;
    QPointF SideEnd(int d) const;
};

// A line feature from the centre to the side midpoint of direction d; d = 6
// draws the hub at the centre. Kinds: 0 Path, 1 Road, 2 Pike, 3 Rail, 4 Ford,
// 5 Stream, 6 Creek.
void DrawRouteSegment(QPainter& p, const HexShape& hex, int d, int kind, int season);
// A feature along side d. Kinds as the map's features: 4 Stream, 5 Creek,
// 6 Hedge, 7 Wall, 8 Embank, 9 High, 10 Gate, 11 Fort; and 20 shore, 21 blocked edge.
void DrawSideFeature(QPainter& p, const HexShape& hex, int d, int kind, int season);

} // namespace art
