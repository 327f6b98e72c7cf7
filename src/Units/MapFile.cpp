/*
 * Turns a map file into a Map and back. The first line gives the version; then come either a size
 * line, the layers and the labels, or an include line that takes a region of another map file and
 * merges further labels into it. The reader calls itself for an included file and shares a list of
 * the files being read, which stops loops. Above version 2 the layers pass through the
 * process-wide rotor machine, set up just before them and cleared after a full pass, and a seal
 * follows them. Writing composes the whole text before the target gets any of it.
 */
#include "src/Units/MapFile.h"

#include "common/addons/lib/ProcessState.h"
#include "src/Base/MapLayers.h"
#include "src/Units/MapDescrambler.h"
#include "src/Units/MapSeal.h"
#include "src/Units/PasswordCipher.h"
#include "src/Units/TextInput.h"
#include "src/util/Files.h"
#include "src/util/SaveFile.h"
#include "src/util/StartUp.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kMagic = "GARVESSA MAP";
constexpr const char* kIncludeWord = "include";
constexpr int kMaxElevationBase = 30000;
constexpr int kMaxElevationStep = 1000;

const char* const kLayerNames[] = {"terrain", "elevation"};

// The result is false in every case, so a check can report and fail in one expression, as in "ok
// || Fail(...)". A null error pointer drops the message.
bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr)
        *error = message;
    return false;
}

// Text made only of blanks and tabs gives an empty string, which ReadInclude takes as a missing
// name.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// The line's blank-separated words, read as exactly `count` integers.
bool ParseInts(const std::string& line, std::vector<long long>& values, std::size_t count) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    // The values are wider than int so that a number too large for the map still parses, and the
    // caller's range check can name it in its message.
    values.assign(count, 0);
    for (long long& v : values) {
        if (!(words >> v))
            return false;
    }
    // A further word spoils the line: with a count of 1, "3 4" fails although the 3 was read.
    std::string extra;
    return !(words >> extra);
}

bool ReadLine(std::istream& in, std::string& line) {
    CharString text;
    text.ReadLine(in, '\n');
    line.assign(text.View());
    return !in.fail();
}

bool InRange(long long v, long long low, long long high) {
    return v >= low && v <= high;
}

// Version 3 with base 0 and step 10 gives "map/3/0/10". Reader and writer must form the same text,
// as it goes into the seed of the rotor machine; the map's size is added to the seed by
// SeedMapDescrambler itself.
std::string KeyText(const Map& map) {
    return "map/" + std::to_string(map.Version()) + "/" + std::to_string(map.ElevationBase()) +
           "/" + std::to_string(map.ElevationStep());
}

std::string SizeRangeText() {
    return "1 to " + std::to_string(kMaxMapSide);
}

// The name as a path inside the maps folder (either separator), or false
// when it is absolute or climbs out.
bool IncludedPath(const std::string& name, fs::path& out) {
    if (!IsContainedName(name))
        return false;
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    // Normalising can use a name up: "a/.." becomes ".", which names no file and is refused below.
    out = fs::path(text).lexically_normal();
    return !out.empty() && out != ".";
}

// The far edges count as on the map: with a width of 10, x = 10 passes and x = 10.5 fails. Labels
// are numbered from 1 in the message.
bool LabelsOnMap(const Map& map, std::string* error) {
    int index = 0;
    for (const MapLabel& label : map.Labels()) {
        ++index;
        const DoublePoint& p = label.position;
        if (p.x < 0 || p.y < 0 || p.x > map.Width() || p.y > map.Height())
            return Fail(error, "map label " + std::to_string(index) + " lies off the map");
    }
    return true;
}

// Reads one map file and, by recursion, the file it includes. One object serves the whole chain of
// includes, so that open_ covers all the files under way.
class MapReader {
public:
    MapReader(const MapFileOptions& options, std::vector<fs::path>& open)
        : options_(options), open_(open) {}

