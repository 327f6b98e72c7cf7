// Screens/: the cover, the phase box sheet and the three victory pictures.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/TerrainArt.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr QSize kPhaseBox(266, 137);
// Colours the phase name in each phase box.
const QColor kTurnText(255, 204, 0);

// The size is in pixels rather than points, so the text does not depend on the resolution of the
// image it is drawn on.
QFont Serif(int pixels, bool bold = true) {
    QFont font("DejaVu Serif");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Landscape(QPainter& p, QRectF r, int seed) {
    // The gradient ends at 60 percent of the height; below that the last colour simply continues
    // behind the hills.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.6));
    sky.setColorAt(0, QColor(96, 132, 186));
    sky.setColorAt(1, QColor(226, 214, 186));
    p.fillRect(r, sky);
    // Ridges are painted from back to front, with base lines at 55, 67 and 79 percent of the
    // height, so each nearer and darker one covers the foot of the one behind.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hills;
        const double base = r.top() + r.height() * (0.55 + layer * 0.12);
        hills.moveTo(r.left(), r.bottom());
        for (double x = r.left(); x <= r.right() + 1; x += 8) {
            // Subtracting raises the ridge, as y grows downward. The wave height shrinks from 18
            // to 14 to 10 pixels toward the front, the seed shifts the wave sideways, and the
            // noise adds less than 4 pixels of roughness that is the same on every run.
            const double y =
                base -
                std::sin((x + seed * 40 + layer * 90) / (70.0 + layer * 30)) * (18 - layer * 4) -
                art::Noise(int(x), layer, seed) * 4;
            hills.lineTo(x, y);
        }
        hills.lineTo(r.right(), r.bottom());
        hills.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(96 - layer * 14, 126 - layer * 10, 76 - layer * 12));
        p.drawPath(hills);
    }
}

// A column of little soldiers under a flag, marching to the right.
void Column(QPainter& p, QPointF at, const QColor& coat, double h, int count) {
    // The point passed in is the foot of the first soldier, and all sizes scale with h. At h = 40
    // the soldiers stand 18 pixels apart, with every second one 2 pixels lower to break up the
    // line.
    for (int k = 0; k < count; ++k) {
        const QPointF foot = at + QPointF(k * h * 0.45, (k % 2) * h * 0.05);
        p.setPen(QPen(QColor(20, 20, 20), std::max(0.6, h * 0.04)));
        p.setBrush(QColor(230, 226, 214));
        p.drawRect(QRectF(foot.x() - h * 0.1, foot.y() - h * 0.4, h * 0.2, h * 0.4));
        p.setBrush(coat);
        p.drawRect(QRectF(foot.x() - h * 0.14, foot.y() - h * 0.78, h * 0.28, h * 0.4));
        p.setBrush(QColor(230, 190, 150));
        p.drawEllipse(QPointF(foot.x(), foot.y() - h * 0.86), h * 0.09, h * 0.09);
        p.setBrush(QColor(20, 20, 20));
        p.drawRect(QRectF(foot.x() - h * 0.1, foot.y() - h * 1.05, h * 0.2, h * 0.13));
        p.setPen(QPen(QColor(80, 50, 20), h * 0.05));
        p.drawLine(QPointF(foot.x() + h * 0.16, foot.y() - h * 0.5),
                   QPointF(foot.x() + h * 0.16, foot.y() - h * 1.3));
    }
    // The pole stands near the middle of the column: 9 soldiers at h = 40 put it 79 pixels along a
    // row of 144. Being drawn last, it passes in front of them.
    const QPointF pole = at + QPointF(count * h * 0.22, 0);
    p.setPen(QPen(QColor(40, 30, 20), h * 0.06));
    p.drawLine(pole, pole - QPointF(0, h * 2));
    p.setPen(QPen(QColor(20, 20, 20), h * 0.03));
    p.setBrush(coat.lighter(120));
    p.drawRect(QRectF(pole.x(), pole.y() - h * 2, h * 0.8, h * 0.5));
}

