/*
 * Does the vector arithmetic of the interpolators and error corrections: blending two samples,
 * carrying a lone one onward, and storing and adding back the gap that new samples leave. In a
 * ValueAndVelocity, item1 is the position and item2 the velocity. Each Reset stores shown minus
 * corrected, for the remaining share of it to be added later. Debug drawing depends on switches
 * from a service and leaves the results unchanged.
 */
#include "core/maths/interpolation/VectorInterpolators.h"

#include "core/maths/DebugHelper.h"
#include "core/maths/HermiteSpline3.h"
#include "engine/object/Runtime.h"

namespace Halvix {
namespace {

using Engine::Vector3;

constexpr DebugHelper::LineAttributes resultDebugLineAttributes{Engine::Colour::Magenta(), 10};
constexpr DebugHelper::LineAttributes initialErrorDebugLineAttributes{Engine::Colour::Red(), 10};
constexpr DebugHelper::LineAttributes currentErrorDebugLineAttributes{Engine::Colour::Blue(), 10};

const InterpolationDebugLines& DebugSwitches() {
    return Engine::Service<InterpolationDebugLines>();
}

}  // namespace

Vector3 Detail::BlendPositions(Vector3 from, Vector3 to, float t) {
    // Not clamped, so a time past the newest sample carries the line on: from 0 to 10 at t 1.2
    // gives 12.
    const Vector3 position = Vector3::LerpUnclamped(from, to, t);
    if (DebugSwitches().renderResults) DebugHelper::DrawCrosshair(position, 0.05f, resultDebugLineAttributes);
    return position;
}

ValueAndVelocity Detail::BlendLinear(const ValueAndVelocity& from, const ValueAndVelocity& to, float t) {
    // Velocity is blended on its own, not derived from the positions.
    return {BlendPositions(from.item1, to.item1, t), Vector3::LerpUnclamped(from.item2, to.item2, t)};
}

ValueAndVelocity Detail::BlendHermite(const ValueAndVelocity& from, const ValueAndVelocity& to, float t) {
    return {SplineHelper::Hermite::CalculateValue(from.item1, from.item2, to.item1, to.item2, t),
            SplineHelper::Hermite::CalculateDerivative(from.item1, from.item2, to.item1, to.item2, t)};
}

ValueAndVelocity Vector3VelocityLinearMonotonicTimeInterpolator::ExtrapolateFromSinglePoint(
    const TimeDataPair& singlePoint, const MonotonicInterpolationTime& currentTime) const {
    const auto& [value, velocity] = singlePoint.data;
    // Value 2 with velocity 3 gives 3.5 after half a second. A time before the sample runs the
    // motion backwards.
    return {value + velocity * static_cast<float>(currentTime.TimeSince(singlePoint.time).TotalSeconds()),
            velocity};
}

void Vector3InterpolatorErrorCorrection::Reset(const MonotonicInterpolationTime& startTime,
                                               const Vector3& interpolatedData,
                                               const Vector3& correctedData) {
    TimedErrorCorrection::Reset(startTime, interpolatedData, correctedData);
    // BaseInterpolatorErrorCorrection ignores both data arguments, so the difference is kept here.
    // Interpolation passes the last value shown, with any error still fading, so replacing the old
    // difference causes no jump.
    difference = interpolatedData - correctedData;
}

void Vector3VelocityInterpolatorErrorCorrection::Reset(const MonotonicInterpolationTime& startTime,
                                                       const ValueAndVelocity& interpolatedData,
                                                       const ValueAndVelocity& correctedData) {
    TimedErrorCorrection::Reset(startTime, interpolatedData, correctedData);
    if (DebugSwitches().renderErrors)
        DebugHelper::DrawArrow(interpolatedData.item1, correctedData.item1, initialErrorDebugLineAttributes);
    valueDifference = interpolatedData.item1 - correctedData.item1;
    velocityDifference = interpolatedData.item2 - correctedData.item2;
}

ValueAndVelocity Vector3VelocityInterpolatorErrorCorrection::AddError(const ValueAndVelocity& currentData,
                                                                      float share) const {
    // Shown 5 against corrected 3 stores 2. With the current value at 3, share 1 gives 5 again,
    // and share 0.25 gives 3.5.
    const Vector3 position = currentData.item1 + valueDifference * share;
    if (DebugSwitches().renderErrors)
        DebugHelper::DrawArrow(position, currentData.item1, currentErrorDebugLineAttributes);
    return {position, currentData.item2 + velocityDifference * share};
}

}  // namespace Halvix
