#pragma once
// The texts the map view writes on the map: the map labels, the compass and
// the one hex text (range readout, on-map results, casualties). Each is
// outlined so it reads on any ground, in the label font of the zoom mode.
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Base/MapLabel.h"

#include <QRect>

#include <string>

class MapDraw;
class QPainter;

class MapTexts {
public:
    explicit MapTexts(const MapDraw& view) : view_(view) {}

    // Places are black, water blue and heights or woods brown, on a pale
    // halo; the alternative look is white on black for dark ground.
    void DrawLabels(QPainter& painter, const QRect& rect, const List<MapLabel>& labels,
                    bool alternative) const;
    // A north arrow over the hex.
    void DrawCompass(QPainter& painter, const QRect& rect, const Hex& hex) const;
    void DrawHexText(QPainter& painter, const QRect& rect, const Hex& anchor,
                     const std::string& text) const;
    // The map rectangle the hex text covers; empty without a text.
    QRect HexTextRect(const Hex& anchor, const std::string& text) const;
    QRect CompassRect(const Hex& hex) const;

private:
    int CompassRadius() const;

    const MapDraw& view_;
};
