// The panel's pictures, all keyed: "Units" (60 x 85, 10 a row; picture
// number = nation x 10 + role, then 60 ship and 61 pioneers), "Leaders"
// (47 x 59, 12 a row; nation x 12 + variant), "Anon" (a row a side; cell 0
// the hidden portrait, 1-11 anonymous officers) and "Unknown" (a hidden
// stack of side 0, then of side 1).
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"

#include <QPainterPath>

#include <array>

namespace {

constexpr QSize kUnit(60, 85);
constexpr QSize kPortrait(47, 59);
const QColor kInk(22, 20, 18);
const QColor kSkin(232, 188, 150);

// The colours that tell nations apart; the figure painters take them as a set and choose the
// shapes by role.
struct Dress {
    QColor coat, facing, trousers;
};

// The table is built once, on the first call. Nations from 6 up wrap round to the start, but a
// negative one would index outside the array; the callers here pass 0 to 5.
Dress DressOf(int nation) {
    static const std::array<Dress, 6> kDress{{
        {QColor(36, 60, 150), QColor(200, 30, 30), QColor(236, 234, 226)},
        {QColor(196, 30, 30), QColor(236, 200, 60), QColor(150, 150, 154)},
        {QColor(40, 44, 72), QColor(200, 40, 40), QColor(140, 140, 146)},
        {QColor(30, 92, 50), QColor(200, 40, 40), QColor(236, 234, 226)},
        {QColor(238, 234, 222), QColor(200, 40, 40), QColor(130, 170, 220)},
        {QColor(226, 190, 50), QColor(40, 70, 170), QColor(236, 234, 226)},
    }};
    return kDress[static_cast<size_t>(nation % 6)];
}

// Roles of a picture number's last digit.
enum Role {
    // The order is part of the sheet's numbering: UnitPicture compares these with number % 10, so
    // moving an entry changes which picture a number shows.
    kLine,
    kLight,
    kGuard,
    kMilitia,
    kHeavyCav,
    kLightCav,
    kDragoon,
    kFootGun,
    kHorseGun,
    kWagon
};

// `head` is the centre of the face, so every hat lies at negative y offsets from it. It must be
// drawn after the face, whose top it covers. Roles without a branch of their own, gunners
// included, get the shako.
void Hat(QPainter& p, QPointF head, int role, const Dress& d) {
    p.setPen(QPen(kInk, 1));
    if (role == kGuard) { // a tall fur cap
        p.setBrush(QColor(30, 26, 24));
        p.drawRoundedRect(QRectF(head.x() - 6, head.y() - 17, 12, 13), 4, 4);
    } else if (role == kHeavyCav || role == kDragoon) { // a crested helmet
        p.setBrush(QColor(190, 176, 120));
        // Qt counts chord angles in sixteenths of a degree; 0 to 180 * 16 is the upper half of the
        // ellipse.
        p.drawChord(QRectF(head.x() - 6, head.y() - 10, 12, 12), 0, 180 * 16);
        p.setBrush(QColor(30, 26, 24));
        p.drawRect(QRectF(head.x() - 1.5, head.y() - 12, 3, 6));
    } else if (role == kLightCav) { // a busby with a plume
        p.setBrush(QColor(40, 30, 26));
        p.drawRect(QRectF(head.x() - 5, head.y() - 12, 10, 8));
        p.setBrush(d.facing);
        p.drawEllipse(QPointF(head.x() + 4, head.y() - 13), 2, 3);
    } else if (role == kMilitia) { // a round hat
        p.setBrush(QColor(70, 56, 40));
        p.drawEllipse(QRectF(head.x() - 8, head.y() - 6, 16, 3));
        p.drawRect(QRectF(head.x() - 4, head.y() - 10, 8, 5));
    } else { // a shako with a plume of the facing colour
        p.setBrush(QColor(26, 24, 24));
        p.drawRect(QRectF(head.x() - 5, head.y() - 12, 10, 8));
        p.setBrush(role == kLight ? QColor(40, 140, 60) : d.facing);
        p.drawRect(QRectF(head.x() - 1.5, head.y() - 16, 3, 4));
    }
}

// Everything is measured upwards from `foot`, the ground point between the boots, so a caller
// places the figure with one point. Later parts cover earlier ones: the coat hides the top of the
// trousers, and the hat comes after the face. With the foot at y = 83 the musket's tip is at 7,
// inside the 85-pixel cell.
void StandingFigure(QPainter& p, QPointF foot, int role, const Dress& d, bool musket) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(30, 26, 24));
    p.drawRect(QRectF(foot.x() - 7, foot.y() - 4, 6, 4));
    p.drawRect(QRectF(foot.x() + 1, foot.y() - 4, 6, 4));
    p.setBrush(d.trousers);
    p.drawRect(QRectF(foot.x() - 7, foot.y() - 26, 6, 22));
    p.drawRect(QRectF(foot.x() + 1, foot.y() - 26, 6, 22));
    p.setBrush(d.coat);
    p.drawRect(QRectF(foot.x() - 9, foot.y() - 50, 18, 26));
    p.drawRect(QRectF(foot.x() - 13, foot.y() - 49, 4, 20)); // arms
    p.drawRect(QRectF(foot.x() + 9, foot.y() - 49, 4, 20));
    p.setBrush(d.facing);
    p.drawRect(QRectF(foot.x() - 13, foot.y() - 31, 4, 3));
    p.drawRect(QRectF(foot.x() + 9, foot.y() - 31, 4, 3));
    p.drawRect(QRectF(foot.x() - 5, foot.y() - 52, 10, 3));
    // Cross belts.
    p.setPen(QPen(QColor(246, 244, 236), 2));
    p.drawLine(QPointF(foot.x() - 8, foot.y() - 49), QPointF(foot.x() + 8, foot.y() - 27));
    p.drawLine(QPointF(foot.x() + 8, foot.y() - 49), QPointF(foot.x() - 8, foot.y() - 27));
    // Back to the thin ink pen, or the face would get the belts' white outline.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kSkin);
    const QPointF head(foot.x(), foot.y() - 57);
    p.drawEllipse(head, 5, 5.5);
    Hat(p, head, role, d);
    if (musket) {
        p.setPen(QPen(QColor(90, 56, 24), 2.5));
        p.drawLine(QPointF(foot.x() + 15, foot.y() - 6), QPointF(foot.x() + 15, foot.y() - 66));
        p.setPen(QPen(QColor(200, 200, 206), 1.2));
        p.drawLine(QPointF(foot.x() + 15, foot.y() - 66), QPointF(foot.x() + 15, foot.y() - 76));
    }
}

