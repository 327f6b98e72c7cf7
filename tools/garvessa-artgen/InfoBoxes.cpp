// The hex information panel's boxes: unit and leader box backgrounds (two
// columns, not selected and selected, by six colour rows), the name strip,
// the terrain boxes, the background tiles and the shift buttons. Sizes fit
// the panel: 196 pixels wide at the sides, 133 high at the top or bottom.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"

#include <QLinearGradient>

namespace {

constexpr QSize kUnitCell(196, 130);
constexpr QSize kLeaderCell(130, 130);
constexpr QSize kNameStrip(92, 16);
const QColor kPanel(46, 50, 56);
const QColor kSelected(255, 235, 0);

// t = 0 gives `a` and t = 1 gives `b`; fractions are cut off. With t = 0.22, 46 towards 200 gives
// 79.
QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor(int(a.red() + (b.red() - a.red()) * t),
                  int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// A dark plate tinted by the colour row, with a rim of the row's colour (or
// the attention yellow when selected) and a lighter frame behind the picture.
void DrawBox(QPainter& p, const QRect& cell, int row, bool selected, const QRect& pictureFrame) {
    const QColor tint = art::ForceColour(row);
    QLinearGradient fill(cell.topLeft(), cell.bottomLeft());
    const QColor base = Mix(kPanel, tint, selected ? 0.38 : 0.22);
    // The plate runs from slightly lighter at the top to slightly darker at the bottom. It covers
    // the whole cell, which BoxSheet depends on.
    fill.setColorAt(0, base.lighter(112));
    fill.setColorAt(1, base.darker(118));
    p.fillRect(cell, fill);
    p.setPen(QPen(selected ? kSelected : tint, 3));
    p.setBrush(Qt::NoBrush);
    // A 3-pixel pen straddles its line, so moving the line in by 1.5 keeps the whole rim inside
    // the cell and off its neighbours.
    p.drawRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
    if (selected) {
        p.setPen(QPen(QColor(20, 20, 20), 1));
        // Falls in the pixel just inside the yellow rim and sets it off from the plate.
        p.drawRect(QRectF(cell).adjusted(3.5, 3.5, -3.5, -3.5));
    }
    // `pictureFrame` is relative to the cell. For the selected unit box of row 2 the cell starts
    // at (196, 260), so a frame at (19, 1) lands at (215, 261).
    const QRect frame = pictureFrame.translated(cell.topLeft());
    QLinearGradient scene(frame.topLeft(), frame.bottomLeft());
    scene.setColorAt(0, QColor(160, 186, 214));
    // Two stops only 0.01 apart make a sharp horizon: sky above, ground below. In a frame 89 high
    // it lies about 55 pixels down.
    scene.setColorAt(0.62, QColor(204, 214, 220));
    scene.setColorAt(0.63, QColor(120, 150, 88));
    scene.setColorAt(1, QColor(90, 120, 66));
    p.fillRect(frame, scene);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    // A one-pixel outline of a QRect reaches one pixel past its right and bottom edges, hence the
    // -1.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
}

QImage BoxSheet(QSize cell, const QRect& pictureFrame) {
    // A new QImage holds undefined pixels. Nothing clears them here, because the 2 x 6 plates
    // together cover the whole image; a row or column left out would show garbage.
    QImage image(cell.width() * 2, cell.height() * 6, QImage::Format_RGB32);
    QPainter p(&image);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 2; ++col)
            DrawBox(p, QRect(QPoint(col * cell.width(), row * cell.height()), cell), row, col == 1,
                    pictureFrame);
    return image;
}

QImage NameStrip() {
    QImage image(kNameStrip, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient fill(0, 0, 0, kNameStrip.height());
    fill.setColorAt(0, QColor(58, 50, 40));
    fill.setColorAt(1, QColor(30, 26, 22));
    p.fillRect(image.rect(), fill);
    p.setPen(QColor(150, 130, 90));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// A dark slate with a faint hexagon behind the facts.
QImage TerrainBox(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor(52, 62, 50));
    fill.setColorAt(1, QColor(34, 40, 32));
    p.fillRect(image.rect(), fill);
    p.setPen(QPen(QColor(74, 88, 70), 2));
    p.setBrush(Qt::NoBrush);
    // The hexagon has one fixed size in both terrain boxes; only its centre follows the box.
    p.drawPolygon(art::Hexagon(QPointF(size.width() / 2.0, size.height() / 2.0), 52, 44, 26));
    p.setPen(QPen(QColor(150, 130, 90), 2));
    p.drawRect(QRectF(image.rect()).adjusted(1, 1, -1, -1));
    return image;
}

QImage Tile(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(40, 42, 46));
    // The plain fill already covers every pixel; this adds single lighter specks where the noise
    // is above 0.86.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (art::Noise(x, y, 77) > 0.86)
                p.fillRect(QRect(x, y, 1, 1), QColor(50, 52, 58));
    return image;
}

// A bevelled button with an arrow: state 0 up, 1 pressed, 2 disabled.
QImage ShiftButton(QSize size, int direction, int state) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    const QColor face = state == 2 ? QColor(96, 98, 102) : QColor(132, 120, 92);
    p.fillRect(image.rect(), state == 1 ? face.darker(120) : face);
    // Derived from the face before it is darkened for the pressed state, so up and pressed buttons
    // share the same two edge colours.
    const QColor light = face.lighter(150), dark = face.darker(190);
    const QRectF r = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Light on the left and top makes the button stand out; pressed swaps the two pens, so it
    // looks sunk in.
    p.setPen(QPen(state == 1 ? dark : light, 2));
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(QPen(state == 1 ? light : dark, 2));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.bottomLeft());
    // The arrow moves one pixel down and right with a pressed button.
    const QPointF c = r.center() + (state == 1 ? QPointF(1, 1) : QPointF(0, 0));
    // From the shorter side, so the 98 x 20 and 20 x 66 buttons both get s = 6.4. The up arrow
    // then has its tip 6.4 above the centre and its base 4.5 below, 8.3 to either side.
    const double s = std::min(size.width(), size.height()) * 0.32;
    QPolygonF arrow;
    // 0 is up, 1 down, 2 left, and any other value right; WriteInfoBoxes passes 3.
    switch (direction) {
    case 0:
        arrow << c + QPointF(0, -s) << c + QPointF(s * 1.3, s * 0.7)
              << c + QPointF(-s * 1.3, s * 0.7);
        break;
    case 1:
        arrow << c + QPointF(0, s) << c + QPointF(s * 1.3, -s * 0.7)
              << c + QPointF(-s * 1.3, -s * 0.7);
        break;
    case 2:
        arrow << c + QPointF(-s, 0) << c + QPointF(s * 0.7, -s * 1.3)
              << c + QPointF(s * 0.7, s * 1.3);
        break;
    default:
        arrow << c + QPointF(s, 0) << c + QPointF(-s * 0.7, -s * 1.3)
              << c + QPointF(-s * 0.7, s * 1.3);
        break;
    }
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(state == 2 ? QColor(140, 142, 146) : QColor(255, 235, 120));
    p.drawPolygon(arrow);
    return image;
}

} // namespace

