/*
 * Loads the map's bitmap sheets for a season and hands them out by layer and zoom mode. SetSeason
 * fills both arrays through MapBitmapPath and the loader; Sheet only looks them up, so it returns
 * null until a season has been set.
 */
#include "view/TerrainSheets.h"

namespace {

// The order must match Layer2D, and that of the next table Layer3D, since Sheet indexes by the
// enum's value.
constexpr const char* kNames2D[kLayer2DCount] = {
    "2DGround", "2DGroundd", "2DFeatures", "2DMain",     "2DPaths",
    "2DFords",  "2DRoads",   "2DHexSides", "2DHexEdges",
};
constexpr const char* kNames3D[kLayer3DCount] = {
    "3DHexEdges", "3DFords", "3DBridges", "3DGround", "3DWater",   "3DFeatures", "3DMain",
    "3DPaths",    "3DRoads", "3DStreams", "3DCreeks", "3DBlocked", "3DTrees",
};
constexpr const char* kSeasonFolders[] = {"", "Snow/", "Frozen/", "Autumn/"};

} // namespace

TerrainSheets::TerrainSheets(std::unique_ptr<SheetLoader> loader) : loader_(std::move(loader)) {}

const char* TerrainSheets::SeasonFolder(int season) {
    return season >= 0 && season < 4 ? kSeasonFolders[season] : "";
}

// The fallback works file by file, so a season folder may hold just the sheets that differ.
std::string TerrainSheets::MapBitmapPath(const std::string& name) const {
    const std::string folder = SeasonFolder(season_);
    if (!folder.empty()) {
        const std::string seasonal = "Map/" + folder + name;
        if (loader_->Exists(seasonal))
            return seasonal;
    }
    return "Map/" + name;
}

QImage TerrainSheets::LoadMapBitmap(const std::string& name) {
    const std::string path = MapBitmapPath(name);
    // Asking first keeps an absent optional sheet from reaching the loader as a failed read.
    return loader_->Exists(path) ? loader_->Load(path) : QImage();
}

// The season starts at -1, so the first call with season 0 loads too.
bool TerrainSheets::SetSeason(int season) {
    if (season == season_)
        return false;
    season_ = season;
    for (int i = 0; i < kLayer2DCount; ++i) {
        auto& sheets = sheets2D_[i];
        const std::string name = kNames2D[i];
        sheets[0] = LoadMapBitmap(name + "50.bmp");
        sheets[1] = LoadMapBitmap(name + "100.bmp");
        sheets[2] = LoadMapBitmap(name + "200.bmp");
        // The default scaling does not blend pixels, so transparent edges stay sharp.
        if (sheets[2].isNull() && !sheets[1].isNull())
            sheets[2] = sheets[1].scaled(sheets[1].size() * 2);
    }
    for (int i = 0; i < kLayer3DCount; ++i) {
        const std::string name = kNames3D[i];
        sheets3D_[i][0] = LoadMapBitmap(name + "50.bmp");
        sheets3D_[i][1] = LoadMapBitmap(name + "100.bmp");
    }
    return true;
}

const QImage* TerrainSheets::Sheet(Layer2D layer, int mode) const {
    if (mode < 0 || mode > 2)
        return nullptr;
    return NonNull(sheets2D_[static_cast<int>(layer)][mode]);
}

const QImage* TerrainSheets::Sheet(Layer3D layer, int mode) const {
    if (mode != 3 && mode != 4)
        return nullptr;
    // Modes 3 and 4 map to entries 0 and 1.
    return NonNull(sheets3D_[static_cast<int>(layer)][mode - 3]);
}
