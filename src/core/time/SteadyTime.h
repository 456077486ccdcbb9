#pragma once

#include "engine/format/DateTime.h"

namespace Halvix {

/// Seconds since 1970-01-01 UTC.
class UnixTime {
public:
    static constexpr Engine::DateTime UnixStartTime = Engine::DateTime::Epoch();

    static UnixTime FromSeconds(double seconds) { return UnixTime(seconds); }
    static UnixTime FromDateTime(Engine::DateTime moment) { return UnixTime(moment.EpochSeconds()); }

    UnixTime() = default;

    double TotalSeconds() const { return secondsSinceStartTime; }
    Engine::DateTime GetDateTime() const { return UnixStartTime.AddSeconds(secondsSinceStartTime); }

private:
    explicit UnixTime(double seconds) : secondsSinceStartTime(seconds) {}

    double secondsSinceStartTime = 0;
};

/// Seconds since the device started, sleep included. Unlike the wall clock it never jumps.
namespace SteadyTime {

/// In whole milliseconds.
double Now();

/// These carry steady seconds in a UnixTime unchanged: they know nothing of the calendar.
inline UnixTime ToUnixTime(double steadyTime) {
    return UnixTime::FromSeconds(steadyTime);
}
inline double FromUnixTime(UnixTime time) {
    return time.TotalSeconds();
}
inline UnixTime UnixNow() {
    return ToUnixTime(Now());
}

}  // namespace SteadyTime
}  // namespace Halvix
