#pragma once
// One hexside of a flat-topped hex as a one-hot value, clockwise from the top,
// or None. Saved files hold the raw integer.
#include <iosfwd>

class Direction {
public:
    static constexpr int Up = 1;
    static constexpr int UpRight = 2;
    static constexpr int DownRight = 4;
    static constexpr int Down = 8;
    static constexpr int DownLeft = 16;
    static constexpr int UpLeft = 32;
    static constexpr int None = 64;

    constexpr Direction() = default;
    constexpr Direction(int value) : value_(value) {}

    constexpr int Value() const { return value_; }
    constexpr bool IsValid() const { return value_ != None; }
    friend constexpr bool operator==(Direction a, Direction b) { return a.value_ == b.value_; }

    static bool Equals(Direction a, Direction b) { return a == b; }
    static bool Differs(Direction a, Direction b) { return a != b; }

    // Steps Up -> Up-Right -> ... -> Up-Left -> None, so
    // `for (Direction d = Direction::Up; d.IsValid(); d.Next())` visits all six.
    Direction& Next();
    // n > 0 turns clockwise, n < 0 counter-clockwise; None (or any value that
    // is not one of the six) stays as it is.
    Direction Rotate(int n) const;
    // True when neither is None and `a` is this hexside or the next one clockwise.
    bool IsSameOrNextClockwise(Direction a) const;
    // The corner following the hexside clockwise ("Up-Right" for Up ... "Up-Left").
    const char* FacingName() const;

    // 0..5 clockwise from Up; 6 for None or any value that is not one-hot.
    static int ToIndex(Direction d);
    // 0..5 give the six hexsides, 6 and more None, a negative n Up.
    static Direction FromIndex(int n);

private:
    int value_ = None;
};

Direction RotateClockwise(Direction d);
Direction RotateCounterClockwise(Direction d);
constexpr Direction OppositeDirection(Direction d) {
    switch (d.Value()) {
    case Direction::Up:
        return Direction::Down;
    case Direction::Down:
        return Direction::Up;
    case Direction::UpRight:
        return Direction::DownLeft;
    case Direction::DownLeft:
        return Direction::UpRight;
    case Direction::DownRight:
        return Direction::UpLeft;
    case Direction::UpLeft:
        return Direction::DownRight;
    default:
        return Direction::None;
    }
}
// "Up", "Up-Right", ... "Up-Left"; "None" for anything else.
const char* HexDirectionName(Direction d);

// Reads one decimal integer; a value other than the six hexsides or None
// fails the stream and leaves `d` unchanged.
std::istream& ReadDirection(std::istream& is, Direction& d);
std::ostream& WriteDirection(std::ostream& os, Direction d);
