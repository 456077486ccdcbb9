#pragma once

#include "core/collections/Tuple.h"
#include "core/maths/Normal.h"
#include "core/maths/interpolation/ErrorCorrection.h"
#include "core/maths/interpolation/Interpolator.h"

namespace Halvix {

/// A position, and its velocity per second.
using ValueAndVelocity = Tuple<Engine::Vector3, Engine::Vector3>;

/// A service whose switches make the interpolators draw debug lines.
struct InterpolationDebugLines {
    bool renderResults = false;  ///< A crosshair at each linearly interpolated position.
    bool renderErrors = false;   ///< Arrows for the error of a position with velocity.
};

namespace Detail {

Engine::Vector3 BlendPositions(Engine::Vector3 from, Engine::Vector3 to, float t);
ValueAndVelocity BlendLinear(const ValueAndVelocity& from, const ValueAndVelocity& to, float t);
ValueAndVelocity BlendHermite(const ValueAndVelocity& from, const ValueAndVelocity& to, float t);

}  // namespace Detail

/// An interpolator that is nothing more than a function of two samples.
template <class TTime, class TData, auto BlendFunction>
class BlendingInterpolator : public BaseInterpolator<TTime, TData> {
public:
    using BaseInterpolator<TTime, TData>::BaseInterpolator;

protected:
    TData Blend(const TData& from, const TData& to, float t) const override {
        return BlendFunction(from, to, t);
    }
};

template <class TTime>
using Vector3LinearInterpolator = BlendingInterpolator<TTime, Engine::Vector3, Detail::BlendPositions>;

template <class TTime>
using NormalLinearInterpolator = BlendingInterpolator<TTime, Normal, Normal::SlerpUnclamped>;

template <class TTime>
using QuaternionLinearInterpolator =
    BlendingInterpolator<TTime, Engine::Quaternion, Engine::Quaternion::SlerpUnclamped>;

template <class TTime>
using Vector3VelocityLinearInterpolator = BlendingInterpolator<TTime, ValueAndVelocity, Detail::BlendLinear>;

/// The velocities are the tangents as they stand, not scaled by the time between the samples.
template <class TTime>
using Vector3CubicHermiteInterpolator = BlendingInterpolator<TTime, ValueAndVelocity, Detail::BlendHermite>;

/// Carries a lone sample on at its own velocity.
class Vector3VelocityLinearMonotonicTimeInterpolator final
    : public Vector3VelocityLinearInterpolator<MonotonicInterpolationTime> {
public:
    using BlendingInterpolator::BlendingInterpolator;

protected:
    ValueAndVelocity ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint,
                                                const MonotonicInterpolationTime& currentTime) const override;
};

/// An error correction that lasts a fixed time on the monotonic clock.
template <class TData>
class TimedErrorCorrection : public BaseInterpolatorErrorCorrection<MonotonicInterpolationTime, TData> {
public:
    explicit TimedErrorCorrection(Engine::TimeSpan errorCorrectionDuration)
        : errorCorrectionDuration(errorCorrectionDuration) {}

protected:
    MonotonicInterpolationTime CalculateEndTime(const MonotonicInterpolationTime& startTime) const override {
        return startTime.Add(errorCorrectionDuration);
    }

private:
    Engine::TimeSpan errorCorrectionDuration;
};

/// Fades out an error in a position.
class Vector3InterpolatorErrorCorrection final : public TimedErrorCorrection<Engine::Vector3> {
public:
    using TimedErrorCorrection::TimedErrorCorrection;

    void Reset(const MonotonicInterpolationTime& startTime, const Engine::Vector3& interpolatedData,
               const Engine::Vector3& correctedData) override;

private:
    Engine::Vector3 AddError(const Engine::Vector3& currentData, float share) const override {
        return currentData + difference * share;
    }

    Engine::Vector3 difference;
};

/// Fades out an error in a position and in its velocity.
class Vector3VelocityInterpolatorErrorCorrection final : public TimedErrorCorrection<ValueAndVelocity> {
public:
    using TimedErrorCorrection::TimedErrorCorrection;

    void Reset(const MonotonicInterpolationTime& startTime, const ValueAndVelocity& interpolatedData,
               const ValueAndVelocity& correctedData) override;

private:
    ValueAndVelocity AddError(const ValueAndVelocity& currentData, float share) const override;

    Engine::Vector3 valueDifference;
    Engine::Vector3 velocityDifference;
};

}  // namespace Halvix
