/*
 * Answers Now from an installed source, or from the system clock when that source is empty. Fix
 * and UseSystemClock both work through SetSource, so one mutex guards every change and read of the
 * shared source.
 */
#include "platform/clock/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

// Guarded because log lines may be stamped from a worker thread.
std::mutex& SourceMutex() {
    static std::mutex m;
    return m;
}

Clock::Source& InstalledSource() {
    static Clock::Source source;
    return source;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

LocalTime Clock::Now() {
    // Copied under the lock but called after its release, so a slow source blocks nobody and one
    // that calls Clock itself cannot deadlock.
    Source source;
    {
        std::lock_guard<std::mutex> lock(SourceMutex());
        source = InstalledSource();
    }
    return source ? source() : SystemNow();
}

void Clock::Fix(const LocalTime& moment) {
    SetSource([moment] { return moment; });
}

void Clock::SetSource(Source source) {
    std::lock_guard<std::mutex> lock(SourceMutex());
    InstalledSource() = std::move(source);
}

void Clock::UseSystemClock() {
    SetSource(nullptr);
}

LocalTime Clock::SystemNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Before 1970 the remainder is negative, so 1000 is added below: -1 becomes 999.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&seconds, &tm);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    t.dayOfYear = tm.tm_yday;
    return t;
}

LocalTime Clock::MakeLocalTime(int year, int month, int day, int hour, int minute, int second,
                               int millisecond) {
    static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    LocalTime t{year, month, day, hour, minute, second, millisecond, 0};
    // A month outside 1 to 12 would index past the table; dayOfYear then stays 0.
    if (month >= 1 && month <= 12) {
        // For 1 March 2024 this is 59 + 1 - 1 + 1 = 60; in 2023, without the leap day, it is 59.
        t.dayOfYear = kDaysBefore[month - 1] + day - 1 + (month > 2 && IsLeapYear(year) ? 1 : 0);
    }
    return t;
}
