#pragma once
// The battle clock and the calendar of every dated record: a calendar without
// leap years, to the minute.
#include <compare>
#include <iosfwd>

class CharString;

class Date {
public:
    int year = 1792;
    int month = 1; // 1..12
    int day = 1;   // 1..days of the month
    int hour = 12; // 0..23
    int minute = 0;

    Date() = default;
    Date(int year, int month, int day, int hour, int minute);

    // Field by field from the year down, so the earlier date is the smaller.
    friend auto operator<=>(const Date&, const Date&) = default;

    // Advances the clock by n minutes, carrying into hours, days, months and
    // years as often as needed. A negative n is refused: false, no change.
    bool AddMinutes(int n);

    // Hours from b to a, minutes ignored, every month counted as 30 days and
    // every year as 365: schedules compare dates this way.
    static int HoursBetween(const Date& a, const Date& b);

    // True when every field is in its range (years 0..9999).
    bool IsValid() const;
    static int DaysInMonth(int month);
    // "January" .. "December"; "" for a month out of range.
    static const char* MonthName(int month);

    // Year, month, day, hour, minute as decimal integers. A date out of range
    // fails the stream; on any failure the date keeps its old value.
    std::istream& Read(std::istream& is);
    // The five fields separated by one blank; no line end.
    std::ostream& Write(std::ostream& os) const;

    // " 1:05PM June 18 1815"; midnight and noon on the hour read "M " and "N ".
    CharString Text() const;
    // "13:05 06/18/1815".
    CharString NumericText() const;
};
