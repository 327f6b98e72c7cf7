/*
 * Paints terrain with a QPainter from a terrain code, a season, a seed and a squash factor.
 * SeasonTint and GroundColour settle the colours, FillGround textures a clipped shape with them,
 * and DrawTerrainObjects then stands trees, houses, rocks or reeds round a centre. HexShape turns
 * the metrics of a zoom mode into vertices and side midpoints, which DrawRouteSegment and
 * DrawSideFeature use to place their lines. Scatter comes from Noise called with the seed, an item
 * index and a stream number, so nothing is remembered between calls. FillGround restores the
 * painter, while the other drawing functions leave their last pen and brush set.
 */
#include "tools/garvessa-artgen/TerrainArt.h"

#include "tools/garvessa-artgen/Paint.h"
#include "view/HexMetrics.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace art {

namespace {

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t),
                  int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// One noise value shifts all three channels, blue a little less, so the brightness changes more
// than the hue. With noise 0.75 and amount 22 the shift is 11. The clamp stops at 254, so a
// jittered channel never reaches 255.
QColor Jitter(const QColor& c, double amount, int a, int b, int s) {
    const double n = (Noise(a, b, s) - 0.5) * 2 * amount;
    return QColor(std::clamp(int(c.red() + n), 0, 254), std::clamp(int(c.green() + n), 0, 254),
                  std::clamp(int(c.blue() + n * 0.8), 0, 254));
}

// `foot` is the middle of the body's lower edge, and the house rises from there. At squash 0.45 a
// width of 100 gives a depth of 31.5 and a wall height of 55, so the body is 86.5 tall. At squash
// 1 the height is 0 and the body is a plan 70 deep.
void DrawHouse(QPainter& p, QPointF foot, double w, double squash, const QColor& wall,
               const QColor& roof) {
    const double depth = w * 0.7 * squash;
    const double height = w * (squash < 1 ? 0.55 : 0.0);
    QRectF body(foot.x() - w / 2, foot.y() - depth - height, w, depth + height);
    p.setPen(QPen(QColor(40, 30, 24), std::max(0.8, w * 0.07)));
    p.setBrush(wall);
    p.drawRect(body);
    QPolygonF top;
    if (squash < 1) { // a pitched roof seen aslant
        top << QPointF(body.left() - w * 0.08, body.top() + height * 0.2)
            << QPointF(body.center().x(), body.top() - w * 0.35)
            << QPointF(body.right() + w * 0.08, body.top() + height * 0.2);
    } else { // from above: two slopes of the roof, lit from the left
        top << body.topLeft() << body.topRight() << body.bottomRight() << body.bottomLeft();
    }
    p.setBrush(roof);
    p.drawPolygon(top);
    // From above, the lower half of the roof is darkened to read as the far slope from the light,
    // and the ridge is drawn between the halves. The one-pixel margins keep the dark fill off the
    // outline.
    if (squash >= 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(roof.darker(135));
        p.drawRect(
            QRectF(body.left() + 1, body.center().y(), body.width() - 2, body.height() / 2 - 1));
        p.setPen(QPen(roof.darker(170), std::max(0.8, w * 0.06)));
        p.drawLine(QPointF(body.left(), body.center().y()),
                   QPointF(body.right(), body.center().y()));
    }
}

// Seven vertices at equal angles, each at 0.7 r plus 0.4 r times its noise. Because the angles
// only increase, the uneven outline does not cross itself. The height is flattened by a fixed
// 0.75, whatever the squash of the scene.
void DrawRock(QPainter& p, QPointF c, double r, int seed, int season) {
    QPolygonF rock;
    for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * M_PI / 7;
        const double rr = r * (0.7 + 0.4 * Noise(seed, k, 5));
        rock << c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.75);
    }
    p.setPen(QPen(QColor(50, 48, 44), std::max(0.8, r * 0.15)));
    p.setBrush(SeasonTint(QColor(140, 136, 128), season, false));
    p.drawPolygon(rock);
}

void DrawReeds(QPainter& p, QPointF c, double r, int season) {
    p.setPen(QPen(SeasonTint(QColor(52, 76, 28), season, true), std::max(1.2, r * 0.2),
                  Qt::SolidLine, Qt::RoundCap));
    // The feet are 0.25 r apart and the tips 0.4 r, so the five blades fan out from an upright
    // middle one.
    for (int k = -2; k <= 2; ++k)
        p.drawLine(c + QPointF(k * r * 0.25, 0), c + QPointF(k * r * 0.4, -r));
}

} // namespace

