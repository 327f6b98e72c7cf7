// The map files we ship and keep as fixtures.
#include <gtest/gtest.h>

#include <set>

#include "common/addons/lib/ProcessState.h"
#include "src/Units/MapFile.h"
#include "tests/support/MapFixtures.h"

namespace {

using testing_support::LabelTexts;
using testing_support::SameMap;

const std::filesystem::path kSource = GARVESSA_SOURCE_DIR;

Map LoadOrFail(const std::filesystem::path& path) {
    Map map;
    std::string error;
    EXPECT_TRUE(LoadMapFile(path, map, {}, &error)) << path << ": " << error;
    return map;
}

class MapContentTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
};

// tiny-v3.map was written once and kept: a change to the scramble, the key
// text or the seal that would strand existing files fails here.
TEST_F(MapContentTest, KeptScrambledFixtureStillReadsAsItsPlainTwin) {
    const Map plain = LoadOrFail(kSource / "tests/data/maps/tiny-v2.map");
    const Map scrambled = LoadOrFail(kSource / "tests/data/maps/tiny-v3.map");
    EXPECT_EQ(scrambled.Version(), 3);
    EXPECT_TRUE(SameMap(plain, scrambled));
    EXPECT_STREQ(plain.TerrainNameAt(2, 0), "Ford");
    EXPECT_EQ(LabelTexts(plain), (std::vector<std::string>{"Ostry", "the Vell"}));
}

TEST_F(MapContentTest, IncludeFixtureCutsTheTinyMap) {
    const Map part = LoadOrFail(kSource / "tests/data/maps/tiny-part.map");
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Height(), 3);
    EXPECT_STREQ(part.TerrainNameAt(0, 0), "Ford");
    EXPECT_EQ(LabelTexts(part), (std::vector<std::string>{"Bell Farm", "the Vell"}));
}

TEST_F(MapContentTest, ShippedValleyHasEveryTerrainAndFeatureMirrored) {
    const Map valley = LoadOrFail(kSource / "data/Maps/VellValley.map");
    EXPECT_EQ(valley.Version(), kCurrentMapVersion);
    EXPECT_EQ(valley.Width(), 60);
    EXPECT_EQ(valley.Height(), 40);
    std::set<int> terrains;
    bool ford = false;
    for (int x = 0; x < valley.Width(); ++x) {
        for (int y = 0; y < valley.Height(); ++y) {
            terrains.insert(valley.TerrainAt(x, y));
            ford = ford || valley.IsFordAt(x, y);
        }
    }
    EXPECT_EQ(terrains.size(), static_cast<std::size_t>(kTerrainCount));
    EXPECT_TRUE(ford);
    for (int k = 0; k < kFeatureCount; ++k) {
        if (k != kRail) { // no railways in this age
            EXPECT_FALSE(valley.FeatureLayerEmpty(k)) << HexsideFeatureName(k);
        }
    }
    Map mirrored = valley;
    mirrored.SymmetrizeFeatures();
    EXPECT_TRUE(SameMap(valley, mirrored)) << "a two-sided feature lacks its mirror";
    EXPECT_GE(ListCount(valley.Labels()), 10);
}

// A hedge or wall across a road would make the road an obstacle to its own
// traffic; only a gate may stand where a road passes.
TEST_F(MapContentTest, ShippedValleyRoadsPassNoHedgeOrWall) {
    const Map valley = LoadOrFail(kSource / "data/Maps/VellValley.map");
    for (int x = 0; x < valley.Width(); ++x) {
        for (int y = 0; y < valley.Height(); ++y) {
            DirectionSet roads;
            for (int k : {kPath, kRoad, kPike})
                roads.Add(valley.FeatureSidesAt(x, y, k));
            for (int k : {kHedge, kWall, kHigh}) {
                EXPECT_FALSE(valley.FeatureSidesAt(x, y, k).Contains(roads))
                    << HexsideFeatureName(k) << " across a road at (" << x << ", " << y << ")";
            }
        }
    }
}

} // namespace
