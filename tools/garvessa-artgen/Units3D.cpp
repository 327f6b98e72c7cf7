// The 3D unit sheets (figures in the uniform of a force colour, seven sheets:
// the six colours and the grey of unknown units), the bases under them and
// the sprite strips. Unit cells: 0-11 infantry, 12-23 cavalry, 24-35
// artillery (the facing, +6 in column, mounted or limbered), 36 square,
// 37 skirmishers, 38 routed, 39 uncrewed guns, 40 ship, 41 supply wagons,
// 42-46 commanding leaders of army to brigade, 47 other leaders.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Grid.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/SymbolArt.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Count of cells requested from DrawUnitCell for each sheet. It has to match what that function
// handles: 0-35 by arithmetic, 36-41 in the switch, 42-47 in the leader branch. A cell 48 would
// reach the default and return false.
constexpr int kUnitCells = 48;
// Vertical shrink for offsets along the ground. Upright measures, such as a soldier's height, are
// not shrunk by it.
constexpr double kSquash = 0.5;
// Figures stand on the marker plate, 12 units above the hex centre.
const QPointF kPlate(32, 22);
const QColor kInk(20, 20, 20);

// The unknown flag changes just the cloth of a carried flag, which becomes a fixed grey instead of
// a lighter coat colour.
struct Uniform {
    QColor coat;
    QColor facing;
    bool unknown;
};

// Sheet 6 is caught first because it has no force colour; sheets 0-5 are used directly as the
// colour index.
Uniform UniformOf(int sheet) {
    if (sheet == 6)
        return {QColor(120, 120, 124), QColor(90, 90, 94), true};
    return {art::ForceColour(sheet), art::ForceDark(sheet), false};
}

// Ground-plane offset toward a facing (x right, y down the screen, squashed).
QPointF Ahead(int facing, double d) {
    const QPointF v = art::FacingVector(facing);
    return {v.x() * d, v.y() * d * kSquash};
}
// The facing vector is turned a quarter circle before y is squashed, so positive d lies to the
// right hand of the facing. For a vector (1, 0) and d = 10, Ahead gives (10, 0) and Beside gives
// (0, 5).
QPointF Beside(int facing, double d) {
    const QPointF v = art::FacingVector(facing);
    return {-v.y() * d, v.x() * d * kSquash};
}

void Soldier(QPainter& p, QPointF foot, const Uniform& u, double h, bool flag = false) {
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(226, 222, 210));
    p.drawRect(QRectF(foot.x() - h * 0.12, foot.y() - h * 0.4, h * 0.24, h * 0.4));
    p.setBrush(u.coat);
    p.drawRect(QRectF(foot.x() - h * 0.16, foot.y() - h * 0.78, h * 0.32, h * 0.42));
    p.setBrush(QColor(232, 190, 150));
    p.drawEllipse(QPointF(foot.x(), foot.y() - h * 0.87), h * 0.1, h * 0.1);
    p.setBrush(kInk);
    p.drawRect(QRectF(foot.x() - h * 0.11, foot.y() - h * 1.08, h * 0.22, h * 0.14));
    p.setPen(QPen(QColor(70, 46, 22), h * 0.06));
    p.drawLine(QPointF(foot.x() + h * 0.2, foot.y() - h * 0.3),
               QPointF(foot.x() + h * 0.2, foot.y() - h * 1.15));
    // The pole stands on the side opposite the long brown line and rises to 1.6 h, which keeps the
    // cloth (1.3 h to 1.6 h) clear of the hat.
    if (flag) {
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(QPointF(foot.x() - h * 0.2, foot.y() - h * 0.5),
                   QPointF(foot.x() - h * 0.2, foot.y() - h * 1.6));
        p.setBrush(u.unknown ? QColor(170, 170, 170) : u.coat.lighter(115));
        p.drawRect(QRectF(foot.x() - h * 0.2, foot.y() - h * 1.6, h * 0.45, h * 0.3));
    }
}

