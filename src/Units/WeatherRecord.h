#pragma once
// One weather of the scenario's weather list.
#include "common/addons/lib/CharString.h"
#include "src/Base/Date.h"

#include <iosfwd>

struct WeatherRecord {
    // Flag bits.
    static constexpr int kNoCharges = 1;
    // Bound of the numbers a file may give (percentages and visibility from
    // 0, the attack modifier either way).
    static constexpr int kMaxValue = 1000000;

    Date start;
    int chance = 0;          // percent
    int visibility = 100;    // hexes; 0 = no limit
    int moveCost = 100;      // percent
    int artilleryFire = 100; // percent
    int otherFire = 100;     // percent
    int attackModifier = 100;
    int flags = 0;
    CharString name;

    // One record after its leading 1: the date, chance, visibility, move
    // cost, artillery fire, other fire (only when `version` is above 10),
    // attack modifier, flags, one separating character and the name. False
    // on a stream failure or a number outside its bound.
    bool Read(std::istream& in, int version);
    // The same form, without the leading 1, for the given version.
    void Write(std::ostream& out, int version) const;
};