const char* SeasonFolder(int season) {
    static const char* kFolders[] = {"", "Snow/", "Frozen/", "Autumn/"};
    // Seasons from 4 up wrap round, but a negative one would still give a negative index, so it
    // must not be passed. SeasonTint does not wrap: it leaves the colour alone for anything but
    // 1-3.
    return kFolders[season % kSeasons];
}

// Foliage takes less of the white in seasons 1 and 2, so trees stand out from the ground, and
// turns orange in season 3. Ground of code 1, (150, 186, 92), becomes (217, 228, 212) in season 1.
QColor SeasonTint(const QColor& c, int season, bool foliage) {
    switch (season) {
    case 1:
        return Mix(c, QColor(236, 240, 246), foliage ? 0.45 : 0.78);
    case 2:
        return Mix(c, QColor(206, 214, 222), foliage ? 0.25 : 0.45);
    case 3:
        return foliage ? Mix(c, QColor(206, 120, 30), 0.55) : Mix(c, QColor(170, 140, 80), 0.4);
    default:
        return c;
    }
}

QColor GroundColour(int code, int season) {
    static const std::array<QColor, 11> kGround{
        QColor(86, 82, 78),    QColor(150, 186, 92),  QColor(64, 120, 190),  QColor(76, 124, 60),
        QColor(136, 178, 86),  QColor(118, 146, 100), QColor(168, 156, 138), QColor(190, 180, 154),
        QColor(172, 168, 112), QColor(152, 146, 108), QColor(214, 196, 108)};
    // A code outside 0-10 takes the nearest end of the table instead of reading past it.
    const QColor base = kGround[static_cast<size_t>(std::clamp(code, 0, 10))];
    // Ice has a colour of its own and skips the tint, so it looks the same in seasons 1 and 2.
    // FillGround repeats this condition to choose cracks over ripples; the two must change
    // together.
    if (code == 2 && (season == 1 || season == 2))
        return QColor(200, 222, 238); // ice
    return SeasonTint(base, season, false);
}

// Fills the shape with the base colour, speckles it, then adds one kind of detail for the code.
// Marks are scattered over the bounding box, and the clip cuts off whatever falls outside the
// shape. `squash` must be above 0, since the furrow and paving loops step by a multiple of it and
// would never end at 0.
void FillGround(QPainter& p, const QPolygonF& shape, int code, int season, int seed,
                double squash) {
    const QColor base = GroundColour(code, season);
    const QRectF box = shape.boundingRect();
    p.save();
    QPainterPath clip;
    clip.addPolygon(shape);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(base);
    p.drawPolygon(shape);
    // All marks are measured in this unit, a 32nd of the box width but at least 1, so the texture
    // grows with the shape: a box 160 wide has a unit of 5.
    const double unit = std::max(1.0, box.width() / 32.0);
    const bool ice = code == 2 && (season == 1 || season == 2);
    // Speckle, so a field of one terrain is not flat.
    const int dots = int(box.width() * box.height() / (unit * unit * 3));
    // There is one dot for each 3 square units, so a box of 160 by 100 gets 213. The last argument
    // of Noise separates the uses: 1 and 2 place a dot, 3 shades it, and later numbers serve the
    // details below.
    for (int k = 0; k < dots; ++k) {
        const QPointF at(box.left() + Noise(seed, k, 1) * box.width(),
                         box.top() + Noise(seed, k, 2) * box.height());
        p.setBrush(Jitter(base, code == 2 ? 10 : 22, seed, k, 3));
        p.drawEllipse(at, unit * 0.7, unit * 0.7 * squash);
    }
    if (code == 2 && !ice) { // ripples
        p.setPen(QPen(base.lighter(135), unit * 0.6));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < int(box.width() * box.height() / (unit * unit * 40)); ++k) {
            const QPointF at(box.left() + Noise(seed, k, 4) * box.width(),
                             box.top() + Noise(seed, k, 5) * box.height());
            // QPainter takes angles in sixteenths of a degree. The arc runs from 30 to 150
            // degrees, the crest of the ellipse.
            p.drawArc(QRectF(at.x(), at.y(), unit * 4, unit * 2 * squash), 30 * 16, 120 * 16);
        }
    } else if (ice) { // cracks in the ice
        p.setPen(QPen(QColor(150, 180, 210), unit * 0.4));
        for (int k = 0; k < 4; ++k) {
            const QPointF a(box.left() + Noise(seed, k, 6) * box.width(),
                            box.top() + Noise(seed, k, 7) * box.height());
            p.drawLine(a, a + QPointF(unit * 6 * (Noise(seed, k, 8) - 0.5), unit * 3 * squash));
        }
    } else if (code == 10 && season != 1) { // furrows of a field
        p.setPen(QPen(base.darker(125), unit * 0.6));
        // The spacing shrinks with the squash, as the ground does when seen aslant. Each furrow
        // climbs to the right by 2 units times the squash.
        for (double y = box.top() + unit * 2; y < box.bottom(); y += unit * 3 * squash)
            p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y - unit * 2 * squash));
    } else if (code == 5) { // pools of a marsh
        // The pen is still NoPen from the speckle, so the pools have no outline. Their centres
        // keep to the middle 60% of the box, away from its edges.
        p.setBrush(SeasonTint(QColor(80, 130, 170), season, false));
        for (int k = 0; k < 3; ++k) {
            const QPointF at(box.left() + (0.2 + 0.6 * Noise(seed, k, 9)) * box.width(),
                             box.top() + (0.2 + 0.6 * Noise(seed, k, 10)) * box.height());
            p.drawEllipse(at, unit * 4, unit * 2 * squash);
        }
    } else if (code == 6 || code == 7) { // paving
        p.setPen(QPen(base.darker(118), unit * 0.4));
        for (double y = box.top(); y < box.bottom(); y += unit * 4 * squash)
            p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    } else if (code == 0) { // cracked, impassable ground
        p.setPen(QPen(QColor(40, 38, 36), unit * 0.7));
        for (int k = 0; k < 6; ++k) {
            const QPointF a(box.left() + Noise(seed, k, 11) * box.width(),
                            box.top() + Noise(seed, k, 12) * box.height());
            p.drawLine(a, a + QPointF(unit * 5, unit * 4 * squash * (Noise(seed, k, 13) - 0.5)));
        }
    }
    // Drops the clip along with the pen and brush; without this, later drawing would be cut to
    // this shape.
    p.restore();
}