// The facing turns just the horse; a dismounted rider is a plain Soldier and ignores it. The man
// is painted last, so he covers the horse's middle whichever way it points.
void Rider(QPainter& p, QPointF foot, int facing, const Uniform& u, double h, bool mounted) {
    if (mounted) {
        const QPointF ahead = Ahead(facing, h * 0.45);
        const QPointF back = foot - ahead, front = foot + ahead;
        // The body as a thick stroke, so a horse seen end on still has bulk.
        p.setPen(QPen(kInk, h * 0.34, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back + QPointF(0, -h * 0.33), front + QPointF(0, -h * 0.33));
        // The same line again with a thinner pen leaves an ink rim of 0.04 h on either side. Its
        // lower edge is at 0.33 h - 0.13 h = 0.2 h, where the legs begin.
        p.setPen(QPen(QColor(110, 70, 40), h * 0.26, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(back + QPointF(0, -h * 0.33), front + QPointF(0, -h * 0.33));
        p.setPen(QPen(QColor(60, 36, 18), h * 0.08));
        for (const QPointF& leg : {back, front})
            p.drawLine(leg + QPointF(0, -h * 0.2), leg);
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(QColor(90, 56, 30));
        p.drawEllipse(front + QPointF(0, -h * 0.55), h * 0.12, h * 0.12);
        // Raising the foot point by 0.35 h seats the man on the body, and the 0.8 scale keeps
        // horse and rider in proportion.
        Soldier(p, foot + QPointF(0, -h * 0.35), u, h * 0.8);
    } else {
        Soldier(p, foot, u, h);
    }
}

// The wheel is painted after the barrel and hides its rear end. It is a circle for any facing;
// only the barrel turns, with its muzzle end lifted a further 0.05 h.
void Cannon(QPainter& p, QPointF at, int facing, double h) {
    const QPointF ahead = Ahead(facing, h * 0.6);
    p.setPen(QPen(QColor(30, 30, 30), h * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at + QPointF(0, -h * 0.25), at + ahead + QPointF(0, -h * 0.3));
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(150, 96, 40));
    p.drawEllipse(at + QPointF(0, -h * 0.15), h * 0.22, h * 0.22);
}

void Wagon(QPainter& p, QPointF at, double h) {
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(176, 128, 70));
    p.drawRect(QRectF(at.x() - h * 0.6, at.y() - h * 0.55, h * 1.2, h * 0.35));
    p.setBrush(QColor(240, 236, 220));
    // Qt counts these angles in sixteenths of a degree, so 180 * 16 is the upper half of the
    // ellipse. The ellipse is centred at 0.95 h - 0.4 h = 0.55 h, so the flat side of the cover
    // rests exactly on the top edge of the wagon body.
    p.drawChord(QRectF(at.x() - h * 0.6, at.y() - h * 0.95, h * 1.2, h * 0.8), 0, 180 * 16);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(at + QPointF(-h * 0.4, -h * 0.15), h * 0.15, h * 0.15);
    p.drawEllipse(at + QPointF(h * 0.4, -h * 0.15), h * 0.15, h * 0.15);
}

// The point given is the middle of the hull's bottom edge; mast and sail are built upward from it.
void Boat(QPainter& p, QPointF at, double h) {
    QPolygonF hull;
    hull << at + QPointF(-h * 0.8, -h * 0.3) << at + QPointF(h * 0.8, -h * 0.3)
         << at + QPointF(h * 0.55, 0) << at + QPointF(-h * 0.55, 0);
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(QColor(120, 74, 32));
    p.drawPolygon(hull);
    p.drawLine(at + QPointF(0, -h * 0.3), at + QPointF(0, -h * 1.4));
    QPolygonF sail;
    sail << at + QPointF(h * 0.05, -h * 1.35) << at + QPointF(h * 0.6, -h * 0.4)
         << at + QPointF(h * 0.05, -h * 0.4);
    p.setBrush(QColor(240, 236, 220));
    p.drawPolygon(sail);
}

// Feet sorted back to front, so nearer figures overlap farther ones.
void DrawFigures(std::vector<QPointF> feet, const std::function<void(QPointF, size_t)>& draw) {
    // Indices are sorted instead of the points, so draw still receives a figure's original index
    // and the flag stays with the same man whatever the painting order. Feet at y 24, 22, 20 are
    // drawn as indices 2, 1, 0. Feet with equal y have no guaranteed order.
    std::vector<size_t> order(feet.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return feet[a].y() < feet[b].y(); });
    for (size_t i : order)
        draw(feet[i], i);
}

// Returns true for cells 0-47 and false for other values from 48 up. The lambdas turn a facing and
// a formation into foot points around the plate, then hand them to DrawFigures or the
// single-figure painters.
bool DrawUnitCell(QPainter& p, int cell, int sheet) {
    const Uniform u = UniformOf(sheet);
    const double h = 19;
    auto line = [&](int facing, int n, double gap) {
        std::vector<QPointF> feet;
        // Centres the row on the plate: three figures with gap 9 stand at -9, 0, 9 and two with
        // gap 14 at -7, 7. The division must be by 2.0, since an integer one would put the pair at
        // 0 and 14.
        for (int k = 0; k < n; ++k)
            feet.push_back(kPlate + Beside(facing, (k - (n - 1) / 2.0) * gap));
        return feet;
    };
    auto block = [&](int facing) {
        std::vector<QPointF> feet;
        // Rank 0 stands 5 units ahead and rank 1 stands 5 behind, with files 4 to either side.
        // Points are stored rank by rank, so index 1 is the right-hand man of the front rank.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 2; ++k)
                feet.push_back(kPlate + Beside(facing, (k - 0.5) * 8) +
                               Ahead(facing, (0.5 - r) * 10));
        return feet;
    };
    auto infantry = [&](int facing, bool column) {
        const auto feet = column ? block(facing) : line(facing, 3, 9);
        // Index 1 carries the flag in both formations: the middle man of the line, or the front
        // right man of the block.
        DrawFigures(feet, [&](QPointF f, size_t i) { Soldier(p, f, u, h, i == 1); });
    };
    auto cavalry = [&](int facing, bool mounted) {
        const auto feet = mounted ? line(facing, 2, 14) : line(facing, 3, 9);
        DrawFigures(feet, [&](QPointF f, size_t) { Rider(p, f, facing, u, h, mounted); });
    };
    auto artillery = [&](int facing, bool limbered, bool crew) {
        // The gun trails 8 units behind the rider with its barrel reversed: facing 4 gives (4 + 3)
        // % 6 = 1. The rider is painted over the gun for any facing, and crew has no effect here.
        if (limbered) {
            Cannon(p, kPlate + Ahead(facing, -8), (facing + 3) % 6, h);
            Rider(p, kPlate + Ahead(facing, 8), facing, u, h, true);
            return;
        }
        Cannon(p, kPlate, facing, h);
        // The crew stand 8 units to either side and 5 behind the gun. The shift is added after
        // sorting, but it is the same for both men, so their order still holds.
        if (crew)
            DrawFigures(line(facing, 2, 16),
                        [&](QPointF f, size_t) { Soldier(p, f + Ahead(facing, -5), u, h * 0.9); });
    };
    if (cell < 36) {
        // Each arm takes twelve cells, six facings in each of two formations. Cell 20 gives facing
        // 20 % 6 = 2, and 20 % 12 = 8 selects the second formation, so it is mounted cavalry.
        const int facing = cell % 6;
        const bool alt = cell % 12 >= 6;
        if (cell < 12)
            infantry(facing, alt);
        else if (cell < 24)
            cavalry(facing, alt);
        else
            artillery(facing, alt, true);
        return true;
    }
    if (cell >= 42 && cell <= 47) { // a mounted officer under a standard
        Rider(p, kPlate + QPointF(4, 2), 1, u, h, true);
        p.save();
        // Translating before scaling keeps the offset in cell units: a medal point (x, y) lands at
        // (x / 2 - 2, y / 2 - 6). In the other order the offset would be halved too.
        p.translate(-2, -6);
        p.scale(0.5, 0.5);
        // Cells 42-46 become ranks 0-4, while 47 passes -1 for a leader outside them.
        art::DrawLeaderMedal(p, cell == 47 ? -1 : cell - 42);
        p.restore();
        return true;
    }
    switch (cell) {
    case 36: { // square: figures facing out on four sides
        std::vector<QPointF> feet;
        for (int k = 0; k < 4; ++k)
            feet.push_back(kPlate + Ahead(k * 3 % 6 == 0 ? 0 : 3, 0) +
                           QPointF((k % 2 ? 1 : -1) * 8, (k / 2 ? 1 : -1) * 4));
        // Index 0 is the back left corner, at (24, 18), and carries the flag.
        DrawFigures(feet, [&](QPointF f, size_t i) { Soldier(p, f, u, h * 0.9, i == 0); });
        return true;
    }
    case 37:
        DrawFigures(line(1, 2, 20), [&](QPointF f, size_t) { Soldier(p, f, u, h); });
        return true;
    case 38: // routed: figures fleeing, a white flag
        DrawFigures(line(1, 2, 14), [&](QPointF f, size_t i) {
            p.save();
            // Moving the origin to the foot makes the figure lean about its own foot. Index 0
            // tilts 14 degrees left and index 1 tilts 18 degrees right.
            p.translate(f);
            p.rotate(i ? 18 : -14);
            Soldier(p, QPointF(0, 0), u, h);
            p.restore();
        });
        p.setPen(QPen(kInk, 0.9));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(30, 2, 9, 6));
        return true;
    case 39:
        artillery(2, false, false);
        return true;
    case 40:
        Boat(p, kPlate, h);
        return true;
    case 41:
        Wagon(p, kPlate, h);
        return true;
    default:
        return false;
    }
}

