/*
 * Draws the cells of the symbol sheets with QPainter, choosing the picture from the cell number.
 * Three entry points, for the large 2D sheets, the 3D sheets and the tiny sheets, test the number
 * against fixed ranges and return true once something is painted, false for a number that has no
 * picture. The large 2D and the tiny sheets turn unit cells into a Look through the same table,
 * and the style then picks the drawing. Helpers for the larger sheets work in a 64-unit cell
 * centred on (32, 32), while the tiny cells are filled pixel by pixel. Pen and brush carry over
 * between steps, so helpers set what they need before drawing.
 */
#include "tools/garvessa-artgen/SymbolArt.h"

#include "tools/garvessa-artgen/Paint.h"

#include <QPainterPath>

#include <array>
#include <optional>

namespace art {

namespace {

const QColor kInk(16, 16, 16);
const QColor kPaper(246, 244, 236);
// The ring colours of counter variants 1 and 2; the two variants are otherwise drawn alike.
const QColor kHighlight1(0, 226, 255);
const QColor kHighlight2(176, 84, 255);
const QColor kGold(236, 196, 60);

enum class Type { Infantry, Cavalry, Artillery };

// What a unit cell shows.
struct Look {
    Type type;
    int fill;   // 0 plain, 1 gold (guard, heavy, foot), 2 green (light), 3 grey (militia), 4 orange
    int facing; // 0-5
    bool alt;   // column, mounted or limbered
    int mark;   // 0 none, 1 restricted, 2 horse artillery, 3 emplaced
};

// Maps a unit cell to its look. A range holds twelve cells: six facings in the plain posture, then
// the same six with alt set. Cell 199 falls in the range from 192, so k is 7: orange infantry,
// facing 1, alt true. Cells outside the ranges, such as 84 to 143, give nullopt, which callers
// take to mean that the cell is no unit.
std::optional<Look> LookOf(int cell) {
    struct Range {
        int base;
        Type type;
        int fill;
        int mark;
    };
    // The ranges do not overlap, so their order does not affect the result. A new range needs
    // twelve free cells, and it must also stay clear of the numbers the drawing functions test
    // themselves, since a unit match is tried before several of those.
    static const std::array<Range, 14> kRanges{{
        {48, Type::Infantry, 0, 0},
        {60, Type::Cavalry, 0, 0},
        {72, Type::Artillery, 0, 0},
        {144, Type::Infantry, 1, 0},
        {156, Type::Infantry, 2, 0},
        {168, Type::Infantry, 0, 1},
        {180, Type::Infantry, 3, 0},
        {192, Type::Infantry, 4, 0},
        {204, Type::Cavalry, 1, 0},
        {216, Type::Cavalry, 3, 0},
        {228, Type::Cavalry, 4, 0},
        {240, Type::Artillery, 1, 0},
        {252, Type::Artillery, 0, 2},
        {264, Type::Artillery, 3, 3},
    }};
    for (const Range& r : kRanges) {
        if (cell >= r.base && cell < r.base + 12) {
            const int k = cell - r.base;
            return Look{r.type, r.fill, k % 6, k >= 6, r.mark};
        }
    }
    return std::nullopt;
}

// Fill 0 and any number without a case of its own end up as paper, so a new fill code without a
// case here looks like a plain unit.
QColor FillColour(int fill) {
    switch (fill) {
    case 1:
        return kGold;
    case 2:
        return QColor(168, 226, 140);
    case 3:
        return QColor(178, 178, 172);
    case 4:
        return QColor(246, 160, 84);
    default:
        return kPaper;
    }
}

QPen InkPen(double width) {
    QPen pen(kInk, width);
    // Qt's default join is a bevel, which would cut the corners off the small boxes and triangles.
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A pointer on the counter's edge toward the facing: white with a black rim,
// so it reads on every counter colour; doubled for a column.
void DrawFacingPointer(QPainter& p, int facing, double radius, double size, bool doubled) {
    // The triangle is built pointing to negative y and then turned about the cell centre. With
    // radius 21 and size 8 its tip lies 27.4 units from the centre, its base 17.4, and it is 13.6
    // wide. The save and restore keep that rotation from reaching whatever the caller draws next.
    p.save();
    p.translate(32, 32);
    p.rotate(FacingAngle(facing));
    QPolygonF tri;
    tri << QPointF(0, -radius - size * 0.8) << QPointF(size * 0.85, -radius + size * 0.45)
        << QPointF(-size * 0.85, -radius + size * 0.45);
    p.setPen(InkPen(2.4));
    p.setBrush(kPaper);
    p.drawPolygon(tri);
    if (doubled) {
        // The shift is made in the rotated frame, so the second triangle moves straight toward the
        // centre, 7.6 units for size 8. Its tip then overlaps the base of the first, and the two
        // read as one double arrow.
        p.translate(0, size * 0.95);
        p.drawPolygon(tri);
    }
    p.restore();
}

// Handles marks 1 and 3; the sign of mark 2 is a line that DrawNatoUnit adds itself. Pen and brush
// are left changed after mark 3, so the caller has to set them again.
void DrawMarks(QPainter& p, const QRectF& box, int mark) {
    if (mark == 1) { // restricted: the lower half hatched
        p.save();
        // The clip cuts the long diagonals down to the lower half and keeps them one unit inside
        // the outline. For the wide box it covers x 16 to 48 and y 32 to 41.
        p.setClipRect(box.adjusted(1, box.height() / 2, -1, -1));
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        // The diagonals rise at 45 degrees across the full box height, so the first must start one
        // box height left of the box; starting at the left edge would leave the corner there
        // without hatching.
        for (double x = box.left() - box.height(); x < box.right(); x += 4)
            p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
        p.restore();
    } else if (mark == 3) { // emplaced: an earthwork under the box
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 84, 40));
        p.drawRect(QRectF(box.left() - 2, box.bottom() + 1, box.width() + 4, 4));
    }
}

// The box stays level whatever the facing, which is shown by the pointer alone. The order matters:
// the filled box comes first, then the hatching, then the type's lines, so that neither fill nor
// hatching covers them.
void DrawNatoUnit(QPainter& p, const Look& look) {
    // Infantry is the one type whose box turns upright for alt. Cavalry and artillery keep the
    // wide box and show their posture by the lines inside it.
    const bool column = look.type == Type::Infantry && look.alt;
    const QRectF box = column ? QRectF(22, 15, 20, 34) : QRectF(15, 22, 34, 20);
    p.setPen(InkPen(2.4));
    p.setBrush(FillColour(look.fill));
    p.drawRect(box);
    DrawMarks(p, box, look.mark);
    p.setPen(InkPen(2.2));
    p.setBrush(Qt::NoBrush);
    switch (look.type) {
    case Type::Infantry:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topRight());
        break;
    case Type::Cavalry:
        p.drawLine(box.bottomLeft(), box.topRight());
        if (!look.alt) // dismounted: a foot bar across
            p.drawLine(QPointF(box.left() + 6, box.center().y()),
                       QPointF(box.right() - 6, box.center().y()));
        break;
    case Type::Artillery:
        if (look.alt) { // limbered: the gun on its trail
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(box.center(), 4, 4);
            // The trail ends 4 units left of the centre, where the ring of radius 4 begins, so the
            // ring stays open.
            p.drawLine(QPointF(box.left() + 3, box.center().y()),
                       QPointF(box.center().x() - 4, box.center().y()));
        } else {
            p.setBrush(kInk);
            p.drawEllipse(box.center(), 4.5, 4.5);
        }
        if (look.mark == 2) // horse artillery
            p.drawLine(box.bottomLeft(), box.topRight());
        break;
    }
    // The pointer doubles for alt of every type, so mounted cavalry and limbered guns get it as
    // well as infantry columns.
    DrawFacingPointer(p, look.facing, 21, 8, look.alt);
}

