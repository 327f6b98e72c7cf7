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
