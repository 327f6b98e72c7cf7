/*
 * Draws from, and seeds, one of two generators in the process state; a seed reaches only the
 * generator its flag picks.
 */
#include "src/util/Dice.h"

#include "common/addons/lib/ProcessState.h"
#include "platform/clock/Clock.h"
#include "src/util/Helpers.h"

int WeekOfYear() {
    // Day 6 gives week 1, day 7 gives week 2.
    return Clock::Now().dayOfYear / 7 + 1;
}

double RandomUniform(bool useMtw) {
    ProcessState& state = GetProcessState();
    return useMtw ? state.randomMTW.next() : state.randomSC.next();
}

int RollDie(int n, bool useMtw) {
    // A draw of 0.5 with n = 6 gives 4.0, hence 4.
    return static_cast<int>(RandomUniform(useMtw) * n + 1.0);
}

void SetRandomSeed(std::uint32_t seed, bool useMtw) {
    ProcessState& state = GetProcessState();
    if (useMtw) {
        state.randomMTW.SetSeed(static_cast<std::int32_t>(seed));
    } else {
        state.randomSC.SetSeed(seed);
    }
}

std::uint32_t ActionSeed(const ActionSeedUnit& unit, int x1, int y1, int x2, int y2,
                         std::uint32_t extra) {
    // PairKey ignores order, so swapping x1 and y1 leaves the seed unchanged.
    return static_cast<std::uint32_t>(WeekOfYear()) + extra + HashString(unit.commanderName) +
           PairKey(unit.strength, unit.fatiguePoints) + PairKey(x1, y1) + PairKey(x2, y2) +
           unit.flags;
}