// Expects the origin at the cell centre and the painter already turned to the facing; x moves the
// musket sideways. The brown stock runs from y 10 to -6 and the thin dark barrel on to -12, so the
// muzzle points to the front.
void DrawMusket(QPainter& p, double x) {
    p.setPen(QPen(QColor(92, 56, 24), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, 10), QPointF(x, -6));
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, -6), QPointF(x, -12));
}

// Uses the same centred and turned frame as DrawMusket. The quadratic curve bows the blade to one
// side, and the short line at y 7 is the guard.
void DrawSabre(QPainter& p, double x) {
    QPainterPath blade;
    blade.moveTo(x, 8);
    blade.quadTo(x + 5, -2, x + 1, -12);
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blade);
    p.drawLine(QPointF(x - 4, 7), QPointF(x + 4, 7));
}

void DrawCannon(QPainter& p, bool limbered) {
    // Turning the painter half round makes the muzzle point to the rear, and everything drawn
    // below turns with it. The rotation is not undone here; DrawAltUnit wraps the call in its own
    // save and restore.
    if (limbered)
        p.rotate(180);
    QPolygonF barrel;
    barrel << QPointF(-3.2, 5) << QPointF(3.2, 5) << QPointF(2, -11) << QPointF(-2, -11);
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(barrel);
    p.setBrush(QColor(150, 96, 40));
    p.drawEllipse(QPointF(0, 5), 5, 5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(0, 5), 1.5, 1.5);
    if (limbered) {
        // Drawn after the barrel, so the box covers its muzzle end, which by now lies on the rear
        // side.
        p.setBrush(QColor(150, 96, 40));
        p.drawRect(QRectF(-4, -12, 8, 5));
    }
}

