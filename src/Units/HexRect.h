#pragma once
// A bounding rectangle of hexes: the smallest and largest column and row,
// all -1 while it is empty.
#include "src/Base/Hex.h"

struct HexRect {
    int minX = -1;
    int maxX = -1;
    int minY = -1;
    int maxY = -1;

    bool IsEmpty() const { return minX < 0; }

    // Widens the rectangle to take in the hex; an empty one becomes that hex.
    void Include(const Hex& hex) {
        if (IsEmpty()) {
            minX = maxX = hex.x;
            minY = maxY = hex.y;
            return;
        }
        minX = hex.x < minX ? hex.x : minX;
        maxX = hex.x > maxX ? hex.x : maxX;
        minY = hex.y < minY ? hex.y : minY;
        maxY = hex.y > maxY ? hex.y : maxY;
    }

    friend bool operator==(const HexRect&, const HexRect&) = default;
};
