#pragma once
// The tie rule of the computer opponent's searches: one seeded draw u serves a
// whole search; the first candidate of the best value is held, and the k-th
// candidate of an equal value (k = 2, 3, ...) replaces it when 1/k > u. The
// same state thus always breaks its ties the same way.
#include "common/addons/lib/RandomSource.h"

class SeededTie {
public:
    explicit SeededTie(int seed) : source_(seed), draw_(source_.next()) {}

    // A candidate of `value` (lower is better): true when it becomes the held one.
    bool Offer(long long value) {
        if (!held_ || value < best_) {
            held_ = true;
            best_ = value;
            equals_ = 1;
            return true;
        }
        if (value > best_) {
            return false;
        }
        ++equals_;
        return 1.0 / equals_ > draw_;
    }
    // A candidate without a value of its own: only the tie rule decides.
    bool OfferEqual() { return Offer(0); }

    bool Held() const { return held_; }
    long long Best() const { return best_; }
    double Draw() const { return draw_; }

private:
    RandomSource source_;
    double draw_;
    bool held_ = false;
    long long best_ = 0;
    int equals_ = 0;
};
