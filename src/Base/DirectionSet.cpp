/*
 * Reads and writes a set of hexsides as one decimal integer: Up and Down together (1 + 8) are
 * stored as 9.
 */
#include "src/Base/DirectionSet.h"

#include <istream>
#include <ostream>

std::istream& ReadDirection(std::istream& is, DirectionSet& s) {
    int value = 0;
    if (!(is >> value)) {
        return is;
    }
    if (value < 0 || value > 63) {
        is.setstate(std::ios::failbit);
        return is;
    }
    s = DirectionSet(value);
    return is;
}

std::ostream& WriteDirection(std::ostream& os, DirectionSet s) {
    return os << s.Value();
}
