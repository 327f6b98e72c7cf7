#pragma once
#include <cstdint>
#include <random>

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

// A draw in [0, 1) from the next two raw outputs of a twister. Built from the
// outputs themselves, never a std distribution: those differ between library
// versions.
double TwisterDraw(std::mt19937& engine);
