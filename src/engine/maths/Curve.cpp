/*
 * Builds two-key curves and evaluates a curve by cubic Hermite interpolation between the keys on
 * either side of a time.
 */
#include "engine/maths/Curve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at one time would otherwise divide by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero and a step
    // takes its new value exactly at its key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The tangent part vanishes at both keys. With level tangents from 0 to 1, a quarter of the
    // way gives 0.15625.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace Engine
