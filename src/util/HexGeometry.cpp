/*
 * Answers distance, direction, arc and line questions on a grid of flat-topped hexes whose rows
 * count downwards. Even columns sit half a row lower than odd ones, and the parity terms in the
 * row formulas make up for that. Distances, arcs and directions use whole numbers only. The line
 * functions work with hex centres in row heights: LineThroughHexes gives the slope and intercept
 * that LineCrossesHexside takes.
 */
#include "src/util/HexGeometry.h"

#include <cassert>
#include <cstdlib>

namespace {

// The unit is the height of a hex, so a side is 0.577 and neighbouring columns lie 1.5 sides
// apart.
constexpr double kColumnWidth = 0.8660254037844386; // sqrt(3) / 2
constexpr double kCornerX = 0.5773502691896257;     // centre to side corner
constexpr double kHalfSide = 0.28867513459481287;   // centre to top corner, across

// Gives 0 or 1 for columns from 0 up; a negative odd column would give -1 and upset the row
// formulas.
int Parity(int x) {
    return x % 2;
}
bool IsEven(int x) {
    return x % 2 == 0;
}

// What DirectionsToward gives for hex 2 to the right; the left is the mirror.
struct Sides {
    int up, upSide, downSide, down; // Up, Up-Right/Up-Left, Down-Right/Down-Left, Down
};

void Toward(int x1, int y1, int x2, int y2, const Sides& s, Direction& first, Direction& second,
            bool right) {
    // Pairs are listed clockwise; the mirror reverses them.
    auto pair = [&](int clockwiseFirst, int clockwiseSecond) {
        first = right ? clockwiseFirst : clockwiseSecond;
        second = right ? clockwiseSecond : clockwiseFirst;
    };
    auto one = [&](int d) { first = second = d; };

    if (y2 == y1) {
        // Columns of equal parity put both centres level, on the border between two directions.
        // Otherwise the even column is half a row lower, so from an even x1 the target lies above.
        if (Parity(x1) == Parity(x2)) {
            pair(s.upSide, s.downSide);
        } else {
            one(IsEven(x1) ? s.upSide : s.downSide);
        }
        return;
    }
    // The diagonals climb or fall 1.5 rows per column, where two directions tie. From (0, 5) into
    // column 1, row 3 gives Up, row 4 Up and Up-Right, rows 5 and 6 Up-Right, with Down-Right
    // first due at row 7 in a tie.
    const int u = UpperDiagonalRows(x1, x2);
    if (y2 < y1 - u) {
        one(s.up);
    } else if (y2 == y1 - u) {
        pair(s.up, s.upSide);
    } else if (y2 < y1) {
        one(s.upSide);
    } else {
        const int l = LowerDiagonalRows(x1, x2);
        if (y2 > y1 + l) {
            one(s.down);
        } else if (y2 == y1 + l) {
            pair(s.downSide, s.down);
        } else {
            one(s.downSide);
        }
    }
}

} // namespace

double HexCentreX(int x, int /*y*/) {
    return x * kColumnWidth;
}

double HexCentreY(int x, int y) {
    return IsEven(x) ? y + 0.5 : y;
}

// Crossing dx columns can shift the row by half a step each at no extra cost, so rows top to
// bottom are all dx away; each row beyond adds one. From (0, 5) to (3, 2), top is 4 and the
// distance 3 + 2 = 5.
int HexDistance(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int p = Parity(x1);
    const int top = y1 - (dx + p) / 2;
    const int bottom = y1 + (dx + 1 - p) / 2;
    if (y2 < top) {
        return dx + (top - y2);
    }
    if (y2 > bottom) {
        return dx + (y2 - bottom);
    }
    return dx;
}

int HexDistance(const Hex& a, const Hex& b) {
    return HexDistance(a.x, a.y, b.x, b.y);
}

int UpperDiagonalRows(int c1, int c2) {
    const int d = std::abs(c2 - c1);
    return d + (d + Parity(c1)) / 2;
}

int LowerDiagonalRows(int c1, int c2) {
    const int d = std::abs(c2 - c1);
    return d + (d + (IsEven(c1) ? 1 : 0)) / 2;
}