    // Holding the whole source in memory gives ReadLayers a stream it can rewind, whatever kind
    // the source is. Only Accept assigns to out, so a failed read leaves it untouched here. depth
    // is 0 for the outermost file and grows by one with each include.
    bool Read(std::istream& source, Map& out, int depth, std::string* error) {
        std::string content;
        if (!ReadBounded(source, content, kMaxGameFileSize))
            return Fail(error, "the map file is larger than " +
                                   std::to_string(kMaxGameFileSize >> 20) + " MB");
        std::istringstream in(content);
        in.imbue(std::locale::classic());
        int version = 0;
        if (!ReadMagic(in, version, error))
            return false;
        std::string line;
        if (!ReadLine(in, line))
            return Fail(error, "the map file ends after its first line");
        if (Trim(line) == kIncludeWord)
            return ReadInclude(in, out, version, depth, error);
        Map map;
        return ReadSize(line, version, map, error) && ReadLayers(in, map, error) &&
               ReadLabels(in, map, error) && Accept(map, out, error);
    }

private:
    static bool ReadMagic(std::istream& in, int& version, std::string* error) {
        std::string line;
        const std::string magic = kMagic;
        if (!ReadLine(in, line) || line.compare(0, magic.size(), magic) != 0)
            return Fail(error, "not a map file: it does not start with \"" + magic + "\"");
        std::vector<long long> values;
        // For "GARVESSA MAP 3" the part after the magic is " 3", which must hold one integer and
        // nothing else.
        if (!ParseInts(line.substr(magic.size()), values, 1))
            return Fail(error, "the map header has no version number");
        if (!InRange(values[0], 1, kMaxMapVersion))
            return Fail(error, "map version " + std::to_string(values[0]) +
                                   " is not supported (1 to " + std::to_string(kMaxMapVersion) +
                                   ")");
        version = static_cast<int>(values[0]);
        return true;
    }

    // Sizes are checked before anything is allocated for them.
    static bool ReadSize(const std::string& line, int version, Map& map, std::string* error) {
        std::vector<long long> v;
        if (!ParseInts(line, v, 4))
            return Fail(error, "the map header's second line is not \"width height elevation-base "
                               "elevation-step\"");
        if (!InRange(v[0], 1, kMaxMapSide) || !InRange(v[1], 1, kMaxMapSide))
            return Fail(error, "map size " + std::to_string(v[0]) + " x " + std::to_string(v[1]) +
                                   " is out of range (" + SizeRangeText() + ")");
        if (!InRange(v[2], -kMaxElevationBase, kMaxElevationBase))
            return Fail(error, "elevation base " + std::to_string(v[2]) + " is out of range");
        if (!InRange(v[3], 1, kMaxElevationStep))
            return Fail(error, "elevation step " + std::to_string(v[3]) + " is out of range");
        // The range checks above make the casts lossless. Version, base and step have to be set
        // before ReadLayers runs, because KeyText is built from them.
        map = Map(static_cast<int>(v[0]), static_cast<int>(v[1]));
        map.SetVersion(version);
        map.SetElevationBase(static_cast<int>(v[2]));
        map.SetElevationStep(static_cast<int>(v[3]));
        return true;
    }

    static bool ReadLayers(std::istringstream& in, Map& map, std::string* error) {
        const bool scrambled = map.Version() > 2;
        if (scrambled) {
            SeedMapDescrambler(map, KeyText(map));
            const auto start = in.tellg();
            const bool gibberish = map.MapGibberish(in, map.Width(), map.Height(), true);
            // Reaching the end of the file tells a file that was cut off from one whose layers
            // make no sense.
            if (gibberish && in.eof())
                return Fail(error, "the map file ends inside the terrain layer");
            if (gibberish)
                return Fail(error,
                            "the map layers are damaged, or were scrambled with another key");
            // The check has moved through the layers, so the real read goes back to the marked
            // position and starts with the machine set up afresh. clear() comes first because a
            // stream in a failed state does not seek.
            in.clear();
            in.seekg(start);
            SeedMapDescrambler(map, KeyText(map));
        } else {
            ClearMapDescrambler();
        }
        // Once ok is false no further layer is read, so the message is that of the first layer
        // that failed. There is no early return here, so the machine is cleared after a failed
        // layer as well.
        bool ok = ReadTerrainLayer(in, map) || Fail(error, LayerEnds(0));
        ok = ok && (ReadElevationLayer(in, map) || Fail(error, LayerEnds(1)));
        for (int k = 0; ok && k < kFeatureCount; ++k)
            ok = ReadFeatureLayer(in, map, k) || Fail(error, LayerEnds(2 + k));
        ClearMapDescrambler();
        return ok;
    }

