/*
 * Pins down two random generators and the source that draws from them to pick among candidates.
 * One generator advances its seed with each draw, while the other repeats its draw until it is
 * reseeded, and the pick rule behaves differently on top of each. Expected values are exact, so a
 * change in the arithmetic shows up even if the numbers would still look random. Tests of clock
 * seeding fix the clock beforehand, and a scripted generator supplies chosen draws where the
 * decision itself is under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/addons/lib/RandomMTW.h"
#include "common/addons/lib/RandomSC.h"
#include "common/addons/lib/RandomSource.h"
#include "platform/clock/Clock.h"

namespace {

// The clock setting is shared by the whole process, so teardown restores the system clock even
// when a test ends early; otherwise later tests would see a frozen time.
class ClockFixture : public ::testing::Test {
protected:
    void FixMillisecond(int ms) { Clock::Fix(Clock::MakeLocalTime(2024, 5, 1, 12, 0, 0, ms)); }
    void TearDown() override { Clock::UseSystemClock(); }
};

// Worked from seed := seed * 1103515245 + 12345 (mod 2^32), draw = (seed & 0x7FFFFFFF) / 2^31.
TEST(RandomSCTest, FirstDrawsFromSeedOneFollowTheCongruence) {
    struct Step {
        std::uint32_t seed;
        std::uint32_t low31;
    };
    // The seed keeps all 32 bits, but the draw uses only the lower 31. In the second step
    // 2524885223 - 2147483648 = 377401575, while the full seed carries on into the third step.
    const Step steps[] = {
        {1103527590u, 1103527590u},
        {2524885223u, 377401575u},
        {662824084u, 662824084u},
        {3295386429u, 1147902781u},
    };
    RandomSC rng(1);
    for (const Step& s : steps) {
        const double draw = rng.next();
        EXPECT_EQ(rng.Seed(), s.seed);
        EXPECT_EQ(draw, std::ldexp(static_cast<double>(s.low31), -31));
        EXPECT_GE(draw, 0.0);
        EXPECT_LT(draw, 1.0);
    }
}

// Compares a skip of n with n real draws from the same seed. It covers 0, which must leave the
// seed alone, and 65537, which goes just past 16 bits.
TEST(RandomSCTest, SkipLeavesTheStreamWhereThatManyDrawsWould) {
    for (const std::uint64_t n : {0ULL, 1ULL, 2ULL, 7ULL, 64ULL, 1000ULL, 65537ULL}) {
        RandomSC drawn(0xDEADBEEFu);
        for (std::uint64_t i = 0; i < n; ++i) {
            drawn.next();
        }
        RandomSC skipped(0xDEADBEEFu);
        skipped.Skip(n);
        EXPECT_EQ(skipped.Seed(), drawn.Seed()) << n;
    }
}

// The seed is the multiplier times the sum of the characters, kept as 32 unsigned bits. For
// "a\xff" and -2 that is (97 - 1) * -2 = -192. Empty and null text both give 0.
TEST(RandomSCTest, TextSeedSumsSignedCharacters) {
    struct Case {
        const char* text;
        int multiplier;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"ab", 3, 585u},          // 3 * (97 + 98)
        {"\x80", 1, 0xFFFFFF80u}, // -128: a high byte counts negative on every platform
        {"\xff\x01", 1, 0u},      // -1 + 1
        {"a\xff", -2, static_cast<std::uint32_t>(-192)},
        {"", 7, 0u},
        {nullptr, 7, 0u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RandomSC(c.text, c.multiplier).Seed(), c.seed)
            << (c.text ? c.text : "(null)") << " x " << c.multiplier;
    }
}

TEST(RandomSCTest, SignedCharSumWrapsLikeA32BitInt) {
    EXPECT_EQ(SignedCharSum("\x80\x80"), -256);
    EXPECT_EQ(SignedCharSum("Garvessa"), 71 + 97 + 114 + 118 + 101 + 115 + 115 + 97);
}

// The seed is the millisecond part of the time shifted left by 16 bits, so 500 gives 32768000. Two
// generators made in the same millisecond therefore start alike.
TEST_F(ClockFixture, ClockSeededGeneratorsUseMillisecondsShifted) {
    FixMillisecond(500);
    EXPECT_EQ(RandomSC().Seed(), 500u << 16);
    EXPECT_EQ(RandomMTW().Seed(), 500 << 16);
    FixMillisecond(999);
    EXPECT_EQ(RandomSC().Seed(), 999u << 16);
    FixMillisecond(0);
    EXPECT_EQ(RandomMTW().Seed(), 0);
}

// Golden values worked out independently from the seed_seq and mt19937
// definitions: a, b the first two raw outputs, draw = (b * 2^21 + (a >> 11)) / 2^53.
TEST(RandomMTWTest, DrawIsBuiltFromFirstTwoTwisterOutputs) {
    struct Case {
        std::int32_t seed;
        std::uint64_t numerator;
    };
    const Case cases[] = {
        {0, 2889482507085021ull},         {1, 5025515916647317ull},
        {-1, 342391564354570ull},         {123456789, 7853587071405805ull},
        {500 << 16, 5030535661819482ull},
    };
    for (const Case& c : cases) {
        RandomMTW rng(c.seed);
        // Exact equality is meant: the numerator is below 2^53 and so fits a double without
        // rounding, and scaling by a power of two keeps it exact.
        EXPECT_EQ(rng.next(), std::ldexp(static_cast<double>(c.numerator), -53)) << c.seed;
    }
}

// `next` does not advance this generator: the draw depends on the seed alone. Code that wants a
// new number must set a new seed first, and going back to 42 brings the first draw back.
TEST(RandomMTWTest, DrawRepeatsUntilReseeded) {
    RandomMTW rng(42);
    const double first = rng.next();
    EXPECT_EQ(rng.next(), first);
    EXPECT_EQ(rng.next(), first);
    EXPECT_EQ(rng.Seed(), 42) << "a draw must not move the seed";
    rng.SetSeed(43);
    const double other = rng.next();
    EXPECT_NE(other, first);
    rng.SetSeed(42);
    EXPECT_EQ(rng.next(), first);
}

// A generator that hands out given draws and reports its destruction.
class ScriptedRandom : public Random {
public:
    ScriptedRandom(std::vector<double> draws, bool* destroyed = nullptr)
        : draws_(std::move(draws)), destroyed_(destroyed) {}
    // Sets the caller's flag, which must therefore outlive this object. A null pointer means that
    // nobody is watching.
    ~ScriptedRandom() override {
        if (destroyed_ != nullptr) {
            *destroyed_ = true;
        }
    }
    // `at` throws when the script runs out, so one draw too many fails the test instead of reading
    // past the end.
    double next() override { return draws_.at(pos_++); }

private:
    std::vector<double> draws_;
    std::size_t pos_ = 0;
    bool* destroyed_;
};

// The comparison is strict: 0.5 at counter 2 is refused because it is not below 1/2. At counter 3,
// 0.3 is below 1/3 and is taken; at counter 4, 0.26 is not below 1/4.
TEST(RandomSourceTest, PickTakesCandidateWhenDrawIsBelowOneOverCounter) {
    // Counter 1, 2, 3, 4, 5: thresholds 1, 1/2, 1/3, 1/4, 1/5.
    ScriptedRandom draws({0.99, 0.5, 0.3, 0.26, 0.1});
    RandomSource source(&draws);
    const bool expected[] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(source.Pick(), expected[i]) << "counter " << i + 1;
        // The counter moves on after a refusal as well as after a pick, since it counts the
        // candidates seen.
        EXPECT_EQ(source.Counter(), i + 2);
    }
}

// Starting at 2 makes the first pick a matter of chance, as 0.49 is compared with 1/2. The second
// pick then uses counter 3.
TEST(RandomSourceTest, TieCounterCanStartAtTwo) {
    ScriptedRandom draws({0.49, 0.5});
    RandomSource source(&draws);
    source.SetCounter(2);
    EXPECT_TRUE(source.Pick());
    EXPECT_FALSE(source.Pick()) << "1/3 is not above 0.5";
}

// With an owned RandomMTW every draw of a pick is the same x, so the pick of n
// candidates ends on the largest k <= n with 1/k > x.
TEST(RandomSourceTest, MtwPickEndsOnLastCandidateAboveTheDraw) {
    for (int seed : {0, 1, 7, 123456789, -5}) {
        const double x = RandomMTW(seed).next();
        for (int n = 1; n <= 6; ++n) {
            // A new source for each n restarts the counter at 1 with the same draw x. With x = 0.3
            // and six candidates, 1, 2 and 3 are accepted and 1/4 is too small, so 3 is chosen.
            RandomSource source(seed);
            int chosen = 0;
            for (int k = 1; k <= n; ++k) {
                if (source.Pick()) {
                    chosen = k;
                }
            }
            // Candidate 1 is a valid starting answer because a draw is below 1, the first
            // threshold.
            int expected = 1;
            for (int k = 1; k <= n; ++k) {
                if (1.0 / k > x) {
                    expected = k;
                }
            }
            EXPECT_EQ(chosen, expected) << "seed " << seed << ", " << n << " candidates";
        }
    }
}

TEST(RandomSourceTest, DeletesOnlyWhatItOwns) {
    bool destroyed = false;
    {
        ScriptedRandom callers({0.5}, &destroyed);
        {
            // The source ends with the inner block while the generator lives on in the outer one.
            // The flag has to be read between the two ends, because leaving the outer block sets
            // it anyway.
            RandomSource source(&callers);
            EXPECT_FALSE(source.OwnsGenerator());
            EXPECT_EQ(source.Generator(), &callers);
        }
        EXPECT_FALSE(destroyed) << "a wrapped generator was deleted by the source";
    }
    // Null is not kept as a generator: the source makes its own and owns it. The repeated draw
    // below tells which kind it made.
    RandomSource fromNull(static_cast<Random*>(nullptr));
    EXPECT_TRUE(fromNull.OwnsGenerator());
    ASSERT_NE(fromNull.Generator(), nullptr);
    const double x = fromNull.next();
    EXPECT_EQ(fromNull.next(), x) << "the owned generator is a RandomMTW";
}

// The default source must draw exactly as a generator seeded with 321 << 16. A number passed in is
// used as the seed directly, without the shift.
TEST_F(ClockFixture, DefaultSourceOwnsClockSeededMtw) {
    FixMillisecond(321);
    RandomSource source;
    EXPECT_TRUE(source.OwnsGenerator());
    EXPECT_EQ(source.Counter(), 1);
    EXPECT_EQ(source.next(), RandomMTW(321 << 16).next());
    RandomSource seeded(99);
    EXPECT_EQ(seeded.next(), RandomMTW(99).next());
}

} // namespace
