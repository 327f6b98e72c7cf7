// The rally value of a routed unit.
#include <algorithm>

#include "src/Rules/Count.h"
#include "src/Units/UnitRole.h"
#include "src/util/Helpers.h"

namespace {

constexpr int kMostLeaderBonus = 2;

} // namespace

// A die of 6 below the value rallies: a unit of quality 4 alone comes back
// one time in three, with two leaders near two times in three; a leader who
// failed his own rating this turn (disordered) gives nothing.
int Count::RallyValue(const UnitState& unit, const Hex& hex) const {
    const int own = UnitRole::SideOf(unit);
    int leaders = 0;
    const auto countLeaders = [&](const Hex& at) {
        for (const UnitState& other : stacks(at.x, at.y)) {
            if (UnitRole::IsLeader(other) && UnitRole::SideOf(other) == own &&
                !other.Has(UnitFlag::Disordered | UnitFlag::Routed)) {
                ++leaders;
            }
        }
    };
    countLeaders(hex);
    for (Direction d = Direction::Up; d.IsValid(); d.Next()) {
        Hex n;
        if (Neighbour(d, hex.x, hex.y, n) && SideOfHex(n.x, n.y) == own) {
            countLeaders(n);
        }
    }
    // Summed wide: a battle file may give any quality the int holds.
    long long value =
        static_cast<long long>(unit.Quality()) - 1 + std::min(leaders, kMostLeaderBonus);
    if (IsNight()) {
        value = value / 2 + value % 2;
    }
    return std::max(SaturatedInt(value), 1);
}
