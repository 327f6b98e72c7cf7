/*
 * Reads and writes map positions and finds the hexside between two hexes. HexDirectionBetween
 * turns on the parity of the first column, because even columns sit half a hex lower.
 * NeighbourOnGrid in the header goes the other way, from hexside to neighbour, so a change to the
 * parity rule has to be made in both.
 */
#include "src/Base/Hex.h"

#include "common/addons/lib/CharString.h"

#include <istream>
#include <ostream>
#include <string>

std::istream& Hex::Read(std::istream& is) {
    int column = 0;
    int row = 0;
    if (is >> column >> row) {
        x = column;
        y = row;
    }
    return is;
}

std::ostream& Hex::Write(std::ostream& os) const {
    return os << x << ' ' << y;
}

namespace {

// A negative odd column has remainder -1: neither even nor odd, so nothing
// lies beside it.
bool IsEven(int x) {
    return x % 2 == 0;
}
bool IsOdd(int x) {
    return x % 2 == 1;
}

} // namespace

Direction HexDirectionBetween(int x1, int y1, int x2, int y2) {
    if (x2 == x1) {
        if (y2 == y1 + 1) {
            return Direction::Down;
        }
        if (y2 == y1 - 1) {
            return Direction::Up;
        }
        return Direction::None;
    }
    if (x2 != x1 + 1 && x2 != x1 - 1) {
        return Direction::None;
    }
    bool right = x2 == x1 + 1;
    // From (2, 3) the right-hand neighbours are (3, 3), Up-Right, and (3, 4), Down-Right; from (3,
    // 3) they are (4, 2) and (4, 3).
    if (IsEven(x1)) {
        if (y2 == y1) {
            return right ? Direction::UpRight : Direction::UpLeft;
        }
        if (y2 == y1 + 1) {
            return right ? Direction::DownRight : Direction::DownLeft;
        }
    } else if (IsOdd(x1)) {
        if (y2 == y1) {
            return right ? Direction::DownRight : Direction::DownLeft;
        }
        if (y2 == y1 - 1) {
            return right ? Direction::UpRight : Direction::UpLeft;
        }
    }
    return Direction::None;
}

CharString LocationText(int x, int y) {
    std::string text = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return CharString(text.c_str());
}