// Uses fixed coordinates in the 60 x 85 cell, unlike StandingFigure, so it can only be moved
// through the painter.
void Horseman(QPainter& p, int role, const Dress& d) {
    // The horse seen from the side, the rider above it.
    p.setPen(QPen(kInk, 1));
    p.setBrush(role == kHeavyCav ? QColor(60, 40, 30) : QColor(130, 82, 44));
    p.drawEllipse(QRectF(6, 44, 44, 20));
    QPainterPath neck;
    neck.moveTo(40, 50);
    neck.lineTo(50, 30);
    neck.lineTo(58, 34);
    neck.lineTo(52, 54);
    neck.closeSubpath();
    p.drawPath(neck);
    // Legs start at y = 60, inside the body that ends at 64, so no gap shows between them.
    for (double x : {10.0, 18.0, 38.0, 45.0})
        p.drawRect(QRectF(x, 60, 4, 22));
    p.setBrush(d.coat);
    p.drawRect(QRectF(22, 24, 14, 22));
    p.setBrush(d.trousers);
    p.drawRect(QRectF(24, 44, 8, 14));
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(29, 18), 5, 5.5);
    // The same point as the face above; the two must move together.
    Hat(p, QPointF(29, 18), role, d);
    p.setPen(QPen(QColor(210, 210, 216), 2));
    p.drawLine(QPointF(36, 34), QPointF(50, 8)); // the sabre raised
}

