// The toolbar bitmaps: the empty toolbar (10), the static strips (11-13, one
// image per entry of the static list, a blank face for each separator) and
// the drawn strips (14-33: one button per command of the category's list, the
// upper row raised, the lower row pressed), each in Resources/.
#include "app/ShellImages.h"
#include "app/ToolBarLists.h"
#include "tools/garvessa-artgen/ArtOutput.h"
#include "tools/garvessa-artgen/Families.h"
#include "tools/garvessa-artgen/Paint.h"
#include "tools/garvessa-artgen/ToolbarIcons.h"

#include <vector>

namespace {

using toolbar_lists::DrawnList;

const QColor kFace(212, 208, 200);

// Maps the 40 by 40 square in which the icons are drawn onto `at`. The save and restore undo the
// scaling and the pen, brush and font that DrawCommandIcon leaves set. Its false result for an
// unknown command is ignored, so such a button stays blank.
void Icon(QPainter& p, QRectF at, int command) {
    p.save();
    p.translate(at.topLeft());
    p.scale(at.width() / 40.0, at.height() / 40.0);
    DrawCommandIcon(p, command);
    p.restore();
}

// One strip image per entry, on the button face.
QImage StaticStrip(int side) {
    QImage image(side * int(toolbar_lists::StaticList().size()), side, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    art::Smooth(p);
    // A 0 entry keeps its slot as a bare face, so the position in the strip equals the index in
    // the list.
    for (size_t i = 0; i < toolbar_lists::StaticList().size(); ++i)
        if (toolbar_lists::StaticList()[i] != 0)
            Icon(p, QRectF(i * side + 1, 1, side - 2, side - 2), toolbar_lists::StaticList()[i]);
    return image;
}

// Light on the left and top with dark on the right and bottom looks raised; swapping the two looks
// pressed. The half-pixel shifts put the one-pixel lines on pixel centres.
void ButtonFace(QPainter& p, QRectF r, bool down) {
    p.fillRect(r, down ? kFace.darker(112) : kFace);
    const QColor light(250, 250, 250), dark(120, 116, 110);
    p.setPen(QPen(down ? dark : light, 1));
    p.drawLine(r.bottomLeft() + QPointF(0.5, -0.5), r.topLeft() + QPointF(0.5, 0.5));
    p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
    p.setPen(QPen(down ? light : dark, 1));
    p.drawLine(r.topRight() + QPointF(-0.5, 0.5), r.bottomRight() + QPointF(-0.5, -0.5));
    p.drawLine(r.bottomRight() + QPointF(-0.5, -0.5), r.bottomLeft() + QPointF(0.5, -0.5));
}

// Unlike StaticStrip, this drops the 0 entries first, so positions count buttons alone. At least
// one must remain, or the image has no width. The button faces cover the whole image, so no fill
// is needed.
QImage DrawnStrip(const std::vector<int>& list, int side) {
    std::vector<int> buttons;
    for (int id : list)
        if (id != 0)
            buttons.push_back(id);
    QImage image(side * int(buttons.size()), side * 2, QImage::Format_RGB32);
    QPainter p(&image);
    art::Smooth(p);
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (int row = 0; row < 2; ++row) {
            const QRectF cell(i * side, row * side, side, side);
            ButtonFace(p, cell, row == 1);
            const double inset = side * 0.12;
            // A margin of 12% leaves an icon about 12 pixels wide on a 16-pixel button. The
            // pressed row moves it one pixel right and down.
            Icon(p, cell.adjusted(inset, inset, -inset, -inset).translated(row, row), buttons[i]);
        }
    }
    return image;
}

QString ResourceName(const std::string& file) {
    return QString(shell_images::kFolder) + "/" + QString::fromStdString(file);
}

} // namespace

void WriteToolbars(ArtOutput& out) {
    using namespace shell_images;
    out.Write(ResourceName(BitmapFile(kEmptyToolBar)), art::NewOpaque(1, 1, Qt::white));
    for (size_t size = 0; size < 3; ++size) {
        const int side = kImageSides[size];
        out.Write(ResourceName(BitmapFile(kStaticStrips[size])), StaticStrip(side), {side, side},
                  size == 0);
        for (int category = 0; category < int(kDrawnStrips.size()); ++category) {
            const int resource = kDrawnStrips[size_t(category)][size];
            // 0 marks a category without a strip at this size.
            if (resource == 0)
                continue;
            out.Write(ResourceName(BitmapFile(resource)), DrawnStrip(DrawnList(category), side),
                      {side, side}, size == 0 && category == 0);
        }
    }
}
