#pragma once
#include "common/addons/lib/Random.h"

// A generator holder with a pick counter, for choosing one of several
// candidates: candidate k (counted from the counter's start) replaces the
// choice when a draw falls below 1/k.
class RandomSource {
public:
    // Owns a new RandomMTW with the seed.
    explicit RandomSource(int seed);
    // Owns a new clock-seeded RandomMTW.
    RandomSource();
    // Wraps the caller's generator without owning it; null owns a new clock-seeded RandomMTW.
    explicit RandomSource(Random* generator);
    ~RandomSource();

    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // One draw of the held generator.
    double next() { return generator_->next(); }

    // One step of the pick rule: draws r, answers whether 1/counter > r, and
    // adds 1 to the counter.
    bool Pick();

    int Counter() const { return counter_; }
    void SetCounter(int counter) { counter_ = counter; }

    Random* Generator() const { return generator_; }
    bool OwnsGenerator() const { return owns_; }

private:
    Random* generator_;
    int counter_ = 1;
    bool owns_;
};
