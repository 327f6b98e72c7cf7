#include "src/Units/WeatherRecord.h"

#include "src/Units/TextInput.h"

#include <istream>
#include <ostream>

namespace {

// Files before this version have no other-fire field.
constexpr int kOtherFireVersion = 11;

} // namespace

bool WeatherRecord::Read(std::istream& in, int version) {
    start.Read(in);
    in >> chance >> visibility >> moveCost >> artilleryFire;
    if (version >= kOtherFireVersion) {
        in >> otherFire;
    }
    in >> attackModifier >> flags;
    if (in.fail()) {
        return false;
    }
    // Percentages scale every movement cost and fire value: a negative one
    // would make steps gain movement and the path search run for ever.
    const auto percent = [](int v) { return v >= 0 && v <= kMaxValue; };
    if (!percent(chance) || !percent(visibility) || !percent(moveCost) || !percent(artilleryFire) ||
        !percent(otherFire) || attackModifier < -kMaxValue || attackModifier > kMaxValue ||
        flags < 0) {
        in.setstate(std::ios::failbit);
        return false;
    }
    return ReadLineRest(in, name);
}

void WeatherRecord::Write(std::ostream& out, int version) const {
    start.Write(out);
    out << ' ' << chance << ' ' << visibility << ' ' << moveCost << ' ' << artilleryFire;
    if (version >= kOtherFireVersion) {
        out << ' ' << otherFire;
    }
    out << ' ' << attackModifier << ' ' << flags << ' ' << name;
}
