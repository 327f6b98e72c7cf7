// Resources/: the six cursors, the status bar's control icons and the tree
// icon strips "Sides" (18-pixel images: kinds 0-8 army to ship, then 9 + the
// force colour) and "Players" (the same, then 15 a side's commander, 16 a player).
#include "app/ShellImages.h"
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor kInk(20, 20, 24);
const QColor kPale(250, 248, 240); // never pure white: "Sides" is masked with it

QString ResourceName(const std::string& file) {
    return QString(shell_images::kFolder) + "/" + QString::fromStdString(file);
}

// The move look: an arrow whose tip is the hot spot, with a marching chevron.
void MoveCursor(QPainter& p, int side, QPointF hot) {
    const double s = side / 32.0;
    QPolygonF arrow;
    arrow << hot << hot + QPointF(0, 22 * s) << hot + QPointF(6 * s, 17 * s)
          << hot + QPointF(10 * s, 26 * s) << hot + QPointF(14 * s, 24 * s)
          << hot + QPointF(10 * s, 15 * s) << hot + QPointF(17 * s, 15 * s);
    p.setPen(QPen(kInk, std::max(1.0, 1.5 * s)));
    p.setBrush(kPale);
    p.drawPolygon(arrow);
    QPolygonF chevron;
    chevron << QPointF(18 * s, 22 * s) << QPointF(28 * s, 26 * s) << QPointF(18 * s, 30 * s);
    p.setBrush(QColor(40, 160, 60));
    p.drawPolygon(chevron);
}

// The fire look: a red ring with a cross; the hot spot is its centre.
void FireCursor(QPainter& p, int side, QPointF hot) {
    const double r = side * 0.36;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, std::max(2.0, side / 10.0)));
    p.drawEllipse(hot, r, r);
    p.setPen(QPen(QColor(230, 30, 30), std::max(1.0, side / 20.0)));
    p.drawEllipse(hot, r, r);
    p.setPen(QPen(kInk, std::max(1.0, side / 16.0)));
    const double gap = side * 0.1, out = side * 0.48;
    p.drawLine(hot + QPointF(0, -out), hot + QPointF(0, -gap));
    p.drawLine(hot + QPointF(0, gap), hot + QPointF(0, out));
    p.drawLine(hot + QPointF(-out, 0), hot + QPointF(-gap, 0));
    p.drawLine(hot + QPointF(gap, 0), hot + QPointF(out, 0));
}

// 1 local control, 2 local control in the last minute, 3 remote control in
// the last minute, 4 remote control.
QImage ControlIcon(int kind) {
    QImage layer = art::NewLayer(16, 16);
    QPainter p(&layer);
    art::Smooth(p);
    const QColor colour = kind <= 2 ? QColor(40, 170, 60) : QColor(210, 50, 40);
    p.setPen(QPen(kInk, 1));
    p.setBrush(colour);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    if (kind == 2 || kind == 3) {
        // In the last minute: a pale clock face in the control's colour, so
        // it never reads as the letter of the steady icons.
        p.setPen(Qt::NoPen);
        p.setBrush(kPale);
        p.drawEllipse(QPointF(8, 8), 4.2, 4.2);
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(8, 4.8));
        p.drawLine(QPointF(8, 8), QPointF(10.6, 8));
    } else {
        p.setFont(art::Sans(10));
        p.setPen(kPale);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, kind == 1 ? "L" : "R");
    }
    p.end();
    QImage icon = art::Flatten(layer);
    icon.setPixelColor(0, 0, art::kKey);
    return icon;
}

void TreeIcon(QPainter& p, int index) {
    const QRectF box(2, 4, 14, 10);
    if (index >= 9 && index < 15) { // a force's flag
        p.setPen(QPen(kInk, 1));
        p.drawLine(QPointF(3, 17), QPointF(3, 1));
        p.setBrush(art::ForceColour(index - 9));
        p.drawRect(QRectF(4, 2, 12, 9));
        return;
    }
    if (index == 15 || index == 16) { // a commander (with a star) or a player
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(230, 190, 150));
        p.drawEllipse(QPointF(9, 6), 3.5, 3.5);
        p.setBrush(QColor(70, 90, 140));
        p.drawChord(QRectF(2, 10, 14, 14), 0, 180 * 16);
        if (index == 15) {
            p.setBrush(QColor(240, 196, 40));
            p.drawEllipse(QPointF(14, 4), 3, 3);
        }
        return;
    }
    p.setFont(art::Sans(9));
    p.setPen(QPen(kInk, 1));
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: { // formations: a box with the level letter
        static const char* kLetters[] = {"A", "W", "C", "D", "B"};
        p.setBrush(QColor(236, 200, 90));
        p.drawRect(box);
        p.drawText(box, Qt::AlignCenter, kLetters[index]);
        break;
    }
    case 5: { // a leader: a star
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 == 0 ? 7.5 : 3.2;
            const double a = (k * 36 - 90) * M_PI / 180.0;
            star << QPointF(9 + r * std::cos(a), 9.5 + r * std::sin(a));
        }
        p.setBrush(QColor(240, 196, 40));
        p.drawPolygon(star);
        break;
    }
    case 6: // a unit: the infantry box
        p.setBrush(kPale);
        p.drawRect(box);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topRight());
        break;
    case 7: // supply: a wagon
        p.setBrush(QColor(176, 128, 70));
        p.drawRect(QRectF(2, 6, 14, 6));
        p.setBrush(kInk);
        p.drawEllipse(QPointF(5, 14), 2, 2);
        p.drawEllipse(QPointF(13, 14), 2, 2);
        break;
    default: // a ship
        p.setBrush(QColor(120, 74, 32));
        p.drawPolygon(QPolygonF() << QPointF(1, 12) << QPointF(17, 12) << QPointF(14, 16)
                                  << QPointF(4, 16));
        p.drawLine(QPointF(9, 12), QPointF(9, 2));
        p.setBrush(kPale);
        p.drawPolygon(QPolygonF() << QPointF(10, 3) << QPointF(16, 11) << QPointF(10, 11));
        break;
    }
}

QImage TreeStrip(int count, const QColor& key) {
    const int side = shell_images::kTreeIconSize;
    QImage layer = art::NewLayer(side * count, side);
    QPainter p(&layer);
    art::Smooth(p);
    for (int n = 0; n < count; ++n) {
        p.save();
        p.translate(n * side, 0);
        p.setClipRect(QRect(1, 1, side - 2, side - 2));
        TreeIcon(p, n);
        p.restore();
    }
    p.end();
    return art::Flatten(layer, key);
}

} // namespace

void WriteShellIcons(ArtOutput& out) {
    using namespace shell_images;
    for (const CursorLook& look : kCursors) {
        QImage layer = art::NewLayer(look.side, look.side);
        QPainter p(&layer);
        art::Smooth(p);
        const QPointF hot(look.hotX, look.hotY);
        if (look.resource <= 9)
            MoveCursor(p, look.side, hot);
        else
            FireCursor(p, look.side, hot);
        p.end();
        QImage cursor = art::Flatten(layer);
        cursor.setPixelColor(0, 0, art::kKey);
        out.Write(ResourceName(CursorFile(look.resource)), cursor);
    }
    for (int kind = 1; kind <= 4; ++kind)
        out.Write(ResourceName(ControlIconFile(kind)), ControlIcon(kind));
    out.Write(ResourceName(kSidesFile), TreeStrip(15, art::kWhiteKey),
              {kTreeIconSize, kTreeIconSize});
    out.Write(ResourceName(kPlayersFile), TreeStrip(17, art::kKey), {kTreeIconSize, kTreeIconSize});
}
