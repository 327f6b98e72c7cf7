#pragma once
#include <cstdint>

#include "common/addons/lib/Random.h"

// A generator whose every draw is a function of its seed alone: each draw
// rebuilds a Mersenne twister from the seed, so draws repeat until reseeded.
class RandomMTW : public Random {
public:
    explicit RandomMTW(std::int32_t seed);
    // Seeded from the milliseconds of the clock, shifted left by 16.
    RandomMTW();

    double next() override;

    std::int32_t Seed() const { return seed_; }
    void SetSeed(std::int32_t seed) { seed_ = seed; }

private:
    std::int32_t seed_;
};