    // Layers are numbered in file order: 0 is terrain, 1 is elevation and 2 + k is feature k, so
    // layer 5 takes the name of feature 3.
    static std::string LayerEnds(int layer) {
        const std::string name = layer < 2
                                     ? kLayerNames[layer]
                                     : HexsideFeatureName(layer - 2) + std::string(" feature");
        return "the map file ends inside the " + name + " layer";
    }

    // Must follow ReadLayers, because the seal is compared with the layers already in the map. For
    // plain labels the failing one is the next after those stored: with 4 in the list the message
    // names label 5.
    bool ReadLabels(std::istream& in, Map& map, std::string* error) const {
        if (map.Version() > 2)
            return ReadMapSeal(in, map, Password(), error);
        if (!ReadMapLabels(in, map))
            return Fail(error, "map label " + std::to_string(ListCount(map.Labels()) + 1) +
                                   " cannot be read");
        return true;
    }

    // The last step for direct and included maps alike. The checksum covers the size, terrain and
    // hexsides, so it can be taken only when these are final. The map is moved out after both
    // checks have passed.
    static bool Accept(Map& map, Map& out, std::string* error) {
        if (!map.AcceptSize(MapChecksum(map)))
            return Fail(error, "a map of " + std::to_string(map.Width()) + " x " +
                                   std::to_string(map.Height()) + " hexes is not accepted");
        if (!LabelsOnMap(map, error))
            return false;
        out = std::move(map);
        return true;
    }

    // After the include word come a line with the file name, a line with x0 y0 width height, and
    // the including file's own labels. The line "5 3 20 10" asks for 20 by 10 hexes starting at 5,
    // 3.
    bool ReadInclude(std::istream& in, Map& out, int version, int depth, std::string* error) {
        std::string name;
        if (!ReadLine(in, name) || (name = Trim(name)).empty())
            return Fail(error, "the include line names no map file");
        fs::path relative;
        if (!IncludedPath(name, relative))
            return Fail(error, "included map name \"" + name +
                                   "\" must be a relative name inside the maps folder");
        long long x0 = 0, y0 = 0, width = 0, height = 0;
        if (!(in >> x0 >> y0 >> width >> height))
            return Fail(error, "the include of " + name + " needs x0 y0 width height");
        if (!InRange(width, 1, kMaxMapSide) || !InRange(height, 1, kMaxMapSide))
            return Fail(error, "the include of " + name + " asks for a size out of range (" +
                                   SizeRangeText() + ")");
        if (!InRange(x0, -kMaxMapSide, kMaxMapSide) || !InRange(y0, -kMaxMapSide, kMaxMapSide))
            return Fail(error, "the include of " + name + " starts off the map");
        // Drops the rest of the number line; otherwise the label reader would start on its
        // remains.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        Map map;
        if (!ReadIncluded(relative, name, map, depth, error))
            return false;
        // The offsets are negated, so x0 = 5 shifts by -5. ResizeMap has to work on the shifted
        // map, hence the order.
        map.ShiftMap(static_cast<int>(-x0), static_cast<int>(-y0));
        map.ResizeMap(static_cast<int>(width), static_cast<int>(height));
        // The included file may be of another version; the result takes that of the including
        // file.
        map.SetVersion(version);
        return ReadSortedLabels(in, map, error) && Accept(map, out, error);
    }

