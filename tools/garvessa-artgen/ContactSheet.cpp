#include "tools/garvessa-artgen/ContactSheet.h"

#include "tools/garvessa-artgen/Paint.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr int kWidth = 2400;
constexpr int kGap = 12;
constexpr int kLabel = 18;

// Key pixels become a quiet checker, so the art stands out.
QImage ShowKey(const QImage& image) {
    QImage shown = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = art::kKey.rgb();
    for (int y = 0; y < shown.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                row[x] = ((x / 4 + y / 4) % 2) ? qRgb(196, 196, 196) : qRgb(172, 172, 172);
        }
    }
    return shown;
}

QImage Thumbnail(const ArtOutput::Shown& s) {
    const QImage shown = ShowKey(s.image);
    if (s.scale >= 1.0)
        return shown;
    return shown.scaled(int(s.image.width() * s.scale), int(s.image.height() * s.scale),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void NumberCells(QPainter& p, QPoint at, const ArtOutput::Shown& s) {
    const QSize cell(int(s.cell.width() * s.scale), int(s.cell.height() * s.scale));
    if (!s.cell.isValid() || cell.width() < 20)
        return;
    p.setFont(art::Sans(8, false));
    const int columns = s.image.width() / s.cell.width();
    const int rows = s.image.height() / s.cell.height();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPoint corner = at + QPoint(c * cell.width(), r * cell.height());
            const QString text = QString::number(r * columns + c);
            const QRect box(corner, QSize(4 + 5 * int(text.size()), 9));
            p.fillRect(box, QColor(0, 0, 0, 150));
            p.setPen(QColor(255, 255, 160));
            p.drawText(box, Qt::AlignCenter, text);
        }
    }
}

} // namespace

bool WriteContactSheet(const ArtOutput& out, const std::filesystem::path& file) {
    // Shelf packing: pictures left to right, a new shelf when the row is full.
    struct Placed {
        const ArtOutput::Shown* shown;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap, y = kGap, shelf = 0;
    for (const auto& s : out.ShownPictures()) {
        const int w = std::max(int(s.image.width() * s.scale), 150);
        const int h = int(s.image.height() * s.scale) + kLabel;
        if (x + w + kGap > kWidth && x > kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        placed.push_back({&s, QPoint(x, y)});
        x += w + kGap;
        shelf = std::max(shelf, h);
    }
    QImage sheet(kWidth, y + shelf + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 64, 70));
    QPainter p(&sheet);
    for (const Placed& pl : placed) {
        p.setFont(art::Sans(12, false));
        p.setPen(QColor(240, 240, 240));
        p.drawText(QRect(pl.at, QSize(kWidth, kLabel)), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1  (%2 x %3)")
                       .arg(pl.shown->name)
                       .arg(pl.shown->image.width())
                       .arg(pl.shown->image.height()));
        const QPoint imageAt = pl.at + QPoint(0, kLabel);
        p.drawImage(imageAt, Thumbnail(*pl.shown));
        NumberCells(p, imageAt, *pl.shown);
    }
    p.end();
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // Light compression: the sheet is written in every build.
    return sheet.save(QString::fromStdString(file.string()), "PNG", 80);
}
