/*
 * Computes each draw from the stored seed, keeping no engine between calls.
 */
#include "common/addons/lib/RandomMTW.h"

#include <random>

#include "common/addons/lib/RandomSC.h"

RandomMTW::RandomMTW(std::int32_t seed) : seed_(seed) {}

RandomMTW::RandomMTW() : seed_(static_cast<std::int32_t>(ClockSeed())) {}

double RandomMTW::next() {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed_)};
    std::mt19937 engine(sequence);
    return TwisterDraw(engine);
}

double TwisterDraw(std::mt19937& engine) {
    const std::uint64_t a = engine();
    const std::uint64_t b = engine();
    // b gives the upper 32 bits, a the lower 21; the sum stays below 2^53, so the draw stays below
    // 1.
    return static_cast<double>((b << 21) + (a >> 11)) * (1.0 / 9007199254740992.0);
}
