/*
 * Builds the test pictures and the small battle in code, so that a sampled pixel can be traced to
 * a terrain code through GroundColour.
 */
#include "tests/view/ViewFixtures.h"

#include "tests/support/SmallBattle.h"

#include <QPainter>
#include <QPolygonF>

namespace view_testing {

QColor GroundColour(int code) {
    // Code 4 gives hue 132 and value 140. Codes past 11 would push the value over 255. Going
    // through rgb() matters because QColor's equality also compares the colour model, and
    // pixelColor returns RGB.
    return QColor(QColor::fromHsv((code * 33) % 360, 200, 80 + code * 15).rgb());
}

QImage SolidGroundSheet(int cell) {
    QImage sheet(11 * cell, 3 * cell, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    for (int code = 0; code < 11; ++code)
        p.fillRect(code * cell, 0, cell, 3 * cell, GroundColour(code));
    return sheet;
}

QImage HexTopGroundSheet(int cell) {
    QImage sheet(11 * cell, cell, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the polygons leave the cell corners untouched.
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    p.setPen(Qt::NoPen);
    // A 96 cell gives 0.5, so the top is 74 pixels wide and 32 high.
    const double s = cell / 192.0;
    for (int code = 0; code < 11; ++code) {
        const QPointF c(code * cell + cell / 2.0, cell / 2.0);
        const QPolygonF top({c + QPointF(-37 * s, -32 * s), c + QPointF(37 * s, -32 * s),
                             c + QPointF(74 * s, 0), c + QPointF(37 * s, 32 * s),
                             c + QPointF(-37 * s, 32 * s), c + QPointF(-74 * s, 0)});
        p.setBrush(GroundColour(code));
        p.drawPolygon(top);
    }
    return sheet;
}

std::unique_ptr<FakeSheetLoader> GroundOnlyLoader() {
    // There is no 2D ground at 200, so mode 2 shows the 100 sheet stretched.
    auto loader = std::make_unique<FakeSheetLoader>();
    loader->files["Map/2DGround50.bmp"] = SolidGroundSheet(16);
    loader->files["Map/2DGround100.bmp"] = SolidGroundSheet(32);
    loader->files["Map/3DGround50.bmp"] = HexTopGroundSheet(96);
    loader->files["Map/3DGround100.bmp"] = HexTopGroundSheet(192);
    return loader;
}

std::unique_ptr<Control> SmallViewBattle() {
    auto engine = testing_support::MakeSmallBattle(10, 8);
    // Forest goes first and Water second, so (3, 5), where they cross, ends up as Water.
    for (int y = 0; y < 8; ++y)
        engine->SetTerrain(3, y, kForest);
    for (int x = 0; x < 10; ++x)
        engine->SetTerrain(x, 5, kWater);
    engine->SetElevationLevel(6, 3, 2);
    engine->SetElevationLevel(6, 2, 1);
    engine->mapFileName = "Maps/small.map";
    return engine;
}

} // namespace view_testing
