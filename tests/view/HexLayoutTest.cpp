/*
 * Checks the geometry that turns map hexes into pixels and back, in the flat zoom modes 0 to 2 and
 * the 3D modes 3 and 4. A layout works on a pointer to a Map and one current mode: SetZoomMode
 * changes what later calls return, and changes to the map's elevations show in the next call.
 * Centres come first, and the tests for picking, outlines and edges then measure from them. In 3D
 * a hex is drawn higher by its elevation, which moves its centre, changes who owns a pixel and
 * decides which edges are seen.
 */
#include "view/HexLayout.h"

#include "src/Base/Map.h"

#include <gtest/gtest.h>

namespace {

Hex NeighbourOf(const Map& map, int d, int x, int y) {
    Hex n;
    // The ASSERT macros can't be used in a function that returns a value. If there is no neighbour
    // the failure is recorded and the test goes on with n as it stands.
    EXPECT_TRUE(map.Neighbour(Direction(d), x, y, n));
    return n;
}

TEST(HexLayoutTest, CentresMarginsAndPlaneSizeFollowTheModeTable) {
    Map map(40, 30);
    HexLayout layout(&map, 1);
    // In mode 1 the columns are 26 apart and the rows 30. Even columns sit half a hex lower than
    // odd ones, hence 45 for column 0 and 30 for column 1 in the same row.
    EXPECT_EQ(layout.HexCenter(0, 0), QPoint(26, 45));
    EXPECT_EQ(layout.HexCenter(1, 0), QPoint(52, 30));
    EXPECT_EQ(layout.HexCenter(-1, 0), QPoint(0, 45)); // a negative column sits as an even one

    struct Case {
        int mode, margin, width, height;
    };
    // 40 x 30: width = pitch * 41, height = row * 31 + margin.
    for (const Case c : {Case{0, 8, 533, 473}, Case{1, 15, 1066, 945}, Case{2, 30, 2132, 1890},
                         Case{3, 112, 2255, 1104}, Case{4, 224, 4551, 2208}}) {
        // In mode 1 that gives 26 x 41 = 1066 and 30 x 31 + 15 = 945; in mode 3, 55 x 41 = 2255
        // and 32 x 31 + 112 = 1104.
        layout.SetZoomMode(c.mode);
        EXPECT_EQ(layout.MapTopMargin(), c.margin) << c.mode;
        EXPECT_EQ(layout.MapPixelWidth(), c.width) << c.mode;
        EXPECT_EQ(layout.MapPixelHeight(), c.height) << c.mode;
    }

    map.SetElevationLevel(0, 0, 2);
    layout.SetZoomMode(4);
    // On flat ground y would be 224 + 64 = 288; two levels of 8 pixels each lift it to 272.
    EXPECT_EQ(layout.HexCenter(0, 0), QPoint(111, 272));
    layout.SetZoomMode(2);
    EXPECT_EQ(layout.HexCenter(0, 0), QPoint(52, 90)); // no raise in 2D
}

TEST(HexLayoutTest, AModeOutOfRangeReadsAsModeOneWithoutThe3DValues) {
    // One value just below the range, one just above it and one far out, so both bounds are tested
    // at their edge.
    for (int mode : {-1, 5, 99}) {
        const HexMetrics& m = MetricsOfMode(mode);
        EXPECT_EQ(m.rowPitch, 30);
        EXPECT_EQ(m.columnPitch, 26);
        EXPECT_EQ(m.halfHeight, 15);
        EXPECT_EQ(m.elevationRaise, 0);
        EXPECT_EQ(m.faceShiftX, 0);
        EXPECT_EQ(m.atlasCellSize, 0);
        EXPECT_FALSE(IsZoom3D(mode));
    }
    EXPECT_EQ(MetricsOfMode(0).atlasCellSize, 16); // the halved "50" sheets
    EXPECT_EQ(MetricsOfMode(4).atlasCellSize, 192);
}

TEST(HexLayoutTest, LabelPointsAtHexMiddlesMeetTheCentres) {
    Map map(6, 5);
    // One raised hex makes the 3D modes prove that label points rise with the ground as centres
    // do.
    map.SetElevationLevel(3, 2, 1);
    for (int mode = 0; mode < kZoomModeCount; ++mode) {
        HexLayout layout(&map, mode);
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 5; ++y) {
                // Label positions are counted in hexes, so adding 0.5 gives the middle of one. A
                // pixel of difference is allowed for rounding.
                EXPECT_NEAR(layout.LabelPixelX(x + 0.5), layout.HexCenterX(x, y), 1) << mode;
                EXPECT_NEAR(layout.LabelPixelY(x + 0.5, y + 0.5), layout.HexCenterY(x, y), 1)
                    << mode << " " << x << "," << y;
            }
        }
    }
}

