// Dates and spans of time, counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellora {

struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t ticksPerDay = ticksPerSecond * 86'400;

    std::int64_t ticks = 0;

    /// Spans longer than the calendar are cut to its length.
    static TimeSpan fromSeconds(double seconds);
    static TimeSpan fromHours(double hours) { return fromSeconds(hours * 3600); }
    static TimeSpan fromDays(double days) { return fromSeconds(days * 86'400); }

    double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalSeconds() / 3600; }
    double totalDays() const { return totalSeconds() / 86'400; }
    /// Whole days, rounded towards zero.
    int days() const { return static_cast<int>(ticks / ticksPerDay); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    bool operator==(const TimeSpan&) const = default;
    std::strong_ordering operator<=>(const TimeSpan& other) const { return ticks <=> other.ticks; }
};

/// A Gregorian date and time of day without a zone, from 0001-01-01 to the end of 9999.
struct DateTime {
    static constexpr std::int64_t maxTicks = 3'652'059 * TimeSpan::ticksPerDay - 1;

    /// Since 0001-01-01 00:00:00.
    std::int64_t ticks = 0;

    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime unixEpoch() { return of(1970, 1, 1); }
    /// None when `ticks` lies outside the calendar.
    static std::optional<DateTime> fromTicks(std::int64_t ticks);
    /// Reads "yyyy-MM-dd", alone or followed by a blank or a "T" and "HH:mm:ss".
    static std::optional<DateTime> parse(std::string_view text);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// 0 is Sunday.
    int dayOfWeek() const;
    /// Midnight of the same day.
    DateTime date() const { return {ticks - ticks % TimeSpan::ticksPerDay}; }

    /// Fills in "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff"; everything else is copied.
    std::string format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }
    DateTime addDays(double days) const { return *this + TimeSpan::fromDays(days); }

    /// Stops at the ends of the calendar.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    bool operator==(const DateTime&) const = default;
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
};

}  // namespace pellora
