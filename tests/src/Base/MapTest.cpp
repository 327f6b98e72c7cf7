/*
 * Checks the Map, a grid of cells with terrain, elevation and hexside features plus a list of
 * labels, together with the rules for editing it. A hexside belongs to two cells, so two-sided
 * features should be stored in both; the symmetric setters and SymmetrizeFeatures see to that,
 * while writing through CellAt touches one cell and lets the tests build lopsided maps. Moving,
 * resizing and pasting must keep cells, features and labels in step, and must tidy features that
 * would point off the new edge. The rest covers terrain questions, obstacles and label order.
 */
#include "src/Base/Map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Joining directions with | gives a plain int; this turns it into the set type that the cell
// functions and comparisons take.
DirectionSet Set(int bits) {
    return DirectionSet(bits);
}

MapLabel Label(double x, double y, const char* text) {
    MapLabel label;
    label.position = {x, y};
    label.text = text;
    return label;
}

// Keeps the list order, so one comparison checks which labels remain and where they stand.
std::vector<std::string> LabelTexts(const Map& map) {
    std::vector<std::string> out;
    for (const MapLabel& label : map.Labels())
        out.emplace_back(label.text.c_str());
    return out;
}

TEST(MapCellTest, SettingAFeatureRemovesOnlyItsGroupFromThoseSides) {
    struct Case {
        int first;
        int second;
        bool firstSurvives;
    };
    const Case cases[] = {
        {kPath, kRoad, false},   // group 0
        {kHedge, kWall, false},  // group 1
        {kCreek, kFort, false},  // group 1, one-sided or not
        {kHedge, kEmbank, true}, // Embank is a group of its own
        {kRoad, kStream, true},  // a road may cross a stream
    };
    for (const Case& c : cases) {
        MapCell cell;
        // The first feature gets two sides and the second just one of them. If both are in one
        // group, the first loses Up and keeps Down; otherwise it keeps both.
        cell.SetFeature(Set(Direction::Up | Direction::Down), c.first);
        cell.SetFeature(Set(Direction::Up), c.second);
        EXPECT_EQ(cell.FeatureSides(c.second), Set(Direction::Up));
        EXPECT_EQ(cell.FeatureSides(c.first),
                  Set(c.firstSurvives ? Direction::Up | Direction::Down : Direction::Down))
            << HexsideFeatureName(c.second) << " over " << HexsideFeatureName(c.first);
    }
}

TEST(MapCellTest, DescribeNamesTerrainFeetAndFeatureSidesClockwise) {
    MapCell cell;
    cell.elevationLevel = 3;
    cell.SetFeature(Set(Direction::Down | Direction::Up), kRoad);
    // The height is base + level * step, here 0 + 3 * 10.
    EXPECT_EQ(cell.Describe(10, 0), "Clear 30ft Road: Up Down");

    cell.terrain = kWater;
    cell.SetFeature(Set(Direction::UpLeft | Direction::DownRight), kPath);
    cell.SetFeature(Set(Direction::UpRight), kEmbank);
    // Now 100 + 3 * 20 = 160. A path turns Water into "Ford". Features are listed in a fixed
    // order, Path before Road, although the road was set first.
    EXPECT_EQ(cell.Describe(20, 100), "Ford 160ft Path: Down-Right Up-Left Road: Up Down "
                                      "Embank: Up-Right");
    cell.ClearFeature(Set(Direction::UpLeft | Direction::DownRight), kPath);
    // The road is still there but the name is back to "Water", so it is the path and not the road
    // that makes a ford.
    EXPECT_EQ(cell.Describe(20, 100), "Water 160ft Road: Up Down Embank: Up-Right");
}

TEST(MapTest, NewMapAndReset) {
    Map map(4, 3);
    EXPECT_EQ(map.Version(), 3);
    EXPECT_EQ(map.ElevationStep(), 10);
    EXPECT_EQ(map.ElevationBase(), 0);
    EXPECT_EQ(map.TerrainAt(3, 2), kClear);
    map.SetElevationLevel(1, 1, 7);
    EXPECT_EQ(map.ElevationAt(1, 1), 70);
    // Cells store the level and not the height, so a new base and step change what every hex
    // reports: -20 + 7 * 5 = 15.
    map.SetElevationBase(-20);
    map.SetElevationStep(5);
    EXPECT_EQ(map.ElevationAt(1, 1), 15);
    map.AddLabel(Label(1, 1, "Aldmoor"));
    // Reset also shrinks the grid to one cell, so coordinates used before it may no longer be
    // valid.
    map.Reset();
    EXPECT_EQ(map.Width(), 1);
    EXPECT_EQ(map.Height(), 1);
    EXPECT_EQ(map.CellAt(0, 0), MapCell());
    EXPECT_EQ(map.ElevationStep(), 10);
    EXPECT_EQ(map.ElevationBase(), 0);
    EXPECT_TRUE(map.Labels().IsEmpty());
}

