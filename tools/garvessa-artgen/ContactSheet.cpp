/*
 * Lays the collected pictures out on one wide PNG, each under a label with its name and size,
 * below a preview of the map. The preview comes first because its height decides where the first
 * shelf starts. One pass then places the pictures and a second paints them, since the sheet's
 * height is known only after the last is placed. All of it reads the picture list in ArtOutput and
 * points into it, so the generators must have run before and the list must not change meanwhile.
 */
#include "tools/garvessa-artgen/ContactSheet.h"

#include "src/util/SaveFile.h"
#include "tools/garvessa-artgen/Paint.h"
#include "view/HexMetrics.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr int kWidth = 2400;
constexpr int kGap = 12;
constexpr int kLabel = 18;

// Key pixels become a quiet checker, so the art stands out.
QImage ShowKey(const QImage& image) {
    // RGB32 gives one QRgb per pixel, which the row pointer below relies on. The comparison masks
    // off the top byte, so alpha never decides a match.
    QImage shown = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = art::kKey.rgb();
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // Squares of 4 x 4 pixels: pixel (5, 2) gives 1 + 0, odd, and gets the lighter grey.
            if ((row[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                row[x] = ((x / 4 + y / 4) % 2) ? qRgb(196, 196, 196) : qRgb(172, 172, 172);
        }
    }
    return shown;
}

QImage Thumbnail(const ArtOutput::Shown& s) {
    // The key is replaced before scaling; smooth scaling would otherwise blend it into the edges
    // of the art and leave pixels that no longer match it.
    const QImage shown = ShowKey(s.image);
    if (s.scale >= 1.0)
        return shown;
    return shown.scaled(int(s.image.width() * s.scale), int(s.image.height() * s.scale),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void NumberCells(QPainter& p, QPoint at, const ArtOutput::Shown& s) {
    // This is the cell as shown. An unset cell is invalid and means a single picture; cells under
    // 20 pixels have no room for numbers. Both leave before the divisions below, which a cell
    // width of 0 would break.
    const QSize cell(int(s.cell.width() * s.scale), int(s.cell.height() * s.scale));
    if (!s.cell.isValid() || cell.width() < 20)
        return;
    p.setFont(art::Sans(8, false));
    // Counted on the unscaled picture, and a partial cell at the edge is dropped. Numbers run
    // along the rows: with 12 columns, row 2, column 3 is 27.
    const int columns = s.image.width() / s.cell.width();
    const int rows = s.image.height() / s.cell.height();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPoint corner = at + QPoint(c * cell.width(), r * cell.height());
            const QString text = QString::number(r * columns + c);
            // Three digits make a box 19 wide, which still fits the smallest numbered cell of 20.
            const QRect box(corner, QSize(4 + 5 * int(text.size()), 9));
            p.fillRect(box, QColor(0, 0, 0, 150));
            p.setPen(QColor(255, 255, 160));
            p.drawText(box, Qt::AlignCenter, text);
        }
    }
}

QFont LabelFont() {
    return art::Sans(12, false);
}

QString Label(const ArtOutput::Shown& s) {
    return QString("%1  (%2 x %3)").arg(s.name).arg(s.image.width()).arg(s.image.height());
}

// Finds only pictures that were kept for the contact sheet, by their exact name; null otherwise.
// The pointer belongs to the list in `out`.
const QImage* Find(const ArtOutput& out, const QString& name) {
    for (const auto& s : out.ShownPictures())
        if (s.name == name)
            return &s.image;
    return nullptr;
}

// Key pixels become fully transparent, so a symbol painted over a ground cell lets the ground show
// through.
QImage Transparent(const QImage& keyed) {
    QImage image = keyed.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (art::kKey.rgb() & 0xFFFFFF))
                row[x] = 0;
    }
    return image;
}

