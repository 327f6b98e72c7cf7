/*
 * Converts between the map and its text layers, one character per hex. ReadLayer and WriteLayer
 * own the row order, the line ends and the rotor machine, and each layer passes in a small
 * function that turns a character into a cell value or back. Labels follow another path: whole
 * lines are read and parsed as numbers and text, without the rotor machine. Bad elevation or
 * feature characters are logged and replaced by 0, whereas a bad label line stops the reading.
 */
#include "src/Base/MapLayers.h"

#include "common/addons/lib/ProcessState.h"
#include "src/util/Log.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <string_view>

namespace {

constexpr int kFeatureCharBase = 32;
constexpr int kAllSides = 63;

RotorMachine& Machine() {
    return GetProcessState().rotorMachine;
}

void SkipRestOfLine(std::istream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// Reads every hex of a layer in file order; `store` gets the descrambled
// character, or the end-of-file value once the stream has run out.
template <class Store> bool ReadLayer(std::istream& in, Map& map, Store store) {
    // Each line must hold at least Width() characters, because a line end inside a row is taken as
    // a hex like any other character.
    const bool scrambled = map.Version() > 2;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            int c = in.get();
            // The cast to unsigned char keeps characters above 127 from turning negative and being
            // mistaken for the end of the stream.
            if (c != std::char_traits<char>::eof() && scrambled)
                c = static_cast<unsigned char>(Machine().Translate(static_cast<char>(c)));
            // Called before the stream is tested, so a layer can still fill the hex at which the
            // text ran out; ReadFeatureLayer depends on this.
            store(x, y, c);
            if (!in)
                return false;
        }
        SkipRestOfLine(in);
    }
    return true;
}

template <class Letter> bool WriteLayer(std::ostream& out, const Map& map, Letter letter) {
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            int c = letter(x, y);
            // A negative value means the cell has no character. Writing stops there, with the
            // earlier hexes already in the stream.
            if (c < 0)
                return false;
            out.put(Machine().Translate(static_cast<char>(c)));
        }
        out.put('\n');
    }
    return !out.fail();
}

// Into the engine log: the map is still read.
void ReportInvalid(int x, int y, const char* what, int value) {
    LogRaw(LogDest::Engine, "ReadElevationLayer", "Hex(%d,%d) %s%d\n", x, y, what, value);
}

// Parses one number at `pos`, after blanks; false when none stands there.
template <class T> bool ParseNumber(std::string_view line, std::size_t& pos, T& value) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos < line.size() && line[pos] == '+')
        ++pos; // stream extraction takes a leading plus; from_chars does not
    const char* begin = line.data() + pos;
    const auto [end, ec] = std::from_chars(begin, line.data() + line.size(), value);
    if (ec != std::errc() || end == begin)
        return false;
    pos += static_cast<std::size_t>(end - begin);
    return true;
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

bool ParseLabel(std::string_view line, MapLabel& label) {
    std::size_t pos = 0;
    // Filled apart from the caller's label, which stays unchanged when the line is rejected.
    MapLabel parsed;
    if (!ParseNumber(line, pos, parsed.position.x) || !ParseNumber(line, pos, parsed.position.y))
        return false;
    // from_chars also accepts "inf" and "nan", which are no place on a map.
    if (!std::isfinite(parsed.position.x) || !std::isfinite(parsed.position.y))
        return false;
    for (int& value : parsed.display) {
        if (!ParseNumber(line, pos, value))
            return false;
    }
    if (pos < line.size()) {
        if (line[pos] != ' ')
            return false; // the number runs into the text
        // Only one blank is the separator; further ones belong to the text. A line that ends after
        // the last number gives an empty text.
        ++pos;
    }
    parsed.text = CharString(line.substr(pos));
    label = parsed;
    return true;
}

enum class LabelRead { Read, End, Unreadable };

// Blank lines between labels are passed over, as stream extraction would.
LabelRead ReadLabel(std::istream& in, MapLabel& label) {
    CharString line;
    do {
        line.ReadLine(in, '\n');
        if (in.fail())
            return in.eof() ? LabelRead::End : LabelRead::Unreadable; // else a line too long
    } while (IsBlankLine(line.View()));
    line.StripAllTrailing('\r'); // every one, so a resave keeps the text
    if (!ParseLabel(line.View(), label)) {
        // Marks the stream as failed, so a caller that only sees the stream can tell a bad line
        // from a good one.
        in.setstate(std::ios::failbit);
        return LabelRead::Unreadable;
    }
    return LabelRead::Read;
}

// Shortest text that reads back to the same value, whatever the locale.
template <class T> void WriteNumber(std::ostream& out, T value) {
    // 32 characters hold any int and the shortest form of any double, so the result needs no error
    // check. to_chars adds no terminator, hence the explicit length.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.write(buffer, result.ptr - buffer);
}

} // namespace

