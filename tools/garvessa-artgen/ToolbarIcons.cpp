/*
 * Draws the picture for a toolbar command in a 40 by 40 square, which the caller scales to the
 * button. DrawCommandIcon looks the command number up in a fixed table, takes a colour from the
 * entry's group and switches on its picture. Text pictures become lettered badges, and the rest
 * are built from QPainter shapes, with helpers for arrows, sabres and the magnifier. Later shapes
 * cover earlier ones, so the drawing order within a picture matters. The pen, brush and font are
 * left changed, so a caller that needs them must save the painter first.
 */
#include "tools/garvessa-artgen/ToolbarIcons.h"

#include "tools/garvessa-artgen/Paint.h"

#include <QPainterPath>

#include <cmath>
#include <cstring>
#include <map>

namespace {

const QColor kInk(24, 24, 28);

enum class Group { Command, Melee, Report, View, Highlight, Ai, Toolbar, File };

// The default branch serves File, and a group added without a case of its own would silently get
// the same green.
QColor GroupColour(Group g) {
    switch (g) {
    case Group::Command:
        return QColor(40, 90, 190);
    case Group::Melee:
        return QColor(190, 40, 40);
    case Group::Report:
        return QColor(140, 96, 40);
    case Group::View:
        return QColor(20, 130, 130);
    case Group::Highlight:
        return QColor(236, 196, 20);
    case Group::Ai:
        return QColor(120, 60, 170);
    case Group::Toolbar:
        return QColor(110, 110, 116);
    default:
        return QColor(60, 120, 60);
    }
}

// Speed1 to Speed4 must stay next to each other and in this order, because the number of triangles
// is worked out from their distance to Speed1.
enum class Pict {
    Text,
    Crosshair,
    NextStack,
    PrevStack,
    Roam,
    Map,
    Disk,
    Speed1,
    Speed2,
    Speed3,
    Speed4,
    Pause,
    Next,
    TopOfStack,
    BottomOfStack,
    TurnCw,
    TurnCcw,
    AboutFace,
    Square,
    Charge,
    Remove,
    Undo,
    Cannon,
    Tree,
    Flag,
    Barrel,
    Cloud,
    Victory,
    Sabres,
    SabresPlus,
    SabresCheck,
    SabresClear,
    ZoomIn,
    ZoomOut,
    FullScreen,
    Contours,
    Slope,
    Hex,
    UnitsOff,
    Base,
    Bars,
    Eye,
    Range,
    Boot
};

// `text` is read just for Pict::Text; entries with other pictures leave it empty.
struct Icon {
    Group group;
    Pict pict;
    const char* text = "";
};

// The table is built on the first call and kept for the life of the program, so references into it
// stay valid. Command numbers must be unique: std::map keeps one entry per key, and a second one
// for the same number would be dropped without an error. Several commands may share a picture, as
// 201 and 202 do.
const std::map<int, Icon>& Icons() {
    static const std::map<int, Icon> kIcons{
        {1615, {Group::Command, Pict::Crosshair}},
        {1503, {Group::View, Pict::NextStack}},
        {1504, {Group::View, Pict::PrevStack}},
        {1505, {Group::View, Pict::Roam}},
        {722, {Group::View, Pict::Map}},
        {910, {Group::Ai, Pict::Text, "AI"}},
        {103, {Group::File, Pict::Disk}},
        {1151, {Group::Toolbar, Pict::Text, "Al"}},
        {1152, {Group::Toolbar, Pict::Text, "Un"}},
        {1153, {Group::Toolbar, Pict::Text, "Co"}},
        {1154, {Group::Toolbar, Pict::Text, "Re"}},
        {1155, {Group::Toolbar, Pict::Text, "Ma"}},
        {1156, {Group::Toolbar, Pict::Text, "Hi"}},
        {1612, {Group::Ai, Pict::Speed1}},
        {1611, {Group::Ai, Pict::Speed2}},
        {1610, {Group::Ai, Pict::Speed3}},
        {1609, {Group::Ai, Pict::Speed4}},
        {1613, {Group::Ai, Pict::Pause}},
        {201, {Group::File, Pict::Next}},
        {202, {Group::File, Pict::Next}},
        {301, {Group::Command, Pict::TopOfStack}},
        {302, {Group::Command, Pict::BottomOfStack}},
        {303, {Group::Command, Pict::TurnCw}},
        {304, {Group::Command, Pict::TurnCcw}},
        {305, {Group::Command, Pict::AboutFace}},
        {306, {Group::Command, Pict::Text, "F"}},
        {307, {Group::Command, Pict::Text, "Sk"}},
        {309, {Group::Command, Pict::Square}},
        {310, {Group::Command, Pict::Text, "EL"}},
        {311, {Group::Command, Pict::Charge}},
        {312, {Group::Command, Pict::Text, "Br"}},
        {313, {Group::Command, Pict::Remove}},
        {314, {Group::Command, Pict::Cannon}},
        {315, {Group::Command, Pict::Undo}},
        {909, {Group::Ai, Pict::Text, "DF"}},
        {604, {Group::Report, Pict::Text, "LC"}},
        {601, {Group::Report, Pict::Text, "St"}},
        {501, {Group::Report, Pict::Text, "Sc"}},
        {502, {Group::Report, Pict::Text, "Ar"}},
        {503, {Group::Report, Pict::Text, "Rl"}},
        {605, {Group::Report, Pict::Text, "Rm"}},
        {720, {Group::Report, Pict::Tree}},
        {607, {Group::Report, Pict::Text, "Lo"}},
        {602, {Group::Report, Pict::Flag}},
        {603, {Group::Report, Pict::Barrel}},
        {609, {Group::Report, Pict::Cloud}},
        {606, {Group::Report, Pict::Victory}},
        {401, {Group::Melee, Pict::Sabres}},
        {402, {Group::Melee, Pict::SabresClear}},
        {403, {Group::Melee, Pict::SabresPlus}},
        {404, {Group::Melee, Pict::SabresCheck}},
        {405, {Group::Melee, Pict::Text, "%"}},
        {1501, {Group::View, Pict::ZoomIn}},
        {1502, {Group::View, Pict::ZoomOut}},
        {711, {Group::View, Pict::FullScreen}},
        {712, {Group::View, Pict::Text, "Ab"}},
        {713, {Group::View, Pict::Contours}},
        {714, {Group::View, Pict::Slope}},
        {715, {Group::View, Pict::Hex}},
        {716, {Group::View, Pict::Text, "ft"}},
        {717, {Group::View, Pict::Text, "xy"}},
        {718, {Group::View, Pict::Text, "%"}},
        {701, {Group::View, Pict::UnitsOff}},
        {702, {Group::View, Pict::Base}},
        {704, {Group::View, Pict::Text, "Ca"}},
        {705, {Group::View, Pict::Text, "L"}},
        {706, {Group::View, Pict::Flag}},
        {708, {Group::View, Pict::Boot}},
        {709, {Group::View, Pict::Eye}},
        {710, {Group::View, Pict::Range}},
        {724, {Group::View, Pict::Bars}},
        {801, {Group::Highlight, Pict::Eye}},
        {802, {Group::Highlight, Pict::Text, "Fi"}},
        {803, {Group::Highlight, Pict::Text, "Mv"}},
        {805, {Group::Highlight, Pict::Text, "Ds"}},
        {806, {Group::Highlight, Pict::Text, "Sw"}},
        {808, {Group::Highlight, Pict::Text, "Fx"}},
        {809, {Group::Highlight, Pict::Text, "Is"}},
        {811, {Group::Highlight, Pict::Text, "Or"}},
        {812, {Group::Highlight, Pict::Text, "Am"}},
        {813, {Group::Highlight, Pict::Text, "Ft"}},
        {814, {Group::Highlight, Pict::Text, "Dt"}},
        {817, {Group::Highlight, Pict::Text, "Cm"}},
    };
    return kIcons;
}

QPen Ink(double w) {
    return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// `d` is the unit vector along the arrow and `n` the one across it, so `from` and `to` must differ
// or the division is by zero. The head grows with the width and passes beyond `to`: at w = 3 its
// point is 3.6 further on, its base 6 back and 5.4 to either side. End points therefore need some
// room before the edge of the square. The brush is left at ink colour, so callers fill their own
// shapes first.
void Arrow(QPainter& p, QPointF from, QPointF to, double w) {
    p.setPen(Ink(w));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to + d * w * 1.2 << to - d * w * 2 + n * w * 1.8 << to - d * w * 2 - n * w * 1.8;
    p.setBrush(kInk);
    p.drawPolygon(head);
}

// Draws an arc of `span` degrees from the top of a ring of radius 11 round (20, 20), with a head
// at its end. Qt counts angles counter-clockwise, in sixteenths of a degree for arcs, so a
// clockwise turn takes a negative extent.
void TurnArrow(QPainter& p, bool clockwise, double span) {
    p.setPen(Ink(3.5));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(9, 9, 22, 22);
    const int start = clockwise ? 90 * 16 : 90 * 16;
    const int extent = int((clockwise ? -span : span) * 16);
    p.drawArc(ring, start, extent);
    const double end = (90 + (clockwise ? -span : span)) * M_PI / 180.0;
    // The sine is subtracted because y grows downwards. Clockwise by 270 ends at -180 degrees,
    // which is the point (9, 20).
    const QPointF tip(20 + 11 * std::cos(end), 20 - 11 * std::sin(end));
    // The direction of travel along the ring at its end, so the head continues the arc. For both
    // 270-degree turns it points straight up, at the left of the ring for clockwise and at the
    // right for the other.
    const QPointF dir =
        clockwise ? QPointF(std::sin(end), std::cos(end)) : QPointF(-std::sin(end), -std::cos(end));
    QPolygonF head;
    head << tip + dir * 5 << tip + QPointF(-dir.y(), dir.x()) * 5
         << tip - QPointF(-dir.y(), dir.x()) * 5;
    p.setBrush(kInk);
    p.drawPolygon(head);
}

// Each sabre is drawn upright round the origin, then turned 40 degrees to one side. Restoring
// between the two keeps the rotations from adding up and gives the caller back its plain
// coordinates, which the plus, check and cross marks depend on.
void Sabres(QPainter& p) {
    for (int s : {-1, 1}) {
        p.save();
        p.translate(20, 20);
        p.rotate(s * 40);
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 14), QPointF(0, -14));
        // The thinner light stroke over the wide dark one leaves a dark outline round the blade;
        // the hilt goes on last, across both.
        p.setPen(QPen(QColor(236, 236, 240), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 12), QPointF(0, -14));
        p.setPen(QPen(QColor(220, 180, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-5, 10), QPointF(5, 10));
        p.restore();
    }
}

// `text` must not be null, as its length is measured to choose the font: 22 for a single
// character, 17 for longer text so that it fits the 34-wide badge.
void Badge(QPainter& p, const QColor& colour, const char* text) {
    p.setPen(QPen(colour.darker(170), 2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3, 6, 34, 28), 6, 6);
    p.setFont(art::Sans(std::strlen(text) > 1 ? 17 : 22));
    // Light badges take ink and dark ones near-white. Lightness is the mean of the largest and
    // smallest channel, so the yellow of Highlight counts as (236 + 20) / 2 = 128 and takes
    // near-white.
    p.setPen(colour.lightness() > 150 ? kInk : QColor(250, 250, 250));
    p.drawText(QRectF(3, 6, 34, 28), Qt::AlignCenter, text);
}

void Magnifier(QPainter& p, bool in) {
    p.setPen(Ink(3.5));
    p.setBrush(QColor(210, 230, 250));
    p.drawEllipse(QPointF(17, 17), 10, 10);
    p.setPen(Ink(6));
    p.drawLine(QPointF(25, 25), QPointF(35, 35));
    p.setPen(Ink(3));
    // The horizontal bar is common to both icons: alone it is a minus, and the vertical bar added
    // for `in` makes it a plus.
    p.drawLine(QPointF(12, 17), QPointF(22, 17));
    if (in)
        p.drawLine(QPointF(17, 12), QPointF(17, 22));
}

} // namespace

