#pragma once
// The map file as a whole: header, layers, labels, the seal of scrambled
// versions and the include line (docs/map-format.md).
#include "src/Base/Map.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

inline constexpr int kCurrentMapVersion = 3;
inline constexpr int kMaxMapVersion = 3;
inline constexpr int kMaxMapSide = 512;
inline constexpr int kMaxMapIncludeDepth = 8;

struct MapFileOptions {
    // Where include lines find their files. Empty: "Maps" under the home
    // directory, or for a file opened by LoadMapFile the file's own folder.
    std::filesystem::path mapsDirectory;
    // The password of the sealed labels; unset: the map password setting.
    std::optional<std::string> password;
};

// Process-wide state of the map files (held in ProcessState).
struct MapFileState {
    // The password of sealed labels; unset means the title text.
    std::optional<std::string> password;
};

// The map password setting: the title text until set.
std::string MapPassword();
void SetMapPassword(std::string password);

// Reads a whole map. On failure the map is reset to one hex and *error says
// in one line what is wrong.
bool ReadMapFile(std::istream& in, Map& map, const MapFileOptions& options = {},
                 std::string* error = nullptr);
bool LoadMapFile(const std::filesystem::path& path, Map& map, const MapFileOptions& options = {},
                 std::string* error = nullptr);

// Writes the map in its own version (Map::Version).
bool WriteMapFile(std::ostream& out, const Map& map, const MapFileOptions& options = {},
                  std::string* error = nullptr);
// Saves through SaveFile, so a failed save leaves the old file.
bool SaveMapFile(const std::filesystem::path& path, const Map& map,
                 const MapFileOptions& options = {}, std::string* error = nullptr);