char TerrainLetter(int code) {
    // The position of each letter is its TerrainCode, for instance 'w' at 2 for Water, so the
    // order must follow the enum. The extra element holds the terminating null.
    static const char kLetters[kTerrainCount + 1] = "x wfosbcvre";
    return code >= 0 && code < kTerrainCount ? kLetters[code] : 'x';
}

int TerrainFromLetter(char c) {
    switch (c) {
    case ' ':
        return kClear;
    case 'w':
        return kWater;
    case 'f':
        return kForest;
    case 'o':
        return kOrchard;
    case 's':
        return kMarsh;
    case 'b':
        return kBuilding;
    case 'c':
        return kChateau;
    case 'v':
        return kVillage;
    case 'r':
        return kRough;
    case 'e':
        return kField;
    default:
        return kBlocked;
    }
}

bool ReadTerrainLayer(std::istream& in, Map& map) {
    return ReadLayer(in, map, [&map](int x, int y, int c) {
        // At the end of the stream the hex keeps the terrain it had.
        if (c != std::char_traits<char>::eof())
            map.SetTerrain(x, y, TerrainFromLetter(static_cast<char>(c)));
    });
}

bool WriteTerrainLayer(std::ostream& out, const Map& map) {
    return WriteLayer(out, map,
                      [&map](int x, int y) { return TerrainLetter(map.TerrainAt(x, y)); });
}

bool ReadElevationLayer(std::istream& in, Map& map) {
    return ReadLayer(in, map, [&map](int x, int y, int c) {
        if (c == std::char_traits<char>::eof())
            return;
        // 87 is the code of 'a' less 10, so 'a' gives 10 and 'z' gives 35. An 'A' gives -22 and is
        // rejected below.
        int level = c >= '0' && c <= '9' ? c - '0' : c - 87;
        // Anything but a digit or a small letter would give a level no map has.
        if (level < 0 || level > kMaxElevationLevel) {
            ReportInvalid(x, y, "Invalid elevation value: ", level);
            level = 0;
        }
        map.SetElevationLevel(x, y, level);
    });
}

bool WriteElevationLayer(std::ostream& out, const Map& map) {
    return WriteLayer(out, map, [&map](int x, int y) {
        const int level = map.ElevationLevelAt(x, y);
        if (level < 0 || level > kMaxElevationLevel)
            return -1;
        // Level 12 gives 99, which is 'c'.
        return level < 10 ? '0' + level : 87 + level;
    });
}

bool ReadFeatureLayer(std::istream& in, Map& map, int k) {
    // At the end of the stream the character before is taken once more.
    int previous = kFeatureCharBase;
    return ReadLayer(in, map, [&map, &previous, k](int x, int y, int c) {
        if (c == std::char_traits<char>::eof())
            c = previous;
        previous = c;
        // A space is 32 and means no hexside; 95, the underscore, is 63 and means all six.
        int sides = c - kFeatureCharBase;
        // Characters past the six hexside bits would give bits that are no direction.
        if (sides < 0 || sides > kAllSides) {
            LogRaw(LogDest::Engine, "ReadFeatureLayer",
                   "Hex(%d,%d) Side: %s Invalid DirectionSet value: %d\n", x, y,
                   HexsideFeatureName(k), sides);
            sides = 0;
        }
        // Assigned directly, not through SetFeature, so reading one layer leaves the other
        // features of the group alone. Nothing is mirrored to the neighbours here.
        map.CellAt(x, y).features[k] = DirectionSet(sides);
    });
}

bool WriteFeatureLayer(std::ostream& out, const Map& map, int k) {
    return WriteLayer(out, map, [&map, k](int x, int y) {
        // The mask keeps the result between 32 and 95, so WriteLayer never sees a negative value
        // from this layer.
        return kFeatureCharBase + (map.FeatureSidesAt(x, y, k).Value() & kAllSides);
    });
}

bool ReadMapLabelLine(std::istream& in, MapLabel& label) {
    // The end of the stream and an unreadable line both give false.
    return ReadLabel(in, label) == LabelRead::Read;
}

bool WriteMapLabelLine(std::ostream& out, const MapLabel& label) {
    WriteNumber(out, label.position.x);
    out.put(' ');
    WriteNumber(out, label.position.y);
    for (int value : label.display) {
        out.put(' ');
        WriteNumber(out, value);
    }
    // The text must not contain a line end, since the reader would take the rest as another label
    // line.
    out << ' ' << label.text << '\n';
    return !out.fail();
}

bool ReadMapLabels(std::istream& in, Map& map) {
    // The old labels go first, so they are lost even when the first line turns out to be
    // unreadable.
    map.ClearLabels();
    MapLabel label;
    LabelRead result;
    while ((result = ReadLabel(in, label)) == LabelRead::Read)
        map.AddLabel(label);
    return result == LabelRead::End;
}

bool WriteMapLabels(std::ostream& out, const Map& map) {
    for (const MapLabel& label : map.Labels()) {
        if (!WriteMapLabelLine(out, label))
            return false;
    }
    return true;
}