// Returns false for a command missing from the table, before the painter is touched, so the caller
// can tell that nothing was drawn.
bool DrawCommandIcon(QPainter& p, int command) {
    const auto it = Icons().find(command);
    if (it == Icons().end())
        return false;
    const Icon& icon = it->second;
    const QColor colour = GroupColour(icon.group);
    switch (icon.pict) {
    case Pict::Text:
        Badge(p, colour, icon.text);
        break;
    case Pict::Crosshair:
        p.setPen(QPen(colour, 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 20), 12, 12);
        p.setPen(Ink(3));
        p.drawLine(QPointF(20, 3), QPointF(20, 14));
        p.drawLine(QPointF(20, 26), QPointF(20, 37));
        p.drawLine(QPointF(3, 20), QPointF(14, 20));
        p.drawLine(QPointF(26, 20), QPointF(37, 20));
        break;
    case Pict::NextStack:
    case Pict::PrevStack: {
        // The two icons are mirror images: the box spans 4-18 or 22-36, and the arrow leaves from
        // x = 20 towards the free half. The box comes before the arrow because Arrow changes the
        // brush.
        const bool next = icon.pict == Pict::NextStack;
        p.setPen(Ink(1.5));
        p.setBrush(colour);
        p.drawRect(QRectF(next ? 4 : 22, 12, 14, 14));
        Arrow(p, QPointF(next ? 20 : 20, 19), QPointF(next ? 34 : 6, 19), 3.5);
        break;
    }
    case Pict::Roam:
        Arrow(p, QPointF(20, 20), QPointF(20, 5), 3);
        Arrow(p, QPointF(20, 20), QPointF(20, 35), 3);
        Arrow(p, QPointF(20, 20), QPointF(5, 20), 3);
        Arrow(p, QPointF(20, 20), QPointF(35, 20), 3);
        break;
    case Pict::Map:
        p.setPen(Ink(2));
        p.setBrush(QColor(150, 190, 100));
        p.drawRect(QRectF(5, 8, 30, 24));
        p.setBrush(QColor(70, 120, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(14, 22), 6, 4);
        p.setPen(QPen(QColor(220, 30, 30), 2.5));
        // The brush still holds the blue of the ellipse, so it must be cleared or the red frame
        // would be filled.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(19, 12, 11, 9));
        break;
    case Pict::Disk:
        p.setPen(Ink(2));
        p.setBrush(colour);
        p.drawRect(QRectF(6, 6, 28, 28));
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(11, 6, 18, 11));
        p.setBrush(kInk);
        p.drawRect(QRectF(12, 24, 16, 10));
        break;
    case Pict::Speed1:
    case Pict::Speed2:
    case Pict::Speed3:
    case Pict::Speed4: {
        // Turns the picture into a count from 1 to 4 by its place in the enum.
        const int n = int(icon.pict) - int(Pict::Speed1) + 1;
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        for (int k = 0; k < n; ++k) {
            // Triangles are 10 wide and 9 apart, and the start moves left as more are added to
            // keep the row in the middle. One begins at 15.5; four begin at 2, 11, 20 and 29, the
            // last ending at 39.
            const double x = 20 - n * 4.5 + k * 9;
            QPolygonF tri;
            tri << QPointF(x, 10) << QPointF(x + 10, 20) << QPointF(x, 30);
            p.drawPolygon(tri);
        }
        break;
    }
    case Pict::Pause:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRect(QRectF(10, 8, 7, 24));
        p.drawRect(QRectF(23, 8, 7, 24));
        break;
    case Pict::Next: {
        QPolygonF tri;
        tri << QPointF(9, 6) << QPointF(33, 20) << QPointF(9, 34);
        p.setPen(Ink(2));
        p.setBrush(colour);
        p.drawPolygon(tri);
        break;
    }
    case Pict::TopOfStack:
    case Pict::BottomOfStack: {
        const bool top = icon.pict == Pict::TopOfStack;
        p.setPen(Ink(1.5));
        for (int k = 0; k < 3; ++k) {
            // Three cards step down and to the right, each covering the lower 2 units of the one
            // before. The coloured one is the first for the top and the last for the bottom, and
            // the arrow beside them points the same way.
            p.setBrush(k == (top ? 0 : 2) ? colour : QColor(200, 200, 200));
            p.drawRect(QRectF(6 + k * 3, 8 + k * 8, 16, 10));
        }
        Arrow(p, QPointF(32, top ? 32 : 8), QPointF(32, top ? 8 : 32), 3);
        break;
    }
    case Pict::TurnCw:
        TurnArrow(p, true, 270);
        break;
    case Pict::TurnCcw:
        TurnArrow(p, false, 270);
        break;
    case Pict::AboutFace:
        Arrow(p, QPointF(14, 32), QPointF(14, 8), 3.5);
        Arrow(p, QPointF(26, 8), QPointF(26, 32), 3.5);
        break;
    case Pict::Square:
        p.setPen(Ink(2));
        p.setBrush(colour);
        // The upright bars fill just the gap from 13 to 27 between the horizontal ones, so the
        // four meet edge to edge and leave the middle open.
        for (const QRectF& r : {QRectF(6, 6, 28, 7), QRectF(6, 27, 28, 7), QRectF(6, 13, 7, 14),
                                QRectF(27, 13, 7, 14)})
            p.drawRect(r);
        break;
    case Pict::Charge:
        // The blade is drawn upright and turned 45 degrees, as in Sabres but without a hilt. The
        // restore has to come before the arrow, whose coordinates are those of the plain square.
        p.save();
        p.translate(20, 20);
        p.rotate(45);
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 15), QPointF(0, -15));
        p.setPen(QPen(QColor(236, 236, 240), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 13), QPointF(0, -15));
        p.restore();
        Arrow(p, QPointF(6, 34), QPointF(18, 22), 2.5);
        break;
    case Pict::Remove:
        p.setPen(QPen(QColor(200, 30, 30), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(31, 31));
        p.drawLine(QPointF(31, 9), QPointF(9, 31));
        break;
    case Pict::Undo: {
        p.setPen(Ink(4));
        // Without this, drawPath would also fill the area between the curve and its chord.
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(30, 32);
        // The curve rises from the lower right, bends over the top and ends at (12, 14) heading
        // left, where the separately drawn head takes over.
        path.cubicTo(36, 16, 24, 10, 12, 14);
        p.drawPath(path);
        QPolygonF head;
        head << QPointF(5, 15) << QPointF(15, 7) << QPointF(16, 21);
        p.setBrush(kInk);
        p.drawPolygon(head);
        break;
    }
    case Pict::Cannon:
        p.setPen(Ink(1.5));
        p.setBrush(QColor(50, 50, 54));
        p.drawPolygon(QPolygonF() << QPointF(4, 18) << QPointF(34, 12) << QPointF(35, 19)
                                  << QPointF(6, 26));
        // The wheel comes after the gun tube so that it covers the tube's lower edge.
        p.setBrush(QColor(160, 104, 44));
        p.drawEllipse(QPointF(14, 27), 8, 8);
        break;
    case Pict::Tree:
        // A tree diagram, not a plant: one box joined to two below. The lines go first so that the
        // boxes cover their ends.
        p.setPen(Ink(2.5));
        p.drawLine(QPointF(20, 9), QPointF(20, 20));
        p.drawLine(QPointF(9, 20), QPointF(31, 20));
        p.drawLine(QPointF(9, 20), QPointF(9, 28));
        p.drawLine(QPointF(31, 20), QPointF(31, 28));
        p.setBrush(colour);
        p.drawRect(QRectF(14, 3, 12, 8));
        p.drawRect(QRectF(3, 28, 12, 8));
        p.drawRect(QRectF(25, 28, 12, 8));
        break;
    case Pict::Flag:
        p.setPen(Ink(3));
        p.drawLine(QPointF(10, 36), QPointF(10, 4));
        p.setPen(Ink(1.5));
        p.setBrush(QColor(220, 40, 40));
        p.drawPolygon(QPolygonF() << QPointF(11, 5) << QPointF(34, 12) << QPointF(11, 20));
        break;
    case Pict::Barrel:
        p.setPen(Ink(2));
        p.setBrush(QColor(170, 114, 54));
        p.drawRoundedRect(QRectF(10, 5, 20, 30), 7, 7);
        p.drawLine(QPointF(10, 14), QPointF(30, 14));
        p.drawLine(QPointF(10, 26), QPointF(30, 26));
        break;
    case Pict::Cloud:
        p.setPen(Ink(1.5));
        // The yellow disc is drawn first, so the two pale ellipses overlap it and seem to pass in
        // front.
        p.setBrush(QColor(250, 210, 40));
        p.drawEllipse(QPointF(26, 13), 8, 8);
        p.setBrush(QColor(230, 232, 240));
        p.drawEllipse(QPointF(14, 24), 9, 8);
        p.drawEllipse(QPointF(24, 25), 10, 9);
        break;
    case Pict::Victory: {
        QPolygonF star;
        // Ten points, 36 degrees apart, alternate between radius 16 and 7, which gives five tips.
        // The -90 puts the first tip straight up, at (20, 5).
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 == 0 ? 16 : 7;
            const double a = (k * 36 - 90) * M_PI / 180.0;
            star << QPointF(20 + r * std::cos(a), 21 + r * std::sin(a));
        }
        p.setPen(Ink(1.5));
        p.setBrush(QColor(240, 196, 40));
        p.drawPolygon(star);
        break;
    }
    case Pict::Sabres:
        Sabres(p);
        break;
    case Pict::SabresPlus:
        // Sabres goes first here and in the two cases below, so the mark at the lower right lies
        // over the blades and stays readable.
        Sabres(p);
        p.setPen(QPen(QColor(20, 150, 40), 5));
        p.drawLine(QPointF(30, 26), QPointF(30, 38));
        p.drawLine(QPointF(24, 32), QPointF(36, 32));
        break;
    case Pict::SabresCheck:
        Sabres(p);
        p.setPen(QPen(QColor(20, 150, 40), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 30), QPointF(28, 36));
        p.drawLine(QPointF(28, 36), QPointF(37, 24));
        break;
    case Pict::SabresClear:
        Sabres(p);
        p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(24, 26), QPointF(36, 38));
        p.drawLine(QPointF(36, 26), QPointF(24, 38));
        break;
    case Pict::ZoomIn:
        Magnifier(p, true);
        break;
    case Pict::ZoomOut:
        Magnifier(p, false);
        break;
    case Pict::FullScreen:
        p.setPen(Ink(2));
        p.setBrush(QColor(150, 190, 100));
        p.drawRect(QRectF(4, 6, 32, 28));
        // Both arrows run outwards along the diagonal, to opposite corners of the filled screen.
        Arrow(p, QPointF(14, 16), QPointF(7, 9), 2.5);
        Arrow(p, QPointF(26, 24), QPointF(33, 31), 2.5);
        break;
    case Pict::Contours:
        p.setPen(QPen(QColor(115, 74, 0), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 20), 16, 12);
        // Each smaller ring is centred 1 further right, so the gaps are 7 on the left and 5 on the
        // right, like a hill that is steeper on one side.
        p.drawEllipse(QPointF(21, 20), 10, 7);
        p.drawEllipse(QPointF(22, 20), 4, 3);
        break;
    case Pict::Slope:
        p.setPen(Ink(2.5));
        p.setBrush(QColor(170, 140, 90));
        p.drawPolygon(QPolygonF() << QPointF(4, 34) << QPointF(36, 34) << QPointF(36, 8));
        p.setPen(QPen(QColor(90, 60, 30), 2));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(14 + k * 6, 32), QPointF(14 + k * 6, 30 - k * 5));
        break;
    case Pict::Hex:
        p.setPen(QPen(colour, 3.5));
        p.setBrush(Qt::NoBrush);
        // Half width, half height and inset follow the centre, in the order HexShape::Outline also
        // uses.
        p.drawPolygon(art::Hexagon(QPointF(20, 20), 17, 14, 8));
        break;
    case Pict::UnitsOff:
        p.setPen(Ink(2));
        p.setBrush(QColor(36, 78, 196));
        p.drawRect(QRectF(8, 8, 24, 24));
        p.setPen(QPen(QColor(200, 30, 30), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 35), QPointF(35, 5));
        break;
    case Pict::Base:
        p.setPen(Ink(2));
        p.setBrush(colour);
        // A half height of 7 lays the hexagon flat as if seen aslant, and the blue block drawn
        // after it covers its rim and appears to stand on it.
        p.drawPolygon(art::Hexagon(QPointF(20, 28), 16, 7, 8));
        p.setBrush(QColor(36, 78, 196));
        p.drawRect(QRectF(16, 8, 8, 16));
        break;
    case Pict::Bars: {
        const QColor bars[] = {QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 80, 200)};
        for (int k = 0; k < 3; ++k) {
            p.setPen(Ink(1.5));
            p.setBrush(bars[k]);
            p.drawRect(QRectF(7 + k * 10, 6, 7, 28));
        }
        break;
    }
    case Pict::Eye: {
        QPainterPath eye;
        eye.moveTo(3, 20);
        // Two curves with their control points at y = 2 and y = 38 form the lids. A quadratic
        // curve goes just halfway to its control point, so the eye spans 11 to 29.
        eye.quadTo(20, 2, 37, 20);
        eye.quadTo(20, 38, 3, 20);
        p.setPen(Ink(2.5));
        // Commands 709 and 801 share this picture; the fill of the eye, yellow for Highlight and
        // near-white otherwise, tells them apart.
        p.setBrush(icon.group == Group::Highlight ? colour : QColor(245, 245, 245));
        p.drawPath(eye);
        p.setBrush(QColor(40, 90, 200));
        p.drawEllipse(QPointF(20, 20), 6.5, 6.5);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(20, 20), 2.5, 2.5);
        break;
    }
    case Pict::Range:
        p.setPen(QPen(colour, 3, Qt::DashLine));
        // The ring must stay empty, so any earlier brush is cleared before it is drawn.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 20), 16, 16);
        p.setPen(Ink(2));
        p.setBrush(QColor(240, 196, 40));
        p.drawEllipse(QPointF(20, 20), 6, 6);
        break;
    case Pict::Boot:
        p.setPen(Ink(2));
        p.setBrush(QColor(70, 46, 26));
        p.drawPolygon(QPolygonF() << QPointF(12, 4) << QPointF(24, 4) << QPointF(24, 24)
                                  << QPointF(36, 28) << QPointF(36, 35) << QPointF(10, 35));
        break;
    }
    // Reached for all commands in the table. The switch has no default, so a picture added without
    // a case would draw nothing and still report true.
    return true;
}
