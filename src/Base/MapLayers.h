#pragma once
// The text layers of a map file. Each layer is one line per row from row 0,
// each line a character per hex from column 0; what follows the width-th
// character, up to and including the line end, is skipped. Readers descramble
// through the process's rotor machine when the map's version is above 2;
// writers always pass each character through it (a machine without setup
// leaves text as it is), and end each row with an unscrambled "\n".
#include "src/Base/Map.h"

#include <iosfwd>

// Terrain letters: " " Clear, w f o s b c v r e; anything else reads as Blocked, written "x".
bool ReadTerrainLayer(std::istream& in, Map& map);
bool WriteTerrainLayer(std::ostream& out, const Map& map);
// The highest elevation level a map holds.
inline constexpr int kMaxElevationLevel = 35;
// "0".."9", then "a".."z" for 10..35.
bool ReadElevationLayer(std::istream& in, Map& map);
bool WriteElevationLayer(std::ostream& out, const Map& map);
// 32 plus the hex's hexsides for feature k.
bool ReadFeatureLayer(std::istream& in, Map& map, int k);
bool WriteFeatureLayer(std::ostream& out, const Map& map, int k);

// The terrain character of a code and back.
char TerrainLetter(int code);
int TerrainFromLetter(char c);

// "x y d0 d1 d2 text": the position as decimal numbers, the three display
// values, one blank and the text to the line end.
bool ReadMapLabelLine(std::istream& in, MapLabel& label);
bool WriteMapLabelLine(std::ostream& out, const MapLabel& label);
// Replaces the labels with the label lines up to the end of the stream; false
// when it stopped at a line that is no label line (the labels before it stay).
bool ReadMapLabels(std::istream& in, Map& map);
bool WriteMapLabels(std::ostream& out, const Map& map);