// Draws the text twice, first as a dark shadow 2 pixels right and down, then in its colour on top.
// The painter keeps this font and the last pen, so a caller must set its own before drawing
// anything else.
void Title(QPainter& p, QRectF r, const QString& text, int pixels, const QColor& colour) {
    p.setFont(Serif(pixels));
    p.setPen(QColor(20, 16, 12));
    p.drawText(r.translated(2, 2), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

QImage Cover() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    // The landscape has to come first: it covers the whole image, whose pixels are undefined until
    // then.
    Landscape(p, image.rect(), 1);
    Column(p, QPointF(90, 470), art::ForceColour(0), 40, 9);
    Column(p, QPointF(470, 520), art::ForceColour(1), 46, 7);
    // A half-transparent dark band keeps the lettering readable over the sky and hills.
    p.fillRect(QRectF(0, 60, 800, 130), QColor(20, 18, 16, 150));
    Title(p, QRectF(0, 66, 800, 90), "GARVESSA", 84, QColor(236, 200, 90));
    p.setFont(Serif(22, false));
    p.setPen(QColor(240, 232, 210));
    p.drawText(QRectF(0, 150, 800, 36), Qt::AlignCenter, "Battles of the horse-and-musket era");
    return image;
}

// The phase picture: column 0 a player's whole turn, 1 movement, 2
// defensive fire, 3 offensive fire, 4 melee, 5 the battle; row 0 French, row 1 Allied.
void PhasePicture(QPainter& p, QRect r, int column, int row) {
    static const char* kNames[] = {"Player Turn",          "Movement Phase", "Defensive Fire Phase",
                                   "Offensive Fire Phase", "Melee Phase",    "Battle"};
    // The row doubles as the side index, so French boxes are blue and Allied ones red. Column must
    // be 0 to 5, as it also indexes the names.
    const QColor side = art::SideColour(row);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, side.darker(110));
    fill.setColorAt(1, side.darker(300));
    p.fillRect(r, fill);
    p.setPen(QPen(QColor(236, 200, 90), 3));
    p.setBrush(Qt::NoBrush);
    // The 3-pixel pen is centred on this line, so an inset of 2.5 puts the frame 1 to 4 pixels
    // inside the box and nothing spills into the neighbouring one.
    p.drawRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
    Title(p, QRectF(r.left(), r.top() + 8, r.width(), 30), row == 0 ? "French" : "Allied", 24,
          QColor(250, 246, 236));
    Title(p, QRectF(r.left(), r.top() + 40, r.width(), 26), kNames[column], 18, kTurnText);
    // A small emblem of the phase on the right.
    const QPointF c(r.right() - 48, r.top() + 92);
    p.setPen(QPen(QColor(20, 20, 20), 2));
    switch (column) {
    case 1: {
        p.setBrush(QColor(240, 236, 220));
        QPolygonF arrow;
        arrow << c + QPointF(-24, -6) << c + QPointF(6, -6) << c + QPointF(6, -16)
              << c + QPointF(26, 0) << c + QPointF(6, 16) << c + QPointF(6, 6)
              << c + QPointF(-24, 6);
        p.drawPolygon(arrow);
        break;
    }
    // Both fire phases share one emblem; only the title tells them apart.
    case 2:
    case 3:
        p.setBrush(QColor(236, 236, 236));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(c + QPointF(-14 + k * 9, (k % 2) * 6 - 4), 11, 9);
        p.setBrush(QColor(255, 200, 40));
        p.drawEllipse(c + QPointF(-26, 2), 6, 4);
        break;
    case 4:
        // Two strokes turned 40 degrees either way form a cross. The pale 3-pixel line over the
        // dark 6-pixel one leaves a dark rim, and save and restore keep the second turn from
        // adding to the first.
        for (int s : {-1, 1}) {
            p.save();
            p.translate(c);
            p.rotate(s * 40);
            p.setPen(QPen(QColor(20, 20, 20), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, 20), QPointF(0, -20));
            p.setPen(QPen(QColor(236, 236, 240), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, 18), QPointF(0, -20));
            p.restore();
        }
        break;
    // Columns 0 and 5, the whole turn and the battle, show a flag in a lighter shade of the side's
    // colour.
    default:
        p.setBrush(side.lighter(130));
        p.drawLine(c + QPointF(-16, 24), c + QPointF(-16, -24));
        p.drawRect(QRectF(c.x() - 15, c.y() - 24, 34, 22));
        break;
    }
    // "Turn  n  of  m": the program writes the numbers centred on (44, 115)
    // and (78, 115); the field also holds a 14-pixel number whose top is there.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(QRectF(r.left() + 6, r.top() + 104, 88, 28), 4, 4);
    p.setFont(Serif(11, false));
    p.setPen(QColor(240, 232, 210));
    // "Turn" ends at x = 35 and "of" fills 53 to 69, leaving a gap of 35 to 53 centred on 44 for
    // the first number and room around 78 for the second. The text boxes run from y = 104 to 126,
    // so their middle is 115. All of these count from the corner of the box.
    p.drawText(QRectF(r.left() + 8, r.top() + 104, 27, 22), Qt::AlignRight | Qt::AlignVCenter,
               "Turn");
    p.drawText(QRectF(r.left() + 53, r.top() + 104, 16, 22), Qt::AlignCenter, "of");
}

QImage PhaseBox() {
    // The extra 2 pixels give the sheet a black border one pixel wide, making it 1598 by 276. The
    // boxes themselves touch, so column 1 starts at x = 267.
    QImage image(6 * kPhaseBox.width() + 2, 2 * kPhaseBox.height() + 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    art::Smooth(p);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            PhasePicture(
                p,
                QRect(QPoint(col * kPhaseBox.width() + 1, row * kPhaseBox.height() + 1), kPhaseBox),
                col, row);
    return image;
}

// The end-of-battle pictures: 0 an Allied victory, 1 a draw, 2 a French victory.
QImage Victory(int kind) {
    QImage image(480, 320, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    // Seeds 3 to 5 give each result its own hills, different from those of the cover.
    Landscape(p, image.rect(), 3 + kind);
    if (kind == 1) {
        Column(p, QPointF(40, 280), art::ForceColour(0), 34, 5);
        Column(p, QPointF(290, 280), art::ForceColour(1), 34, 5);
    } else {
        // The winner marches alone: kind 0 picks side 1, red, and kind 2 picks side 0, blue,
        // matching the rows of the phase box.
        Column(p, QPointF(120, 290), art::SideColour(kind == 0 ? 1 : 0), 48, 8);
    }
    p.fillRect(QRectF(0, 30, 480, 80), QColor(20, 18, 16, 160));
    static const char* kTexts[] = {"Allied Victory", "Draw", "French Victory"};
    Title(p, QRectF(0, 34, 480, 72), kTexts[kind], 46, QColor(236, 200, 90));
    return image;
}

} // namespace

// These pictures are drawn straight onto opaque sheets without Flatten, so their smooth edges stay
// blended and no key colour is put in.
void WriteScreens(ArtOutput& out) {
    out.Write("Screens/cover.bmp", Cover());
    out.Write("Screens/phasebox.bmp", PhaseBox());
    out.Write("Screens/avictory.bmp", Victory(0));
    out.Write("Screens/draw.bmp", Victory(1));
    out.Write("Screens/fvictory.bmp", Victory(2));
}
