/*
 * Checks the map view, largely by reading back the pixels it paints. RenderMapPlane gives the
 * whole map in plane coordinates, while BackBuffer holds what the window shows, so a hex point
 * needs ScrollOrigin taken off before it is looked up there. The ground sheets hold one plain
 * colour per terrain code, so GroundColour tells which hex owns a pixel. Tests on the fixture
 * share its 10 x 8 battle and start with labels off; the others build their own map and view.
 */
#include "view/Draw.h"

#include "src/util/Files.h"
#include "tests/support/SmallBattle.h"
#include "tests/support/TestHome.h"
#include "tests/view/ViewFixtures.h"

#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using view_testing::GroundColour;

// A view that counts its full redraws and lets a test mark its buffer.
class ProbedView : public Draw {
public:
    using Draw::Draw;
    // Read as a difference between two moments, since the calls in Build may already have counted.
    int redraws = 0;
    void RedrawAll() override {
        ++redraws;
        Draw::RedrawAll();
    }
    using MapDraw::MutableBuffer;
};

class MapDrawTest : public ::testing::Test {
protected:
    // Declared before the view, which holds a raw pointer to it: members are destroyed in reverse
    // order, so the engine outlives the view.
    std::unique_ptr<Control> engine = view_testing::SmallViewBattle();
    std::unique_ptr<ProbedView> view;

    void SetUp() override { Build(); }
    void Build() {
        view = std::make_unique<ProbedView>(engine.get(), view_testing::GroundOnlyLoader());
        view->resize(400, 300);
        view->ResetView();
        // Labels would paint over the ground colours that the tests sample.
        view->SetShowLabels(false, false);
    }
    QColor At(const QImage& plane, QPoint p) const { return plane.pixelColor(p); }
};

TEST_F(MapDrawTest, TwoDModesShowTheGroundOfEveryHexAndBlackAroundTheMap) {
    view->ToggleHexOutlines(); // off: nothing over the ground
    for (int mode = 0; mode <= 2; ++mode) {
        view->SwitchZoomMode(mode);
        const QImage plane = view->RenderMapPlane();
        ASSERT_EQ(plane.size(), QSize(view->MapPixelWidth(), view->MapPixelHeight()));
        for (int x = 0; x < engine->Width(); ++x) {
            for (int y = 0; y < engine->Height(); ++y) {
                ASSERT_EQ(At(plane, view->HexCenter(x, y)), GroundColour(engine->TerrainAt(x, y)))
                    << "mode " << mode << " hex " << x << "," << y;
            }
        }
        // Three points outside every hex: the top left corner, the middle of the right edge and
        // the middle of the bottom edge.
        EXPECT_EQ(At(plane, {1, 1}), QColor(Qt::black)) << mode;
        EXPECT_EQ(At(plane, {plane.width() - 1, plane.height() / 2}), QColor(Qt::black)) << mode;
        EXPECT_EQ(At(plane, {plane.width() / 2, plane.height() - 1}), QColor(Qt::black)) << mode;
    }
}

TEST_F(MapDrawTest, OutlinesAndContoursLieOnTheHexEdges) {
    const QPoint c = view->HexCenter(1, 1);
    // One pixel above the hex's upper half, which is where the shared edge with (1, 0) is drawn.
    const QPoint topEdge(c.x(), c.y() - 1 - view->HexHalfHeight());
    EXPECT_EQ(At(view->RenderMapPlane(), topEdge), QColor(99, 99, 99));
    view->ToggleHexOutlines();
    EXPECT_EQ(At(view->RenderMapPlane(), topEdge), GroundColour(kClear));

    // (6, 3) stands a level above (6, 2): a contour on its top edge, none on (1, 1)'s.
    view->ToggleContours();
    const QPoint r = view->HexCenter(6, 3);
    const QImage plane = view->RenderMapPlane();
    EXPECT_EQ(At(plane, QPoint(r.x(), r.y() - 1 - view->HexHalfHeight())), QColor(115, 74, 0));
    EXPECT_EQ(At(plane, topEdge), GroundColour(kClear));
}

TEST_F(MapDrawTest, In3DNearerHexesCoverTheOnesBehind) {
    // The two hexes get ground that differs from each other and from the Clear (6, 2), so each
    // sample names the hex painted last at that point.
    engine->SetTerrain(5, 3, kRough);
    engine->SetTerrain(6, 3, kField);
    view->ToggleHexOutlines();
    view->SwitchZoomMode(4);
    const QImage plane = view->RenderMapPlane();
    // (6, 3) is raised 16 pixels over (6, 2), the row behind it.
    const QPoint raised = view->HexCenter(6, 3);
    const int top = raised.y() - view->HexHalfHeight();
    // A precondition of the next check: the sample 4 pixels below the raised top still lies within
    // (6, 2)'s height, so finding Field there proves covering and not mere adjacency.
    EXPECT_LT(top + 4, view->HexCenter(6, 2).y() + view->HexHalfHeight());
    EXPECT_EQ(At(plane, QPoint(raised.x(), top + 4)), GroundColour(kField));
    EXPECT_EQ(At(plane, QPoint(raised.x(), top - 4)), GroundColour(kClear));
    // In its row it comes after the odd column beside it: its raised up-left
    // side covers (5, 3)'s down-right side.
    const QPoint odd = view->HexCenter(5, 3);
    const int inset = view->HexVertexInset();
    // The midpoint of (5, 3)'s down-right side, moved 4 pixels up into that hex. On the fixture's
    // mode-4 top, with corners at (74, 0) and (37, 32) from the centre, the midpoint is about (55,
    // 16) and the sample about (55, 12).
    const QPoint side((odd.x() + 74 + odd.x() + inset) / 2,
                      odd.y() + view->HexHalfHeight() / 2 - 4);
    EXPECT_EQ(At(plane, side), GroundColour(kField));
    EXPECT_EQ(At(plane, odd), GroundColour(kRough));
}