void Gunner(QPainter& p, int role, const Dress& d) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(40, 40, 42));
    QPolygonF barrel;
    barrel << QPointF(4, 56) << QPointF(40, 48) << QPointF(42, 54) << QPointF(6, 64);
    p.drawPolygon(barrel);
    p.setBrush(QColor(150, 96, 40));
    p.drawEllipse(QPointF(16, 66), 13, 13);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(16, 66), 3, 3);
    // The man is a StandingFigure at 0.72 of its size, painted over the gun. His foot at (40, 114)
    // lands at (46.8, 82.1) in the cell. The role passed on only chooses his hat: a busby for
    // horse guns, a shako for foot guns.
    p.save();
    p.translate(18, 0);
    p.scale(0.72, 0.72);
    StandingFigure(p, QPointF(40, 114), role == kHorseGun ? kLightCav : kLine, d, false);
    p.restore();
    p.setPen(QPen(QColor(90, 56, 24), 2));
    // After the restore, so these are cell coordinates again.
    p.drawLine(QPointF(58, 40), QPointF(36, 84)); // the rammer
}

void WagonPicture(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(170, 120, 64));
    p.drawRect(QRectF(4, 46, 52, 16));
    p.setBrush(QColor(240, 236, 220));
    // The upper half of a box from y = 28 to 64 ends at 46, exactly on the top of the wagon's
    // body.
    p.drawChord(QRectF(4, 28, 52, 36), 0, 180 * 16);
    p.setBrush(QColor(70, 46, 24));
    p.drawEllipse(QPointF(14, 68), 9, 9);
    p.drawEllipse(QPointF(46, 68), 9, 9);
}

void ShipPicture(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    QPolygonF hull;
    hull << QPointF(2, 60) << QPointF(58, 60) << QPointF(48, 76) << QPointF(10, 76);
    p.setBrush(QColor(110, 66, 30));
    p.drawPolygon(hull);
    p.drawLine(QPointF(30, 60), QPointF(30, 10));
    QPolygonF sail;
    // The sails stop one pixel to either side of the mast at x = 30, which leaves it visible
    // between them.
    sail << QPointF(31, 12) << QPointF(54, 56) << QPointF(31, 56);
    p.setBrush(QColor(240, 236, 220));
    p.drawPolygon(sail);
    QPolygonF jib;
    jib << QPointF(29, 16) << QPointF(29, 56) << QPointF(8, 56);
    p.drawPolygon(jib);
}

void UnitPicture(QPainter& p, int number) {
    // Taken out before the split into nation and role, which would make it nation 6, role 0.
    if (number == 60) {
        ShipPicture(p);
        return;
    }
    // 61 is set by hand to a line figure of nation 0; the plain split would give role 1. Other
    // numbers divide: 37 is nation 3, role 7, a foot gun.
    const int nation = number == 61 ? 0 : number / 10;
    const int role = number == 61 ? kLine : number % 10;
    const Dress d = DressOf(nation);
    switch (role) {
    case kHeavyCav:
    case kLightCav:
    case kDragoon:
        Horseman(p, role, d);
        break;
    case kFootGun:
    case kHorseGun:
        Gunner(p, role, d);
        break;
    case kWagon:
        // Takes no dress, so the wagons of all nations look the same.
        WagonPicture(p);
        break;
    default:
        // Roles 0 to 3 end here and differ only in their hats.
        StandingFigure(p, QPointF(27, 83), role, d, true);
        break;
    }
    if (number == 61) { // pioneers carry an axe
        p.setPen(QPen(QColor(90, 56, 24), 2.5));
        p.drawLine(QPointF(6, 40), QPointF(14, 70));
        p.setBrush(QColor(170, 170, 176));
        p.drawRect(QRectF(3, 36, 8, 6));
    }
}