// Inside the disc the figure turns with the facing, while the signs for the marks stay level. That
// is why the restriction line is drawn before the rotation and the horseshoe and earthwork after
// the restore, in plain cell coordinates.
void DrawAltUnit(QPainter& p, const Look& look) {
    p.setPen(InkPen(2.2));
    p.setBrush(FillColour(look.fill));
    p.drawEllipse(QPointF(32, 32), 14, 14);
    p.save();
    p.translate(32, 32);
    if (look.mark == 1) {
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.drawLine(QPointF(-9, 9), QPointF(9, 9));
    }
    p.rotate(FacingAngle(look.facing));
    switch (look.type) {
    case Type::Infantry:
        // Posture is told by the figure: two muskets for a column against one for a line, a bar
        // under the sabre for dismounted cavalry, a reversed gun when limbered.
        if (look.alt) {
            DrawMusket(p, -3.5);
            DrawMusket(p, 3.5);
        } else {
            DrawMusket(p, 0);
        }
        break;
    case Type::Cavalry:
        DrawSabre(p, -1);
        if (!look.alt) {
            p.setPen(InkPen(2));
            p.drawLine(QPointF(-6, 11), QPointF(6, 11));
        }
        break;
    case Type::Artillery:
        DrawCannon(p, look.alt);
        break;
    }
    p.restore();
    if (look.mark == 2) { // horse artillery: a horseshoe
        p.setPen(QPen(kInk, 1.8));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 200 and running 320 degrees leaves a 40-degree opening centred on the left.
        p.drawArc(QRectF(38, 38, 9, 9), 200 * 16, 320 * 16);
    } else if (look.mark == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 84, 40));
        p.drawRect(QRectF(20, 44, 24, 4));
    }
    // Never doubled here, since the figure already shows the posture. The pointer's base is 17.4
    // units out, clear of the disc of radius 14.
    DrawFacingPointer(p, look.facing, 21, 8, false);
}

// The whole block turns with the facing, its top edge being the front, and its proportions tell
// type and posture apart. Infantry is 30 wide and 10 deep in line but 14 by 24 in column.
void DrawBlockUnit(QPainter& p, const Look& look) {
    p.save();
    p.translate(32, 32);
    p.rotate(FacingAngle(look.facing));
    // Starts as an empty rectangle, so a new Type needs a case of its own below or nothing
    // sensible is drawn.
    QRectF block;
    switch (look.type) {
    case Type::Infantry:
        block = look.alt ? QRectF(-7, -12, 14, 24) : QRectF(-15, -5, 30, 10);
        break;
    case Type::Cavalry:
        block = look.alt ? QRectF(-12, -7, 24, 14) : QRectF(-9, -5, 18, 10);
        break;
    case Type::Artillery:
        block = look.alt ? QRectF(-5, -9, 10, 18) : QRectF(-11, -4, 22, 8);
        break;
    }
    p.setPen(InkPen(2));
    p.setBrush(FillColour(look.fill));
    p.drawRect(block);
    // The front edge, heavy.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::FlatCap));
    // Flat caps end this thick line level with the block's corners; round or square caps would
    // make the front wider than the block.
    p.drawLine(block.topLeft(), block.topRight());
    p.setPen(InkPen(1.8));
    if (look.type == Type::Cavalry)
        p.drawLine(block.bottomLeft(), block.topRight());
    if (look.type == Type::Artillery) {
        p.setBrush(kInk);
        // The blocks are centred on the origin, so this gives y 1: the dots sit slightly behind
        // the middle, away from the heavy front edge.
        const double y = block.center().y() + 1;
        if (look.alt) {
            p.drawEllipse(QPointF(0, y), 2.2, 2.2);
        } else {
            p.drawEllipse(QPointF(-5, y), 2.2, 2.2);
            p.drawEllipse(QPointF(5, y), 2.2, 2.2);
        }
    }
    // Drawn before the restore, so this line follows the rear edge as the block turns, unlike the
    // level line of the Alt style.
    if (look.mark == 1) {
        p.setPen(QPen(QColor(90, 90, 90), 1.4));
        p.drawLine(QPointF(block.left() + 2, block.bottom() - 2),
                   QPointF(block.right() - 2, block.bottom() - 2));
    }
    p.restore();
    // From here on the coordinates are those of the unturned cell, which keeps these signs at the
    // bottom whatever the facing.
    if (look.mark == 2) {
        p.setPen(QPen(kInk, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(40, 40, 9, 9), 200 * 16, 320 * 16);
    } else if (look.mark == 3) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 84, 40));
        p.drawRect(QRectF(18, 46, 28, 4));
    }
    // The heavy front edge alone hardly tells Up from Down at 32 pixels.
    DrawFacingPointer(p, look.facing, 21, 7, false);
}

// Four separate bars form the square. The side bars fill y 25 to 39 between the top and bottom
// ones, and the middle stays unpainted so that the cell's background shows through.
void DrawSquareFormation(QPainter& p) {
    p.setPen(InkPen(2.2));
    p.setBrush(kPaper);
    for (const QRectF& r : {QRectF(19, 19, 26, 6), QRectF(19, 39, 26, 6), QRectF(19, 25, 6, 14),
                            QRectF(39, 25, 6, 14)})
        p.drawRect(r);
}

void DrawSkirmishLine(QPainter& p) {
    p.setPen(InkPen(1.6));
    p.setBrush(kPaper);
    const std::array<QPointF, 5> dots{QPointF(18, 34), QPointF(25, 28), QPointF(32, 35),
                                      QPointF(39, 28), QPointF(46, 34)};
    for (const QPointF& d : dots)
        p.drawEllipse(d, 3.6, 3.6);
}

