#pragma once
// A toolbar whose buttons are painted from one bitmap strip: one image per
// button side by side, the upper row for the normal look, the lower row for a
// checked or pressed button.
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QToolBar>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;

class XCDrawnToolBar : public QToolBar {
    Q_OBJECT
public:
    // With a colour map the strip's three colours become the palette's button
    // face, light and shadow colours.
    explicit XCDrawnToolBar(const QImage& strip,
                            std::optional<std::array<QRgb, 3>> colourMap = std::nullopt,
                            QWidget* parent = nullptr);

    // Command ids in order; 0 stands for a separator. False when the strip
    // cannot give the buttons their images.
    bool SetButtons(const std::vector<int>& ids);

    QSize ButtonSize() const { return buttonSize_; }
    QSize ImageSize() const { return imageSize_; }
    // The part of the strip a button shows.
    QRect SourceRect(int imageIndex, bool down) const;

    int ButtonCount() const { return static_cast<int>(entries_.size()); }
    int CommandAt(int index) const { return entries_.at(index).id; }
    // Null for separators.
    QAbstractButton* ButtonAt(int index) const { return entries_.at(index).button; }

    void SetCommandChecked(int id, bool checked);
    void SetCommandEnabled(int id, bool enabled);

    // Called with the command id when a button is clicked.
    std::function<void(int)> onCommand;

private:
    struct Entry {
        int id = 0;
        QAbstractButton* button = nullptr;
        QAction* action = nullptr;
    };

    QPixmap strip_;
    QSize buttonSize_{1, 1};
    QSize imageSize_{1, 1};
    std::vector<Entry> entries_;
};
