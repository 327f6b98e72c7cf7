#pragma once
// A toolbar whose buttons are painted from one bitmap strip: one image per
// button side by side, the upper row for the normal look, the lower row for a
// checked or pressed button. Rows break where its owner marks them.
#include "xc/XCToolBar.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>
#include <vector>

class XCDrawnToolBar : public XCToolBar {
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

    // A separator's width before its owner wraps the bar.
    static constexpr int kSeparatorWidth = 6;

private:
    QPixmap strip_;
    QSize buttonSize_{1, 1};
    QSize imageSize_{1, 1};
};
