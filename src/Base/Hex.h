#pragma once
// A map position: column x (0 leftmost) and row y (0 top); (-1, -1) is no hex.
//
// The grid is flat-topped hexes in vertical columns, each even column half a
// hex lower than the odd columns beside it.
#include "src/Base/Direction.h"

#include <iosfwd>

class CharString;

class Hex {
public:
    int x = -1;
    int y = -1;

    constexpr Hex() = default;
    constexpr Hex(int x, int y) : x(x), y(y) {}

    friend constexpr bool operator==(const Hex&, const Hex&) = default;

    // Column then row as decimal integers; on failure the stream is failed and
    // the hex keeps its old value.
    std::istream& Read(std::istream& is);
    // Column, one blank, row; no line end.
    std::ostream& Write(std::ostream& os) const;
};

// The hexside of hex 1 through which hex 2 lies, or None when the two are not
// adjacent (or are the same hex).
Direction HexDirectionBetween(int x1, int y1, int x2, int y2);

// The neighbour of (x, y) in `d` on a grid of width columns by height rows.
// False, with `out` untouched, when d is not a hexside or the neighbour would
// leave the grid. (x, y) itself is taken to lie on the grid.
// Inline: it sits in the inner loop of every path search.
inline bool NeighbourOnGrid(Direction d, int x, int y, int width, int height, Hex& out) {
    // A negative odd column has remainder -1: neither even nor odd, so nothing
    // lies beside it.
    const bool even = x % 2 == 0;
    const bool odd = x % 2 == 1;
    const bool top = y == 0;
    const bool bottom = y == height - 1;
    Hex n;
    switch (d.Value()) {
    case Direction::Up:
        if (top) {
            return false;
        }
        n = Hex(x, y - 1);
        break;
    case Direction::Down:
        if (bottom) {
            return false;
        }
        n = Hex(x, y + 1);
        break;
    case Direction::UpRight:
        if (x == width - 1 || (odd && top) || !(even || odd)) {
            return false;
        }
        n = Hex(x + 1, even ? y : y - 1);
        break;
    case Direction::DownRight:
        if (x == width - 1 || (even && bottom) || !(even || odd)) {
            return false;
        }
        n = Hex(x + 1, even ? y + 1 : y);
        break;
    case Direction::DownLeft:
        if (x == 0 || (even && bottom) || !(even || odd)) {
            return false;
        }
        n = Hex(x - 1, even ? y + 1 : y);
        break;
    case Direction::UpLeft:
        if (x == 0 || (odd && top) || !(even || odd)) {
            return false;
        }
        n = Hex(x - 1, even ? y : y - 1);
        break;
    default:
        return false;
    }
    out = n;
    return true;
}

// " at (x, y)", the end of report lines that name a hex.
CharString LocationText(int x, int y);