// The tilt is fixed and there is no pointer, as this cell carries no facing. The painter is turned
// about the cell centre and restored at the end.
void DrawRouted(QPainter& p) {
    p.save();
    p.translate(32, 32);
    p.rotate(-18);
    p.setPen(InkPen(2.4));
    p.setBrush(QColor(236, 70, 50));
    p.drawRect(QRectF(-15, -9, 30, 18));
    p.setPen(QPen(kPaper, 2.6));
    QPolygonF zig;
    zig << QPointF(-11, 0) << QPointF(-5, -5) << QPointF(0, 4) << QPointF(5, -5) << QPointF(11, 0);
    p.drawPolyline(zig);
    p.restore();
}

void DrawUncrewed(QPainter& p) {
    const QRectF box(17, 23, 30, 18);
    p.setPen(InkPen(2.4));
    p.setBrush(QColor(178, 178, 172));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box.center(), 5, 5);
    // The red stroke comes last so that it crosses over both the box and the ring, and it stops 3
    // units short of the corners.
    p.setPen(QPen(QColor(200, 30, 30), 2.4));
    p.drawLine(box.topLeft() + QPointF(3, 3), box.bottomRight() - QPointF(3, 3));
}

void DrawShip(QPainter& p) {
    QPolygonF hull;
    hull << QPointF(14, 36) << QPointF(50, 36) << QPointF(44, 45) << QPointF(20, 45);
    p.setPen(InkPen(1.8));
    p.setBrush(QColor(120, 74, 32));
    p.drawPolygon(hull);
    p.drawLine(QPointF(32, 36), QPointF(32, 14));
    QPolygonF sail;
    sail << QPointF(33, 15) << QPointF(46, 32) << QPointF(33, 32);
    p.setBrush(kPaper);
    p.drawPolygon(sail);
    QPolygonF jib;
    jib << QPointF(31, 18) << QPointF(31, 32) << QPointF(21, 32);
    p.drawPolygon(jib);
}

void DrawWagon(QPainter& p) {
    p.setPen(InkPen(1.8));
    p.setBrush(QColor(176, 128, 70));
    p.drawRect(QRectF(17, 24, 30, 12));
    p.setBrush(kPaper);
    QPainterPath cover;
    cover.moveTo(18, 24);
    cover.cubicTo(20, 12, 44, 12, 46, 24);
    // Closing the path adds the straight lower edge, so the cover gets a full outline where it
    // meets the wagon body at y 24.
    cover.closeSubpath();
    p.drawPath(cover);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(QPointF(23, 40), 4.5, 4.5);
    p.drawEllipse(QPointF(41, 40), 4.5, 4.5);
}

void DrawDisorderMark(QPainter& p) {
    QPolygonF tri;
    tri << QPointF(32, 12) << QPointF(52, 48) << QPointF(12, 48);
    p.setPen(InkPen(2.4));
    p.setBrush(QColor(255, 160, 0));
    p.drawPolygon(tri);
    // The round cap matters twice: it softens the stroke, and it turns the single point below into
    // a round dot 4 units across.
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 24), QPointF(32, 36));
    p.drawPoint(QPointF(32, 43));
}

// The ring and its four ticks are stroked twice, first wide in ink and then narrower in red, which
// leaves a dark rim of about one unit on either side. The centre is left unpainted, so the cell
// can lie over other pictures.
void DrawTarget(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 5));
    p.drawEllipse(QPointF(32, 32), 17, 17);
    p.setPen(QPen(QColor(240, 30, 30), 3));
    p.drawEllipse(QPointF(32, 32), 17, 17);
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(32, 32);
        p.rotate(90 * k);
        p.setPen(QPen(kInk, 4.5));
        p.drawLine(QPointF(0, -22), QPointF(0, -11));
        p.setPen(QPen(QColor(240, 30, 30), 2.5));
        p.drawLine(QPointF(0, -22), QPointF(0, -11));
        p.restore();
    }
}

void DrawEye(QPainter& p, QPointF c, double w) {
    QPainterPath eye;
    eye.moveTo(c.x() - w, c.y());
    eye.quadTo(c.x(), c.y() - w * 0.9, c.x() + w, c.y());
    eye.quadTo(c.x(), c.y() + w * 0.9, c.x() - w, c.y());
    p.setPen(InkPen(2));
    p.setBrush(kPaper);
    p.drawPath(eye);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(c, w * 0.38, w * 0.38);
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, w * 0.16, w * 0.16);
}

