/*
 * Draws the map's texts and the compass in map pixels. Each drawing method gets the rectangle
 * being repainted and skips whatever does not touch it, so the boxes used for that test must
 * enclose all that is drawn. Text is measured by TextBox and painted by DrawOutlined, both from
 * the same font metrics.
 */
#include "view/MapTexts.h"

#include "view/MapDraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

struct TextLook {
    QColor text;
    QColor halo;
};

// The alternative look overrides the kind; kinds other than 1 and 2 are black on near-white.
TextLook LabelLook(int kind, bool alternative) {
    if (alternative)
        return {Qt::white, Qt::black};
    switch (kind) {
    case 1:
        return {QColor(20, 50, 150), QColor(235, 240, 250)};
    case 2:
        return {QColor(90, 55, 20), QColor(245, 240, 225)};
    default:
        return {Qt::black, QColor(250, 250, 245)};
    }
}

// The text centred on the point, its halo two pixels wide.
QRect TextBox(const QFont& font, const QPoint& centre, const QString& text) {
    const QFontMetrics metrics(font);
    QRect box = metrics.boundingRect(text);
    box.moveCenter(centre);
    // The halo pen is 3 wide and reaches 1.5 pixels past the letters; the margin of 3 leaves room
    // for that and for smoothed edges.
    return box.adjusted(-3, -3, 3, 3);
}

void DrawOutlined(QPainter& painter, const QFont& font, const QPoint& centre, const QString& text,
                  const TextLook& look) {
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(text);
    // The metrics box is relative to the baseline start, so its top is normally negative. A box at
    // (1, -11) of 40 x 14 centred on (100, 50) gives the origin (79, 54).
    const QPointF origin(centre.x() - box.width() / 2.0 - box.left(),
                         centre.y() - box.height() / 2.0 - box.top());
    QPainterPath path;
    path.addText(origin, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The halo goes first; the fill then covers the half of the stroke that runs inside the
    // letters.
    painter.strokePath(path, QPen(look.halo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, look.text);
    painter.restore();
}

} // namespace

void MapTexts::DrawLabels(QPainter& painter, const QRect& rect, const List<MapLabel>& labels,
                          bool alternative) const {
    const QFont& font = view_.LabelFont(view_.ZoomMode());
    for (const MapLabel& label : labels) {
        const QPoint at(view_.LabelPixelX(label.position.x),
                        view_.LabelPixelY(label.position.x, label.position.y));
        const QString text = QString::fromUtf8(label.text.c_str());
        if (!TextBox(font, at, text).intersects(rect))
            continue;
        DrawOutlined(painter, font, at, text, LabelLook(label.display[0], alternative));
    }
}

// Half a row pitch plus 4: a pitch of 48 gives 28.
int MapTexts::CompassRadius() const {
    return view_.HexRowPitch() / 2 + 4;
}

// The rose on the hex centre, the "N" above it.
QRect MapTexts::CompassRect(const Hex& hex) const {
    const int r = CompassRadius();
    const QPoint c = view_.HexCenter(hex.x, hex.y);
    // The 16 pixels on top hold the "N", which DrawCompass centres 8 pixels above the circle.
    // Anything drawn further out needs a larger box here.
    return QRect(QPoint(c.x() - r - 2, c.y() - r - 16), QPoint(c.x() + r + 2, c.y() + r + 2));
}

void MapTexts::DrawCompass(QPainter& painter, const QRect& rect, const Hex& hex) const {
    if (!CompassRect(hex).intersects(rect))
        return;
    const QPoint c = view_.HexCenter(hex.x, hex.y);
    const int r = CompassRadius();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawEllipse(c, r, r);
    // Half the width of the needle, at least 2 pixels; a radius of 28 gives 9. The red north and
    // white south triangles share this base.
    const int wing = std::max(2, r / 3);
    const QPoint east(c.x() + wing, c.y());
    const QPoint west(c.x() - wing, c.y());
    painter.setBrush(QColor(150, 20, 20));
    painter.drawPolygon(QPolygon({QPoint(c.x(), c.y() - r + 2), east, west}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({QPoint(c.x(), c.y() + r - 2), east, west}));
    // A copy, so that making it bold leaves the view's own font alone.
    QFont font = view_.Font(0);
    font.setBold(true);
    DrawOutlined(painter, font, QPoint(c.x(), c.y() - r - 8), "N", {Qt::black, Qt::white});
    painter.restore();
}

// SetHexText repaints exactly this box to show or erase a text, so DrawHexText takes its position
// from here too. The text sits half a row above the hex centre; an empty text or a negative anchor
// gives a null rectangle, which intersects nothing.
QRect MapTexts::HexTextRect(const Hex& anchor, const std::string& text) const {
    if (text.empty() || anchor.x < 0 || anchor.y < 0)
        return {};
    const QPoint c = view_.HexCenter(anchor.x, anchor.y) - QPoint(0, view_.HexRowPitch() / 2);
    return TextBox(view_.LabelFont(view_.ZoomMode()), c, QString::fromStdString(text));
}

void MapTexts::DrawHexText(QPainter& painter, const QRect& rect, const Hex& anchor,
                           const std::string& text) const {
    const QRect box = HexTextRect(anchor, text);
    if (!box.intersects(rect))
        return;
    DrawOutlined(painter, view_.LabelFont(view_.ZoomMode()), box.center(),
                 QString::fromStdString(text), {Qt::white, Qt::black});
}
