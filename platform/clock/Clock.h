#pragma once
// The one seam through which the engine reads the wall clock: the seeding of
// clock-seeded generators, the week of the year in action seeds and the time
// stamps of log lines all come from here, so tests and replays can fix it.
#include <functional>

// A moment in local time.
struct LocalTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0; // 0..999
    int dayOfYear = 0;   // 0-based: 0 is 1 January
};

class Clock {
public:
    using Source = std::function<LocalTime()>;

    // The current local time (or what the installed source gives).
    static LocalTime Now();

    // Every later Now() returns this moment.
    static void Fix(const LocalTime& moment);
    // Every later Now() calls the given source; an empty source restores the system clock.
    static void SetSource(Source source);
    // Back to the system clock.
    static void UseSystemClock();

    // The system's local time, ignoring any installed source.
    static LocalTime SystemNow();

    // A consistent LocalTime for a calendar date (proleptic Gregorian), dayOfYear filled in.
    static LocalTime MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0,
                                   int second = 0, int millisecond = 0);
};
