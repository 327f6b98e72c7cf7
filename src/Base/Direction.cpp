/*
 * Turns, names and stores hexsides. ToIndex and FromIndex translate between the one-hot value and
 * an index, and Rotate and both name tables work through that index, where 6 stands for None.
 * RotateClockwise and RotateCounterClockwise shift the bit itself and wrap at the ends.
 */
#include "src/Base/Direction.h"

#include <istream>
#include <ostream>

namespace {

const char* const kHexsideNames[] = {"Up",        "Up-Right", "Down-Right", "Down",
                                     "Down-Left", "Up-Left",  "None"};
const char* const kFacingNames[] = {"Up-Right", "Right",   "Down-Right", "Down-Left",
                                    "Left",     "Up-Left", "None"};

} // namespace

// Doubling takes Up-Left (32) to None (64), which ends a loop over the hexsides. One more call
// gives 128, which IsValid takes for a hexside, so stop at None.
Direction& Direction::Next() {
    value_ *= 2;
    return *this;
}

Direction Direction::Rotate(int n) const {
    int index = ToIndex(*this);
    if (index == 6) {
        return *this;
    }
    // Six turns bring a hexside back to itself.
    int steps = n % 6;
    // Here steps lies in -5..5, and adding 6 keeps the sum from going negative: Up (0) turned by
    // -1 gives 5, Up-Left.
    return FromIndex((index + steps + 6) % 6);
}

bool Direction::IsSameOrNextClockwise(Direction a) const {
    if (!IsValid() || !a.IsValid()) {
        return false;
    }
    return a == *this || a == RotateClockwise(*this);
}

const char* Direction::FacingName() const {
    return kFacingNames[ToIndex(*this)];
}

int Direction::ToIndex(Direction d) {
    for (int i = 0; i < 6; ++i) {
        if (d.value_ == 1 << i) {
            return i;
        }
    }
    return 6;
}

Direction Direction::FromIndex(int n) {
    if (n < 0) {
        return Up;
    }
    return n >= 6 ? Direction(None) : Direction(1 << n);
}

Direction RotateClockwise(Direction d) {
    if (d.Value() == Direction::None) {
        return d;
    }
    return d.Value() == Direction::UpLeft ? Direction(Direction::Up) : Direction(d.Value() * 2);
}

Direction RotateCounterClockwise(Direction d) {
    if (d.Value() == Direction::None) {
        return d;
    }
    return d.Value() == Direction::Up ? Direction(Direction::UpLeft) : Direction(d.Value() / 2);
}

const char* HexDirectionName(Direction d) {
    return kHexsideNames[Direction::ToIndex(d)];
}

std::istream& ReadDirection(std::istream& is, Direction& d) {
    int value = 0;
    if (!(is >> value)) {
        return is;
    }
    // ToIndex gives 6 for None as well as for a value like 3, so None has to be let through by
    // name.
    if (value != Direction::None && Direction::ToIndex(value) == 6) {
        is.setstate(std::ios::failbit);
        return is;
    }
    d = value;
    return is;
}

std::ostream& WriteDirection(std::ostream& os, Direction d) {
    return os << d.Value();
}
