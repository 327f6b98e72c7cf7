#pragma once
#include <cstdint>

#include "common/addons/lib/Random.h"

// A 31-bit linear congruential stream.
class RandomSC : public Random {
public:
    explicit RandomSC(std::uint32_t seed);
    // Seed = multiplier times the sum of the text's characters taken as signed bytes.
    RandomSC(const char* text, int multiplier);
    // Seeded from the milliseconds of the clock, shifted left by 16.
    RandomSC();

    double next() override;
    // Where n calls of next() would leave the stream, in O(log n) steps.
    void Skip(std::uint64_t n);

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }

private:
    std::uint32_t seed_;
};

// Sum of the characters of a text as signed bytes (plain char is unsigned on
// some platforms); null counts as empty.
std::int32_t SignedCharSum(const char* text);

// The clock-derived seed of the generators built without one.
std::uint32_t ClockSeed();
