/*
 * Interpolates between timed keys, using slopes that the constructor works out once for smooth
 * motion.
 */
#include "engine/animation/KeyedValue.h"

#include <algorithm>

namespace Engine {
namespace {

/// The harmonic mean, and flat at a peak: a cubic with such slopes stays between its keys.
Vector4 SlopeBetween(Vector4 before, Vector4 after) {
    Vector4 slope;
    for (int i = 0; i < 4; ++i) {
        // Gradients of 1 and 3 give 1.5. Opposite signs or a zero leave the slope flat, and never
        // reach the division.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

KeyedValue::KeyedValue(std::vector<Key> authored, bool cyclic)
    : keys(std::move(authored)), slopes(keys.size()) {
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) slopes[i] = SlopeBetween(Gradient(i - 1), Gradient(i));
    if (cyclic && keys.size() > 1) {
        // The first and last key share one slope, so a lap joins the next without a kink.
        slopes.front() = slopes.back() = SlopeBetween(Gradient(keys.size() - 2), Gradient(0));
    }
}

Vector4 KeyedValue::Gradient(std::size_t span) const {
    const float seconds = keys[span + 1].time - keys[span].time;
    // Keys at the same time would divide by zero.
    if (seconds <= 0 || keys[span + 1].ease == Ease::Step) return {};
    return (keys[span + 1].value - keys[span].value) / seconds;
}

Vector4 KeyedValue::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time >= keys.back().time) return keys.back().value;
    // Negated so that a time that is not a number ends here too.
    if (!(time >= keys.front().time)) return keys.front().value;

    // The time is now before the last key, so the search stops in range and the span's length is
    // above zero.
    std::size_t next = 1;
    while (keys[next].time <= time) ++next;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float seconds = to.time - from.time;
    const float t = (time - from.time) / seconds;
    const Vector4 eased = Vector4::LerpUnclamped(from.value, to.value, Eased(to.ease, t));
    if (to.ease != Ease::Smooth) return eased;
    // This adds the slopes to a curve that is flat at both ends. It vanishes at t = 0 and t = 1,
    // so the keys are still met.
    return eased + (slopes[next - 1] * (1 - t) - slopes[next] * t) * (seconds * t * (1 - t));
}

}  // namespace Engine