// Builds the tree upward from `foot`: a trunk of 0.6 r, then a crown centred 1.3 r up, which hides
// the top of the trunk and reaches 2.3 r. For r = 20 the tree is thus 46 tall before outlines.
// `seed` decides nothing but whether a fruit shows.
void DrawTree(QPainter& p, QPointF foot, double r, int season, int seed, bool fruit) {
    const QColor leaf = SeasonTint(fruit ? QColor(80, 150, 60) : QColor(40, 104, 40), season, true);
    p.setPen(QPen(QColor(74, 50, 26), std::max(1.0, r * 0.3)));
    p.drawLine(foot, foot - QPointF(0, r * 0.6));
    p.setPen(QPen(leaf.darker(170), std::max(0.8, r * 0.12)));
    p.setBrush(leaf);
    p.drawEllipse(foot - QPointF(0, r * 1.3), r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(leaf.lighter(130));
    p.drawEllipse(foot - QPointF(r * 0.3, r * 1.6), r * 0.4, r * 0.4);
    if (season == 1) { // snow on the crown
        p.setBrush(QColor(244, 246, 250));
        // The box is that of the crown, and the chord from 20 to 160 degrees cuts off its upper
        // cap, so the snow follows the curve of the leaves.
        p.drawChord(QRectF(foot.x() - r, foot.y() - r * 2.3, 2 * r, 2 * r), 20 * 16, 140 * 16);
    }
    // No fruit in snow, and trees whose noise is 0.3 or less stay bare, so an orchard is not
    // uniform. The minus before a negative x puts the fruit to the right of the trunk.
    if (fruit && season != 1 && Noise(seed, 1, 1) > 0.3) {
        p.setBrush(season == 3 ? QColor(220, 120, 30) : QColor(200, 40, 40));
        p.drawEllipse(foot - QPointF(-r * 0.35, r * 1.1), r * 0.18, r * 0.18);
    }
}

void DrawTerrainObjects(QPainter& p, QPointF c, double radius, int code, int season, int seed,
                        double squash) {
    const double r = radius;
    // Scatters item k round the centre, up to `spread` times the radius if noise runs from 0 to 1,
    // with the vertical part squashed. Noise 0.75 with radius 72 and spread 0.6 moves it 21.6 to
    // the right.
    auto spot = [&](int k, double spread) {
        return c + QPointF((Noise(seed, k, 21) - 0.5) * 2 * r * spread,
                           (Noise(seed, k, 22) - 0.5) * 2 * r * spread * squash);
    };
    // Codes 1, 2 and 10 have no case and draw nothing.
    switch (code) {
    case 0:
        for (int k = 0; k < 4; ++k)
            DrawRock(p, spot(k, 0.6), r * 0.22, seed * 7 + k, season);
        break;
    case 3: {
        // Fixed places keep the seven trees apart, and the jitter below moves them by about a
        // tenth of the radius, so the wood is irregular without bare patches.
        const std::array<QPointF, 7> at{
            QPointF(-0.45, -0.35), QPointF(0.1, -0.5), QPointF(0.55, -0.2), QPointF(-0.55, 0.25),
            QPointF(0.0, 0.05),    QPointF(0.5, 0.4),  QPointF(-0.1, 0.55)};
        for (size_t k = 0; k < at.size(); ++k) {
            const QPointF j((Noise(seed, int(k), 23) - 0.5) * 0.2,
                            (Noise(seed, int(k), 24) - 0.5) * 0.2);
            // The extra 0.25 lowers the feet, because a crown stands above its foot and the group
            // would otherwise sit too high round the centre.
            const QPointF foot =
                c + QPointF((at[k].x() + j.x()) * r, (at[k].y() + j.y() + 0.25) * r * squash);
            DrawTree(p, foot, r * 0.26, season, seed + int(k), false);
        }
        break;
    }
    case 4:
        // Rows go from top to bottom so that nearer trees overlap those behind, and each is
        // shifted right by 0.1 r. The nine seeds run from seed - 4 to seed + 4 without a repeat.
        for (int row = -1; row <= 1; ++row)
            for (int col = -1; col <= 1; ++col)
                DrawTree(
                    p, c + QPointF(col * r * 0.5 + row * r * 0.1, (row * 0.5 + 0.25) * r * squash),
                    r * 0.16, season, seed + row * 3 + col, true);
        break;
    case 5:
        for (int k = 0; k < 5; ++k)
            DrawReeds(p, spot(k, 0.6), r * 0.25, season);
        break;
    case 6: {
        const QColor wall = SeasonTint(QColor(214, 200, 170), season, false);
        const QColor roof = SeasonTint(QColor(150, 64, 44), season, false);
        for (int row = 0; row < 2; ++row)
            for (int col = -1; col <= 1; col += 2)
                DrawHouse(p, c + QPointF(col * r * 0.33, (row * 0.7 - 0.05) * r * squash), r * 0.56,
                          squash, wall, roof);
        break;
    }
    case 7: {
        const QColor wall = SeasonTint(QColor(226, 220, 200), season, false);
        const QColor roof = SeasonTint(QColor(110, 122, 150), season, false);
        // The large house comes first, since the two small ones stand lower, and so nearer, and
        // must be painted over it.
        DrawHouse(p, c + QPointF(0, r * 0.25 * squash), r * 1.0, squash, wall, roof);
        DrawHouse(p, c + QPointF(-r * 0.62, r * 0.7 * squash), r * 0.34, squash, wall, roof);
        DrawHouse(p, c + QPointF(r * 0.62, r * 0.7 * squash), r * 0.34, squash, wall, roof);
        break;
    }
    case 8: {
        const QColor wall = SeasonTint(QColor(222, 206, 160), season, false);
        const QColor roof = SeasonTint(QColor(176, 96, 50), season, false);
        const std::array<QPointF, 4> at{QPointF(-0.4, -0.3), QPointF(0.35, -0.35),
                                        QPointF(-0.3, 0.45), QPointF(0.4, 0.35)};
        for (size_t k = 0; k < at.size(); ++k)
            DrawHouse(p, c + QPointF(at[k].x() * r, (at[k].y() + 0.2) * r * squash), r * 0.44,
                      squash, wall, roof);
        // Drawn after the four houses, so the tree in the middle is not hidden by them.
        DrawTree(p, c + QPointF(0, r * 0.15 * squash), r * 0.14, season, seed, false);
        break;
    }
    case 9:
        for (int k = 0; k < 3; ++k)
            DrawRock(p, spot(k, 0.55), r * 0.16, seed * 5 + k, season);
        // Starting at 3 gives the shrubs noise indices that the rocks above did not use, so they
        // do not land in the same places.
        for (int k = 3; k < 6; ++k) {
            p.setPen(Qt::NoPen);
            p.setBrush(SeasonTint(QColor(100, 110, 60), season, true));
            // Shrubs flatten less than the ground: the height is 0.072 r at squash 0.45 and 0.09 r
            // at squash 1.
            p.drawEllipse(spot(k, 0.6), r * 0.12, r * 0.09 * std::max(squash, 0.8));
        }
        break;
    default:
        break;
    }
}

HexShape HexShape::OfMode(int mode) {
    const HexMetrics& m = MetricsOfMode(mode);
    const double half = m.atlasCellSize / 2.0;
    return {QPointF(half, half), double(m.columnPitch - m.vertexInset), double(m.halfHeight),
            double(m.vertexInset)};
}

QPolygonF HexShape::Outline() const {
    return Hexagon(centre, halfWidth, halfHeight, inset);
}

// Side d joins vertices d and d + 1, and the remainder in SideEnd makes side 5 close on vertex 0.
// `d` must not be negative, as the remainder would be too.
QPointF HexShape::SideStart(int d) const {
    return Outline()[d % 6];
}

QPointF HexShape::SideEnd(int d) const {
    return Outline()[(d + 1) % 6];
}

QPointF HexShape::SideMid(int d) const {
    return (SideStart(d) + SideEnd(d)) / 2;
}

// Draws from the centre to one side, or the hub for d = 6, so a route is put together from
// separate segments that meet at the centre. An unknown kind draws nothing.
void DrawRouteSegment(QPainter& p, const HexShape& hex, int d, int kind, int season) {
    // Pen widths are given for a half height of 30 and scale with it: 60 doubles them. Very wide,
    // flat hexes get 1.6 times more, so their lines do not look thin.
    const double u = hex.halfHeight / 30.0 * (hex.halfWidth > 3 * hex.halfHeight ? 1.6 : 1.0);
    const QPointF a = hex.centre;
    const QPointF b = d == 6 ? hex.centre : hex.SideMid(d);
    auto stroke = [&](const QColor& c, double w, Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(c, w * u, style, Qt::RoundCap);
        p.setPen(pen);
        // The outline pen adds to the ellipse, so the hub is twice as wide as the line: 13 across
        // for a width of 6.5 at scale 1. It covers the joint where segments meet.
        if (d == 6) {
            p.setBrush(c);
            p.drawEllipse(a, w * u / 2, w * u / 2);
            p.setBrush(Qt::NoBrush);
        } else {
            p.drawLine(a, b);
        }
    };
    switch (kind) {
    case 0:
        stroke(SeasonTint(QColor(150, 110, 60), season, false), 2.6, Qt::DashLine);
        break;
    case 1:
        // The dark stroke must come first; the narrower light one on top leaves an edge of 1 unit
        // on either side.
        stroke(QColor(90, 64, 34), 6.5);
        stroke(SeasonTint(QColor(196, 160, 104), season, false), 4.5);
        break;
    case 2:
        stroke(QColor(60, 52, 44), 8.5);
        stroke(SeasonTint(QColor(220, 204, 170), season, false), 6);
        break;
    case 3:
        stroke(QColor(50, 40, 34), 4.5);
        // The hub has no direction, and `len` would be 0 there, so it is left out. On a side, t
        // runs 0.15, 0.35 to 0.95, giving five sleepers, each 9 units long across a rail 4.5 wide.
        if (d != 6) { // sleepers
            const QPointF along = b - a;
            const QPointF across(-along.y(), along.x());
            const double len = std::hypot(across.x(), across.y());
            p.setPen(QPen(QColor(90, 60, 30), 1.6 * u));
            for (double t = 0.15; t < 1.0; t += 0.2)
                p.drawLine(a + along * t + across / len * 4.5 * u,
                           a + along * t - across / len * 4.5 * u);
        }
        break;
    case 4: // ford: stepping stones across the water
        // For the hub, start and limit are both 0, which draws one stone at the centre. Towards a
        // side the stones fall at 0.1, 0.32, 0.54, 0.76 and 0.98.
        for (double t = d == 6 ? 0 : 0.1; t <= (d == 6 ? 0 : 1.0); t += 0.22) {
            p.setPen(QPen(QColor(70, 60, 50), 0.9 * u));
            p.setBrush(QColor(190, 178, 150));
            p.drawEllipse(a + (b - a) * t, 2.6 * u, 2.0 * u);
        }
        break;
    case 5:
        stroke(QColor(30, 70, 140), 7.5);
        stroke(SeasonTint(QColor(70, 130, 210), season, false), 5);
        break;
    case 6:
        stroke(QColor(30, 70, 140), 4.5);
        stroke(SeasonTint(QColor(100, 160, 220), season, false), 2.6);
        break;
    default:
        break;
    }
}

// Draws along side d, which must be 0-5, as there is no hub here. The scale is worked out as in
// DrawRouteSegment, so routes and side features keep matching widths.
void DrawSideFeature(QPainter& p, const HexShape& hex, int d, int kind, int season) {
    const double u = hex.halfHeight / 30.0 * (hex.halfWidth > 3 * hex.halfHeight ? 1.6 : 1.0);
    // Drawn a little inside the side, so a hexside drawn by both hexes meets in the middle.
    const QPointF in = (hex.centre - hex.SideMid(d)) * 0.06;
    // Both ends move by the same vector, so the line stays parallel to its side. `in` also serves
    // below as the direction for marks that point into the hex.
    const QPointF s = hex.SideStart(d) + in, e = hex.SideEnd(d) + in;
    auto line = [&](const QColor& c, double w, Qt::PenStyle style = Qt::SolidLine) {
        p.setPen(QPen(c, w * u, style, Qt::FlatCap));
        p.drawLine(s, e);
    };
    switch (kind) {
    case 4:
        line(QColor(30, 70, 140), 8);
        line(SeasonTint(QColor(70, 130, 210), season, false), 5.5);
        break;
    case 5:
        line(QColor(30, 70, 140), 5);
        line(SeasonTint(QColor(100, 160, 220), season, false), 3);
        break;
    case 6: { // hedge: a row of bushes
        p.setPen(QPen(QColor(30, 60, 24), 0.8 * u));
        p.setBrush(SeasonTint(QColor(60, 120, 44), season, true));
        // From 0.08 in steps of 0.14 this gives seven bushes, the last at 0.92, so none is centred
        // on a vertex.
        for (double t = 0.08; t < 1.0; t += 0.14)
            p.drawEllipse(s + (e - s) * t, 3 * u, 3 * u);
        break;
    }
    case 7:
        line(QColor(60, 58, 54), 5.5);
        // The gaps between the light dashes show the dark line beneath, which divides the wall
        // into stones.
        line(SeasonTint(QColor(170, 164, 150), season, false), 3.5, Qt::DashLine);
        break;
    case 8: { // embankment: a bank with hachures down its face
        line(QColor(110, 80, 46), 5);
        // Three times `in` is 18% of the way from the side to the centre. The ten hachures run
        // that far into this hex, never out of it.
        const QPointF down = in * 3;
        p.setPen(QPen(QColor(80, 56, 30), 1.2 * u));
        for (double t = 0.05; t < 1.0; t += 0.1)
            p.drawLine(s + (e - s) * t, s + (e - s) * t + down);
        break;
    }
    case 9: // a high, steep slope
        line(QColor(90, 60, 30), 3);
        p.setPen(QPen(QColor(90, 60, 30), 1.6 * u));
        // Closer and longer marks than on the embankment: twelve of them, reaching 24% of the way
        // in.
        for (double t = 0.05; t < 1.0; t += 0.08)
            p.drawLine(s + (e - s) * t, s + (e - s) * t + in * 4);
        break;
    case 10: // a wall with a gate
        line(QColor(60, 58, 54), 5.5);
        p.setPen(QPen(QColor(150, 100, 40), 4 * u, Qt::SolidLine, Qt::FlatCap));
        // The gate takes the middle 24% of the side. Its pen is narrower than the wall, 4 against
        // 5.5, so a dark rim of the wall stays visible.
        p.drawLine(s + (e - s) * 0.38, s + (e - s) * 0.62);
        break;
    case 11: { // fort: a palisade of stakes
        line(QColor(100, 70, 36), 4);
        p.setPen(QPen(QColor(60, 40, 20), 1.6 * u));
        for (double t = 0.05; t < 1.0; t += 0.1)
            p.drawLine(s + (e - s) * t, s + (e - s) * t + in * 3.5);
        break;
    }
    case 20:
        line(QColor(222, 206, 150), 4);
        break;
    case 21:
        line(QColor(20, 20, 20), 4);
        break;
    default:
        break;
    }
}

} // namespace art
