// Bridge sheets: 3 columns by the direction index mod 3 (0 Up/Down,
// 1 Up-Right/Down-Left, 2 Down-Right/Up-Left), row 0 intact, row 1 broken.
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"

#include <cmath>

namespace {

// Shared by the flat and the raised bridges; pen widths elsewhere scale with the bridge but have a
// lower limit, so lines stay visible on narrow decks.
const QColor kDeck(150, 104, 58);
const QColor kDeckDark(84, 54, 26);
const QColor kRail(60, 40, 20);

// One bridge in a cell of w x h centred on (cx, cy); `squash` flattens the
// ground plane (1 in 2D, about 0.45 in 3D); `length` is half the span.
void DrawBridge(QPainter& p, QPointF c, int column, bool broken, double length, double width,
                double squash, double postDepth) {
    // An angle of 0 points up the screen: y grows downwards, so `along` takes minus the cosine.
    // `side` is the same direction turned a quarter. Only the y parts are squashed, so in 3D the
    // two still read as a right angle lying on the ground.
    const double a = art::FacingAngle(column) * M_PI / 180.0;
    const QPointF along(std::sin(a) * length, -std::cos(a) * length * squash);
    const double across = width;
    const QPointF side(std::cos(a) * across, std::sin(a) * across * squash);
    // `from` and `to` count in half spans from the centre, so -1 to 1 is the whole bridge. The
    // corners must go round the outline in order, or the polygon would cross itself.
    auto span = [&](double from, double to) {
        QPolygonF deck;
        deck << c + along * from + side << c + along * to + side << c + along * to - side
             << c + along * from - side;
        return deck;
    };
    // Intact gives {-1, 1} and an empty {1, 1}, which the test below skips; broken gives {-1,
    // -0.22} and {0.22, 1}, with the gap between them.
    const double pieces[2][2] = {{-1.0, broken ? -0.22 : 1.0}, {broken ? 0.22 : 1.0, 1.0}};
    for (const auto& piece : pieces) {
        if (piece[0] >= piece[1])
            continue;
        const QPolygonF deck = span(piece[0], piece[1]);
        if (postDepth > 0) { // posts under the deck in 3D
            p.setPen(QPen(kRail, std::max(1.5, width * 0.3)));
            for (double t : {piece[0] + 0.15, piece[1] - 0.15}) {
                const QPointF at = c + along * t;
                p.drawLine(at, at + QPointF(0, postDepth));
            }
        }
        p.setPen(QPen(kDeckDark, std::max(1.0, width * 0.18)));
        p.setBrush(kDeck);
        p.drawPolygon(deck);
        // Planks across the deck.
        p.setPen(QPen(kDeckDark, std::max(0.8, width * 0.08)));
        // Planks start half a step in from the end: the first broken piece has them at -0.92,
        // -0.76, -0.60, -0.44 and -0.28.
        for (double t = piece[0] + 0.08; t < piece[1]; t += 0.16)
            p.drawLine(c + along * t + side * 0.9, c + along * t - side * 0.9);
        // Rails.
        p.setPen(QPen(kRail, std::max(1.2, width * 0.22)));
        p.drawLine(c + along * piece[0] + side, c + along * piece[1] + side);
        p.drawLine(c + along * piece[0] - side, c + along * piece[1] - side);
    }
    if (broken) { // splintered ends and a fallen beam
        // Painted after both pieces, so the marks lie over the deck ends at the gap.
        p.setPen(QPen(QColor(200, 60, 30), std::max(1.2, width * 0.25)));
        for (double t : {-0.22, 0.22}) {
            const QPointF at = c + along * t;
            p.drawLine(at + side * 1.2, at - side * 1.2);
        }
        p.setPen(QPen(kDeckDark, std::max(1.0, width * 0.3)));
        p.drawLine(c + along * 0.1 + side * 0.6, c - along * 0.12 - side * 0.8);
    }
}

QImage BridgeSheet(int cellW, int cellH, double squash) {
    QImage layer = art::NewLayer(3 * cellW, 2 * cellH);
    QPainter p(&layer);
    art::Smooth(p);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            p.save();
            p.setClipRect(QRect(col * cellW + 1, row * cellH + 1, cellW - 2, cellH - 2));
            const QPointF centre(col * cellW + cellW / 2.0, row * cellH + cellH / 2.0);
            // In a 136 x 78 cell the half span is 54.4 and the posts are 14 deep. At angle 0 the
            // lowest post ends about 35 below the centre, inside the clip at 38.
            const double length = squash < 1 ? cellW * 0.40 : cellH * 0.44;
            const double width = squash < 1 ? cellW * 0.07 : cellH * 0.1;
            DrawBridge(p, centre, col, row == 1, length, width, squash,
                       squash < 1 ? cellH * 0.18 : 0);
            p.restore();
        }
    }
    return layer;
}

} // namespace

void WriteBridgeSheets(ArtOutput& out) {
    // Each style is drawn once at its largest size and scaled down. The factors divide the cells
    // exactly (136 x 78 to 68 x 39), so the smaller grids stay aligned.
    const QImage flat = BridgeSheet(64, 64, 1.0);
    out.Write("Map/2DBridge200.bmp", art::Flatten(flat), {64, 64});
    out.Write("Map/2DBridge100.bmp", art::FlattenScaled(flat, 0.5, {32, 32}), {32, 32});
    out.Write("Map/2DBridge50.bmp", art::FlattenScaled(flat, 0.25, {16, 16}), {16, 16});
    const QImage raised = BridgeSheet(136, 78, 0.45);
    out.Write("Map/3DBridge100.bmp", art::Flatten(raised), {136, 78});
    out.Write("Map/3DBridge50.bmp", art::FlattenScaled(raised, 0.5, {68, 39}), {68, 39});
}
