// The map reader on arbitrary bytes: it must fail cleanly or give a map that
// writes and reads back the same, in its own version and scrambled. Include
// lines find a real maps folder (a plain map and one that includes it).
#include "src/Base/MapLayers.h"
#include "src/Units/MapFile.h"
#include "src/util/Log.h"

#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

namespace {

const char* const kNest = "GARVESSA MAP 2\ninclude\nTiny.map\n1 0 6 4\n"
                          "2.5 1 1 0 0 Vell Ford\n";

bool SameCells(const Map& a, const Map& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() ||
        ListCount(a.Labels()) != ListCount(b.Labels()))
        return false;
    for (int x = 0; x < a.Width(); ++x)
        for (int y = 0; y < a.Height(); ++y)
            if (!(a.CellAt(x, y) == b.CellAt(x, y)))
                return false;
    return true;
}

// Written in `version` and read back, the map is the same.
void RoundTrip(Map& map, int version, const MapFileOptions& options) {
    const int own = map.Version();
    map.SetVersion(version);
    std::ostringstream out;
    const bool written = WriteMapFile(out, map, options);
    map.SetVersion(own);
    if (!written)
        return; // e.g. a level the reader let through that no letter writes
    std::istringstream again(out.str());
    Map back;
    if (!ReadMapFile(again, back, options) || back.Version() != version || !SameCells(map, back))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Reports of bad characters would drown the fuzzer's own output.
    SetLogLinesDropped(true);
    fuzz::WriteFile(fuzz::OwnFolder() / "Tiny.map", fuzz::TinyMap());
    fuzz::WriteFile(fuzz::OwnFolder() / "Nest.map", kNest);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MapFileOptions options;
    options.mapsDirectory = fuzz::OwnFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    Map map;
    if (!ReadMapFile(in, map, options))
        return 0;
    RoundTrip(map, map.Version(), options);
    // Sealing derives a key (thousands of hash rounds), which would slow every
    // run tenfold: one plain map in 32, chosen by its bytes, is also written
    // scrambled and read back.
    if (map.Version() <= 2 && std::hash<std::string>{}(text) % 32 == 0)
        RoundTrip(map, kMaxMapVersion, options);
    return 0;
}
