/*
 * Converts between a tick count and calendar fields. Days go through the chrono calendar, counted
 * from 0001-01-01, while the time of day is the remainder within a day. `parse` checks its fields
 * before it hands them to `of`, which checks nothing.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace pellora {

namespace {
namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;

chrono::sys_days dayOf(DateTime time) {
    return firstDay + chrono::days(time.ticks / TimeSpan::ticksPerDay);
}

int secondOfDay(DateTime time) {
    return static_cast<int>(time.ticks % TimeSpan::ticksPerDay / TimeSpan::ticksPerSecond);
}

/// True when `text` has digits wherever `shape` has a "0", and equals it elsewhere.
bool hasShape(std::string_view text, std::string_view shape) {
    // Comparing both ranges by their ends also refuses text that is shorter or longer than the
    // shape.
    return std::equal(text.begin(), text.end(), shape.begin(), shape.end(),
                      [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}
}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    constexpr auto limit = static_cast<double>(DateTime::maxTicks);
    // NaN would pass through the clamp, and `llround` has no defined result for it.
    if (std::isnan(seconds)) return {};
    // Clamped while still a double, since rounding a value beyond 64 bits is undefined.
    return {std::llround(std::clamp(seconds * ticksPerSecond, -limit, limit))};
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    // Fields too large carry over: hour 24 is the next midnight, and 30 February 2024 is 1 March.
    return {(date - firstDay).count() * TimeSpan::ticksPerDay +
            (hour * 3600 + minute * 60 + second) * TimeSpan::ticksPerSecond};
}

std::optional<DateTime> DateTime::fromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > maxTicks) return std::nullopt;
    return DateTime{ticks};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    text = trimmed(text);
    if (!hasShape(text, "0000-00-00") && !hasShape(text, "0000-00-00 00:00:00") &&
        !hasShape(text, "0000-00-00T00:00:00")) {
        return std::nullopt;
    }
    const auto field = [text](size_t at, size_t digits) {
        // A date alone has 10 characters, so the time fields at 11, 14 and 17 become 0. Without
        // the test, `substr` would throw for 14 and 17.
        return at < text.size() ? parseNumber<int>(text.substr(at, digits)).value_or(0) : 0;
    };
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    // The chrono calendar accepts year 0, which lies before tick 0, hence the separate test. `ok`
    // refuses days such as 2023-02-29.
    if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return of(year, month, day, hour, minute, second);
}

int DateTime::year() const {
    return int(chrono::year_month_day(dayOf(*this)).year());
}

int DateTime::month() const {
    return static_cast<int>(unsigned(chrono::year_month_day(dayOf(*this)).month()));
}

int DateTime::day() const {
    return static_cast<int>(unsigned(chrono::year_month_day(dayOf(*this)).day()));
}

int DateTime::hour() const {
    return secondOfDay(*this) / 3600;
}

int DateTime::minute() const {
    return secondOfDay(*this) / 60 % 60;
}

int DateTime::second() const {
    return secondOfDay(*this) % 60;
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(dayOf(*this)).c_encoding());
}

std::string DateTime::format(std::string_view pattern) const {
    // Cut, not rounded: 2,345,678 ticks into the second are 234 ms.
    const auto millisecond = static_cast<int>(ticks % TimeSpan::ticksPerSecond / 10'000);
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year()}, {"MM", month()},  {"dd", day()},       {"HH", hour()},
        {"mm", minute()}, {"ss", second()}, {"fff", millisecond}};
    std::string text(pattern);
    for (const auto& [code, value] : fields) {
        // The code's length is also the padded width, so year 33 becomes "0033". The digits put in
        // can't match a later code, as codes are letters.
        text = replaceAll(text, code, fmt::format("{:0{}}", value, code.size()));
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // A span from `fromSeconds` is at most about 3.2e18 ticks, so the sum stays within 64 bits
    // before it is clamped.
    return {std::clamp<std::int64_t>(ticks + span.ticks, 0, maxTicks)};
}

}  // namespace pellora