// Each arc spans the sixth of the plane clockwise from its direction to the next, with the row
// limits of HexDistance. Limits are inclusive, so a hex on a border belongs to both arcs, and the
// starting hex to all six.
bool HexInArc(int x1, int y1, Direction direction, int x2, int y2) {
    const int p = Parity(x1);
    const int right = x2 - x1;
    const int left = x1 - x2;
    switch (direction.Value()) {
    case Direction::Up:
        return x2 >= x1 && y2 <= y1 - (right + p) / 2;
    case Direction::UpRight:
        return x2 >= x1 && y1 - (right + p) / 2 <= y2 && y2 <= y1 + (right - p + 1) / 2;
    case Direction::DownRight:
        return x2 >= x1 && y2 >= y1 + (right - p + 1) / 2;
    case Direction::Down:
        return x2 <= x1 && y2 >= y1 + (left - p + 1) / 2;
    case Direction::DownLeft:
        return x2 <= x1 && y1 - (left + p) / 2 <= y2 && y2 <= y1 + (left - p + 1) / 2;
    case Direction::UpLeft:
        return x2 <= x1 && y2 <= y1 - (left + p) / 2;
    default:
        return false;
    }
}

bool HexInArc(const Hex& from, Direction direction, const Hex& to) {
    return HexInArc(from.x, from.y, direction, to.x, to.y);
}

void DirectionsToward(int x1, int y1, int x2, int y2, Direction& first, Direction& second) {
    if (x2 == x1) {
        const int d = y2 > y1 ? Direction::Down : y2 < y1 ? Direction::Up : Direction::None;
        first = second = d;
        return;
    }
    if (x2 > x1) {
        Toward(x1, y1, x2, y2,
               {Direction::Up, Direction::UpRight, Direction::DownRight, Direction::Down}, first,
               second, true);
    } else {
        Toward(x1, y1, x2, y2,
               {Direction::Up, Direction::UpLeft, Direction::DownLeft, Direction::Down}, first,
               second, false);
    }
}

void DirectionsToward(const Hex& from, const Hex& to, Direction& first, Direction& second) {
    DirectionsToward(from.x, from.y, to.x, to.y, first, second);
}

bool LineThroughHexes(int x1, int y1, int x2, int y2, double& slope, double& intercept) {
    assert(x1 != x2 && "no line through the centres of one column");
    // With NDEBUG the assert vanishes; this test then still prevents the division by zero and
    // leaves slope and intercept untouched.
    if (x1 == x2) {
        return false;
    }
    const double X1 = HexCentreX(x1, y1), Y1 = HexCentreY(x1, y1);
    const double X2 = HexCentreX(x2, y2), Y2 = HexCentreY(x2, y2);
    slope = (Y2 - Y1) / (X2 - X1);
    intercept = Y1 - slope * X1;
    return true;
}

bool LineCrossesHexside(Direction direction, int x, int y, double slope, double intercept) {
    const double X = HexCentreX(x, y), Y = HexCentreY(x, y);
    const double r = kCornerX, h = kHalfSide;
    double X1, Y1, X2, Y2;
    switch (direction.Value()) {
    case Direction::Up:
        X1 = X - h, Y1 = Y - 0.5, X2 = X + h, Y2 = Y - 0.5;
        break;
    case Direction::UpRight:
        X1 = X + h, Y1 = Y - 0.5, X2 = X + r, Y2 = Y;
        break;
    case Direction::DownRight:
        X1 = X + r, Y1 = Y, X2 = X + h, Y2 = Y + 0.5;
        break;
    case Direction::Down:
        X1 = X + h, Y1 = Y + 0.5, X2 = X - h, Y2 = Y + 0.5;
        break;
    case Direction::DownLeft:
        X1 = X - h, Y1 = Y + 0.5, X2 = X - r, Y2 = Y;
        break;
    case Direction::UpLeft:
        X1 = X - r, Y1 = Y, X2 = X - h, Y2 = Y - 0.5;
        break;
    default:
        return false;
    }
    // None of the six sides is vertical, so X2 - X1 is not zero.
    const double s = (Y2 - Y1) / (X2 - X1);
    // Equal slopes have no single crossing point; a line running along the side counts as not
    // crossing it.
    if (s == slope) {
        return false;
    }
    const double crossing = (intercept - (Y1 - s * X1)) / (s - slope);
    // The point already lies on the side's line, so testing X is enough. Ends count, so a line
    // through a corner can cross both sides meeting there.
    return IsBetween(X1, crossing, X2);
}

// The ends may come in either order, as some sides run right to left. Narrowing to float hides
// most of the rounding error that would make a corner hit miss.
bool IsBetween(double a, double v, double b) {
    const float fa = static_cast<float>(a), fv = static_cast<float>(v), fb = static_cast<float>(b);
    return (fa <= fv && fv <= fb) || (fb <= fv && fv <= fa);
}
