#include "engine/format/DateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <iterator>

#include "engine/format/NumberParse.h"
#include "engine/format/PatternText.h"
#include "engine/format/Utf8.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days DayAfterLast = chrono::year(10000) / 1 / 1;

constexpr TimeSpan SinceEpoch(chrono::sys_days day) {
    return TimeSpan(day.time_since_epoch().count() * TimeSpan::TicksPerDay);
}

chrono::sys_days DayOf(DateTime moment) {
    return chrono::sys_days(chrono::days((moment.Date() - DateTime::Epoch()).Days()));
}

std::optional<TimeSpan> ClockTime(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return TimeSpan((hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond);
}

/// Whether `text` is like `shape`, in which "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(
        text, shape, [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

std::optional<TimeSpan> ParseClockTime(std::string_view text) {
    constexpr std::string_view longest = "00:00:00.0000000";
    if (text.ends_with('Z')) text.remove_suffix(1);
    if ((text.size() != 5 && text.size() != 8 && text.size() < 10) ||
        !HasShape(text, longest.substr(0, text.size())))
        return std::nullopt;
    const std::string full = std::string(text).append(longest.substr(text.size()));
    const auto time =
        ClockTime(*ParseInt(full.substr(0, 2)), *ParseInt(full.substr(3, 2)), *ParseInt(full.substr(6, 2)));
    return time ? std::optional(*time + TimeSpan(*ParseInt(full.substr(9)))) : std::nullopt;
}

void AppendFields(std::string& out, DateTime moment, std::string_view pattern, const DateSymbols& symbols) {
    ExpandPattern(out, pattern, [&](char letter, int count) {
        const auto number = [&](int value) {
            fmt::format_to(std::back_inserter(out), "{:0{}}", value, count);
        };
        switch (letter) {
            case 'y': number(count <= 2 ? moment.Year() % 100 : moment.Year()); break;
            case 'M':
                if (count <= 2)
                    number(moment.Month());
                else
                    out += (count == 3 ? symbols.shortMonths : symbols.months)[moment.Month() - 1];
                break;
            case 'd':
                if (count <= 2)
                    number(moment.Day());
                else
                    out += (count == 3 ? symbols.shortDays
                                       : symbols.days)[static_cast<int>(moment.GetDayOfWeek())];
                break;
            case 'H': number(moment.Hour()); break;
            case 'h': number((moment.Hour() + 11) % 12 + 1); break;
            case 'm': number(moment.Minute()); break;
            case 's': number(moment.Second()); break;
            case 'f': moment.TimeOfDay().AppendTo(out, std::string_view("fffffff").substr(0, count)); break;
            case 't':
                out += Utf8::Substring(symbols.dayHalves[moment.Hour() / 12], 0,
                                       count == 1 ? 1 : std::string::npos);
                break;
            default: return false;
        }
        return true;
    });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto date = FromDate(year, month, day);
    const auto time = ClockTime(hour, minute, second);
    if (!date || !time)
        throw OutOfRangeError(
            fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    *this = *date + *time;
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    return date.ok() ? std::optional(Epoch() + SinceEpoch(date)) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasShape(text.substr(0, 10), "0000-00-00")) return std::nullopt;
    const auto date =
        FromDate(*ParseInt(text.substr(0, 4)), *ParseInt(text.substr(5, 2)), *ParseInt(text.substr(8, 2)));
    if (!date || text.size() == 10) return date;
    const auto time = text[10] == 'T' || text[10] == ' ' ? ParseClockTime(text.substr(11)) : std::nullopt;
    return time ? std::optional(*date + *time) : std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day());
}

DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan((sinceEpoch - SinceEpoch(FirstDay)).Ticks() % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    const int year = Year() + std::clamp(years, -10000, 10000);
    const auto sameDay = FromDate(year, Month(), Day());
    return (sameDay ? *sameDay : DateTime(year, Month(), 28)) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    sum.sinceEpoch = sinceEpoch + span;
    if (sum.sinceEpoch < SinceEpoch(FirstDay) || sum.sinceEpoch >= SinceEpoch(DayAfterLast))
        throw OutOfRangeError("The date is outside the years 1 to 9999");
    return sum;
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    std::string text;
    AppendTo(text, pattern, culture);
    return text;
}

void DateTime::AppendTo(std::string& out, std::string_view pattern, const Culture& culture) const {
    const DateSymbols& symbols = culture.Dates();
    const auto append = [&](std::string_view first, std::string_view second = {}) {
        AppendFields(out, *this, first, symbols);
        if (!second.empty()) AppendFields(out += ' ', *this, second, symbols);
    };
    if (pattern.size() > 1) return append(pattern);
    switch (pattern.empty() ? 'G' : pattern.front()) {
        case 'd': return append(symbols.shortDate);
        case 'D': return append(symbols.longDate);
        case 't': return append(symbols.shortTime);
        case 'T': return append(symbols.longTime);
        case 'g': return append(symbols.shortDate, symbols.shortTime);
        case 'G': return append(symbols.shortDate, symbols.longTime);
        case 'f': return append(symbols.longDate, symbols.shortTime);
        case 'F': return append(symbols.longDate, symbols.longTime);
        case 's': return append("yyyy-MM-ddTHH:mm:ss");
        case 'o': return append("yyyy-MM-ddTHH:mm:ss.fffffff");
        default: throw FormatError(fmt::format("Unknown date pattern \"{}\"", pattern));
    }
}

}  // namespace Engine