// Here size is half the length of a blade. The side, -1 or 1, sets both the tilt and the bow of
// the blade, so the second sabre mirrors the first; the inner save and restore keeps the two
// rotations from adding up.
void DrawCrossedSabres(QPainter& p, QPointF c, double size) {
    p.save();
    p.translate(c);
    for (int side : {-1, 1}) {
        p.save();
        p.rotate(side * 35);
        QPainterPath blade;
        blade.moveTo(0, size);
        blade.quadTo(side * size * 0.3, 0, 0, -size);
        p.setBrush(Qt::NoBrush);
        // The wide ink stroke goes first and the pale one over it, which leaves a dark edge along
        // the blade and outlines the upper sabre where the two cross.
        p.setPen(QPen(kInk, 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(blade);
        p.setPen(QPen(QColor(230, 230, 236), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(blade);
        p.setPen(QPen(kGold, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-size * 0.35, size * 0.7), QPointF(size * 0.35, size * 0.7));
        p.restore();
    }
    p.restore();
}

// All measures scale with s, which is half the barrel's height. With s 9 at (45, 44) the barrel is
// 10.8 wide and 18 high, from y 35 to 53, with its hoops halfway between the middle and the ends.
void DrawSupplySource(QPainter& p, QPointF c, double s) {
    p.setPen(InkPen(1.6));
    p.setBrush(QColor(168, 112, 52));
    const QRectF barrel(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 2);
    p.drawRoundedRect(barrel, s * 0.4, s * 0.4);
    p.setPen(QPen(kInk, 1.4));
    p.drawLine(QPointF(barrel.left(), c.y() - s * 0.5), QPointF(barrel.right(), c.y() - s * 0.5));
    p.drawLine(QPointF(barrel.left(), c.y() + s * 0.5), QPointF(barrel.right(), c.y() + s * 0.5));
}

// Formation diagrams of the panel, by facing: extended, shortened, line, column.
void DrawPanelFormation(QPainter& p, int kind, int facing) {
    p.save();
    p.translate(32, 32);
    p.rotate(FacingAngle(facing));
    p.setPen(InkPen(2));
    p.setBrush(kPaper);
    switch (kind) {
    case 0:
        // Runs for x -18, -9, 0 and 9, giving four squares of 6 with gaps of 3. The bound of 17
        // keeps a fifth at 18 out.
        for (double x = -18; x < 17; x += 9)
            p.drawRect(QRectF(x, -3, 6, 6));
        break;
    case 1:
        p.drawRect(QRectF(-9, -5, 18, 10));
        break;
    case 2:
        p.drawRect(QRectF(-15, -4, 30, 8));
        break;
    default:
        p.drawRect(QRectF(-6, -11, 12, 22));
        break;
    }
    // The yellow arrow is drawn in the rotated frame for every kind, with its tip 20 units toward
    // the facing and its base just clear of the deepest shape, the column ending at 11.
    QPolygonF tri;
    tri << QPointF(0, -20) << QPointF(5, -13) << QPointF(-5, -13);
    p.setBrush(QColor(255, 220, 0));
    p.drawPolygon(tri);
    p.restore();
}

// Abatis: sharpened stakes round the hex; variant v turns the ring.
void DrawAbatis(QPainter& p, int v, double rx, double ry) {
    p.save();
    p.translate(32, 32);
    for (int k = 0; k < 12; ++k) {
        // Twelve stakes stand 30 degrees apart, and each step of v turns them by 10 degrees.
        const double a = (k * 30 + v * 10) * M_PI / 180.0;
        const QPointF at(rx * std::cos(a), ry * std::sin(a));
        // The vertical part is scaled by ry / rx so that the stakes lie as flat as the ring. With
        // radii 27 and 13 a stake at the bottom has 2.9 units here instead of 6.
        const QPointF out(std::cos(a) * 6, std::sin(a) * 6 * ry / rx);
        p.setPen(QPen(QColor(60, 36, 14), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - out * 0.5, at + out);
        p.setPen(QPen(QColor(170, 120, 60), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at - out * 0.5, at + out);
    }
    p.restore();
}

// A trench: an earth bank with a dark ditch, broken at one place per variant.
void DrawTrench(QPainter& p, int v, double rx, double ry) {
    const QRectF ring(32 - rx, 32 - ry, 2 * rx, 2 * ry);
    // The arc starts 30 degrees past the gap's centre and spans 300, leaving 60 open. The gap is
    // therefore centred on v * 60 degrees, counter-clockwise from the right: variant 1 is open
    // from 30 to 90.
    const int start = (v * 60 + 30) * 16;
    const int span = 300 * 16;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 88, 48), 7, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, start, span);
    // The ditch uses the same angles as the bank but lies 2 units further in, so the gap stays in
    // one place and more of the bank shows outside. Flat caps keep the strokes from reaching into
    // the gap.
    p.setPen(QPen(QColor(48, 32, 18), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring.adjusted(2, 2, -2, -2), start, span);
}

// The cases must match IsMarkerCell. A number listed there without a case here would be reported
// as drawn yet stay blank, and a case missing from that list would not be reached.
void DrawMarkerCell(QPainter& p, int cell) {
    switch (cell) {
    case 0:
        p.setPen(InkPen(2));
        p.setBrush(QColor(170, 170, 170));
        p.drawEllipse(QPointF(32, 32), 7, 7);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(32, 32), 2, 2);
        break;
    case 1:
        DrawTarget(p);
        break;
    case 2:
    case 10:
        DrawEye(p, QPointF(42, 18), 13);
        break;
    case 11:
        DrawCrossedSabres(p, QPointF(22, 42), 15);
        break;
    case 46:
        DrawSupplySource(p, QPointF(45, 44), 9);
        break;
    default:
        break;
    }
}

bool IsMarkerCell(int cell) {
    return cell == 0 || cell == 1 || cell == 2 || cell == 10 || cell == 11 || cell == 46;
}

} // namespace

// Paints a counter in layers from the back: an optional highlight ring, the coloured face, then
// the bevel or the question mark. Variant 0 is plain, 1 and 2 add a ring, and 3 adds the question
// mark.
void DrawCounterFace(QPainter& p, int colour, int variant, SymbolStyle style) {
    const QRectF face(12, 12, 40, 40);
    const double radius = style == SymbolStyle::Alt ? 7 : 1;
    if (variant == 1 || variant == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The ring is made of two full squares that the face then covers in the middle. Growing by
        // 7 and by 5.5 leaves an ink rim of 1.5 units around the highlight.
        p.drawRoundedRect(face.adjusted(-7, -7, 7, 7), radius + 4, radius + 4);
        p.setBrush(variant == 1 ? kHighlight1 : kHighlight2);
        p.drawRoundedRect(face.adjusted(-5.5, -5.5, 5.5, 5.5), radius + 3, radius + 3);
    }
    p.setPen(QPen(ForceDark(colour), 2.4));
    p.setBrush(ForceColour(colour));
    p.drawRoundedRect(face, radius, radius);
    if (style == SymbolStyle::Block) { // a bevel
        // The light line runs along the left and top edges, inside the outline, as if the counter
        // were lit from the upper left.
        p.setPen(QPen(ForceLight(colour), 2));
        p.drawLine(QPointF(15, 49), QPointF(15, 15));
        p.drawLine(QPointF(15, 15), QPointF(49, 15));
    }
    if (variant == 3) {
        p.setFont(art::Sans(28));
        p.setPen(ForceInk(colour));
        p.drawText(face, Qt::AlignCenter, "?");
    }
}

void DrawObjective(QPainter& p, int colour) {
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 30), QPointF(14, 6));
    QPolygonF flag;
    flag << QPointF(15, 7) << QPointF(31, 11) << QPointF(15, 19);
    p.setPen(InkPen(1.8));
    p.setBrush(ForceColour(colour));
    p.drawPolygon(flag);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    // Drawn last so that the gold ball covers the top end of the pole.
    p.drawEllipse(QPointF(14, 6), 2.4, 2.4);
}

// Levels 0 to 4 show a letter on the gold disc; any other value shows a red star, which
// DrawSymbolCell asks for with -1.
void DrawLeaderMedal(QPainter& p, int level) {
    p.setPen(InkPen(2.2));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(32, 32), 13, 13);
    p.setPen(QPen(QColor(255, 240, 170), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 32), 10, 10);
    if (level >= 0 && level <= 4) {
        // The letters follow the level number, not the alphabet, so level 4 shows B. The array has
        // exactly the five entries that the range test above admits.
        static const char* kLetters[] = {"A", "W", "C", "D", "B"};
        p.setFont(art::Sans(16));
        p.setPen(kInk);
        p.drawText(QRectF(16, 16, 32, 32), Qt::AlignCenter, kLetters[level]);
    } else {
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            // Even points lie on the outer radius of 9 and odd ones on the inner 4, which makes
            // five spikes. Subtracting 90 degrees puts the first at (32, 23), so the star stands
            // upright.
            const double r = k % 2 == 0 ? 9 : 4;
            const double a = (k * 36 - 90) * M_PI / 180.0;
            star << QPointF(32 + r * std::cos(a), 32 + r * std::sin(a));
        }
        p.setPen(InkPen(1.2));
        p.setBrush(QColor(180, 30, 30));
        p.drawPolygon(star);
    }
}

