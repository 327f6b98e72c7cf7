// The map reader on arbitrary bytes: it must fail cleanly or give a map that
// writes and reads back the same.
#include "src/Base/MapLayers.h"
#include "src/Units/MapFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Reports of bad characters would drown the fuzzer's own output.
    static const bool quiet = (std::cerr.rdbuf(nullptr), true);
    (void)quiet;
    MapFileOptions options;
    options.mapsDirectory = "/nonexistent/garvessa-fuzz-maps";
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Map map;
    if (!ReadMapFile(in, map, options))
        return 0;
    // Plain versions only: a sealed write costs a key derivation per run.
    if (map.Version() > 2)
        return 0;
    std::ostringstream out;
    if (!WriteMapFile(out, map, options))
        return 0; // e.g. a level the reader let through that no letter writes
    std::istringstream again(out.str());
    Map back;
    if (!ReadMapFile(again, back, options) || !SameCells(map, back))
        std::abort();
    return 0;
}
