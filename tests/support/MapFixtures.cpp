/*
 * Builds a small map with varied contents and compares two maps piece by piece. MakeSampleMap
 * fills terrain and levels by formula, then lays features and labels over them at fixed places.
 * SameMap stops at the first difference and says where it is, which a plain equality check would
 * not.
 */
#include <gtest/gtest.h>

#include "tests/support/MapFixtures.h"

namespace testing_support {

namespace {

MapLabel Label(double x, double y, int kind, const char* text) {
    MapLabel label;
    label.position = {x, y};
    label.display = {kind, 0, 0};
    label.text = text;
    return label;
}

} // namespace

Map MakeSampleMap() {
    Map map(8, 6);
    map.SetElevationBase(100);
    map.SetElevationStep(20);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Numbers the hexes 0 to 47 row by row and wraps at the terrain count. Hex (2, 0) gets
            // terrain 2, the water that the ford below needs, so a change to this formula can undo
            // the ford.
            map.SetTerrain(x, y, (x + 8 * y) % kTerrainCount);
            map.SetElevationLevel(x, y, (x * 5 + y * 7) % 36);
        }
    }
    // The formula gives 34, 29 and 24 for these three hexes; the fixed levels put 35, 10 and 9
    // side by side in the bottom corner.
    map.SetElevationLevel(7, 5, 35);
    map.SetElevationLevel(6, 5, 10);
    map.SetElevationLevel(5, 5, 9);
    // A road across the top, a pike and a rail below it.
    for (int x = 0; x < 7; ++x) {
        // The direction alternates with the column so that the road zigzags along the top row. The
        // loop ends at column 6 because column 7 has no neighbour to its right.
        map.SetFeatureSymmetric(x, 0, x % 2 ? Direction::DownRight : Direction::UpRight, kRoad);
        map.SetFeatureSymmetric(x, 3, Direction::UpRight, kPike);
    }
    map.SetFeatureSymmetric(2, 4, Direction::Down, kRail);
    // A ford: the water hex (2, 0) carries a path.
    map.SetFeatureSymmetric(2, 0, Direction::Down, kPath);
    map.SetFeatureSymmetric(4, 2, Direction::Down, kStream);
    map.SetFeatureSymmetric(4, 2, Direction::UpRight, kCreek);
    map.SetFeatureSymmetric(5, 4, Direction::UpLeft, kHedge);
    map.SetFeatureSymmetric(6, 1, Direction::Down, kWall);
    map.SetFeatureSymmetric(1, 2, Direction::Down, kHigh);
    map.SetFeatureSymmetric(1, 4, Direction::UpRight, kGate);
    map.SetFeatureSymmetric(3, 5, Direction::Up, kEmbank);
    map.SetFeatureSymmetric(7, 2, Direction::UpLeft, kFort);
    map.SetFeatureSymmetric(7, 2, Direction::DownLeft, kFort);
    map.AddLabel(Label(3.25, 2.5, 0, "Kettlebrook Mill"));
    map.AddLabel(Label(8, 6, 1, "the Vell"));
    map.AddLabel(Label(0, 0, 2, ""));
    // The blank after \xe9 ends the escape; without it the letters "af" would be read as more hex
    // digits.
    map.AddLabel(Label(0.1, 5.75, 0, "  two blanks before, \xe9 after"));
    return map;
}

std::vector<std::string> LabelTexts(const Map& map) {
    std::vector<std::string> out;
    for (const MapLabel& label : map.Labels())
        out.emplace_back(label.text.c_str());
    return out;
}

::testing::AssertionResult SameMap(const Map& a, const Map& b) {
    // Sizes come first because the loops below use the bounds of a to read cells of b.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return ::testing::AssertionFailure() << "sizes differ: " << a.Width() << "x" << a.Height()
                                             << " and " << b.Width() << "x" << b.Height();
    if (a.ElevationBase() != b.ElevationBase() || a.ElevationStep() != b.ElevationStep())
        return ::testing::AssertionFailure() << "elevation base or step differs";
    for (int x = 0; x < a.Width(); ++x) {
        for (int y = 0; y < a.Height(); ++y) {
            if (!(a.CellAt(x, y) == b.CellAt(x, y)))
                return ::testing::AssertionFailure()
                       << "hex (" << x << ", " << y << ") differs: " << a.DescribeHex(x, y) << " / "
                       << b.DescribeHex(x, y);
        }
    }
    if (!(a.Labels().IsEmpty() && b.Labels().IsEmpty())) {
        auto i = a.Labels().begin();
        auto j = b.Labels().begin();
        int index = 1;
        // Labels are compared in list order, so the same labels in another order count as
        // different. The index is 1-based and serves the message only.
        for (; i != a.Labels().end() && j != b.Labels().end(); ++i, ++j, ++index) {
            if (!(*i == *j))
                return ::testing::AssertionFailure() << "label " << index << " differs: \""
                                                     << i->text << "\" / \"" << j->text << "\"";
        }
        // The loop stops at the shorter list, so an iterator short of its end here means extra
        // labels.
        if (i != a.Labels().end() || j != b.Labels().end())
            return ::testing::AssertionFailure() << "label counts differ";
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