TEST(MapTest, DescribeHexEndsWithTheLocation) {
    Map map(5, 5);
    map.SetTerrain(2, 4, kVillage);
    map.SetElevationLevel(2, 4, 1);
    EXPECT_EQ(map.DescribeHex(2, 4), "Village 10ft at (2, 4)");
    EXPECT_STREQ(map.TerrainNameAt(2, 4), "Village");
}

TEST(MapTest, SymmetricFeaturesMirrorInTheNeighbourOnlyWhenTwoSided) {
    Map map(5, 5);
    // The side is set in the cell itself even when there is no neighbour to mirror it in.
    map.SetFeatureSymmetric(3, 0, Direction::Up, kRoad); // no Up neighbour on row 0
    EXPECT_EQ(map.FeatureSidesAt(3, 0, kRoad), Set(Direction::Up));
    map.SetFeatureSymmetric(2, 2, Direction::UpRight, kFort); // one-sided
    EXPECT_EQ(map.FeatureSidesAt(2, 2, kFort), Set(Direction::UpRight));
    EXPECT_TRUE(map.FeatureSidesAt(3, 2, kFort).IsEmpty());
    map.SetFeatureSymmetric(2, 2, Direction::DownRight, kCreek); // even column: (3, 3)
    EXPECT_EQ(map.FeatureSidesAt(3, 3, kCreek), Set(Direction::UpLeft));
    // Wall and Creek share a group, so the wall has to push the creek out of both cells. Mirroring
    // only the new feature would leave (3, 3) with two features of one group on the same side.
    map.SetFeatureSymmetric(2, 2, Direction::DownRight, kWall);
    EXPECT_TRUE(map.FeatureSidesAt(3, 3, kCreek).IsEmpty()) << "group rule not mirrored";
    EXPECT_EQ(map.FeatureSidesAt(3, 3, kWall), Set(Direction::UpLeft));
    // Clearing from the far cell removes the wall from (2, 2) as well, which leaves its layer
    // empty.
    map.ClearFeatureSymmetric(3, 3, Direction::UpLeft, kWall);
    EXPECT_TRUE(map.FeatureLayerEmpty(kWall));
    EXPECT_FALSE(map.FeatureLayerEmpty(kRoad));
}

TEST(MapTest, SymmetrizeFillsMissingMirrorsButNotOneSidedFeatures) {
    Map map(4, 4);
    // CellAt changes this one cell and mirrors nothing. From odd column 1, Down leads to (1, 2)
    // and UpRight to (2, 0), which are the cells to be filled in.
    map.CellAt(1, 1).SetFeature(Set(Direction::Down | Direction::UpRight), kHedge); // odd column
    map.CellAt(1, 1).SetFeature(Set(Direction::Down), kEmbank);
    // Gate is in the same group as Hedge. The scan meets the hedge of (1, 1) as missing in (1, 2),
    // and setting it there drives the gate out.
    map.CellAt(1, 2).SetFeature(Set(Direction::Up), kGate); // replaced by the mirrored Hedge
    map.SymmetrizeFeatures();
    EXPECT_EQ(map.FeatureSidesAt(1, 2, kHedge), Set(Direction::Up));
    EXPECT_TRUE(map.FeatureSidesAt(1, 2, kGate).IsEmpty());
    EXPECT_EQ(map.FeatureSidesAt(2, 0, kHedge), Set(Direction::DownLeft));
    EXPECT_TRUE(map.FeatureSidesAt(1, 2, kEmbank).IsEmpty());
}

