/*
 * Supplies stateless arithmetic, hashing and word search; integer overflow is either clamped or
 * left to wrap in unsigned arithmetic.
 */
#include "src/util/Helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

// Squares the base once per bit of n and multiplies in the set bits: for 3 to the 5th, result goes
// 3, then 243, as base goes 3, 9, 81.
double PowerOf(double x, int n) {
    double result = 1.0;
    const bool negative = n < 0;
    // Widened so that the most negative int can be negated.
    long long e = negative ? -static_cast<long long>(n) : n;
    double base = x;
    while (e > 0) {
        if (e & 1) {
            result *= base;
        }
        base *= base;
        e >>= 1;
    }
    return negative ? 1.0 / result : result;
}

int SaturatedInt(long long x) {
    return static_cast<int>(
        std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SaturatedInt(double x) {
    // NaN fails every comparison below, and casting a double outside int's range is undefined, so
    // both are settled before the cast.
    if (std::isnan(x)) {
        return 0;
    }
    if (x <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return x < std::numeric_limits<int>::max() ? static_cast<int>(x)
                                               : std::numeric_limits<int>::max();
}

double FloorToDecimals(double x, int n) {
    const double scale = PowerOf(10.0, n);
    // Rounds towards minus infinity: -1.25 to one decimal gives -1.3.
    return std::floor(x * scale) / scale;
}

std::uint32_t HashString(const char* text) {
    std::uint32_t h = 5381;
    if (text != nullptr) {
        for (const char* p = text; *p != '\0'; ++p) {
            h = h * 33u + static_cast<std::uint32_t>(static_cast<std::int8_t>(*p));
        }
    }
    return h;
}

std::uint32_t PairKey(int a, int b) {
    const int larger = a > b ? a : b;
    const int smaller = a > b ? b : a;
    // The mask keeps a negative smaller number from overwriting the upper half. PairKey(3, 5) is 5
    // * 65536 + 3 = 327683.
    return (static_cast<std::uint32_t>(larger) << 16) |
           (static_cast<std::uint32_t>(smaller) & 0xFFFFu);
}

bool ContainsWord(const char* text, const char* word) {
    if (text == nullptr || word == nullptr || *word == '\0') {
        return false;
    }
    const std::size_t length = std::strlen(word);
    // Moving on by one character finds overlapping hits too.
    for (const char* hit = std::strstr(text, word); hit != nullptr;
         hit = std::strstr(hit + 1, word)) {
        const bool clearBefore = hit == text || !IsAsciiAlnum(hit[-1]);
        // At the end of the text this reads the terminating null, which counts as a clear edge.
        const bool clearAfter = !IsAsciiAlnum(hit[length]);
        if (clearBefore && clearAfter) {
            return true;
        }
    }
    return false;
}