void QuestionMark(QPainter& p, const QRectF& r, int pixels, const QColor& colour) {
    p.setFont(art::Sans(pixels));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, "?");
}

// A head-and-shoulders portrait; the variant picks hair, whiskers and hat.
void Portrait(QPainter& p, int nation, int variant, bool anonymous) {
    // Anonymous portraits take fixed greys and return before the variant is used, so all of them
    // come out alike; AnonPortrait then adds what tells them apart.
    const Dress d = anonymous ? Dress{QColor(90, 90, 96), QColor(60, 60, 66), QColor(0, 0, 0)}
                              : DressOf(nation);
    p.setPen(QPen(kInk, 1));
    p.setBrush(d.coat);
    QPainterPath shoulders;
    shoulders.moveTo(2, 58);
    shoulders.cubicTo(3, 42, 12, 38, 23.5, 38);
    shoulders.cubicTo(35, 38, 44, 42, 45, 58);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(236, 200, 80)); // epaulettes
    p.drawEllipse(QRectF(5, 39, 10, 5));
    p.drawEllipse(QRectF(32, 39, 10, 5));
    p.setBrush(d.facing);
    p.drawRect(QRectF(18, 36, 11, 6));
    if (anonymous) {
        p.setBrush(QColor(60, 60, 64));
        p.drawEllipse(QPointF(23.5, 25), 9, 11);
        return;
    }
    const std::array<QColor, 4> hair{QColor(60, 40, 24), QColor(30, 26, 24), QColor(150, 150, 150),
                                     QColor(150, 96, 50)};
    const QColor h = hair[static_cast<size_t>(variant % 4)];
    p.setBrush(h); // hair behind the face
    p.drawEllipse(QPointF(23.5, 22), 10, 8);
    // Each variant is a little darker, from (226, 184, 146) at 0 to (193, 162, 124) at 11. This
    // separates variants that otherwise match: 0 and 4 have the same hair, whiskers, moustache and
    // hat.
    p.setBrush(QColor(226 - variant * 3, 184 - variant * 2, 146 - variant * 2));
    p.drawEllipse(QPointF(23.5, 27), 8.5, 10);
    // No outline for whiskers, moustache and eyes, which are too small to carry one.
    p.setPen(Qt::NoPen);
    p.setBrush(h);
    // Left out for variants 2, 5, 8 and 11.
    if (variant % 3 != 2) { // side whiskers
        p.drawRect(QRectF(15.5, 24, 2.5, 6));
        p.drawRect(QRectF(29, 24, 2.5, 6));
    }
    if (variant % 2 == 0) { // a moustache
        QPainterPath m;
        m.moveTo(18, 32.5);
        m.quadTo(23.5, 29.5, 29, 32.5);
        m.quadTo(23.5, 31.5, 18, 32.5);
        p.drawPath(m);
    }
    p.setBrush(kInk);
    p.drawEllipse(QPointF(20.5, 25), 1.1, 1.1);
    p.drawEllipse(QPointF(26.5, 25), 1.1, 1.1);
    p.setPen(QPen(QColor(130, 70, 60), 0.9));
    p.drawLine(QPointF(21, 34.5), QPointF(26, 34.5));
    // A bicorne worn athwart, or fore and aft, with a cockade.
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(26, 24, 24));
    QPainterPath hat;
    // The same test as for the moustache, so the wide hat and the moustache come together.
    if (variant % 2 == 0) {
        hat.moveTo(2, 19);
        hat.quadTo(23.5, -6, 45, 19);
        hat.quadTo(23.5, 12, 2, 19);
    } else {
        hat.moveTo(12, 19);
        hat.quadTo(14, 0, 23.5, 0);
        hat.quadTo(33, 0, 35, 19);
        hat.quadTo(23.5, 15, 12, 19);
    }
    p.drawPath(hat);
    p.setPen(QPen(QColor(220, 180, 60), 1));
    // The brush is still the dark one, so this fills the hat again and lays a gold edge over the
    // ink one.
    p.drawPath(hat);
    p.setPen(QPen(kInk, 1));
    p.setBrush(d.facing);
    p.drawEllipse(QPointF(variant % 2 == 0 ? 33 : 23.5, variant % 2 == 0 ? 11 : 9), 2.6, 2.6);
}

