/*
 * Chooses among candidates seen one at a time, deleting the generator only when it was created
 * here.
 */
#include "common/addons/lib/RandomSource.h"

#include "common/addons/lib/RandomMTW.h"

RandomSource::RandomSource(int seed) : generator_(new RandomMTW(seed)), owns_(true) {}

RandomSource::RandomSource() : generator_(new RandomMTW()), owns_(true) {}

RandomSource::RandomSource(Random* generator)
    : generator_(generator != nullptr ? generator : new RandomMTW()), owns_(generator == nullptr) {}

RandomSource::~RandomSource() {
    if (owns_) {
        delete generator_;
    }
}

bool RandomSource::Pick() {
    const double r = generator_->next();
    // At counter 4 a draw of 0.2 is taken, but 0.25 is not.
    const bool take = 1.0 / counter_ > r;
    ++counter_;
    return take;
}