TEST_F(MapDrawTest, TheDisplaySwitchesRedrawTheWholeView) {
    const int before = view->redraws;
    view->ToggleContours();
    view->ToggleHexOutlines();
    view->ToggleSlopes();
    view->SetAltLabels(true);
    view->SetHandDrawn3D(true);
    view->ToggleBlink();
    view->SetContourColor(2);
    view->SetContourWidth(0);
    view->SetShowLabels(true, true);
    // One full redraw for each of the nine calls above. Switching both labels off afterwards adds
    // none, so the count stays at 9.
    EXPECT_EQ(view->redraws - before, 9);
    view->SetShowLabels(false, false);
    EXPECT_EQ(view->redraws - before, 9);
    EXPECT_TRUE(view->ShowsContours());
    EXPECT_FALSE(view->ShowsOutlines());
    EXPECT_FALSE(view->ShowsSlopes());
    EXPECT_FALSE(view->Blinks());
    EXPECT_TRUE(view->CursorShown()); // kept on while the blink is off
    // The setters take choices, not values: colour 2 reads back as grey 100 and width 0 as a pen
    // one pixel wide.
    EXPECT_EQ(view->ContourPen().color(), QColor(100, 100, 100));
    EXPECT_EQ(view->ContourPen().width(), 1);
}

TEST_F(MapDrawTest, LabelsOnPutTheCompassNearTheTopLeftCorner) {
    view->SetShowLabels(true, false);
    EXPECT_EQ(view->CompassHex(), Hex(1, 1));
}

// Every pixel that changed lies in the hex's redraw rectangle.
void ExpectChangesOnlyInside(const QImage& before, const QImage& after, const QRect& inside) {
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            ++changed;
            // A failed ASSERT leaves only this helper, so the first stray pixel is reported and
            // the calling test goes on.
            ASSERT_TRUE(inside.contains(x, y)) << x << "," << y;
        }
    }
    // Without this, a redraw that painted nothing would pass.
    EXPECT_GT(changed, 0);
}

TEST_F(MapDrawTest, TheBlinkRedrawsOnlyTheCursorHex) {
    view->SetCursorHex(Hex(4, 4));
    // A deep copy is needed, because the blink paints into the same buffer.
    const QImage shown = view->BackBuffer().copy();
    ASSERT_TRUE(view->CursorShown());
    view->BlinkTick();
    EXPECT_FALSE(view->CursorShown());
    const QRect area = view->HexRedrawRect(Hex(4, 4)).translated(-view->ScrollOrigin());
    ExpectChangesOnlyInside(shown, view->BackBuffer(), area);
    // The red outline was there and is gone.
    const QPoint corner = view->HexOutline(4, 4)[0] - view->ScrollOrigin();
    EXPECT_EQ(shown.pixelColor(corner), QColor(255, 0, 0));
    EXPECT_NE(view->BackBuffer().pixelColor(corner), QColor(255, 0, 0));
}

TEST_F(MapDrawTest, RedrawHexTouchesOnlyItsRectangle) {
    // No ground colour is pure magenta, so ground painted over the mark shows up as a change.
    view->MutableBuffer().fill(Qt::magenta);
    const QImage marked = view->BackBuffer().copy();
    view->RedrawHex(Hex(5, 2));
    const QRect area = view->HexRedrawRect(Hex(5, 2)).translated(-view->ScrollOrigin());
    ExpectChangesOnlyInside(marked, view->BackBuffer(), area);
    EXPECT_EQ(view->BackBuffer().pixelColor(view->HexCenter(5, 2) - view->ScrollOrigin()),
              GroundColour(kClear));
}

TEST_F(MapDrawTest, TheBufferGrowsWithAViewLargerThanTheScreen) {
    view->SwitchZoomMode(2);
    view->show();
    view->resize(2600, 1700);
    const QSize client = view->ClientRect().size();
    // The test means something only if the window really exceeds the screen; on a wider screen it
    // stops here.
    ASSERT_GT(client.width(), view->screen()->size().width());
    EXPECT_GE(view->BackBuffer().width(), client.width());
    EXPECT_GE(view->BackBuffer().height(), client.height());
    const QPoint last = view->HexCenter(9, 7) - view->ScrollOrigin();
    EXPECT_EQ(view->BackBuffer().pixelColor(last), GroundColour(engine->TerrainAt(9, 7)));
}

