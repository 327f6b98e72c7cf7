#pragma once
// One hex of the map: a terrain code, an elevation level and, for each of the
// twelve hexside features, the hexsides of this hex that carry it.
#include "common/addons/lib/CharString.h"
#include "src/Base/DirectionSet.h"

#include <array>

enum TerrainCode {
    kBlocked = 0,
    kClear = 1,
    kWater = 2,
    kForest = 3,
    kOrchard = 4,
    kMarsh = 5,
    kBuilding = 6,
    kChateau = 7,
    kVillage = 8,
    kRough = 9,
    kField = 10,
};
inline constexpr int kTerrainCount = 11;

// Hexside features, in the order of the map file's feature layers.
enum HexsideFeature {
    kPath = 0,
    kRoad = 1,
    kPike = 2,
    kRail = 3,
    kStream = 4,
    kCreek = 5,
    kHedge = 6,
    kWall = 7,
    kEmbank = 8,
    kHigh = 9,
    kGate = 10,
    kFort = 11,
};
inline constexpr int kFeatureCount = 12;

// "Blocked", "Clear", ... "Field"; "Blocked" for a code out of range.
const char* TerrainName(int code);
const char* HexsideFeatureName(int k);
// A hexside carries at most one feature of each group.
int HexsideFeatureGroup(int k);
// 0: lies on the hexside and is mirrored in the neighbour; 2: belongs to one
// side of the hexside only.
int HexsideFeatureSidedness(int k);
// Path, Road, Pike and Rail.
bool IsRoadFeature(int k);

class MapCell {
public:
    int terrain = kClear;
    int elevationLevel = 0;
    std::array<DirectionSet, kFeatureCount> features{};

    DirectionSet FeatureSides(int k) const { return features[k]; }
    // Takes the sides away from every feature of k's group, then gives them to k.
    void SetFeature(DirectionSet sides, int k);
    void ClearFeature(DirectionSet sides, int k);

    // A Water hex with a Path hexside.
    bool IsFord() const;
    // "Clear 30ft Road: Up Down": terrain (or "Ford"), elevation in feet, then
    // each feature with its hexsides clockwise from Up.
    CharString Describe(int elevationStep, int elevationBase) const;

    friend bool operator==(const MapCell&, const MapCell&) = default;
};
