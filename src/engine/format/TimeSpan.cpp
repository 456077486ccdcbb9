/*
 * Builds, adds and formats time spans held as one signed 64-bit tick count. Results that do not
 * fit throw instead of wrapping. ToString and the default format both end in AppendTo with a
 * pattern, where ExpandPattern splits the runs and a callback writes each component.
 */
#include "engine/format/TimeSpan.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "engine/format/PatternText.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw OutOfRangeError("The time span is too long");
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr auto limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
    // The negated comparison also catches NaN. The limit is in whole milliseconds, so the
    // multiplication below cannot overflow.
    if (!(std::abs(milliseconds) <= limit)) ThrowTooLong();
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) ThrowTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // Unary minus subtracts from zero, so negating the lowest tick count throws here too.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) ThrowTooLong();
    return difference;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    AppendTo(text, pattern);
    return text;
}

void TimeSpan::AppendTo(std::string& out, std::string_view pattern) const {
    if (pattern.empty()) {
        // The sign is written once, as the components below lose theirs: -15,000,000 ticks give
        // "-00:00:01.5000000".
        if (ticks < 0) out += '-';
        if (Days() != 0) AppendTo(out, "d.");
        return AppendTo(out, ticks % TicksPerSecond == 0 ? "hh:mm:ss" : "hh:mm:ss.fffffff");
    }
    ExpandPattern(out, pattern, [&](char letter, int count) {
        const auto number = [&](std::int64_t value, int width) {
            fmt::format_to(std::back_inserter(out), "{:0{}}", std::abs(value), width);
        };
        switch (letter) {
            case 'd': number(Days(), count); break;
            case 'h': number(Hours(), count); break;
            case 'm': number(Minutes(), count); break;
            case 's': number(Seconds(), count); break;
            case 'f':
                number(ticks % TicksPerSecond, 7);
                // The fraction always has seven digits here, and is cut rather than rounded:
                // 2,500,000 ticks with "ff" leave "25". Longer runs are filled with zeros.
                out.resize(out.size() - 7 + count, '0');
                break;
            default: return false;
        }
        return true;
    });
}

}  // namespace Engine
