// The view at the ends of what a map may be: a single hex and the largest
// map, scrolled to its far corner, in a window far larger than the map.
#include "view/Draw.h"

#include "tests/support/SmallBattle.h"
#include "tests/view/ViewFixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using view_testing::GroundColour;

QColor BufferAtHex(const Draw& view, int x, int y) {
    return view.BackBuffer().pixelColor(view.HexCenter(x, y) - view.ScrollOrigin());
}

TEST(MapDrawEdgeTest, AOneHexMapShowsItsHexInEveryMode) {
    auto engine = testing_support::MakeSmallBattle(1, 1);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    view.show();
    view.resize(300, 200);
    view.ResetView();
    for (int pass = 0; pass < 2; ++pass) {
        for (int mode : {0, 4, 1, 3, 2}) {
            view.SwitchZoomMode(mode);
            ASSERT_TRUE(view.ClientRect().contains(view.HexCenter(0, 0) - view.ScrollOrigin()))
                << mode;
            EXPECT_EQ(BufferAtHex(view, 0, 0), GroundColour(engine->TerrainAt(0, 0))) << mode;
            const QImage plane = view.RenderMapPlane();
            ASSERT_FALSE(plane.isNull());
            EXPECT_EQ(plane.pixelColor(view.HexCenter(0, 0)), GroundColour(kClear)) << mode;
            for (QPoint p : {QPoint(-50, -50), QPoint(100000, 100000), QPoint(0, 100000)})
                EXPECT_EQ(view.PixelToHex(p.x(), p.y()), Hex(0, 0)) << mode;
            const HexRange range = view.VisibleHexRange(-10, -10, 5000, 5000);
            EXPECT_EQ(range.columns, 1);
            EXPECT_EQ(range.rows, 1);
            view.BlinkTick();
            view.SetCursorHex(Hex(0, 0));
        }
    }
}

TEST(MapDrawEdgeTest, TheFarCornerOfTheLargestMapIsDrawnInAHugeWindow) {
    auto engine = testing_support::MakeSmallBattle(512, 512);
    engine->SetTerrain(511, 511, kForest);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    view.show();
    view.resize(640, 480);
    view.ResetView();
    for (int pass = 0; pass < 2; ++pass) {
        for (int mode : {4, 0, 3, 1, 2}) {
            view.SwitchZoomMode(mode);
            for (QSize size : {QSize(640, 480), QSize(3000, 2200), QSize(500, 300)}) {
                view.resize(size);
                view.ScrollTo(100000, 100000);
                ASSERT_EQ(view.Column(), view.LastColumn());
                const QRect client = view.ClientRect();
                const QPoint last = view.HexCenter(511, 511) - view.ScrollOrigin();
                ASSERT_TRUE(client.contains(last)) << mode << " " << size.width();
                EXPECT_EQ(BufferAtHex(view, 511, 511), GroundColour(kForest))
                    << "mode " << mode << " size " << size.width();
                // Nothing of the buffer beyond the map is left unpainted.
                EXPECT_EQ(view.BackBuffer().pixelColor(client.bottomRight()), QColor(Qt::black));
            }
        }
    }
}

} // namespace

// Any rectangle of the plane is painted as the whole plane paints it, also
// where hexes stand many levels above the rows behind them: a high hex owns
// the corner pixel of a rectangle while the rows behind it still show beside
// it, and one far below a rectangle still reaches into it.
TEST(MapDrawEdgeTest, EveryPieceOfThePlaneIsPaintedAsTheWholePlane) {
    auto engine = view_testing::SmallViewBattle();
    engine->ResizeMap(10, 14);
    engine->SetElevationLevel(4, 6, 12);
    for (int y = 7; y <= 9; ++y) // a ridge: its top rows stand over the ones behind
        engine->SetElevationLevel(5, y, 20);
    engine->SetElevationLevel(2, 12, 35);
    engine->SetElevationLevel(7, 13, 35);
    engine->SetTerrain(5, 9, kField);
    engine->SetTerrain(2, 12, kRough);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    view.resize(300, 200);
    view.ResetView();
    view.SetShowLabels(false, false);
    view.SetCursorHex(Hex(-1, -1));
    for (int mode = 0; mode < kZoomModeCount; ++mode) {
        view.SwitchZoomMode(mode);
        const QImage whole = view.RenderMapPlane();
        ASSERT_FALSE(whole.isNull());
        QImage pieces(whole.size(), QImage::Format_RGB32);
        pieces.fill(Qt::black); // as the plane is before it is drawn
        const QSize tile(90, 30);
        for (int y = 0; y < whole.height(); y += tile.height()) {
            for (int x = 0; x < whole.width(); x += tile.width()) {
                const QRect piece(QPoint(x, y), tile);
                QPainter painter(&pieces);
                painter.setClipRect(piece);
                view.DrawArea(painter, piece);
            }
        }
        int wrong = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (whole.pixel(x, y) != pieces.pixel(x, y) && wrong++ == 0)
                    first = QPoint(x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "mode " << mode << ", first at " << first.x() << "," << first.y();
    }
}