TEST(HexLayoutTest, EveryCentreMapsBackToItsHexInEveryMode) {
    Map map(7, 5);
    for (int mode = 0; mode < kZoomModeCount; ++mode) {
        HexLayout layout(&map, mode);
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 5; ++y) {
                EXPECT_EQ(layout.PixelToHex(layout.HexCenterX(x, y), layout.HexCenterY(x, y)),
                          Hex(x, y))
                    << mode << ": " << x << "," << y;
            }
        }
    }
}

TEST(HexLayoutTest, PixelsOffTheMapGiveTheNearestEdgeHex) {
    Map map(7, 5);
    for (int mode = 0; mode < kZoomModeCount; ++mode) {
        HexLayout layout(&map, mode);
        const int w = layout.MapPixelWidth();
        const int h = layout.MapPixelHeight();
        EXPECT_EQ(layout.PixelToHex(-500, -500), Hex(0, 0)) << mode;
        // Beyond a single side only that side's coordinate is fixed: the column is held at 0 while
        // the row still follows the pixel, so just the one is compared.
        EXPECT_EQ(layout.PixelToHex(-5, h / 2).x, 0) << mode;
        EXPECT_EQ(layout.PixelToHex(w / 2, -5).y, 0) << mode;
        EXPECT_EQ(layout.PixelToHex(w + 500, h + 500), Hex(6, 4)) << mode;
        EXPECT_EQ(layout.PixelToHex(w + 5, h / 2).x, 6) << mode;
        EXPECT_EQ(layout.PixelToHex(w / 2, h + 5).y, 4) << mode;
    }
}

TEST(HexLayoutTest, ARaisedHexOwnsThePixelsItCoversInTheRowAbove) {
    Map map(4, 6);
    map.SetElevationLevel(2, 3, 3);
    HexLayout layout(&map, 3);
    const int cx = layout.HexCenterX(2, 3);
    const int top = layout.HexCenterY(2, 3) - layout.HexHalfHeight();
    // Three levels raise the hex by 12 pixels, so its centre is 20 and not 32 below the one above.
    // With a half height of 16 its top lies 4 pixels under that centre, on ground the upper hex
    // would own if both were level.
    EXPECT_EQ(layout.HexCenterY(2, 3), layout.HexCenterY(2, 2) + 32 - 12);
    EXPECT_EQ(layout.PixelToHex(cx, top), Hex(2, 3));
    EXPECT_EQ(layout.PixelToHex(cx, top - 1), Hex(2, 2));
    layout.SetZoomMode(1); // flat in 2D
    // Dividing by mode 3's column pitch and multiplying by mode 1's carries x over to the other
    // mode: 165 / 55 x 26 = 78. The division leaves no remainder.
    EXPECT_EQ(layout.PixelToHex(cx / 55 * 26, layout.HexCenterY(2, 2)), Hex(2, 2));
}

TEST(HexLayoutTest, VisibleRangeCoversTheRectangleAndStopsAtTheMap) {
    Map map(20, 10);
    HexLayout layout(&map, 1);
    // The range normally takes in one extra column and row on each side; here these would lie off
    // the map and must be cut away.
    const HexRange all =
        layout.VisibleHexRange(0, 0, layout.MapPixelWidth(), layout.MapPixelHeight());
    EXPECT_EQ(all.column, 0);
    EXPECT_EQ(all.row, 0);
    EXPECT_EQ(all.columns, 20);
    EXPECT_EQ(all.rows, 10);

    // One hex's box: one column and row before it, and one after.
    const QPoint c = layout.HexCenter(5, 4);
    const HexRange one = layout.VisibleHexRange(c.x() - 5, c.y() - 5, 10, 10);
    EXPECT_EQ(one.column, 4);
    EXPECT_EQ(one.row, 3);
    EXPECT_EQ(one.columns, 3);
    EXPECT_EQ(one.rows, 3);
}