// Bases under the figures: the marker plate in the force colour.
// Cells: 0 plain, 1 and 2 the highlight colours, 3 hidden units, 4 selected.
void DrawBase(QPainter& p, int colour, int cell) {
    const QPolygonF plate = art::Hexagon(kPlate, 14, 9, 5);
    if (cell == 1 || cell == 2 || cell == 4) {
        const QColor ring = cell == 1   ? QColor(0, 226, 255)
                            : cell == 2 ? QColor(176, 84, 255)
                                        : QColor(255, 215, 0);
        // The ring is painted before the plate, which then covers whatever part of it lies inside.
        p.setPen(QPen(ring, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(art::Hexagon(kPlate, 18, 12, 7));
    }
    p.setPen(QPen(art::ForceDark(colour), 1.5));
    p.setBrush(art::ForceColour(colour));
    p.drawPolygon(plate);
    p.setPen(QPen(art::ForceLight(colour), 1));
    // The light pen goes over two edges meeting at corner 0, so it must follow the dark outline.
    p.drawLine(plate[5], plate[0]);
    p.drawLine(plate[0], plate[1]);
    if (cell == 3) {
        // The text box is centred on (32, 22), the same point as the plate.
        p.setFont(art::Sans(12));
        p.setPen(art::ForceInk(colour));
        p.drawText(QRectF(18, 12, 28, 20), Qt::AlignCenter, "?");
    }
}

// Frames of a burst: a flash that swells into smoke and fades.
QImage ExplosionStrip(int frames, int side) {
    QImage layer = art::NewLayer(frames * side, side);
    QPainter p(&layer);
    art::Smooth(p);
    for (int f = 0; f < frames; ++f) {
        p.save();
        // Clipping one pixel inside the frame keeps a blank border, so neighbouring frames cannot
        // bleed into each other.
        p.setClipRect(QRect(f * side + 1, 1, side - 2, side - 2));
        const QPointF c(f * side + side / 2.0, side * 0.58);
        // t runs from 1 / frames to exactly 1, never 0, so the first frame already has a visible
        // burst. With side 64 and 8 frames, r grows from about 10 to about 27.
        const double t = (f + 1.0) / frames;
        const double r = side * (0.12 + 0.3 * t);
        for (int k = 0; k < 7; ++k) {
            // Adding f turns the ring of seven puffs by one radian per frame, so the cloud changes
            // shape as well as size.
            const double a = k * 2 * M_PI / 7 + f;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a) * 0.7) * r * 0.55;
            // With 8 frames the first three are orange, with green falling 163, 125, 88; from t =
            // 0.5 the puffs are grey and lighten up to (190, 186, 180).
            const QColor smoke =
                t < 0.4 ? QColor(255, 200 - int(300 * t), 40)
                        : QColor(90 + int(100 * t), 86 + int(100 * t), 80 + int(100 * t));
            p.setPen(Qt::NoPen);
            p.setBrush(smoke);
            p.drawEllipse(at, r * 0.55, r * 0.5);
        }
        // The flash lies over the puffs and shrinks relative to the cloud; with 8 frames it is
        // last seen in the fifth, at t = 0.625.
        if (t < 0.7) {
            p.setBrush(QColor(255, 245, 170));
            p.drawEllipse(c, r * 0.45 * (1 - t), r * 0.4 * (1 - t));
        }
        p.restore();
    }
    return layer;
}

