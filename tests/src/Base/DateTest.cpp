/*
 * Pins down the calendar arithmetic, ordering and text forms of Date. Many checks compare the five
 * numbers that Write puts out, year first, through a small helper, so that a failure prints a
 * readable date. The reading tests feed the same layout back in and also make sure that a rejected
 * date leaves the old one in place.
 */
#include "src/Base/Date.h"

#include "common/addons/lib/CharString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Fields(const Date& d) {
    std::ostringstream out;
    d.Write(out);
    return out.str();
}

TEST(DateTest, DefaultIsNoonOnTheFirstOf1792) {
    EXPECT_EQ(Fields(Date()), "1792 1 1 12 0");
    EXPECT_EQ(Date(), Date(1792, 1, 1, 12, 0));
}

struct StepCase {
    Date start;
    int minutes;
    Date expected;
};

TEST(DateTest, AddMinutesRollsOverDaysMonthsAndYears) {
    // A step carries from minutes into hours, days, months and years. From 30 June 23:30, 1440 +
    // 45 minutes lead to 1 July 23:30 and then past midnight to 2 July 0:15. From 31 January, 29
    // days use up the 28 of February and land on 1 March.
    const StepCase cases[] = {
        {{1815, 6, 18, 23, 50}, 20, {1815, 6, 19, 0, 10}},
        {{1815, 12, 31, 23, 50}, 20, {1816, 1, 1, 0, 10}},
        {{1815, 2, 28, 23, 40}, 20, {1815, 3, 1, 0, 0}}, // no 29 February in any year
        {{1816, 2, 28, 23, 40}, 20, {1816, 3, 1, 0, 0}},
        {{1815, 4, 30, 23, 0}, 150, {1815, 5, 1, 1, 30}},
        {{1815, 6, 18, 9, 0}, 0, {1815, 6, 18, 9, 0}},
        {{1815, 6, 18, 9, 59}, 1, {1815, 6, 18, 10, 0}},
        // Steps of a day and more carry as often as needed.
        {{1815, 6, 18, 10, 0}, 1440, {1815, 6, 19, 10, 0}},
        {{1815, 6, 30, 23, 30}, 1440 + 45, {1815, 7, 2, 0, 15}},
        {{1815, 1, 31, 12, 0}, 29 * 1440, {1815, 3, 1, 12, 0}},
        {{1815, 6, 18, 8, 0}, 365 * 1440, {1816, 6, 18, 8, 0}},
        {{1815, 12, 1, 0, 0}, 3 * 365 * 1440 + 31 * 1440 + 61, {1819, 1, 1, 1, 1}},
    };
    for (const StepCase& c : cases) {
        Date d = c.start;
        EXPECT_TRUE(d.AddMinutes(c.minutes));
        EXPECT_EQ(Fields(d), Fields(c.expected)) << Fields(c.start) << " + " << c.minutes;
        EXPECT_TRUE(d.IsValid());
    }
}

TEST(DateTest, OneLongStepEqualsManyShortOnes) {
    // Short steps never carry more than once, so they are the reference for long ones.
    const Date starts[] = {{1815, 6, 18, 23, 50}, {1799, 12, 31, 0, 0}, {1812, 2, 27, 13, 7}};
    for (const Date& start : starts) {
        for (int minutes : {1439, 1440, 1441, 2 * 1440 + 7, 40 * 1440 + 59, 400 * 1440 + 13}) {
            Date once = start;
            once.AddMinutes(minutes);
            Date stepped = start;
            int left = minutes;
            // The loop stops with fewer than 37 minutes left and the last call adds that rest, so
            // both dates move by the same total: 1440 is 38 steps and 34 minutes.
            for (; left >= 37; left -= 37) {
                stepped.AddMinutes(37);
            }
            stepped.AddMinutes(left);
            EXPECT_EQ(Fields(once), Fields(stepped)) << Fields(start) << " + " << minutes;
        }
    }
}

TEST(DateTest, NegativeStepIsRefusedAndChangesNothing) {
    Date d(1815, 6, 18, 0, 5);
    EXPECT_FALSE(d.AddMinutes(-10));
    EXPECT_EQ(d, Date(1815, 6, 18, 0, 5));
}

TEST(DateTest, LargestStepStaysValid) {
    Date d(1815, 6, 18, 23, 59);
    // The largest int is 1491308 days and 127 minutes. The minutes turn 23:59 into 2:06 a day
    // later, and the resulting 1491309 days are 4085 years of 365 days, up to 18 June 5900, plus
    // 284 days to 29 March 5901.
    ASSERT_TRUE(d.AddMinutes(2147483647));
    EXPECT_EQ(Fields(d), "5901 3 29 2 6");
}