    bool ReadIncluded(const fs::path& relative, const std::string& name, Map& map, int depth,
                      std::string* error) {
        // The outermost file has depth 0, so with a limit of 8 an eighth nested include is read
        // and a ninth is refused.
        if (depth + 1 > kMaxMapIncludeDepth)
            return Fail(error, "map includes nest deeper than " +
                                   std::to_string(kMaxMapIncludeDepth) + " at " + name);
        const fs::path path = MapsDirectory() / relative;
        std::error_code ec;
        // The canonical form lets two spellings of one path compare equal, so that a loop is found
        // however the name is written.
        const fs::path key = fs::weakly_canonical(path, ec);
        if (ec || std::find(open_.begin(), open_.end(), key) != open_.end())
            return Fail(error, "the include of " + name + " loops back to a map being read");
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return Fail(error, "cannot open the included map " + name);
        // The file counts as open only while its own read runs. The pop below comes before the
        // result is looked at, so the list is restored after a failure too.
        open_.push_back(key);
        std::string inner;
        const bool ok = Read(file, map, depth + 1, &inner);
        open_.pop_back();
        // Messages gain a prefix at each level: an error in c, included by b, reads "in the
        // included map b: in the included map c: ...".
        return ok || Fail(error, "in the included map " + name + ": " + inner);
    }

    // The including file's labels go before the first label whose text is
    // greater. Inserting them one by one in that way leaves them in stable
    // text order, each before the first included label greater than it: a
    // stable sort and one merge reach the same list.
    static bool ReadSortedLabels(std::istream& in, Map& map, std::string* error) {
        // A scratch map that only holds the labels, which keeps them apart from the included ones
        // until they are sorted.
        Map own(1, 1);
        const bool ok = ReadMapLabels(in, own);
        std::vector<MapLabel> added(own.Labels().begin(), own.Labels().end());
        const auto before = [](const MapLabel& a, const MapLabel& b) { return b.text > a.text; };
        std::stable_sort(added.begin(), added.end(), before);
        List<MapLabel> merged;
        auto next = added.begin();
        // With included labels A, C and added labels B, C the result is A, B, C, C, where the
        // included C comes first: the test is strict, so an added label waits until a greater text
        // turns up or the included ones run out.
        for (const MapLabel& label : map.Labels()) {
            for (; next != added.end() && label.text > next->text; ++next)
                ListAppend(merged, *next);
            ListAppend(merged, label);
        }
        for (; next != added.end(); ++next)
            ListAppend(merged, *next);
        map.Labels() = std::move(merged);
        // A failed read is reported only now. The labels read before it are in added, so the
        // failing one is numbered one higher.
        return ok ||
               Fail(error, "map label " + std::to_string(added.size() + 1) + " cannot be read");
    }

    // Without a home directory the bare folder name is used, which is relative to the working
    // directory.
    fs::path MapsDirectory() const {
        if (!options_.mapsDirectory.empty())
            return options_.mapsDirectory;
        const fs::path home = HomeDirectory();
        return home.empty() ? fs::path(MapsDirectoryName) : home / MapsDirectoryName;
    }

    std::string Password() const { return options_.password.value_or(MapPassword()); }

    // Both are references to the caller's objects, which must outlive the reader.
    const MapFileOptions& options_;
    std::vector<fs::path>& open_;
};

