/*
 * Checks, writes and reads the four bounds of a rectangle.
 */
#include "src/Units/HexRect.h"

#include <istream>
#include <ostream>

bool HexRect::FitsMap(int width, int height) const {
    if (minX == -1 && maxX == -1 && minY == -1 && maxY == -1) {
        return true;
    }
    // An only partly -1 rectangle fails here. On a map 10 wide, maxX may be 9 at most.
    return minX >= 0 && minX <= maxX && maxX < width && minY >= 0 && minY <= maxY && maxY < height;
}

std::ostream& HexRect::Write(std::ostream& os) const {
    return os << minX << ' ' << maxX << ' ' << minY << ' ' << maxY;
}

std::istream& HexRect::Read(std::istream& is) {
    HexRect read;
    // Assigned only once all four numbers are in; whether they fit the map is left to FitsMap.
    if (is >> read.minX >> read.maxX >> read.minY >> read.maxY) {
        *this = read;
    }
    return is;
}