// Frames of a volley: the muzzle flash, then a drifting puff of smoke.
QImage FiringStrip(int frames, int side) {
    QImage layer = art::NewLayer(frames * side, side);
    QPainter p(&layer);
    art::Smooth(p);
    for (int f = 0; f < frames; ++f) {
        p.save();
        p.setClipRect(QRect(f * side + 1, 1, side - 2, side - 2));
        const double t = (f + 1.0) / frames;
        // The puff's centre drifts right and up as t grows: for side 64, from about (27, 28) to
        // (35, 22) within the frame.
        const QPointF c(f * side + side * (0.4 + 0.15 * t), side * (0.45 - 0.1 * t));
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 4; ++k) {
            const int g = 210 + int(30 * t);
            p.setBrush(QColor(g, g, g - 6));
            p.drawEllipse(c + QPointF(k * side * 0.08 - side * 0.12, (k % 2) * side * 0.05),
                          side * (0.1 + 0.12 * t), side * (0.08 + 0.09 * t));
        }
        // The flash is tied to the first two frames by number, so its share of the strip changes
        // with the frame count. It stays in place while the smoke drifts.
        if (f < 2) {
            p.setBrush(QColor(255, 210, 60));
            p.drawEllipse(QPointF(f * side + side * 0.3, side * 0.5), side * 0.12, side * 0.07);
        }
        p.restore();
    }
    return layer;
}

} // namespace

