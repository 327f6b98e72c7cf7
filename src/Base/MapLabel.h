#pragma once
// A name written on the map at a point given in hex units.
#include "common/addons/lib/CharString.h"

#include <array>

struct DoublePoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const DoublePoint&, const DoublePoint&) = default;
};

struct MapLabel {
    DoublePoint position;
    // Kept for the map display, which decides what they mean.
    std::array<int, 3> display{};
    CharString text;

    friend bool operator==(const MapLabel& a, const MapLabel& b) {
        return a.position == b.position && a.display == b.display && a.text == b.text;
    }
};
