/*
 * Cuts one strip into equal button images and builds a toolbar from a list of ids. SetButtons
 * works out the sizes first, then creates the buttons, which ask the bar for their part of the
 * strip each time they paint.
 */
#include "xc/XCDrawnToolBar.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

// A button that shows its part of the strip; a disabled button looks like a normal one.
class DrawnButton : public QAbstractButton {
public:
    // The bar and strip are kept by reference and must outlive the button. The bar's button size
    // must already be set, as it is read here.
    DrawnButton(const XCDrawnToolBar& bar, const QPixmap& strip, int imageIndex, QWidget* parent)
        : QAbstractButton(parent), bar_(bar), strip_(strip), imageIndex_(imageIndex) {
        setFixedSize(bar.ButtonSize());
        // Clicking a button leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect source = bar_.SourceRect(imageIndex_, isChecked() || isDown());
        painter.drawPixmap(QRect(QPoint(0, 0), source.size()), strip_, source);
    }

private:
    const XCDrawnToolBar& bar_;
    const QPixmap& strip_;
    int imageIndex_;
};

QImage MapColours(QImage image, const std::array<QRgb, 3>& from, const QPalette& palette) {
    image = image.convertToFormat(QImage::Format_RGB32);
    const std::array<QRgb, 3> to{palette.color(QPalette::Button).rgb(),
                                 palette.color(QPalette::Light).rgb(),
                                 palette.color(QPalette::Dark).rgb()};
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (size_t i = 0; i < from.size(); ++i) {
                // Only red, green and blue are compared, so the alpha in the map does not matter.
                if (qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])) ==
                    qRgb(qRed(from[i]), qGreen(from[i]), qBlue(from[i]))) {
                    row[x] = to[i];
                    // Stopping at the first match keeps a new colour from being mapped again when
                    // it equals a later entry.
                    break;
                }
            }
        }
    }
    return image;
}

} // namespace

XCDrawnToolBar::XCDrawnToolBar(const QImage& strip, std::optional<std::array<QRgb, 3>> colourMap,
                               QWidget* parent)
    : XCToolBar(parent) {
    // The palette is read once here, so a later palette change does not recolour the strip.
    strip_ = QPixmap::fromImage(colourMap ? MapColours(strip, *colourMap, palette()) : strip);
}

bool XCDrawnToolBar::SetButtons(const std::vector<int>& ids) {
    int images = 0;
    for (int id : ids)
        images += id != 0 ? 1 : 0;
    // Checked before anything is changed, so a refused list leaves the present buttons in place.
    if (strip_.isNull() || images == 0 || strip_.width() < images || strip_.height() < 2)
        return false;

    ClearEntries();
    // A 160 by 44 strip with five non-zero ids gives buttons of 32 by 22; columns left over by the
    // division are not used.
    buttonSize_ = QSize(strip_.width() / images, strip_.height() / 2);
    imageSize_ = QSize(buttonSize_.width() - 7, buttonSize_.height() - 6);
    SetRowHeight(buttonSize_.height());

    int imageIndex = 0;
    // Only buttons advance the image index, so ids 7, 0, 9 use images 0 and 1.
    for (int id : ids) {
        if (id == 0)
            AddSeparator(kSeparatorWidth);
        else
            AddButton(id, new DrawnButton(*this, strip_, imageIndex++, this));
    }
    return true;
}

QRect XCDrawnToolBar::SourceRect(int imageIndex, bool down) const {
    // With 32 by 22 buttons, image 2 pressed starts at (64, 22).
    return QRect(buttonSize_.width() * imageIndex, down ? buttonSize_.height() : 0,
                 buttonSize_.width(), buttonSize_.height());
}
