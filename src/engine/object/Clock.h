#pragma once

#include <optional>

namespace Engine {

/// The machine's clocks and time zone, all in seconds. They are the real ones until Simulate is called;
/// from then on time passes only by Advance, so a run is repeatable and as fast as the processor allows.
class Clock {
public:
    /// Since 1970-01-01 UTC. It can jump, as when the user sets the time.
    double Utc() const;
    /// Since the machine started, sleep included. It never jumps.
    double SinceBoot() const;
    /// What local time is ahead of UTC at that moment.
    int ZoneOffsetAt(double utc) const;

    /// Stops both clocks, and sets the UTC one.
    void Simulate(double utc);
    void Advance(double seconds);
    /// Moves only the UTC clock.
    void SetUtc(double utc);
    void SetZoneOffset(int seconds) { zoneOffset = seconds; }

private:
    std::optional<double> simulatedSinceBoot;
    double utcOffset = 0;  ///< From the real UTC clock, or from the simulated boot clock.
    std::optional<int> zoneOffset;
};

}  // namespace Engine