void WriteInfoBoxes(ArtOutput& out) {
    // The unit's picture sits at (21, 3), 60 x 85; a leader's portrait at
    // (cell width / 2 - 23, cell height / 3 - 29), 47 x 59.
    out.Write("Info/Unitbox.bmp", BoxSheet(kUnitCell, QRect(19, 1, 64, 89)), kUnitCell);
    // The frame leaves 2 pixels round the picture on each side: it starts at (40, 12) and is 51 x
    // 63, against a portrait at (42, 14) of 47 x 59. Change the cell or the portrait size and this
    // must follow.
    out.Write("Info/Leaderbox.bmp",
              BoxSheet(kLeaderCell,
                       QRect(kLeaderCell.width() / 2 - 25, kLeaderCell.height() / 3 - 31, 51, 63)),
              kLeaderCell);
    // No cell size from here on: these are single pictures, so the contact sheet puts no numbers
    // on them.
    out.Write("Info/Unitname.bmp", NameStrip());
    out.Write("Info/TerrainH.bmp", TerrainBox({124, 130}));
    out.Write("Info/TerrainV.bmp", TerrainBox({196, 124}));
    out.Write("Info/BlankboxH.bmp", Tile({64, 133}));
    out.Write("Info/BlankboxV.bmp", Tile({196, 64}));
    // The letter's position is the state ShiftButton expects, so ShiftLeftX is the disabled left
    // button.
    const char* states = "UDX";
    for (int state = 0; state < 3; ++state) {
        const QString s(QChar(states[state]));
        out.Write("Info/ShiftUp" + s + ".bmp", ShiftButton({98, 20}, 0, state));
        out.Write("Info/ShiftDown" + s + ".bmp", ShiftButton({98, 20}, 1, state));
        out.Write("Info/ShiftLeft" + s + ".bmp", ShiftButton({20, 66}, 2, state));
        out.Write("Info/ShiftRight" + s + ".bmp", ShiftButton({20, 66}, 3, state));
    }
}
