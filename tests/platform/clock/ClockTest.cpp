/*
 * Checks the process-wide clock, which reads the system time, a fixed moment or an installed
 * source, and the calendar arithmetic behind its day of the year.
 */
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

namespace {

// The clock's source outlives a test, so it is put back after each one, even when an assertion
// ends the test early.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystemClock(); }
};

TEST_F(ClockTest, FixedMomentIsReturnedUntilSystemClockRestored) {
    const LocalTime fixed = Clock::MakeLocalTime(1815, 6, 18, 11, 35, 10, 250);
    Clock::Fix(fixed);
    for (int i = 0; i < 3; ++i) {
        const LocalTime now = Clock::Now();
        EXPECT_EQ(now.year, 1815);
        EXPECT_EQ(now.millisecond, 250);
        // Days count from 0: the five months before June 1815 have 151 days, and 17 more lead to
        // the 18th.
        EXPECT_EQ(now.dayOfYear, 168);
    }
    Clock::UseSystemClock();
    EXPECT_GT(Clock::Now().year, 2000) << "the fixed moment leaked past UseSystemClock";
}

TEST_F(ClockTest, InstalledSourceIsCalledOnEveryRead) {
    int calls = 0;
    Clock::SetSource([&calls] {
        ++calls;
        return Clock::MakeLocalTime(2000, 1, 1, 0, 0, 0, calls);
    });
    EXPECT_EQ(Clock::Now().millisecond, 1);
    EXPECT_EQ(Clock::Now().millisecond, 2);
    // The source refers to the local `calls`, so it is removed before that variable goes out of
    // scope.
    Clock::SetSource(nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(ClockTest, SystemTimeFieldsAreInRange) {
    const LocalTime t = Clock::SystemNow();
    EXPECT_GE(t.month, 1);
    EXPECT_LE(t.month, 12);
    EXPECT_GE(t.day, 1);
    EXPECT_LE(t.day, 31);
    EXPECT_GE(t.millisecond, 0);
    EXPECT_LE(t.millisecond, 999);
    EXPECT_GE(t.dayOfYear, 0);
    // 365 is reached only on the last day of a leap year, since 1 January is 0.
    EXPECT_LE(t.dayOfYear, 365);
    // The day of the year agrees with the calendar date.
    EXPECT_EQ(Clock::MakeLocalTime(t.year, t.month, t.day).dayOfYear, t.dayOfYear);
}

TEST_F(ClockTest, DayOfYearFollowsLeapYears) {
    struct Case {
        int year, month, day, dayOfYear;
    };
    // 1 March is 31 + 28 = 59 in a common year and 60 in a leap year. 1900 is a common year, being
    // divisible by 100 but not by 400; 2000 is a leap year.
    const Case cases[] = {
        {2023, 1, 1, 0},  {2023, 3, 1, 59},    {2024, 3, 1, 60},    {1900, 3, 1, 59},
        {2000, 3, 1, 60}, {2023, 12, 31, 364}, {2024, 12, 31, 365},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::MakeLocalTime(c.year, c.month, c.day).dayOfYear, c.dayOfYear)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

} // namespace
