/*
 * Pins down the week number, the two global generators, the die roll built on their draws, and the
 * seed that makes one action roll alike all week. The clock and the process state are global, so
 * the fixture fixes the date and resets the generators before each test and undoes both
 * afterwards. The bool given to the seed, draw and roll calls picks the generator: true for
 * randomMTW, false for randomSC.
 */
#include "src/util/Dice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/addons/lib/ProcessState.h"
#include "common/addons/lib/RandomMTW.h"
#include "platform/clock/Clock.h"

namespace {

class DiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FixDate(2024, 1, 15); // day 14: week 3
        ResetProcessState();
    }
    void TearDown() override {
        Clock::UseSystemClock();
        ResetProcessState();
    }
    static void FixDate(int year, int month, int day) {
        Clock::Fix(Clock::MakeLocalTime(year, month, day, 10, 30, 0, 0));
    }
};

TEST_F(DiceTest, WeekOfYearCountsSevenDayBlocksFromOne) {
    struct Case {
        int year, month, day, week;
    };
    // The week is the zero-based day of the year divided by 7, plus one. 30 December 2023 is day
    // 363, giving 51 + 1 = 52; in the leap year 2024 that date is day 364, giving 53.
    const Case cases[] = {
        {2023, 1, 1, 1},    {2023, 1, 7, 1},    {2023, 1, 8, 2},    {2023, 12, 30, 52},
        {2023, 12, 31, 53}, {2024, 12, 30, 53}, {2024, 12, 31, 53},
    };
    for (const Case& c : cases) {
        FixDate(c.year, c.month, c.day);
        EXPECT_EQ(WeekOfYear(), c.week) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(DiceTest, SeedAndDrawGoToTheChosenGlobalGenerator) {
    SetRandomSeed(1, false);
    // From seed 1 the state becomes 1 * 1103515245 + 12345 = 1103527590, and the draw is that over
    // 2^31, about 0.514.
    EXPECT_EQ(RandomUniform(false), std::ldexp(1103527590.0, -31));
    EXPECT_NE(RandomUniform(false), std::ldexp(1103527590.0, -31)) << "the stream moves on";

    SetRandomSeed(123456789, true);
    const double x = RandomUniform(true);
    EXPECT_EQ(x, RandomMTW(123456789).next());
    EXPECT_EQ(RandomUniform(true), x) << "the MTW draw repeats until reseeded";
    // The 32-bit state after exactly two draws from seed 1; a seed or draw that reached the wrong
    // generator would change it.
    EXPECT_EQ(GetProcessState().randomSC.Seed(), 2524885223u) << "seeding one left the other";

    SetRandomSeed(0xFFFFFFFFu, true);
    EXPECT_EQ(GetProcessState().randomMTW.Seed(), -1);
}

TEST_F(DiceTest, RollDieIsTheIntegerPartOfDrawTimesFacesPlusOne) {
    struct Case {
        std::uint32_t seed;
        int faces, roll;
    };
    // Draws: seed 0 -> 0.3207970..., 123456789 -> 0.8719233..., 0xFFFFFFFF -> 0.0380131...
    const Case cases[] = {
        {0, 6, 2},  {123456789, 6, 6},    {0xFFFFFFFFu, 6, 1},
        {0, 10, 4}, {123456789, 100, 88}, {0, 1, 1},
    };
    for (const Case& c : cases) {
        SetRandomSeed(c.seed, true);
        // For seed 123456789 and 100 faces, 87.19 is cut to 87 and the roll is 88.
        EXPECT_EQ(RollDie(c.faces, true), c.roll) << c.seed << " d" << c.faces;
    }
}

TEST_F(DiceTest, SixSidedDieStaysWithinOneToSix) {
    std::set<int> seen;
    SetRandomSeed(1, false);
    for (int i = 0; i < 2000; ++i) {
        const int sc = RollDie(6, false);
        ASSERT_GE(sc, 1);
        ASSERT_LE(sc, 6);
        seen.insert(sc);
        // The MTW draw does not move on by itself, so each round needs a new seed.
        SetRandomSeed(static_cast<std::uint32_t>(i) * 2654435761u, true);
        const int mtw = RollDie(6, true);
        ASSERT_GE(mtw, 1);
        ASSERT_LE(mtw, 6);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(DiceTest, ActionSeedSumsTheSituation) {
    // PairKey puts the larger number in the high half, so PairKey(500, 20) adds 500 * 65536 + 20 =
    // 32768020.
    const ActionSeedUnit ney{"Ney", 500, 20, 0x1001};
    // 3 (week) + 7 + HashString("Ney") + PairKey(500, 20) + PairKey(3, 4) + PairKey(5, 6) + 0x1001
    EXPECT_EQ(ActionSeed(ney, 3, 4, 5, 6, 7), 226892888u);

    // Wraps modulo 2^32.
    const ActionSeedUnit flagged{"Ney", 500, 20, 0x80000000u};
    EXPECT_EQ(ActionSeed(flagged, 3, 4, 5, 6, 0xFFFFFFF0u), 2374372416u);

    EXPECT_EQ(ActionSeed(ney, 3, 4, 5, 6, 8), 226892889u) << "the extra value counts";
    // Zero-based day 21 opens week 4, so the sum grows by one.
    FixDate(2024, 1, 22);
    EXPECT_EQ(ActionSeed(ney, 3, 4, 5, 6, 7), 226892889u) << "a new week gives a new seed";
}

TEST_F(DiceTest, SameActionRollsTheSameWithinAWeek) {
    const ActionSeedUnit unit{"2nd Line Battalion", 640, 35, 0x40000};
    auto roll = [&] {
        SetRandomSeed(ActionSeed(unit, 8, 9, 9, 9, 17), true);
        return RollDie(6, true);
    };
    const int first = roll();
    RandomUniform(false); // other draws in between change nothing
    EXPECT_EQ(roll(), first);
    FixDate(2024, 1, 20); // same week
    EXPECT_EQ(roll(), first);
}

} // namespace
