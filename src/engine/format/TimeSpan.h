#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int SecondsPerDay = 86'400;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan Zero() { return {}; }
    /// These round to the nearest millisecond, and throw OutOfRangeError for NaN or a span too long to hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * SecondsPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components, each with the sign of the whole span.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    /// These throw OutOfRangeError when the result is too long to hold.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    /// Without a pattern: [-][d.]hh:mm:ss[.fffffff]. In a pattern, runs of d, h, m, s and f stand for the
    /// unsigned components; anything else, and anything quoted or after a backslash, stands for itself.
    std::string ToString(std::string_view pattern = {}) const;
    void AppendTo(std::string& out, std::string_view pattern = {}) const;

private:
    std::int64_t ticks = 0;
};

}  // namespace Engine
