/*
 * Places the clock in dawn, day, dusk or night by testing it against windows built from the
 * scenario's dawn and dusk times.
 */
#include "src/Rules/Count.h"

namespace {

// The clock (h, m) lies in the window from (h1, m1) inclusive to (h2, m2)
// exclusive.
bool InWindow(int h, int m, int h1, int m1, int h2, int m2) {
    // For 5:30 to 7:30, both 5:30 and 7:29 are in and 7:30 is out. The window must not run past
    // midnight, as h1 is expected below h2.
    return (h1 < h && h < h2) || (h == h1 && m >= m1) || (h == h2 && m < m2);
}

} // namespace

bool Count::IsDawn() const {
    const ParameterValues& v = parameters.values;
    if (v.twilightHours <= 0) {
        return false;
    }
    return InWindow(hour, minute, v.dawnHour, v.dawnMinute, v.dawnHour + v.twilightHours,
                    v.dawnMinute);
}

bool Count::IsDay() const {
    const ParameterValues& v = parameters.values;
    return InWindow(hour, minute, v.dawnHour, v.dawnMinute, v.duskHour, v.duskMinute);
}

bool Count::IsDusk() const {
    const ParameterValues& v = parameters.values;
    if (v.twilightHours <= 0) {
        return false;
    }
    return InWindow(hour, minute, v.duskHour - v.twilightHours, v.duskMinute, v.duskHour,
                    v.duskMinute);
}

// IsDay already starts at dawn and ends at dusk, so the twilight hours have to be taken out here.
bool Count::IsFullDay() const {
    return IsDay() && !IsDawn() && !IsDusk();
}

bool Count::IsNight() const {
    return !IsDay() && !IsDawn() && !IsDusk();
}
