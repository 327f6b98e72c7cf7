/*
 * Checks which picture files the sheet store picks for a season, a layer and a zoom mode. A test
 * first fills the fake loader's files, then calls SetSeason, which does the reading, and then asks
 * Sheet for the result, so files added later count only from the next season change. The loader's
 * list of loads shows what was read and how often.
 */
#include "view/TerrainSheets.h"

#include "tests/view/ViewFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using view_testing::FakeSheetLoader;

// Each file gets its own colour, so a single pixel tells which file a sheet came from.
QImage Solid(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

class TerrainSheetsTest : public ::testing::Test {
protected:
    // Not owned: the store owns the loader, and this pointer is good only while sheets lives.
    FakeSheetLoader* loader = nullptr;
    std::unique_ptr<TerrainSheets> sheets;

    void SetUp() override {
        auto fake = std::make_unique<FakeSheetLoader>();
        // Taken before the move, which leaves fake empty.
        loader = fake.get();
        sheets = std::make_unique<TerrainSheets>(std::move(fake));
    }
};

TEST_F(TerrainSheetsTest, ASeasonWithoutTheFileTakesItFromMapItself) {
    loader->files["Map/2DRoads100.bmp"] = Solid(224, 96, Qt::red);
    loader->files["Map/2DGround100.bmp"] = Solid(352, 96, Qt::green);
    // Only the ground has a Snow picture, so with season 1 the ground must come out white while
    // the roads fall back to the red one.
    loader->files["Map/Snow/2DGround100.bmp"] = Solid(352, 96, Qt::white);
    ASSERT_TRUE(sheets->SetSeason(1));
    EXPECT_EQ(sheets->MapBitmapPath("2DRoads100.bmp"), "Map/2DRoads100.bmp");
    EXPECT_EQ(sheets->MapBitmapPath("2DGround100.bmp"), "Map/Snow/2DGround100.bmp");
    ASSERT_NE(sheets->Sheet(Layer2D::Roads, 1), nullptr);
    EXPECT_EQ(sheets->Sheet(Layer2D::Roads, 1)->pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(sheets->Sheet(Layer2D::Ground, 1)->pixelColor(5, 5), QColor(Qt::white));
    // What exists nowhere is never read, and no sheet stands in for it.
    EXPECT_EQ(sheets->Sheet(Layer2D::Paths, 1), nullptr);
    EXPECT_EQ(std::count(loader->loads.begin(), loader->loads.end(), "Map/2DPaths100.bmp"), 0);
}

TEST_F(TerrainSheetsTest, EachModeHasItsScaleAndModeTwoStretchesAMissing200Sheet) {
    loader->files["Map/2DGround50.bmp"] = view_testing::SolidGroundSheet(16);
    loader->files["Map/2DGround100.bmp"] = view_testing::SolidGroundSheet(32);
    loader->files["Map/2DFeatures100.bmp"] = Solid(352, 96, Qt::blue);
    // Both Features sizes exist in different colours, so blue in mode 2 would betray a stretched
    // 100 sheet.
    loader->files["Map/2DFeatures200.bmp"] = Solid(704, 192, Qt::yellow);
    loader->files["Map/3DGround50.bmp"] = Solid(96, 96, Qt::gray);
    ASSERT_TRUE(sheets->SetSeason(0));

    EXPECT_EQ(sheets->Sheet(Layer2D::Ground, 0)->width(), 11 * 16);
    EXPECT_EQ(sheets->Sheet(Layer2D::Ground, 1)->width(), 11 * 32);
    const QImage* stretched = sheets->Sheet(Layer2D::Ground, 2);
    ASSERT_NE(stretched, nullptr);
    // Twice the 100 sheet: 352 x 96 becomes 704 x 192, with cells of 64 pixels.
    EXPECT_EQ(stretched->size(), QSize(11 * 64, 3 * 64));
    // The first, a middle and the last column, sampled at the cell's centre where scaling blends
    // in no neighbour; y = 100 falls in the second variant row. Code 4 is read at x = 288.
    for (int code : {0, 4, 10})
        EXPECT_EQ(stretched->pixelColor(code * 64 + 32, 100), view_testing::GroundColour(code));
    // A 200 sheet of its own is taken as it is.
    EXPECT_EQ(sheets->Sheet(Layer2D::Features, 2)->pixelColor(1, 1), QColor(Qt::yellow));

    EXPECT_NE(sheets->Sheet(Layer3D::Ground, 3), nullptr);
    // The 50 sheet serves mode 3 only; it is not enlarged for mode 4.
    EXPECT_EQ(sheets->Sheet(Layer3D::Ground, 4), nullptr);
    EXPECT_EQ(sheets->Sheet(Layer3D::Ground, 1), nullptr); // 2D modes have no 3D sheets
    EXPECT_EQ(sheets->Sheet(Layer2D::Ground, 3), nullptr);
}

TEST_F(TerrainSheetsTest, TheSameSeasonTwiceLoadsNothing) {
    loader->files["Map/2DGround100.bmp"] = Solid(352, 96, Qt::green);
    loader->files["Map/3DTrees50.bmp"] = Solid(576, 96, Qt::green);
    // A new store does not count as being in season 0 already, so this first call loads and
    // returns true.
    ASSERT_TRUE(sheets->SetSeason(0));
    EXPECT_EQ(loader->loads.size(), 2u);
    EXPECT_FALSE(sheets->SetSeason(0));
    EXPECT_EQ(loader->loads.size(), 2u);
    // Another season frees and loads every sheet again.
    loader->files["Map/Autumn/2DGround100.bmp"] = Solid(352, 96, Qt::darkYellow);
    EXPECT_TRUE(sheets->SetSeason(3));
    // Two more loads: the Autumn ground, and the trees again from Map/, since Autumn has none.
    EXPECT_EQ(loader->loads.size(), 4u);
    EXPECT_EQ(sheets->Sheet(Layer2D::Ground, 1)->pixelColor(0, 0), QColor(Qt::darkYellow));
    EXPECT_EQ(sheets->Season(), 3);
}

TEST(TerrainSheetsNames, SeasonFolders) {
    EXPECT_STREQ(TerrainSheets::SeasonFolder(0), "");
    EXPECT_STREQ(TerrainSheets::SeasonFolder(1), "Snow/");
    EXPECT_STREQ(TerrainSheets::SeasonFolder(2), "Frozen/");
    EXPECT_STREQ(TerrainSheets::SeasonFolder(3), "Autumn/");
    // A season outside the known ones gets the base folder, as season 0 does.
    EXPECT_STREQ(TerrainSheets::SeasonFolder(7), "");
}

} // namespace
