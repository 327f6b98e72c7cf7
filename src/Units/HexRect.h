#pragma once
// A bounding rectangle of hexes: the smallest and largest column and row,
// all -1 while it is empty.
#include <iosfwd>

#include "src/Base/Hex.h"

struct HexRect {
    int minX = -1;
    int maxX = -1;
    int minY = -1;
    int maxY = -1;

    bool IsEmpty() const { return minX < 0; }
    void MakeEmpty() { minX = maxX = minY = maxY = -1; }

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
    void Include(int x, int y) { Include(Hex(x, y)); }

    bool Contains(int x, int y) const {
        return !IsEmpty() && x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    // Empty (all four -1), or every bound on a width x height map with the
    // minimum not above the maximum: what a file may hold.
    bool FitsMap(int width, int height) const;

    // The four bounds: min column, max column, min row, max row, one blank
    // between; no line end.
    std::ostream& Write(std::ostream& os) const;
    // The same order; on failure the stream is failed and the rectangle keeps
    // its old bounds.
    std::istream& Read(std::istream& is);

    friend bool operator==(const HexRect&, const HexRect&) = default;
};
