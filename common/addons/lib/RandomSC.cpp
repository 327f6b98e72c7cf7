/*
 * Produces a repeatable pseudo-random stream from one 32-bit state, which next() advances one step
 * and Skip() moves by many at once. Unsigned arithmetic wraps modulo 2^32 in both, so they land on
 * the same state.
 */
#include "common/addons/lib/RandomSC.h"

#include "platform/clock/Clock.h"

std::int32_t SignedCharSum(const char* text) {
    std::uint32_t sum = 0; // wraps like the 32-bit int it stands for
    if (text != nullptr) {
        for (const char* p = text; *p != '\0'; ++p) {
            sum +=
                static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(*p)));
        }
    }
    return static_cast<std::int32_t>(sum);
}

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(Clock::Now().millisecond) << 16;
}

RandomSC::RandomSC(std::uint32_t seed) : seed_(seed) {}

RandomSC::RandomSC(const char* text, int multiplier)
    : seed_(static_cast<std::uint32_t>(multiplier) *
            static_cast<std::uint32_t>(SignedCharSum(text))) {}

RandomSC::RandomSC() : seed_(ClockSeed()) {}

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;

} // namespace

double RandomSC::next() {
    seed_ = seed_ * kMultiplier + kIncrement;
    // Only the low 31 bits are scaled, by 1/2^31, so the result is at least 0 and below 1.
    return static_cast<double>(seed_ & 0x7FFFFFFFu) * (1.0 / 2147483648.0);
}

// The n-th power of the step, by squaring.
void RandomSC::Skip(std::uint64_t n) {
    std::uint32_t a = kMultiplier;
    std::uint32_t c = kIncrement;
    std::uint32_t totalA = 1;
    std::uint32_t totalC = 0;
    for (; n > 0; n >>= 1) {
        if ((n & 1) != 0) {
            totalA *= a;
            totalC = totalC * a + c;
        }
        // Doubling the step turns a*x + c into a*a*x + c*(a + 1), so c must change before a is
        // squared.
        c *= a + 1;
        a *= a;
    }
    seed_ = totalA * seed_ + totalC;
}