// Unit sheets and bases are drawn once at 64 x 64 and scaled down for the half-size files, so the
// two sizes always show the same picture. File letters follow the index, 'a' for 0 up to 'g' for
// the grey unit sheet; bases stop at 'f'.
void WriteUnits3D(ArtOutput& out) {
    for (int sheet = 0; sheet < 7; ++sheet) {
        const QImage layer = art::DrawCells(
            kUnitCells, 64, 64, [&](QPainter& p, int n) { return DrawUnitCell(p, n, sheet); });
        const QString letter(QChar('a' + sheet));
        out.Write("Map/3DUnits100" + letter + ".bmp", art::Flatten(layer), {64, 64}, sheet < 2);
        out.Write("Map/3DUnits50" + letter + ".bmp", art::FlattenScaled(layer, 0.5, {32, 32}),
                  {32, 32}, false);
    }
    for (int colour = 0; colour < 6; ++colour) {
        const QImage layer = art::DrawCells(5, 64, 64, [&](QPainter& p, int n) {
            DrawBase(p, colour, n);
            return true;
        });
        const QString letter(QChar('a' + colour));
        out.Write("Map/3DBases100" + letter + ".bmp", art::Flatten(layer), {64, 64}, true);
        out.Write("Map/3DBases50" + letter + ".bmp", art::FlattenScaled(layer, 0.5, {32, 32}),
                  {32, 32}, false);
    }
    // Shared by both sizes of both strips, so the 100 and 50 files keep the same frame count. The
    // strips are redrawn at side 32 instead of scaled, which works because their shapes are
    // fractions of side and keeps the blank border a full pixel wide.
    constexpr int kFrames = 8;
    out.Write("Map/3DExplosion100.bmp", art::Flatten(ExplosionStrip(kFrames, 64)), {64, 64});
    out.Write("Map/3DExplosion50.bmp", art::Flatten(ExplosionStrip(kFrames, 32)), {32, 32}, false);
    out.Write("Map/3DFiring100.bmp", art::Flatten(FiringStrip(kFrames, 64)), {64, 64});
    out.Write("Map/3DFiring50.bmp", art::Flatten(FiringStrip(kFrames, 32)), {32, 32}, false);
}