// Row = side: cell 0 the hidden portrait, the others anonymous officers.
void AnonPortrait(QPainter& p, int n) {
    // The sheet has 12 cells a row, so cells 0 to 11 are side 0 and 12 to 23 side 1.
    const int side = n / 12;
    Portrait(p, side == 0 ? 0 : 1, n % 12, true);
    if (n % 12 == 0) {
        QuestionMark(p, QRectF(13, 12, 21, 24), 18, QColor(250, 250, 250));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(art::SideColour(side));
        // The badge carries the side's colour, in three widths: cell 13 gives 4 + 1 = 5, half the
        // width of the ellipse.
        p.drawEllipse(QPointF(23.5, 50), 4 + n % 3, 3);
    }
}

// A huddle of grey figures in the side's colour under a question mark.
void HiddenStack(QPainter& p, int side) {
    const Dress d{art::SideColour(side).darker(140), QColor(90, 90, 96), QColor(120, 120, 126)};
    for (int k = 0; k < 3; ++k) {
        p.save();
        // Shifts of -14, 0 and 14, with the outer two 6 lower. Their feet come to y = 86, so the
        // cell's clip cuts them off. Each figure overlaps the one before it.
        p.translate(-14 + k * 14, k == 1 ? 0 : 6);
        StandingFigure(p, QPointF(30, 80), kLine, d, false);
        p.restore();
    }
    QuestionMark(p, QRectF(0, 2, 60, 40), 26, QColor(255, 235, 0));
}

// Runs `draw` for each number in a cell of its own, in unscaled pixels with the origin at the
// cell's corner. The clip leaves a pixel free all round. Rows round up: 62 pictures at 10 a row
// make 7 rows, and the last 8 cells stay empty.
QImage Sheet(QSize cell, int columns, int count, const std::function<void(QPainter&, int)>& draw) {
    const int rows = (count + columns - 1) / columns;
    QImage layer = art::NewLayer(cell.width() * columns, cell.height() * rows);
    QPainter p(&layer);
    art::Smooth(p);
    for (int n = 0; n < count; ++n) {
        p.save();
        p.translate((n % columns) * cell.width(), (n / columns) * cell.height());
        p.setClipRect(QRect(1, 1, cell.width() - 2, cell.height() - 2));
        draw(p, n);
        p.restore();
    }
    return art::Flatten(layer);
}

} // namespace

void WriteInfoPictures(ArtOutput& out) {
    // 62 is 6 nations of 10 roles, plus the ship and the pioneers. More nations would run into
    // numbers 60 and 61.
    out.Write("Info/Units.bmp", Sheet(kUnit, 10, 62, UnitPicture), kUnit);
    // 72 is 6 nations of 12 variants; the lambda splits the cell number into the two.
    out.Write(
        "Info/Leaders.bmp",
        Sheet(kPortrait, 12, 72, [](QPainter& p, int n) { Portrait(p, n / 12, n % 12, false); }),
        kPortrait);
    out.Write("Info/Anon.bmp", Sheet(kPortrait, 12, 24, AnonPortrait), kPortrait);
    // The cell number itself is the side.
    out.Write("Info/Unknown.bmp", Sheet(kUnit, 2, 2, HiddenStack), kUnit);
}
