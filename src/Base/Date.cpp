/*
 * Keeps a date with its clock time, moves it forward and turns it into text. AddMinutes carries
 * with the month lengths from DaysInMonth, which IsValid uses too, while HoursBetween counts in
 * flat 30-day months. Read accepts a date only once IsValid has passed it, and Write puts the
 * fields out in the order Read expects.
 */
#include "src/Base/Date.h"

#include "common/addons/lib/CharString.h"

#include <cstdio>
#include <istream>
#include <ostream>

namespace {

constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
constexpr int kMaxYear = 9999;

} // namespace

Date::Date(int year, int month, int day, int hour, int minute)
    : year(year), month(month), day(day), hour(hour), minute(minute) {}

int Date::DaysInMonth(int month) {
    // A month out of range only comes from code; 31 keeps the carries finite.
    return month >= 1 && month <= 12 ? kDaysInMonth[month - 1] : 31;
}

const char* Date::MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

bool Date::AddMinutes(int n) {
    if (n < 0) {
        return false;
    }
    // Widened so that a large n cannot overflow the sum. 23:50 plus 20 makes 70 minutes, which is
    // minute 10 and hour 24, which is hour 0 of the next day.
    long long minutes = static_cast<long long>(minute) + n;
    long long hours = hour + minutes / 60;
    long long days = day + hours / 24;
    minute = static_cast<int>(minutes % 60);
    hour = static_cast<int>(hours % 24);
    // The month's length is looked up afresh on each pass. Day 32 of December becomes day 1, month
    // 13 wraps to January and the year goes up by one.
    while (days > DaysInMonth(month)) {
        days -= DaysInMonth(month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    day = static_cast<int>(days);
    return true;
}

// The flat months show at month ends: at the same hour, 31 January to 1 February gives 0, and 28
// February to 1 March gives 72.
int Date::HoursBetween(const Date& a, const Date& b) {
    long long days = (static_cast<long long>(a.year) - b.year) * 365 +
                     (static_cast<long long>(a.month) - b.month) * 30 +
                     (static_cast<long long>(a.day) - b.day);
    return static_cast<int>(days * 24 + (static_cast<long long>(a.hour) - b.hour));
}

bool Date::IsValid() const {
    return year >= 0 && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

std::istream& Date::Read(std::istream& is) {
    // The fields go into a separate date first, so a half-read or out-of-range one never reaches
    // this object.
    Date read;
    if (!(is >> read.year >> read.month >> read.day >> read.hour >> read.minute)) {
        return is;
    }
    if (!read.IsValid()) {
        is.setstate(std::ios::failbit);
        return is;
    }
    *this = read;
    return is;
}

std::ostream& Date::Write(std::ostream& os) const {
    return os << year << ' ' << month << ' ' << day << ' ' << hour << ' ' << minute;
}

CharString Date::Text() const {
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int clock = hour % 12 == 0 ? 12 : hour % 12;
    const char* suffix;
    // Only the exact minute gets the special letter: 00:00 reads "12:00M " and 00:01 reads
    // "12:01AM".
    if (hour == 0) {
        suffix = minute == 0 ? "M " : "AM";
    } else if (hour == 12) {
        suffix = minute == 0 ? "N " : "PM";
    } else {
        suffix = hour < 12 ? "AM" : "PM";
    }
    char text[96];
    std::snprintf(text, sizeof text, "%2d:%02d%s %s %d %d", clock, minute, suffix, MonthName(month),
                  day, year);
    return CharString(text);
}

CharString Date::NumericText() const {
    char text[80];
    std::snprintf(text, sizeof text, "%02d:%02d %02d/%02d/%d", hour, minute, month, day, year);
    return CharString(text);
}
