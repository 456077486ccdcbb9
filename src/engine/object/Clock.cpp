/*
 * Gives UTC, uptime and zone offset from the system, or from a simulated uptime that only Advance
 * moves once Simulate has been called.
 */
#include "engine/object/Clock.h"

#include <ctime>

#include "engine/maths/Maths.h"
#include "engine/object/Errors.h"

namespace Engine {

namespace {

constexpr double SimulatedUptime = 1024;

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

double Clock::Utc() const {
    return (simulatedSinceBoot ? *simulatedSinceBoot : Read(CLOCK_REALTIME)) + utcOffset;
}

double Clock::SinceBoot() const {
    return simulatedSinceBoot ? *simulatedSinceBoot : Read(CLOCK_BOOTTIME);
}

int Clock::ZoneOffsetAt(double utc) const {
    if (zoneOffset) return *zoneOffset;
    const auto moment = Maths::Saturate<std::time_t>(utc);
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Simulate(double utc) {
    // Simulating again keeps the uptime reached so far, so SinceBoot does not go back.
    if (!simulatedSinceBoot) simulatedSinceBoot = SimulatedUptime;
    SetUtc(utc);
}

void Clock::Advance(double seconds) {
    if (!simulatedSinceBoot) throw InvalidOperationError("Only a simulated clock can be advanced");
    *simulatedSinceBoot += seconds;
}

void Clock::SetUtc(double utc) {
    // With the offset at zero Utc() gives the bare clock: at a simulated uptime of 1024, setting
    // 5000 leaves an offset of 3976.
    utcOffset = 0;
    utcOffset = utc - Utc();
}

}  // namespace Engine