TEST(MapTest, ShiftKeepsColumnParityAndMovesLabels) {
    struct Case {
        int dx;
        int dy;
        int movedBy;
    };
    // An odd dx is widened by one away from zero, 1 to 2 and -3 to -4, while dy is used as it is.
    // Which hexes touch depends on column parity, so an odd shift would tie the side features to
    // other neighbours.
    const Case cases[] = {{1, 0, 2}, {2, 0, 2}, {-3, 0, -4}, {-2, 1, -2}};
    for (const Case& c : cases) {
        Map map(10, 6);
        map.SetTerrain(5, 2, kForest);
        map.AddLabel(Label(5.5, 2.5, "Wood"));
        map.ShiftMap(c.dx, c.dy);
        EXPECT_EQ(map.TerrainAt(5 + c.movedBy, 2 + c.dy), kForest) << "dx " << c.dx;
        EXPECT_EQ(map.TerrainAt(5, 2), c.movedBy == 0 ? kForest : kClear);
        ASSERT_EQ(ListCount(map.Labels()), 1);
        EXPECT_EQ(map.Labels().begin()->position, (DoublePoint{5.5 + c.movedBy, 2.5 + c.dy}));
    }
}

TEST(MapTest, ShiftDropsCellsAndLabelsLeavingTheGridAndCleansThatEdge) {
    Map map(6, 4);
    for (int y = 0; y < 4; ++y) {
        map.SetTerrain(5, y, kWater);
        // Column 3 lands on column 5, the last one, where both right-hand sides face off the map.
        // The creek is removed there, but the road may run off the edge.
        map.CellAt(3, y).SetFeature(Set(Direction::UpRight | Direction::DownRight), kCreek);
        map.CellAt(3, y).SetFeature(Set(Direction::UpRight), kRoad);
    }
    // 4.5 + 2 = 6.5 lies beyond the width of 6, so this label goes, while "Farm" moves to x 3 and
    // stays.
    map.AddLabel(Label(4.5, 1, "River"));
    map.AddLabel(Label(1, 1, "Farm"));
    map.ShiftMap(2, 0);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(map.TerrainAt(5, y), kClear) << "the water column should have left the map";
        EXPECT_TRUE(map.FeatureSidesAt(5, y, kCreek).IsEmpty()) << "edge kept a creek";
        EXPECT_EQ(map.FeatureSidesAt(5, y, kRoad), Set(Direction::UpRight)) << "road cut off";
    }
    EXPECT_EQ(LabelTexts(map), std::vector<std::string>{"Farm"});

    Map up(4, 4);
    // Both cells end up in row 0. Up-Left of odd column 1 would be (0, -1), off the map, but for
    // even column 2 it is (1, 0), so only that cell keeps the side.
    up.CellAt(1, 1).SetFeature(Set(Direction::Up | Direction::UpLeft | Direction::Down), kHedge);
    up.CellAt(2, 1).SetFeature(Set(Direction::Up | Direction::UpLeft), kHedge);
    up.ShiftMap(0, -1);
    EXPECT_EQ(up.FeatureSidesAt(1, 0, kHedge), Set(Direction::Down)) << "odd column, top row";
    EXPECT_EQ(up.FeatureSidesAt(2, 0, kHedge), Set(Direction::UpLeft)) << "even column, top row";
}

TEST(MapTest, ResizeKeepsTheOverlapAndCleansTheNewEdges) {
    Map map(6, 5);
    map.SetTerrain(1, 1, kMarsh);
    map.CellAt(3, 2).SetFeature(Set(Direction::UpRight), kCreek);
    map.CellAt(3, 2).SetFeature(Set(Direction::DownRight), kRoad);
    // With 4 rows, row 3 becomes the last. Even column 2 loses Down and DownLeft, to (2, 4) and
    // (1, 4). Odd column 1 loses Down but keeps DownLeft, which leads to (0, 3).
    map.CellAt(2, 3).SetFeature(Set(Direction::Down | Direction::DownLeft), kWall);   // even
    map.CellAt(1, 3).SetFeature(Set(Direction::DownLeft | Direction::Down), kStream); // odd
    // Labels stay while their position is below the new size: 3.9 is kept and exactly 4 is
    // dropped, on either axis. Pasting uses a looser bound.
    map.AddLabel(Label(3.9, 1, "Keep"));
    map.AddLabel(Label(4, 1, "Drop x"));
    map.AddLabel(Label(1, 4, "Drop y"));
    map.ResizeMap(4, 4);
    EXPECT_EQ(map.Width(), 4);
    EXPECT_EQ(map.Height(), 4);
    EXPECT_EQ(map.TerrainAt(1, 1), kMarsh);
    EXPECT_TRUE(map.FeatureSidesAt(3, 2, kCreek).IsEmpty()) << "creek off the new last column";
    EXPECT_EQ(map.FeatureSidesAt(3, 2, kRoad), Set(Direction::DownRight));
    EXPECT_TRUE(map.FeatureSidesAt(2, 3, kWall).IsEmpty()) << "even column, last row";
    EXPECT_EQ(map.FeatureSidesAt(1, 3, kStream), Set(Direction::DownLeft)) << "odd column keeps";
    // The stream was put in one cell only, so its far side appears here because resizing also
    // fills in missing mirrors.
    EXPECT_EQ(map.FeatureSidesAt(0, 3, kStream), Set(Direction::UpRight))
        << "resize should mirror the stream";
    EXPECT_EQ(LabelTexts(map), std::vector<std::string>{"Keep"});

    map.ResizeMap(7, 6);
    EXPECT_EQ(map.TerrainAt(1, 1), kMarsh);
    EXPECT_EQ(map.CellAt(6, 5), MapCell());
}

