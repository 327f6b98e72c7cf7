#pragma once
// The terrain of the battlefield: a grid of hex cells (column x, row y) and
// the map labels. The engine object derives from it, so every layer reads the
// terrain directly; it has no virtual operations.
#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"
#include "src/Base/MapCell.h"
#include "src/Base/MapLabel.h"

#include <iosfwd>
#include <vector>

class Map {
public:
    using LabelNode = ListNode<MapLabel>;

    static constexpr int kNewVersion = 3;
    static constexpr int kNewElevationStep = 10;

    // Every cell new (Clear, level 0, no features), version 3, base 0, step 10.
    // Sizes are at least 1.
    Map(int width, int height);
    Map() : Map(1, 1) {}

    // Back to one new cell, base 0 and step 10, without labels.
    void Reset();
    // The overlap keeps its cells; edges that lost their neighbours are cleaned
    // and labels off the new grid dropped.
    void ResizeMap(int width, int height);
    // Moves every cell and label; an odd dx is widened to the next even number
    // away from zero so that the column parity, and the grid, stay the same.
    void ShiftMap(int dx, int dy);
    // The dx a shift moves by: an odd one widened away from zero.
    static int EvenShift(int dx);
    // Moves every cell and label by (EvenShift(dx), dy) into a map of the new size:
    // cell (x, y) lands on (x + dx, y + dy) wherever that lies in the new size.
    void ShiftResized(int dx, int dy, int width, int height);
    // Copies the other map's cells and labels moved by (dx, dy) where they land on this map.
    void PasteMap(const Map& other, int dx, int dy);

    int Version() const { return version_; }
    void SetVersion(int version) { version_ = version; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int ElevationBase() const { return elevationBase_; }
    int ElevationStep() const { return elevationStep_; }
    void SetElevationBase(int base) { elevationBase_ = base; }
    void SetElevationStep(int step) { elevationStep_ = step; }

    // (x, y) must lie on the map.
    MapCell& CellAt(int x, int y) { return cells_[Index(x, y)]; }
    const MapCell& CellAt(int x, int y) const { return cells_[Index(x, y)]; }
    int TerrainAt(int x, int y) const { return CellAt(x, y).terrain; }
    void SetTerrain(int x, int y, int code) { CellAt(x, y).terrain = code; }
    int ElevationLevelAt(int x, int y) const { return CellAt(x, y).elevationLevel; }
    void SetElevationLevel(int x, int y, int level) { CellAt(x, y).elevationLevel = level; }
    // In feet: level times step plus base.
    int ElevationAt(int x, int y) const;
    DirectionSet FeatureSidesAt(int x, int y, int k) const { return CellAt(x, y).features[k]; }

    bool InBounds(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    bool Neighbour(Direction d, int x, int y, Hex& out) const {
        return NeighbourOnGrid(d, x, y, width_, height_, out);
    }
    // The square of radius r around (x, y), clipped to the map (bounds inclusive).
    void ClipSquare(int x, int y, int r, int& x0, int& x1, int& y0, int& y1) const;

    const char* TerrainNameAt(int x, int y) const;
    bool IsFordAt(int x, int y) const { return CellAt(x, y).IsFord(); }
    // The cell's description followed by " at (x, y)".
    CharString DescribeHex(int x, int y) const;

    // Sets (clears) the feature on one hexside and, for a two-sided feature,
    // on the neighbour's opposite hexside too.
    void SetFeatureSymmetric(int x, int y, Direction d, int k);
    void ClearFeatureSymmetric(int x, int y, Direction d, int k);
    // Gives every neighbour the two-sided features it should mirror.
    void SymmetrizeFeatures();
    bool FeatureLayerEmpty(int k) const;

    bool IsVillageOrForest(int x, int y) const;
    bool IsConcealingTerrain(int x, int y) const;
    bool IsBuildingOrRough(int x, int y) const;
    // The hex and every neighbour on the map are Village or Forest.
    bool IsInVillageOrForestBlock(int x, int y) const;
    bool IsDisorderTerrain(int x, int y, bool orchardCounts) const;
    bool HasHighOrGateHexside(int x, int y, DirectionSet sides) const;
    // Kind 2 lets a Stream through.
    bool IsObstacleHexside(int x, int y, Direction d, int kind) const;

    const List<MapLabel>& Labels() const { return labels_; }
    List<MapLabel>& Labels() { return labels_; }
    LabelNode* AddLabel(const MapLabel& label);
    // At the end when node is null.
    LabelNode* InsertLabelBefore(LabelNode* node, const MapLabel& label);
    void RemoveLabel(LabelNode* node);
    void ClearLabels();
    // The label closest to the point; the first found on ties, null without labels.
    const LabelNode* NearestLabel(double x, double y) const;

    // Reads a terrain layer's worth of characters without keeping them: true
    // as soon as one is no terrain letter (or the stream fails).
    bool MapGibberish(std::istream& in, int width, int height, bool scrambled) const;
    // Whether the program lets a map of this size and checksum be played.
    bool AcceptSize(int checksum) const;

private:
    int Index(int x, int y) const { return x * height_ + y; }
    void ReplaceCells(int width, int height, std::vector<MapCell> cells);
    void CleanRightColumn();
    void CleanLeftColumn();
    void CleanBottomRow();
    void CleanTopRow();
    void DropLabelsOutside(double maxX, double maxY, bool dropNegative);

    int version_ = kNewVersion;
    int width_ = 1;
    int height_ = 1;
    std::vector<MapCell> cells_; // width columns of height cells
    int elevationBase_ = 0;
    int elevationStep_ = kNewElevationStep;
    List<MapLabel> labels_;
};
