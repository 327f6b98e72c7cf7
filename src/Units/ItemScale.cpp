/*
 * Tests the product by division before multiplying, so a refused strength stays unchanged; scale
 * must be above 0.
 */
#include "src/Units/ItemScale.h"

#include <limits>

bool ScaleStrength(int& strength, int scale) {
    if (strength < 0 || strength > std::numeric_limits<int>::max() / scale) {
        return false;
    }
    strength *= scale;
    return true;
}