TEST(MapTest, PasteCopiesCellsThatLandAndLabelsWithinInclusiveBounds) {
    Map piece(3, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            piece.SetTerrain(x, y, kOrchard);
    piece.AddLabel(Label(0, 0, "Corner"));   // lands on (4, 4): the inclusive bound
    piece.AddLabel(Label(1.5, 0, "Beyond")); // lands at x 5.5
    Map map(4, 4);
    // The piece would start at (4, 4), outside a 4 by 4 grid, so no cell lands and only the label
    // "Corner" is taken over.
    map.PasteMap(piece, 4, 4);
    EXPECT_EQ(map.TerrainAt(3, 3), kClear);
    // Cell (1, 1) of the piece lands on (3, 3), and "Beyond" now fits at x 3.5. Pasting adds to
    // the labels already there, so "Corner" appears twice.
    map.PasteMap(piece, 2, 2);
    EXPECT_EQ(map.TerrainAt(3, 3), kOrchard);
    EXPECT_EQ(map.TerrainAt(1, 1), kClear);
    EXPECT_EQ(LabelTexts(map), (std::vector<std::string>{"Corner", "Corner", "Beyond"}));
}

TEST(MapTest, ObstacleHexsides) {
    struct Case {
        int feature;
        bool onNeighbour; // set on (2, 3)'s Up side instead of (2, 2)'s Down side
        int kind;
        bool obstacle;
    };
    // Two-sided features are looked up in the hex's own cell alone, which relies on their being
    // mirrored. Embank and Fort are stored on one side, so the neighbour's cell is looked at for
    // them. The kind matters for Stream, which is an obstacle for 0 but not for 2.
    const Case cases[] = {
        {kHedge, false, 0, true},  {kWall, false, 0, true},    {kEmbank, false, 0, true},
        {kStream, false, 0, true}, {kStream, false, 2, false}, {kGate, false, 0, true},
        {kFort, false, 0, true},   {kCreek, false, 0, false},  {kHigh, false, 0, false},
        {kRoad, false, 0, false},  {kEmbank, true, 0, true},   {kFort, true, 1, true},
        {kHedge, true, 0, false}, // only one-sided features count from the far side
    };
    for (const Case& c : cases) {
        Map map(5, 5);
        if (c.onNeighbour)
            map.CellAt(2, 3).SetFeature(Set(Direction::Up), c.feature);
        else
            map.CellAt(2, 2).SetFeature(Set(Direction::Down), c.feature);
        EXPECT_EQ(map.IsObstacleHexside(2, 2, Direction::Down, c.kind), c.obstacle)
            << HexsideFeatureName(c.feature) << (c.onNeighbour ? " across" : "") << " kind "
            << c.kind;
    }
    Map edge(2, 2);
    // Up from (0, 0) leads off the map. There is no far cell to look at, and the hex's own side
    // decides.
    EXPECT_FALSE(edge.IsObstacleHexside(0, 0, Direction::Up, 0));
    edge.CellAt(0, 0).SetFeature(Set(Direction::Up), kWall);
    EXPECT_TRUE(edge.IsObstacleHexside(0, 0, Direction::Up, 0));
    edge.CellAt(0, 0).SetFeature(Set(Direction::UpRight), kHigh);
    // One matching side out of the set is enough. High counts here although it is no obstacle in
    // the table above.
    EXPECT_TRUE(edge.HasHighOrGateHexside(0, 0, Set(Direction::Down | Direction::UpRight)));
    EXPECT_FALSE(edge.HasHighOrGateHexside(0, 0, Set(Direction::Down)));
}

TEST(MapTest, TerrainClasses) {
    struct Case {
        int terrain;
        bool disorderAll;
        bool disorderWithOrchard;
        bool concealing;
        bool buildingOrRough;
    };
    // Only Orchard differs between the two disorder columns, so the flag of IsDisorderTerrain adds
    // that terrain alone. Building is buildingOrRough but causes no disorder, whereas Rough does
    // both.
    const Case cases[] = {
        {kBlocked, true, true, false, false},   {kClear, false, false, false, false},
        {kWater, false, false, false, false},   {kForest, true, true, true, false},
        {kOrchard, false, true, true, false},   {kMarsh, true, true, false, false},
        {kBuilding, false, false, false, true}, {kChateau, true, true, true, false},
        {kVillage, true, true, true, false},    {kRough, true, true, false, true},
        {kField, false, false, false, false},
    };
    for (const Case& c : cases) {
        Map map(1, 1);
        map.SetTerrain(0, 0, c.terrain);
        EXPECT_EQ(map.IsDisorderTerrain(0, 0, false), c.disorderAll) << TerrainName(c.terrain);
        EXPECT_EQ(map.IsDisorderTerrain(0, 0, true), c.disorderWithOrchard)
            << TerrainName(c.terrain);
        EXPECT_EQ(map.IsConcealingTerrain(0, 0), c.concealing) << TerrainName(c.terrain);
        EXPECT_EQ(map.IsBuildingOrRough(0, 0), c.buildingOrRough) << TerrainName(c.terrain);
    }
}

TEST(MapTest, VillageOrForestBlockLooksAtNeighboursOnTheMapOnly) {
    Map map(3, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            map.SetTerrain(x, y, (x + y) % 2 ? kForest : kVillage);
    EXPECT_TRUE(map.IsInVillageOrForestBlock(0, 0)) << "edge neighbours off the map count";
    EXPECT_TRUE(map.IsInVillageOrForestBlock(1, 1));
    // (1, 0) is the Up neighbour of (1, 1), and one other terrain among the neighbours breaks the
    // block. The hex itself counts too, so (1, 0) is not in a block either.
    map.SetTerrain(1, 0, kOrchard);
    EXPECT_FALSE(map.IsInVillageOrForestBlock(1, 1));
    EXPECT_FALSE(map.IsInVillageOrForestBlock(1, 0));
}

TEST(MapTest, ClipSquare) {
    Map map(10, 8);
    int x0, x1, y0, y1;
    // The square around (1, 6) with radius 3 spans x -2 to 4 and y 3 to 9. Clipping to 10 by 8
    // gives 0 to 4 and 3 to 7; the upper bounds are inclusive, so loops over them need <=.
    map.ClipSquare(1, 6, 3, x0, x1, y0, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(x1, 4);
    EXPECT_EQ(y0, 3);
    EXPECT_EQ(y1, 7);
}

TEST(MapTest, LabelsInsertRemoveAndNearest) {
    Map map(10, 10);
    // An empty list gives a null pointer, which callers must test before using the node.
    EXPECT_EQ(map.NearestLabel(1, 1), nullptr);
    Map::LabelNode* b = map.AddLabel(Label(4, 4, "B"));
    map.AddLabel(Label(2, 2, "D"));
    map.InsertLabelBefore(b, Label(0, 0, "A"));
    // A null node means inserting at the end of the list.
    map.InsertLabelBefore(nullptr, Label(6, 6, "E"));
    EXPECT_EQ(LabelTexts(map), (std::vector<std::string>{"A", "B", "D", "E"}));
    // B at (4, 4) and D at (2, 2) are equally far from (3, 3); B comes first in the list.
    EXPECT_EQ(map.NearestLabel(3, 3)->value.text, "B") << "ties go to the first found";
    EXPECT_EQ(map.NearestLabel(5.9, 6.2)->value.text, "E");
    // The node leaves the list here, so b must not be used after this call.
    map.RemoveLabel(b);
    EXPECT_EQ(map.NearestLabel(3, 3)->value.text, "D");
    Map copy = map;
    map.ClearLabels();
    EXPECT_EQ(LabelTexts(copy), (std::vector<std::string>{"A", "D", "E"})) << "copy shares labels";
}

} // namespace
