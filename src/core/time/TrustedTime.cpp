#include "core/time/TrustedTime.h"

namespace Halvix {

std::optional<double> TrustedTime::TryGetRealTime() const {
    const std::lock_guard lock(mutex);
    if (minimumAcquisitionOffsetSteadyTime <= 0) return std::nullopt;
    return SteadyTime::Now() + steadyDifference;
}

double TrustedTime::SteadyDifference() const {
    const std::lock_guard lock(mutex);
    return steadyDifference;
}

MonotonicTime TrustedTime::SynchronisedMonotonicNow() const {
    const std::lock_guard lock(mutex);
    return monotonicTimeSynchronisation.Now();
}

void TrustedTime::EndAcquisition(double startSteadyTime, double acquiredRemoteTime) {
    const std::lock_guard lock(mutex);
    const double now = SteadyTime::Now();
    const double roundTrip = now - startSteadyTime;
    const double halfTrip = roundTrip * 0.5;
    // The older the best sample is, the better a new one must be.
    const double bar =
        minimumAcquisitionOffset + (minimumAcquisitionOffsetSteadyTime - now) * MaximumDriftRate;
    if (roundTrip <= MaximumAcquistionDuration && halfTrip < bar) {
        steadyDifference = halfTrip + acquiredRemoteTime - now;
        minimumAcquisitionOffset = halfTrip;
        minimumAcquisitionOffsetSteadyTime = now;
    }
    if (minimumAcquisitionOffsetSteadyTime > 0) {
        monotonicTimeSynchronisation.ResynchroniseMonotonicNow(
            MonotonicTime::FromUnix(UnixTime::FromSeconds(SteadyTime::Now() + steadyDifference)));
    }
}

}  // namespace Halvix