// A patch of map in the three 2D modes and styles, drawn from the sheets as
// the view draws them, to judge the art at its real size.
QImage MapPreview(const ArtOutput& out) {
    constexpr int kColumns = 9, kRows = 3;
    // Indexed by mode together with `symbols`: mode 1 pairs 2DGround100 with 2DSymbols50. Symbol
    // cells are 32 pixels in modes 0 and 1 and 64 in mode 2.
    const char* grounds[] = {"50", "100", "200"};
    const char* symbols[] = {"25", "50", "100"};
    QImage preview(2200, 3 * 240, QImage::Format_RGB32);
    preview.fill(QColor(30, 30, 30));
    QPainter p(&preview);
    int top = 10;
    for (int mode = 0; mode < 3; ++mode) {
        const HexMetrics& m = MetricsOfMode(mode);
        const QImage* ground = Find(out, QString("Map/2DGround%1.bmp").arg(grounds[mode]));
        int left = 10;
        for (char style : {'a', 'b', 'c'}) {
            const QImage* sheet =
                Find(out, QString("Map/2DSymbols%1%2.bmp").arg(symbols[mode]).arg(style));
            // One missing sheet gives up the whole preview. The null image has height 0, so the
            // first shelf then simply starts at y = 24.
            if (!ground || !sheet)
                return {};
            const QImage cells = Transparent(*sheet);
            const int groundCell = m.atlasCellSize, symbolCell = mode == 2 ? 64 : 32;
            // Captures `left` and `top` by reference, so the same lambda follows each patch. Odd
            // columns start at halfHeight and even ones at rowPitch, which staggers the hexes.
            auto centre = [&](int x, int y) {
                return QPoint(left + m.columnPitch * (x + 1),
                              top + (x % 2 ? m.halfHeight : m.rowPitch) + y * m.rowPitch);
            };
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y) {
                    // A fixed pattern of ground cells: hex (4, 2) takes entry 8, which is 2, and
                    // so is cut from x = 2 * groundCell in the ground sheet.
                    const int code =
                        std::array{1, 1, 3, 10, 8, 1, 4, 9, 2}[size_t((x + y * 2) % 9)];
                    const QPoint c = centre(x, y);
                    // Ground cells are squares; the hex region cuts them.
                    QPainterPath hex;
                    // Half a pixel larger than the outline drawn later, so that neighbouring
                    // grounds meet without a gap.
                    hex.addPolygon(art::Hexagon(c, m.columnPitch - m.vertexInset + 0.5,
                                                m.halfHeight + 0.5, m.vertexInset + 0.5));
                    p.setClipPath(hex);
                    p.drawImage(c - QPoint(groundCell / 2, groundCell / 2), *ground,
                                QRect(code * groundCell, 0, groundCell, groundCell));
                    p.setClipping(false);
                }
            // Cell n of a sheet with 12 a row: 277 is column 1 of row 23.
            auto cell = [&](QPoint c, int n) {
                p.drawImage(
                    c - QPoint(symbolCell / 2, symbolCell / 2), cells,
                    QRect(n % 12 * symbolCell, n / 12 * symbolCell, symbolCell, symbolCell));
            };
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y) {
                    if ((x + y) % 2)
                        continue;
                    const int colour = (x / 2 + y) % 6;
                    const int kinds[] = {48, 60, 72, 144, 276, 204};
                    const QPoint c = centre(x, y);
                    const int step = mode == 0 ? 1 : mode == 1 ? 2 : 4;
                    // Three layers, bottom first: a copy shifted down and left, the same counter
                    // in place, then the symbol. The shift grows with the mode, so the edge stays
                    // visible at larger sizes. For hex (2, 0) the colour is 1, the counter is cell
                    // 16 and the symbol is 72 + 2 = 74.
                    cell(c + QPoint(-step, step), 12 + 4 * colour);
                    cell(c, 12 + 4 * colour + (x == 4 ? 1 : 0));
                    const int base = kinds[(x + y) % 6];
                    cell(c, base == 276 ? 277 : base + (x + y) % 6);
                }
            // Outlines come last, in a pass of their own, so no ground or symbol covers them.
            p.setPen(QColor(99, 99, 99));
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y)
                    p.drawPolygon(art::Hexagon(centre(x, y), m.columnPitch - m.vertexInset,
                                               m.halfHeight, m.vertexInset));
            left += m.columnPitch * (kColumns + 2);
        }
        top += m.rowPitch * (kRows + 1) + 10;
    }
    p.end();
    // The canvas was made before the used height was known; only the part down to `top` is kept.
    return preview.copy(0, 0, preview.width(), top);
}

} // namespace

bool WriteContactSheet(const ArtOutput& out, const std::filesystem::path& file) {
    // Shelf packing: pictures left to right, a new shelf when the row is full.
    struct Placed {
        const ArtOutput::Shown* shown;
        QPoint at;
    };
    std::vector<Placed> placed;
    const QImage preview = MapPreview(out);
    int x = kGap, y = kGap + preview.height() + kGap, shelf = 0;
    const QFontMetrics label(LabelFont());
    for (const auto& s : out.ShownPictures()) {
        // Wide enough for its label too, so no two labels run into each other.
        const int w = std::max(int(s.image.width() * s.scale), label.horizontalAdvance(Label(s)));
        const int h = int(s.image.height() * s.scale) + kLabel;
        // The second test keeps a picture too wide for any shelf from opening an empty one. Two
        // pictures of 1152 leave x at 2340; a third of width 49 would need 2401, so it starts a
        // new shelf.
        if (x + w + kGap > kWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({&s, QPoint(x, y)});
        x += w + kGap;
        // The tallest picture, label included, sets how far down the next shelf goes.
        shelf = std::max(shelf, h);
    }
    QImage sheet(kWidth, y + shelf + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 64, 70));
    QPainter p(&sheet);
    p.drawImage(kGap, kGap, preview);
    for (const Placed& pl : placed) {
        p.setFont(LabelFont());
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(pl.at, QSize(kWidth, kLabel)), Qt::AlignLeft | Qt::AlignVCenter,
                   Label(*pl.shown));
        const QPoint imageAt = pl.at + QPoint(0, kLabel);
        p.drawImage(imageAt, Thumbnail(*pl.shown));
        NumberCells(p, imageAt, *pl.shown);
    }
    p.end();
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // Light compression: the sheet is written in every build.
    QByteArray png;
    // Encoded in memory first, so a failed encoding returns before SaveFile is called with the
    // target.
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !sheet.save(&buffer, "PNG", 80))
        return false;
    return SaveFile(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}
