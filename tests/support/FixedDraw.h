#pragma once
// A generator that always draws the same value, as a RandomMTW does until it
// is reseeded: for the pick rule and the casualty draws with a known draw.
#include "common/addons/lib/Random.h"

namespace testing_support {

class FixedDraw : public Random {
public:
    explicit FixedDraw(double value) : value_(value) {}
    double next() override { return value_; }

private:
    double value_;
};

} // namespace testing_support