TEST(HexLayoutTest, OutlinesAndPlatesHaveTheirPoints) {
    Map map(4, 4);
    HexLayout layout(&map, 3);
    const QPoint c = layout.HexCenter(1, 1);
    // The points run clockwise from the upper left and the seventh repeats the first, so the
    // outline can be drawn as a closed line.
    const auto hex = layout.HexOutline(1, 1);
    EXPECT_EQ(hex[0], c + QPoint(-18, -16));
    EXPECT_EQ(hex[2], c + QPoint(37, 0));
    EXPECT_EQ(hex[4], c + QPoint(-18, 16));
    EXPECT_EQ(hex[6], hex[0]);

    // The block follows the hex to its right vertex, drops 8 pixels, runs along the lower edge and
    // climbs back at the left vertex. The two extra points make nine with the closing one.
    const auto block = layout.RaisedHexOutline(1, 1);
    EXPECT_EQ(block[2], hex[2]);
    EXPECT_EQ(block[3], hex[2] + QPoint(0, 8));
    EXPECT_EQ(block[6], hex[5] + QPoint(0, 8));
    EXPECT_EQ(block[7], hex[5]);
    EXPECT_EQ(block[8], block[0]);

    const auto plate = layout.MarkerPlate(1, 1);
    EXPECT_EQ(plate[0], c + QPoint(2, -6 - 5));
    EXPECT_EQ(plate[4], c + QPoint(-7, -6));
    // The same plate begun one point later, so its old first point now comes at index 5.
    const auto rotated = layout.MarkerPlateRotated(1, 1);
    EXPECT_EQ(rotated[0], plate[1]);
    EXPECT_EQ(rotated[5], plate[0]);
    layout.SetZoomMode(4);
    EXPECT_EQ(layout.MarkerPlate(1, 1)[1], layout.HexCenter(1, 1) + QPoint(14, -12));
}

TEST(HexLayoutTest, SideTowardPointSplitsOnTheVertexRays) {
    Map map(4, 4);
    HexLayout layout(&map, 1);
    const QPoint c = layout.HexCenter(1, 1);
    // Inset and half height give the vertices at the top and bottom of the hex. The rays from the
    // centre through them divide the sides, so one pixel further out already belongs to a diagonal
    // side.
    const int inset = layout.HexVertexInset();
    const int half = layout.HexHalfHeight();
    struct Case {
        int dx, dy, side;
    };
    for (const Case k : {
             Case{0, 0, Direction::Up},
             Case{inset, -half, Direction::Up}, // on a ray: Up or Down
             Case{-inset, -half, Direction::Up},
             Case{inset, half, Direction::Down},
             Case{-inset, half, Direction::Down},
             Case{inset + 1, -half, Direction::UpRight},
             Case{-inset - 1, -half, Direction::UpLeft},
             Case{inset + 1, half, Direction::DownRight},
             Case{-inset - 1, half, Direction::DownLeft},
             Case{5, 0, Direction::UpRight}, // the horizontal line goes up
             Case{-5, 0, Direction::UpLeft},
             Case{0, 40, Direction::Down},
         }) {
        EXPECT_EQ(layout.SideTowardPoint(c.x() + k.dx, c.y() + k.dy, 1, 1).Value(), k.side)
            << k.dx << "," << k.dy;
    }
}

class VisibleOutlineTest : public ::testing::Test {
protected:
    // Hex (2, 2) at level 1: lower ground down-left and up-right, higher
    // ground up-left and down-right, the same level up and down.
    Map map{5, 5};
    // The whole map is levelled first, because doing it after the four Level calls would wipe them
    // out.
    void SetUp() override {
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                map.SetElevationLevel(x, y, 1);
        Level(Direction::DownLeft, 0);
        Level(Direction::UpLeft, 2);
        Level(Direction::UpRight, 0);
        Level(Direction::DownRight, 3);
    }
    void Level(int d, int level) {
        const Hex n = NeighbourOf(map, d, 2, 2);
        map.SetElevationLevel(n.x, n.y, level);
    }
};