// Finds the picture for a cell of the larger 2D sheets. The number ranges do not overlap, and a
// new one must keep it so, because the first match returns. Style affects counters and units; the
// remaining pictures are the same in all three styles.
bool DrawSymbolCell(QPainter& p, int cell, SymbolStyle style, bool panelSheet) {
    if (IsMarkerCell(cell)) {
        DrawMarkerCell(p, cell);
        return true;
    }
    if (cell >= 12 && cell < 36) {
        // Four variants follow one another for each of six colours: cell 27 is 15 past the start,
        // so colour 3 with variant 3, the question mark.
        DrawCounterFace(p, (cell - 12) / 4, (cell - 12) % 4, style);
        return true;
    }
    if (cell >= 36 && cell < 42) {
        DrawObjective(p, cell - 36);
        return true;
    }
    if (const auto look = LookOf(cell)) {
        switch (style) {
        case SymbolStyle::Nato:
            DrawNatoUnit(p, *look);
            break;
        case SymbolStyle::Alt:
            DrawAltUnit(p, *look);
            break;
        case SymbolStyle::Block:
            DrawBlockUnit(p, *look);
            break;
        }
        return true;
    }
    if (cell >= 96 && cell < 120) {
        // Four kinds of six facings each: cell 109 is 13 past the start, so kind 2, the line, at
        // facing 1.
        DrawPanelFormation(p, (cell - 96) / 6, (cell - 96) % 6);
        return true;
    }
    if (cell >= 120 && cell < 126) {
        DrawAbatis(p, cell - 120, 24, 22);
        return true;
    }
    if (cell >= 132 && cell < 138) {
        DrawTrench(p, cell - 132, 25, 23);
        return true;
    }
    if (cell >= 276 && cell <= 281) {
        // Cells 276 to 280 become levels 0 to 4; 281 is sent as -1 to get the star.
        DrawLeaderMedal(p, cell == 281 ? -1 : cell - 276);
        return true;
    }
    switch (cell) {
    case 42:
        DrawSquareFormation(p);
        return true;
    case 43:
        DrawSkirmishLine(p);
        return true;
    case 44:
        DrawRouted(p);
        return true;
    case 45:
        DrawUncrewed(p);
        return true;
    case 47:
        DrawShip(p);
        return true;
    case 85:
        DrawWagon(p);
        return true;
    case 87:
        DrawDisorderMark(p);
        return true;
    case 88:
        DrawSquareFormation(p);
        return true;
    case 89:
        DrawSkirmishLine(p);
        return true;
    default:
        (void)panelSheet;
        return false;
    }
}