// Applies the reader's upper limits and label bounds before anything is composed, so that a map
// the reader would refuse on these grounds is not written.
bool CheckWritable(const Map& map, std::string* error) {
    if (!InRange(map.Version(), 1, kMaxMapVersion))
        return Fail(error, "map version " + std::to_string(map.Version()) +
                               " cannot be written (1 to " + std::to_string(kMaxMapVersion) + ")");
    if (map.Width() > kMaxMapSide || map.Height() > kMaxMapSide)
        return Fail(error,
                    "the map is larger than " + std::to_string(kMaxMapSide) + " hexes a side");
    if (!InRange(map.ElevationBase(), -kMaxElevationBase, kMaxElevationBase) ||
        !InRange(map.ElevationStep(), 1, kMaxElevationStep))
        return Fail(error, "the elevation base or step is out of range");
    int index = 0;
    for (const MapLabel& label : map.Labels()) {
        ++index;
        const std::string_view text = label.text.View();
        // A reader would end the line there, or drop a last CR.
        if (text.find('\n') != std::string_view::npos || (!text.empty() && text.back() == '\r'))
            return Fail(error, "map label " + std::to_string(index) + " holds a line break");
    }
    return LabelsOnMap(map, error);
}

} // namespace

std::string MapPassword() {
    const std::optional<std::string>& password = GetProcessState().mapFile.password;
    return password ? *password : TitleText();
}

void SetMapPassword(std::string password) {
    ForgetPasswordKeys(); // keys of the old password serve no more seals
    GetProcessState().mapFile.password = std::move(password);
}

bool ReadMapFile(std::istream& in, Map& map, const MapFileOptions& options, std::string* error) {
    // A stream has no known path, so the list starts empty and the outermost file is not in it.
    std::vector<fs::path> open;
    MapReader reader(options, open);
    if (reader.Read(in, map, 0, error))
        return true;
    map.Reset();
    return false;
}

bool LoadMapFile(const fs::path& path, Map& map, const MapFileOptions& options,
                 std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        map.Reset();
        return Fail(error, "cannot open " + path.string());
    }
    MapFileOptions own = options;
    // For "maps/a.map" includes are looked up in "maps"; a bare "a.map" has no parent path and
    // gives ".".
    if (own.mapsDirectory.empty())
        own.mapsDirectory = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    // The file itself is entered first, so an include that leads back to it is refused before it
    // is opened again.
    std::vector<fs::path> open = {fs::weakly_canonical(path, ec)};
    MapReader reader(own, open);
    if (reader.Read(file, map, 0, error))
        return true;
    map.Reset();
    return false;
}

bool WriteMapFile(std::ostream& target, const Map& map, const MapFileOptions& options,
                  std::string* error) {
    if (!CheckWritable(map, error))
        return false;
    // Composed apart, in the "C" locale whatever the target's.
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << kMagic << ' ' << map.Version() << '\n'
        << map.Width() << ' ' << map.Height() << ' ' << map.ElevationBase() << ' '
        << map.ElevationStep() << '\n';
    if (map.Version() > 2)
        SeedMapDescrambler(map, KeyText(map));
    else
        ClearMapDescrambler();
    WriteTerrainLayer(out, map);
    const bool levels = WriteElevationLayer(out, map);
    // An elevation level that cannot be written skips the features, but the machine is still
    // cleared before the failure is returned.
    for (int k = 0; levels && k < kFeatureCount; ++k)
        WriteFeatureLayer(out, map, k);
    ClearMapDescrambler();
    if (!levels)
        return Fail(error, "an elevation level lies outside 0 to 35");
    // The labels or the seal come after the machine has been cleared, in the same order in which
    // the reader takes them.
    if (map.Version() > 2) {
        if (!WriteMapSeal(out, map, options.password.value_or(MapPassword()), error))
            return false;
    } else {
        WriteMapLabels(out, map);
    }
    // Every earlier failure returns before this point and leaves the target untouched.
    const std::string text = out.str();
    target.write(text.data(), static_cast<std::streamsize>(text.size()));
    return !target.fail() || Fail(error, "cannot write the map file");
}

bool SaveMapFile(const fs::path& path, const Map& map, const MapFileOptions& options,
                 std::string* error) {
    std::ostringstream out;
    // The map is composed in memory first, so one that cannot be written never gets as far as
    // SaveFile.
    if (!WriteMapFile(out, map, options, error))
        return false;
    return SaveFile(path, out.view(), error);
}
