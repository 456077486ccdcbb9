#pragma once

#include <limits>
#include <mutex>
#include <optional>

#include "core/logging/IDebugLogType.h"
#include "core/time/MonotonicTime.h"

namespace Engine {
class Clock;
}

namespace Halvix {

/// Estimates a remote clock from timed samples, trusting the one with the shortest round trip. It is made on
/// the main thread, and may then be used on any.
class TrustedTime final : public IMonotonicTimeSynchronisation, public IDebugLogType {
public:
    static constexpr double MaximumDriftRate = 1.0 / 14400;
    static constexpr double MaximumAcquistionDuration = 30;

    /// One question to the remote clock. It must not outlive its TrustedTime.
    class AcquisitionHandle {
    public:
        /// With the remote clock's answer, in seconds.
        void Complete(double acquiredTime) const { owner->EndAcquisition(time, acquiredTime); }

    private:
        friend class TrustedTime;
        AcquisitionHandle(TrustedTime& owner, double time) : owner(&owner), time(time) {}

        TrustedTime* owner;
        double time;
    };

    TrustedTime();

    AcquisitionHandle StartAcquisition() { return {*this, SteadyNow()}; }

    /// Nothing until a sample has been accepted.
    std::optional<double> TryGetRealTime() const;
    /// Remote time less steady time.
    double SteadyDifference() const;
    MonotonicTime SynchronisedMonotonicNow() const override;

private:
    double SteadyNow() const;
    void EndAcquisition(double startSteadyTime, double acquiredRemoteTime);

    const Engine::Clock& clock;  ///< Kept, since only the main thread may ask the runtime for a service.
    mutable std::mutex mutex;
    double minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    double minimumAcquisitionOffsetSteadyTime = 0;
    double steadyDifference = 0;
};

}  // namespace Halvix
