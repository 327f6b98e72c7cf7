#pragma once
// The redraw list of one procedure: each hex goes onto the list once, also
// when the list already held it, without searching the list for every hex.
#include <vector>

#include "common/addons/lib/List.h"
#include "src/Base/Hex.h"

class RedrawHexes {
public:
    // The hexes of `hexes` lie on a width x height map.
    RedrawHexes(List<Hex>& hexes, int width, int height);

    // (x, y) lies on the map.
    void Add(const Hex& hex);

private:
    std::vector<bool>::reference Mark(const Hex& hex);

    List<Hex>& hexes_;
    int height_;
    std::vector<bool> listed_;
};