TEST_F(VisibleOutlineTest, In2DEveryChangeOfLevelIsAContour) {
    HexLayout layout(&map, 1);
    const HexOutlinePath path = layout.VisibleHexOutline(2, 2);
    // Six points make five edges, from the lower left vertex clockwise to the lower right. The
    // bottom edge isn't among them; HexBottomEdge answers for it.
    ASSERT_EQ(path.count, 6);
    // In 2D the path lies one pixel above the hex's true outline, so the offsets are taken from a
    // centre moved up by one.
    const QPoint c = layout.HexCenter(2, 2) - QPoint(0, 1);
    EXPECT_EQ(path.points[0], c + QPoint(-8, 15));
    EXPECT_EQ(path.points[1], c + QPoint(-18, 0));
    EXPECT_EQ(path.points[5], c + QPoint(8, 15));
    // Down-left, up-left, up, up-right, down-right.
    const bool expected[] = {true, true, false, true, true};
    // Edge i joins points i and i + 1. Only the upper neighbour shares this hex's level, so it
    // alone gives no contour.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(path.elevationEdge[i], expected[i]) << i;
}

TEST_F(VisibleOutlineTest, In3DOnlyDropsAreEdgesAndHigherFacesCutTheCorner) {
    HexLayout layout(&map, 3);
    const HexOutlinePath path = layout.VisibleHexOutline(2, 2);
    // The down-right neighbour stands 2 levels higher: its vertex steps in
    // by 2 x 3 and up by 2 x 3, with one extra point.
    ASSERT_EQ(path.count, 7);
    const QPoint c = layout.HexCenter(2, 2);
    EXPECT_EQ(path.points[4], c + QPoint(37 - 6, -6));
    EXPECT_EQ(path.points[5], c + QPoint(37 - 6, 0));
    EXPECT_EQ(path.points[6], c + QPoint(18, 16));
    // Down-left and up-right are the drops. The last two entries belong to the down-right side,
    // which the extra point divides in two, and higher ground is no edge in 3D.
    const bool expected[] = {true, false, false, true, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(path.elevationEdge[i], expected[i]) << i;

    // With down-left now a level higher as well, a second corner is cut and adds the eighth point.
    // The same layout is used again, so it must read the new level from the map.
    map.SetElevationLevel(NeighbourOf(map, Direction::DownLeft, 2, 2).x,
                          NeighbourOf(map, Direction::DownLeft, 2, 2).y, 2);
    EXPECT_EQ(layout.VisibleHexOutline(2, 2).count, 8);
}

TEST(HexLayoutTest, TheBottomEdgeShowsAtTheMapEndAndAboveLowerGroundIn3D) {
    Map map(3, 3);
    map.SetElevationLevel(1, 1, 2);
    HexLayout layout(&map, 1);
    // Row 2 is the last one, so nothing lies below to draw over this edge and it shows even in 2D.
    EXPECT_TRUE(layout.HexBottomEdge(1, 2).drawn);
    HexBottom edge = layout.HexBottomEdge(1, 1);
    EXPECT_TRUE(edge.lowerBelow);
    EXPECT_FALSE(edge.drawn);
    EXPECT_EQ(edge.left, layout.HexCenter(1, 1) + QPoint(-8, 15));
    EXPECT_EQ(edge.right, layout.HexCenter(1, 1) + QPoint(8, 15));
    layout.SetZoomMode(4);
    // Hex (1, 1) stands two levels above (1, 2), so in 3D its lower edge is visible. In 2D the
    // same drop was reported in lowerBelow but not drawn.
    EXPECT_TRUE(layout.HexBottomEdge(1, 1).drawn);
    EXPECT_FALSE(layout.HexBottomEdge(1, 0).drawn); // higher below
}

} // namespace
