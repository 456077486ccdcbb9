/*
 * Keeps the difference between a remote clock and the steady clock, taken from the last accepted
 * sample. EndAcquisition updates it and the readers add it to the current steady time, with the
 * mutex guarding the sample's fields.
 */
#include "core/time/TrustedTime.h"

#include "engine/object/Clock.h"
#include "engine/object/Runtime.h"

namespace Halvix {

TrustedTime::TrustedTime() : clock(Engine::Service<Engine::Clock>()) {}

double TrustedTime::SteadyNow() const {
    return Engine::TimeSpan::FromSeconds(clock.SinceBoot()).TotalSeconds();
}

std::optional<double> TrustedTime::TryGetRealTime() const {
    const std::lock_guard lock(mutex);
    // Zero means that no sample has been accepted yet.
    if (minimumAcquisitionOffsetSteadyTime <= 0) return std::nullopt;
    return SteadyNow() + steadyDifference;
}

double TrustedTime::SteadyDifference() const {
    const std::lock_guard lock(mutex);
    return steadyDifference;
}

MonotonicTime TrustedTime::SynchronisedMonotonicNow() const {
    return MonotonicTime::FromUnix(UnixTime::FromSeconds(SteadyNow() + SteadyDifference()));
}

void TrustedTime::EndAcquisition(double startSteadyTime, double acquiredRemoteTime) {
    const std::lock_guard lock(mutex);
    // SteadyNow takes no lock, so it can be called here, whereas SteadyDifference would lock the
    // mutex a second time.
    const double now = SteadyNow();
    const double roundTrip = now - startSteadyTime;
    const double halfTrip = roundTrip * 0.5;
    // The older the best sample is, the better a new one must be.
    const double bar =
        minimumAcquisitionOffset + (minimumAcquisitionOffsetSteadyTime - now) * MaximumDriftRate;
    if (roundTrip <= MaximumAcquistionDuration && halfTrip < bar) {
        // The answer is taken to date from the middle of the trip. Asked at 100 and answered with
        // 1000 at 104, the remote clock now stands at 1002, and the difference is 898.
        steadyDifference = halfTrip + acquiredRemoteTime - now;
        minimumAcquisitionOffset = halfTrip;
        minimumAcquisitionOffsetSteadyTime = now;
    }
}

}  // namespace Halvix
