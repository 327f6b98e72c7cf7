#pragma once
// A set of hexsides: the bitwise or of one-hot Direction values, 0 when empty.
#include "src/Base/Direction.h"

#include <iosfwd>

class DirectionSet {
public:
    constexpr DirectionSet() = default;
    constexpr explicit DirectionSet(int bits) : bits_(bits) {}

    constexpr int Value() const { return bits_; }
    friend constexpr bool operator==(DirectionSet a, DirectionSet b) { return a.bits_ == b.bits_; }

    void Add(Direction d) { bits_ |= d.Value(); }
    void Add(DirectionSet s) { bits_ |= s.bits_; }
    void Remove(Direction d) { bits_ &= ~d.Value(); }
    void Remove(DirectionSet s) { bits_ &= ~s.bits_; }
    // True when any of the given hexsides is in the set.
    bool Contains(Direction d) const { return (bits_ & d.Value()) != 0; }
    bool Contains(DirectionSet s) const { return (bits_ & s.bits_) != 0; }
    bool IsEmpty() const { return bits_ == 0; }

private:
    int bits_ = 0;
};

// Reads one decimal integer; a value outside 0..63 fails the stream and leaves
// `s` unchanged.
std::istream& ReadDirection(std::istream& is, DirectionSet& s);
std::ostream& WriteDirection(std::ostream& os, DirectionSet s);