TEST(MapDrawZoomTest, AModeChangeKeepsTheCentreHexInTheMiddle) {
    auto engine = testing_support::MakeSmallBattle(40, 30);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    view.resize(500, 400);
    view.ResetView();
    view.CenterOnHex(Hex(20, 15));
    EXPECT_EQ(view.CenterHex(), Hex(20, 15));
    // Each switch starts from where the last one left the view, so a small drift would add up over
    // the five modes.
    for (int mode : {4, 0, 3, 2, 1}) {
        view.SwitchZoomMode(mode);
        EXPECT_EQ(view.ZoomMode(), mode);
        EXPECT_EQ(view.CenterHex(), Hex(20, 15)) << mode;
    }
    EXPECT_STREQ(Geometry::ZoomModeCaption(3), "3D Zoom-Out");
}

// After a scroll that shifts the buffer and paints the uncovered strip, the
// buffer holds what a full redraw paints.
TEST(MapDrawScrollTest, AShiftedBufferMatchesAFullRedraw) {
    auto engine = view_testing::SmallViewBattle();
    engine->ResizeMap(30, 20);
    // Villages are scattered so that a wrong shift cannot look right by chance: x = 4 gives y =
    // 12, x = 8 gives 4, and x = 12 gives 36 % 20 = 16.
    for (int x = 0; x < 30; x += 4)
        engine->SetTerrain(x, (x * 3) % 20, kVillage);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    view.show();
    view.resize(400, 300);
    for (int mode : {1, 3}) {
        view.SwitchZoomMode(mode);
        // Starting away from the top left corner leaves room to scroll either way. A step stopped
        // at an edge would shift nothing, which the ASSERT_NE below catches.
        view.ScrollTo(2, 2);
        for (auto scroll : {&XCScroller::ScrollLineRight, &XCScroller::ScrollLineDown,
                            &XCScroller::ScrollLineLeft, &XCScroller::ScrollLineUp}) {
            const QPoint before(view.Column(), view.Row());
            (view.*scroll)();
            ASSERT_NE(QPoint(view.Column(), view.Row()), before) << mode;
            const QRect client = view.ClientRect();
            // Copied before RedrawAll paints over it, and cut to the client area because the
            // buffer may be larger than the window.
            const QImage shifted = view.BackBuffer().copy(client);
            view.RedrawAll();
            EXPECT_EQ(shifted, view.BackBuffer().copy(client))
                << "mode " << mode << " at " << view.Column() << "," << view.Row();
        }
    }
}

TEST(GeometryTest, LoadsTheSixCursorsOfTheShell) {
    testing_support::TestHome home;
    SetHomeDirectory(std::string(GARVESSA_BINARY_DIR) + "/home");
    auto engine = testing_support::MakeSmallBattle(4, 4);
    Draw view(engine.get(), view_testing::GroundOnlyLoader());
    // A QCursor made from a standard shape has a null pixmap, so this also fails if a plain system
    // cursor takes the place of a picture.
    for (int i = 0; i < Geometry::kCursorCount; ++i)
        EXPECT_FALSE(view.MouseCursor(i).pixmap().isNull()) << i;
    EXPECT_EQ(view.MouseCursor(4).hotSpot(), QPoint(16, 16)); // the standard fire look
}

TEST_F(MapDrawTest, ASnapshotIsAPngOrJpegOfTheWholePlane) {
    const auto folder = std::filesystem::temp_directory_path() / "garvessa-snapshot-test";
    std::filesystem::create_directories(folder);
    std::string error;
    // The upper-case suffix shows that the file type is recognised whatever its case.
    for (const char* name : {"plane.png", "plane.JPG"}) {
        const std::string path = (folder / name).string();
        ASSERT_TRUE(view->SaveSnapshot(path, error)) << error;
        const QImage read(QString::fromStdString(path));
        EXPECT_EQ(read.size(), QSize(view->MapPixelWidth(), view->MapPixelHeight())) << name;
    }
    // An unsupported suffix is refused with a message that mentions a supported one.
    EXPECT_FALSE(view->SaveSnapshot((folder / "plane.gif").string(), error));
    EXPECT_NE(error.find(".png"), std::string::npos);
    // Emptied so that the message of the refused GIF cannot satisfy the checks that follow.
    error.clear();
    // The reason, shown under "Snapshot Error", names the file once.
    const std::string unwritable = (folder / "no" / "such" / "plane.png").string();
    // The folders no/such are never created, so the suffix is fine and the writing itself fails.
    EXPECT_FALSE(view->SaveSnapshot(unwritable, error));
    const auto named = error.find(unwritable);
    ASSERT_NE(named, std::string::npos) << error;
    EXPECT_EQ(error.find(unwritable, named + 1), std::string::npos) << error;
    std::filesystem::remove_all(folder);
}

} // namespace
