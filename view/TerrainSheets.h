#pragma once
// The terrain sheets of the map view: one picture per layer and scale, found
// under "Map/" (or its season folder) and reloaded when the season changes.
// The "100" sheets serve modes 1 and 4, the "50" ones modes 0 and 3, the
// "200" ones mode 2; a missing "200" sheet is the "100" one at twice its size.
#include "view/SheetLoader.h"

#include <array>
#include <memory>
#include <string>

enum class Layer2D { Ground, Groundd, Features, Main, Paths, Fords, Roads, HexSides, HexEdges };
enum class Layer3D {
    HexEdges,
    Fords,
    Bridges,
    Ground,
    Water,
    Features,
    Main,
    Paths,
    Roads,
    Streams,
    Creeks,
    Blocked,
    Trees
};
inline constexpr int kLayer2DCount = 9;
inline constexpr int kLayer3DCount = 13;

class TerrainSheets {
public:
    explicit TerrainSheets(std::unique_ptr<SheetLoader> loader);

    // "" for the normal season, else "Snow/", "Frozen/" or "Autumn/".
    static const char* SeasonFolder(int season);
    // "Map/" + the season folder + name, or "Map/" + name when the season has
    // no such file.
    std::string MapBitmapPath(const std::string& name) const;
    // The sheet at that path; a null image when there is none.
    QImage LoadMapBitmap(const std::string& name);

    // Frees every sheet and loads them again for the season; nothing happens
    // when the sheets are already the season's. True when it loaded.
    bool SetSeason(int season);
    int Season() const { return season_; }

    // The sheet of a layer for a zoom mode; null when the mode has none.
    const QImage* Sheet(Layer2D layer, int mode) const;
    const QImage* Sheet(Layer3D layer, int mode) const;

    SheetLoader& Loader() { return *loader_; }

private:
    static const QImage* NonNull(const QImage& image) { return image.isNull() ? nullptr : &image; }

    std::unique_ptr<SheetLoader> loader_;
    int season_ = -1;
    // Per layer: the 50, 100 and 200 sheets.
    std::array<std::array<QImage, 3>, kLayer2DCount> sheets2D_;
    // Per layer: the 50 and 100 sheets.
    std::array<std::array<QImage, 2>, kLayer3DCount> sheets3D_;
};