// The 3D sheets number their cells differently: 168 and 180 start fortifications here but infantry
// in DrawSymbolCell, so the two functions cannot share their tests. Counters use the Nato style,
// which gives nearly square corners and no bevel.
bool Draw3DSymbolCell(QPainter& p, int cell) {
    if (IsMarkerCell(cell)) {
        DrawMarkerCell(p, cell);
        return true;
    }
    if (cell >= 12 && cell < 36) {
        DrawCounterFace(p, (cell - 12) / 4, (cell - 12) % 4, SymbolStyle::Nato);
        return true;
    }
    if (cell >= 36 && cell < 42) {
        DrawObjective(p, cell - 36);
        return true;
    }
    if (cell == 87) {
        DrawDisorderMark(p);
        return true;
    }
    // The 3D hexes are squat, so the fortifications are flattened rings.
    if (cell >= 168 && cell < 174) {
        DrawAbatis(p, cell - 168, 27, 13);
        return true;
    }
    if (cell >= 180 && cell < 186) {
        DrawTrench(p, cell - 180, 27, 13);
        return true;
    }
    return false;
}

// Mode 0: 32-pixel cells round a 13 x 15 hex, centre at (16, 16); crisp pixels.
bool DrawTinySymbolCell(QPainter& p, int cell, SymbolStyle style) {
    // Without this, edges would blend with the background and the one-pixel details would blur.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    // Fills whole pixels from x to x + w - 1 and likewise in y, without using the painter's pen or
    // brush.
    auto box = [&](int x, int y, int w, int h, const QColor& c) {
        p.fillRect(QRect(x, y, w, h), c);
    };
    if (cell >= 12 && cell < 36) {
        const int c = (cell - 12) / 4;
        const int v = (cell - 12) % 4;
        // The nested squares share pixel 15 as their middle and are 13, 11, 9 and 7 wide. Each
        // covers the centre of the one before, so a one-pixel frame of each outer square remains:
        // ink, highlight, dark edge, then the face.
        if (v == 1 || v == 2) {
            box(9, 9, 13, 13, kInk);
            box(10, 10, 11, 11, v == 1 ? kHighlight1 : kHighlight2);
        }
        box(11, 11, 9, 9, ForceDark(c));
        box(12, 12, 7, 7, ForceColour(c));
        if (v == 3) {
            box(15, 13, 1, 1, ForceInk(c));
            box(15, 15, 1, 3, ForceInk(c));
        }
        if (style == SymbolStyle::Block && v == 0)
            box(12, 12, 7, 1, ForceLight(c));
        return true;
    }
    if (cell >= 36 && cell < 42) {
        box(9, 8, 1, 6, kInk);
        box(10, 8, 4, 3, ForceColour(cell - 36));
        box(10, 11, 4, 1, kInk);
        return true;
    }
    if (const auto look = LookOf(cell)) {
        const QColor fill = FillColour(look->fill);
        // A slanted bar cannot be drawn in so few pixels, so in the Block style the four slanting
        // facings get a square in place of the wide bar. The branches above take columns,
        // artillery and mounted cavalry first, so this concerns infantry in line and dismounted
        // cavalry.
        const bool rotated =
            style == SymbolStyle::Block &&
            (look->facing == 1 || look->facing == 2 || look->facing == 4 || look->facing == 5);
        // Each branch keeps a shape of its own, so it reads at 13 x 15 pixels.
        if (look->type == Type::Infantry && look->alt) { // column: upright
            box(14, 12, 3, 7, kInk);
            box(15, 13, 1, 5, fill);
        } else if (look->type == Type::Artillery) { // a square with the gun's dot
            box(13, 13, 5, 5, kInk);
            box(14, 14, 3, 3, fill);
            box(15, 15, 1, 1, kInk);
            if (look->alt) // limbered: the trail behind
                box(10, 15, 3, 1, kInk);
        } else if (look->type == Type::Cavalry && look->alt) { // mounted: a slanted bar
            box(13, 14, 6, 1, kInk);
            box(12, 15, 6, 2, kInk);
            box(11, 17, 6, 1, kInk);
            box(14, 15, 3, 1, fill);
            box(13, 16, 3, 1, fill);
        } else if (rotated) {
            box(13, 13, 5, 5, kInk);
            box(14, 14, 3, 3, fill);
        } else {
            box(12, 14, 7, 4, kInk);
            box(13, 15, 5, 2, fill);
            if (look->type == Type::Cavalry) { // dismounted: the slash across
                // Steps up from the lower left to the upper right within the two rows of fill, at
                // x 13, 15 and 17.
                box(13, 16, 1, 1, kInk);
                box(15, 15, 1, 2, kInk);
                box(17, 15, 1, 1, kInk);
            }
        }
        // The facing: a pip on the counter's edge.
        static const std::array<QPoint, 6> kPip{QPoint(15, 10), QPoint(19, 11), QPoint(19, 19),
                                                QPoint(15, 20), QPoint(11, 19), QPoint(11, 11)};
        // LookOf takes the facing modulo 6, so the index stays within the six entries. They run
        // clockwise from the top of the counter.
        const QPoint pip = kPip[static_cast<size_t>(look->facing)];
        box(pip.x(), pip.y(), 1, 1, kPaper); // pale and dark, so it shows on every colour
        box(pip.x() + 1, pip.y(), 1, 1, kInk);
        return true;
    }
    if (cell >= 276 && cell <= 281) {
        box(13, 13, 5, 5, kInk);
        box(14, 14, 3, 3, cell == 281 ? QColor(200, 40, 40) : kGold);
        return true;
    }
    // In these sheets 96 to 101 are abatis, while DrawSymbolCell uses the same numbers for a panel
    // formation. Six stakes stand 60 degrees apart, so turns of 10 degrees give six different
    // rings. Variant 0 places its first stake at (21, 15).
    if (cell >= 96 && cell < 102) { // abatis, mode 0
        const int v = cell - 96;
        for (int k = 0; k < 6; ++k) {
            const double a = (k * 60 + v * 10) * M_PI / 180.0;
            box(15 + static_cast<int>(std::lround(6 * std::cos(a))),
                15 + static_cast<int>(std::lround(6 * std::sin(a))), 2, 2, QColor(96, 60, 24));
        }
        return true;
    }
    if (cell >= 108 && cell < 114) { // trench, mode 0
        const int v = cell - 108;
        for (int k = 0; k < 24; ++k) {
            // The 24 dots lie 15 degrees apart, and leaving out four in a row opens the trench at
            // one place: variant 1 drops dots 4 to 7.
            if (k / 4 == v)
                continue;
            const double a = k * 15 * M_PI / 180.0;
            box(15 + static_cast<int>(std::lround(6 * std::cos(a))),
                15 + static_cast<int>(std::lround(6 * std::sin(a))), 1, 1, QColor(70, 46, 20));
        }
        return true;
    }
    switch (cell) {
    case 0:
        box(14, 14, 3, 3, QColor(90, 90, 90));
        return true;
    case 1:
        // The pen was switched off at the top, so this outline has to set its own.
        p.setPen(QPen(QColor(240, 30, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(10, 10, 11, 11));
        return true;
    case 2:
    case 10:
        box(18, 9, 4, 3, kInk);
        box(19, 10, 2, 1, kPaper);
        return true;
    case 11:
        for (int k = 0; k < 5; ++k) {
            // The two diagonals run down together and meet at (12, 19) when k is 2, forming a
            // cross.
            box(10 + k, 17 + k, 1, 1, QColor(220, 20, 20));
            box(14 - k, 17 + k, 1, 1, QColor(220, 20, 20));
        }
        return true;
    case 42:
        box(12, 12, 7, 7, kInk);
        box(13, 13, 5, 5, kPaper);
        box(14, 14, 3, 3, kInk);
        return true;
    case 43:
        for (int x : {12, 15, 18})
            box(x, 15, 2, 2, kPaper);
        return true;
    case 44:
        box(12, 14, 7, 4, kInk);
        box(13, 15, 5, 2, QColor(236, 70, 50));
        return true;
    case 45:
        box(12, 14, 7, 4, kInk);
        box(13, 15, 5, 2, QColor(178, 178, 172));
        return true;
    case 46:
        box(19, 19, 3, 3, QColor(150, 100, 48));
        return true;
    case 47:
        box(12, 16, 7, 2, QColor(120, 74, 32));
        box(15, 12, 1, 4, kInk);
        box(16, 12, 2, 3, kPaper);
        return true;
    case 85:
        box(12, 14, 7, 3, kPaper);
        box(12, 17, 2, 1, kInk);
        box(17, 17, 2, 1, kInk);
        return true;
    case 87:
        box(14, 12, 3, 6, QColor(255, 160, 0));
        return true;
    default:
        return false;
    }
}

} // namespace art
