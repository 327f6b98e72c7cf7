/*
 * Runs tables of inputs and expected results through five free functions for powers, rounding
 * down, hashing of strings and pairs, and word search; ActionSeed in the dice tests adds up both
 * hashes, so a change in them shows there too.
 */
#include "src/util/Helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpersTest, PowerOfIntegerExponents) {
    struct Case {
        double x;
        int n;
        double result;
    };
    // The last exponent is the smallest int, whose negation does not fit an int, so a negative
    // power cannot be had by simply negating n as an int.
    const Case cases[] = {{2, 10, 1024},   {2, 0, 1},    {0, 0, 1},       {2, -2, 0.25},
                          {0.5, 3, 0.125}, {-3, 3, -27}, {10, 5, 100000}, {1, -2147483647 - 1, 1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PowerOf(c.x, c.n), c.result) << c.x << "^" << c.n;
    }
}

TEST(HelpersTest, FloorToDecimals) {
    EXPECT_DOUBLE_EQ(FloorToDecimals(100.0 / 3, 5), 33.33333);
    EXPECT_DOUBLE_EQ(FloorToDecimals(100.0 / 6, 5), 16.66666) << "floors, never rounds up";
    // Rounding goes toward minus infinity: -1.25 * 10 = -12.5 drops to -13, hence -1.3 and not
    // -1.2.
    EXPECT_DOUBLE_EQ(FloorToDecimals(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(FloorToDecimals(7.9, 0), 7.0);
}

TEST(HelpersTest, HashStringTakesCharactersAsSignedBytes) {
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    // Each step is hash * 33 + character, starting from 5381, so "Ney" runs through 177651 and
    // 5862584 to 193465393. Null hashes like an empty string.
    const Case cases[] = {
        {"", 5381u},
        {nullptr, 5381u},
        {"a", 177670u},    // 5381 * 33 + 97
        {"\x80", 177445u}, // 5381 * 33 - 128: a high byte counts negative everywhere
        {"Ney", 193465393u},
        {"Marechal Ney, Prince de la Moskowa", 661064946u}, // wraps modulo 2^32
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HashString(c.text), c.hash) << (c.text ? c.text : "(null)");
    }
}

TEST(HelpersTest, PairKeyIsOrderFree) {
    struct Case {
        int a, b;
        std::uint32_t key;
    };
    // The larger number goes into the high 16 bits and the low half of the smaller one below it.
    // For -1 and 2 that is 2 * 65536 + 0xFFFF = 196607.
    const Case cases[] = {
        {3, 5, 327683u},  {5, 3, 327683u},       {0, 0, 0u},
        {-1, 2, 196607u}, {-3, -5, 0xFFFDFFFBu}, {70000, 1, (70000u << 16) | 1u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PairKey(c.a, c.b), c.key) << c.a << ", " << c.b;
    }
}

TEST(HelpersTest, ContainsWordNeedsNoLetterOrDigitBesideIt) {
    struct Case {
        const char* text;
        const char* word;
        bool found;
    };
    // An underscore is neither letter nor digit, so it bounds a word. Case must match, and an
    // empty word is not found.
    const Case cases[] = {
        {"Old Guard", "Guard", true},
        {"Guard", "Guard", true},
        {"Guardsmen", "Guard", false},
        {"Lifeguard", "guard", false},
        {"Guard1 and Guard2", "Guard", false},
        {"Young Guardsmen and the Old Guard", "Guard", true}, // a later occurrence counts
        {"(Guard)", "Guard", true},
        {"Old_Guard", "Guard", true},
        {"guard", "Guard", false},
        {"", "Guard", false},
        {"Guard", "", false},
        {nullptr, "Guard", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContainsWord(c.text, c.word), c.found)
            << '"' << (c.text ? c.text : "(null)") << "\" / \"" << c.word << '"';
    }
}

} // namespace
