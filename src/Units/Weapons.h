#pragma once
// The weapon table: for each weapon letter A-Z, a-z the fire value at every
// range 1..100, and its flags.
#include <array>
#include <iosfwd>
#include <string>

class Weapons {
public:
    static constexpr int kCodes = 52;
    static constexpr int kRanges = 100;
    // Largest fire value a file may give (a value per man or, for guns,
    // per fiftieth of a gun).
    static constexpr double kMaxValue = 1000.0;

    Weapons() { Reset(); }

    // 0..51 for a letter; -1 for any other character.
    static int CodeIndex(char code);

    // Every value 0; every weapon with a bayonet and no other flag.
    void Reset();

    // 0 for a range outside 1..100 or a code that is not a letter.
    double Value(char code, int range) const;
    void SetValue(char code, int range, double value);
    bool HasBayonet(char code) const;
    bool CanFireIndirect(char code) const;
    bool CanFireMounted(char code) const;
    void SetFlags(char code, bool bayonet, bool indirect, bool mounted);

    // The section form (after a reset): records until "$"; a record is the
    // letter, its flag characters ("-" no bayonet, "+" indirect, "^" mounted),
    // a blank, then range and value pairs ended by range -1. A range takes the
    // value of the last pair below it; ranges past the last pair stay 0.
    // False on a stream failure, a range outside 1..100, a value outside
    // 0..kMaxValue, or a record letter that is neither a letter nor "$".
    bool Read(std::istream& in);
    // The same form; reads back to the same table.
    void Write(std::ostream& out) const;

private:
    struct Weapon {
        std::array<double, kRanges + 1> value{}; // index = range; [0] unused
        bool bayonet = true;
        bool indirect = false;
        bool mounted = false;
    };
    std::array<Weapon, kCodes> weapons_;
};

// The weapon letter of an index 0..51.
char WeaponCodeAt(int index);

// The shortest text that reads back to the same number ("2.5", "0.1").
std::string ShortestText(double value);
