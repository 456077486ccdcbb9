#pragma once

#include <optional>

#include "engine/format/Culture.h"
#include "engine/format/TimeSpan.h"

namespace Engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day in the years 1 to 9999. It carries no zone: local time is UTC plus the clock's
/// offset. The default is the epoch, 1970-01-01 00:00. Leaving the range throws OutOfRangeError.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Epoch() { return {}; }
    static DateTime FromEpochSeconds(double seconds) { return Epoch().AddSeconds(seconds); }
    /// Nothing for a day that does not exist.
    static std::optional<DateTime> FromDate(int year, int month, int day);
    /// Reads "yyyy-MM-dd", optionally followed by "T" or a space, "HH:mm", ":ss", a fraction and "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr double EpochSeconds() const { return sinceEpoch.TotalSeconds(); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DayOfWeek GetDayOfWeek() const;
    TimeSpan TimeOfDay() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// 29 February becomes the 28th in a year that lacks it.
    DateTime AddYears(int years) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }

    /// One letter picks a pattern of the culture: d and D (short and long date), t and T (time), g and G
    /// (short date with time), f and F (long date with time); s and o are sortable. No pattern is G. Longer
    /// patterns are made of runs of y, M, d (three or four give names), H, h, m, s, f and t, among literals.
    std::string ToString(std::string_view pattern = {}, const Culture& culture = {}) const;
    void AppendTo(std::string& out, std::string_view pattern = {}, const Culture& culture = {}) const;

private:
    TimeSpan sinceEpoch;
};

}  // namespace Engine