TEST(DateTest, ComparisonsGoFieldByFieldFromTheYear) {
    const Date base(1815, 6, 18, 13, 30);
    // Apart from the last, the later dates have smaller values in the fields after the deciding
    // one, so a comparison that did not stop at the first difference would fail.
    const Date later[] = {{1816, 1, 1, 0, 0},
                          {1815, 7, 1, 0, 0},
                          {1815, 6, 19, 0, 0},
                          {1815, 6, 18, 14, 0},
                          {1815, 6, 18, 13, 31}};
    for (const Date& l : later) {
        SCOPED_TRACE(Fields(l));
        EXPECT_TRUE(base < l);
        EXPECT_TRUE(base <= l);
        EXPECT_FALSE(l <= base);
        EXPECT_TRUE(base != l);
    }
    EXPECT_TRUE(base <= base);
    EXPECT_FALSE(base < base);
    EXPECT_TRUE(base == Date(1815, 6, 18, 13, 30));
}

TEST(DateTest, HoursBetweenCountsMonthsAsThirtyDaysAndIgnoresMinutes) {
    // The result is the first date minus the second. From 28 February to 1 March counts as 3 days,
    // 72 hours, although AddMinutes needs just one day for it; a full year still counts 365 days,
    // not 12 times 30.
    EXPECT_EQ(Date::HoursBetween({1815, 7, 1, 8, 0}, {1815, 6, 30, 20, 0}), 12);
    EXPECT_EQ(Date::HoursBetween({1815, 3, 1, 9, 0}, {1815, 2, 28, 9, 0}), 72);
    EXPECT_EQ(Date::HoursBetween({1815, 6, 18, 9, 59}, {1815, 6, 18, 9, 0}), 0);
    EXPECT_EQ(Date::HoursBetween({1815, 6, 18, 9, 0}, {1815, 6, 18, 13, 0}), -4);
    EXPECT_EQ(Date::HoursBetween({1816, 6, 18, 9, 0}, {1815, 6, 18, 9, 0}), 365 * 24);
}

TEST(DateTest, ReadBackWhatWasWritten) {
    std::istringstream in("1815 6 18 13 5 1792 12 31 0 59");
    Date a, b;
    // Read must stop after its five numbers, or the second date would start in the wrong place.
    a.Read(in);
    b.Read(in);
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(a, Date(1815, 6, 18, 13, 5));
    EXPECT_EQ(b, Date(1792, 12, 31, 0, 59));
}

TEST(DateTest, DateOutOfRangeFailsTheReadAndKeepsTheOldDate) {
    // The month picks the month name and length: a bad one must never get in.
    const char* texts[] = {
        "1815 0 18 13 5",  "1815 13 18 13 5",   "1815 -3 18 13 5", "1815 6 0 13 5",
        "1815 2 29 13 5",  "1815 4 31 13 5",    "1815 6 18 24 5",  "1815 6 18 -1 5",
        "1815 6 18 13 60", "1815 6 18 13 -1",   "-1 6 18 13 5",    "10000 6 18 13 5",
        "1815 6 18 13",    "1815 June 18 13 5",
    };
    for (const char* text : texts) {
        std::istringstream in(text);
        // None of these fields equals the value in the same place of the texts, so even a partly
        // stored date would show up.
        Date d(1800, 5, 4, 3, 2);
        d.Read(in);
        EXPECT_TRUE(in.fail()) << text;
        EXPECT_EQ(d, Date(1800, 5, 4, 3, 2)) << text;
    }
}

TEST(DateTest, TextUsesTheTwelveHourClockWithMidnightAndNoonMarks) {
    struct Case {
        Date date;
        const char* text;
    };
    // The hour is padded to two places, and 0 and 12 both show as 12. M and N stand only at the
    // exact hour: 0:00 is 12:00M but 0:15 is 12:15AM. The single letter gets an extra space, which
    // keeps the month in the same column.
    const Case cases[] = {
        {Date(), "12:00N  January 1 1792"},
        {{1815, 6, 18, 13, 5}, " 1:05PM June 18 1815"},
        {{1815, 6, 18, 0, 0}, "12:00M  June 18 1815"},
        {{1815, 6, 18, 0, 15}, "12:15AM June 18 1815"},
        {{1815, 6, 18, 12, 30}, "12:30PM June 18 1815"},
        {{1815, 6, 18, 11, 59}, "11:59AM June 18 1815"},
        {{1815, 12, 31, 23, 0}, "11:00PM December 31 1815"},
        {{1815, 2, 3, 1, 0}, " 1:00AM February 3 1815"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.date.Text().c_str(), c.text);
    }
}

TEST(DateTest, NumericTextPadsEveryFieldButTheYear) {
    EXPECT_STREQ(Date(1815, 6, 8, 7, 5).NumericText().c_str(), "07:05 06/08/1815");
    EXPECT_STREQ(Date(812, 12, 31, 23, 59).NumericText().c_str(), "23:59 12/31/812");
}

TEST(DateTest, MonthNamesAndLengths) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_STREQ(Date::MonthName(m), names[m - 1]);
        EXPECT_EQ(Date::DaysInMonth(m), days[m - 1]);
    }
    // A month just outside 1 to 12 gives an empty string and not a null pointer.
    EXPECT_STREQ(Date::MonthName(0), "");
    EXPECT_STREQ(Date::MonthName(13), "");
}

} // namespace
