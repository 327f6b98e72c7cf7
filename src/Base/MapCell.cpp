/*
 * Holds the name tables for terrain and hexside features and the rules for one hex. SetFeature
 * relies on the group column to keep a hexside to one feature per group, while Map reads the
 * sidedness to decide on mirroring. Describe turns a cell into text using the same tables.
 */
#include "src/Base/MapCell.h"

#include <sstream>

namespace {

// Indexed by TerrainCode, so the order must match the enum.
const char* const kTerrainNames[kTerrainCount] = {"Blocked", "Clear", "Water",    "Forest",
                                                  "Orchard", "Marsh", "Building", "Chateau",
                                                  "Village", "Rough", "Field"};

struct FeatureInfo {
    const char* name;
    int group;
    int sidedness;
};

// Indexed by HexsideFeature. Embank is alone in group 2, so it can share a hexside with a Hedge or
// a Wall, which exclude each other in group 1.
const FeatureInfo kFeatures[kFeatureCount] = {
    {"Path", 0, 0},   {"Road", 0, 0},  {"Pike", 0, 0},  {"Rail", 0, 0},
    {"Stream", 1, 0}, {"Creek", 1, 0}, {"Hedge", 1, 0}, {"Wall", 1, 0},
    {"Embank", 2, 2}, {"High", 1, 0},  {"Gate", 1, 0},  {"Fort", 1, 2},
};

} // namespace

const char* TerrainName(int code) {
    return code >= 0 && code < kTerrainCount ? kTerrainNames[code] : kTerrainNames[kBlocked];
}

// Unlike TerrainName, the feature lookups do not check k; it must be from 0 to 11.
const char* HexsideFeatureName(int k) {
    return kFeatures[k].name;
}

int HexsideFeatureGroup(int k) {
    return kFeatures[k].group;
}

int HexsideFeatureSidedness(int k) {
    return kFeatures[k].sidedness;
}

bool IsRoadFeature(int k) {
    return k >= kPath && k <= kRail;
}

void MapCell::SetFeature(DirectionSet sides, int k) {
    const int group = HexsideFeatureGroup(k);
    // Clears k as well, which is then added back. Only the given sides are touched: a Hedge set on
    // Up removes a Wall there but leaves a Wall on Down.
    for (int other = 0; other < kFeatureCount; ++other) {
        if (HexsideFeatureGroup(other) == group)
            features[other].Remove(sides);
    }
    features[k].Add(sides);
}

void MapCell::ClearFeature(DirectionSet sides, int k) {
    features[k].Remove(sides);
}

bool MapCell::IsFord() const {
    return terrain == kWater && !features[kPath].IsEmpty();
}

CharString MapCell::Describe(int elevationStep, int elevationBase) const {
    std::ostringstream text;
    text << (IsFord() ? "Ford" : TerrainName(terrain)) << ' '
         << elevationLevel * elevationStep + elevationBase << "ft";
    for (int k = 0; k < kFeatureCount; ++k) {
        if (features[k].IsEmpty())
            continue;
        text << ' ' << HexsideFeatureName(k) << ':';
        for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
            if (features[k].Contains(d))
                text << ' ' << HexDirectionName(d);
        }
    }
    return CharString(text);
}
