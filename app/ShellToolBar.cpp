/*
 * Turns a size and a category into a filled toolbar, together with the metrics that describe it.
 * BuildShellToolBar picks one of three bars: a lone separator for a size outside 3 to 5, a
 * StaticToolBar for category -1, and an XCDrawnToolBar otherwise. Both filled bars take their
 * picture from LoadShellStrip, which substitutes a plain one when loading fails. The static
 * buttons all paint from the one pixmap that their bar owns.
 */
#include "app/ShellToolBar.h"

#include "app/ShellImages.h"
#include "app/ToolBarLists.h"
#include "src/util/Log.h"
#include "view/SheetLoader.h"
#include "xc/XCDrawnToolBar.h"
#include "xc/XCToolBar.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr int kSeparatorWidth = 6;

struct StaticSize {
    int buttonWidth;
    int buttonHeight;
    int image;
    int barHeight;
    int rowHeight;
};
// Small, medium, large.
constexpr std::array<StaticSize, 3> kStaticSizes{{
    {27, 26, 20, 36, 26},
    {41, 37, 30, 47, 37},
    {54, 48, 40, 58, 48},
}};
constexpr std::array<int, 3> kDrawnRowHeights{20, 30, 40};

// A static bar's button: its image of the strip centred on a raised face,
// sunken while pressed or checked.
class StaticButton : public QAbstractButton {
public:
    StaticButton(const QPixmap& strip, int imageIndex, const StaticSize& size, QWidget* parent)
        : QAbstractButton(parent), strip_(strip), imageIndex_(imageIndex), image_(size.image) {
        setFixedSize(size.buttonWidth, size.buttonHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool down = isDown() || isChecked();
        const QRect face = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
        painter.drawLine(face.topLeft(), face.topRight());
        painter.drawLine(face.topLeft(), face.bottomLeft());
        painter.setPen(palette().color(down ? QPalette::Light : QPalette::Dark));
        painter.drawLine(face.bottomLeft(), face.bottomRight());
        painter.drawLine(face.topRight(), face.bottomRight());
        const int offset = down ? 1 : 0;
        // The small size centres a 20 pixel image in 27 by 26 at (3, 3); a pressed or checked
        // button draws it at (4, 4).
        const QPoint at((width() - image_) / 2 + offset, (height() - image_) / 2 + offset);
        painter.drawPixmap(at, strip_, QRect(imageIndex_ * image_, 0, image_, image_));
    }

private:
    // Refers to the bar's pixmap, so the button must not paint once that bar's strip is gone.
    const QPixmap& strip_;
    int imageIndex_;
    int image_;
};

// The static bar keeps its strip alive for its buttons.
class StaticToolBar : public XCToolBar {
public:
    StaticToolBar(const QImage& strip, const StaticSize& size, QWidget* parent)
        : XCToolBar(parent), strip_(QPixmap::fromImage(strip)) {
        SetRowHeight(size.rowHeight);
        const std::vector<int>& list = toolbar_lists::StaticList();
        // The position in the list is also the image index. Separators use up a cell of the strip
        // too, so counting only the buttons would shift the images after the first separator.
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (list[i] == 0)
                AddSeparator(kSeparatorWidth);
            else
                AddButton(list[i], new StaticButton(strip_, i, size, this));
        }
    }

private:
    QPixmap strip_;
};

// Maps 3, 4, 5 to 0, 1, 2. Other sizes must be turned away first, as the result indexes
// three-entry arrays unchecked.
int SizeIndex(int size) {
    return size - 3;
}

} // namespace

QImage LoadShellStrip(int resource, int width, int height) {
    FileSheetLoader files;
    const std::string path =
        std::string(shell_images::kFolder) + "/" + shell_images::BitmapFile(resource);
    QImage picture = files.Exists(path) ? files.Load(path) : QImage();
    if (picture.isNull()) {
        LogMessage(LogDest::Engine, false, LogSeverity::Warning, 0, LOG_HERE, "BuildShellToolBar",
                   "toolbar picture %s is missing", path.c_str());
        // The given size matters only here; a picture that loads keeps its own.
        picture = QImage(width, height, QImage::Format_RGB32);
        picture.fill(QColor(212, 208, 200));
    }
    return picture;
}

XCToolBar* BuildShellToolBar(int size, int category, QWidget* parent,
                             ShellToolBarMetrics& metrics) {
    if (size != 3 && size != 4 && size != 5) {
        // "None": a thin bar of one entry.
        auto* bar = new XCToolBar(parent);
        bar->AddSeparator(8);
        metrics = {0, 0, 0};
        return bar;
    }
    if (category == -1) {
        const StaticSize& s = kStaticSizes[SizeIndex(size)];
        const int images = static_cast<int>(toolbar_lists::StaticList().size());
        const QImage strip =
            LoadShellStrip(shell_images::kStaticStrips[SizeIndex(size)], images * s.image, s.image);
        metrics = {s.rowHeight, s.barHeight, s.buttonWidth};
        return new StaticToolBar(strip, s, parent);
    }
    const std::vector<int> list = toolbar_lists::DrawnList(category);
    // Unlike the static strip, a drawn strip is sized without cells for separators: two buttons
    // around a 0 at medium ask for 60 by 60.
    int buttons = 0;
    for (int id : list)
        buttons += id != 0 ? 1 : 0;
    const int side = shell_images::kImageSides[SizeIndex(size)];
    // Category 3 or one out of range borrows row 0, which keeps the index inside the table and off
    // the row of zeros.
    const int known = category >= 0 && category < 7 && category != 3 ? category : 0;
    const int resource = shell_images::kDrawnStrips[known][SizeIndex(size)];
    auto* bar = new XCDrawnToolBar(LoadShellStrip(resource, buttons * side, 2 * side), std::nullopt,
                                   parent);
    bar->SetButtons(list);
    const int row = kDrawnRowHeights[SizeIndex(size)];
    metrics = {row, row + 1, side};
    return bar;
}
