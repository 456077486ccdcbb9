/*
 * Scalar helpers for comparing, wrapping, stepping and smoothing values.
 */
#include "engine/maths/Maths.h"

#include <algorithm>

namespace Engine::Maths {

bool Approximately(float a, float b) {
    // The tiny floor lets two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Epsilon);
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards: -30 with length 360 gives 330. The clamp absorbs
    // rounding errors.
    return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limits speed by letting the spring feel at most this much of the distance.
    const float offset = Clamp(current - target, -reach, reach);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float next = current - offset + (offset + drift) * decay;

    velocity = (velocity - stiffness * drift) * decay;
    // A step that crosses the target ends on it, and the velocity is dropped so that it does not
    // swing back.
    if ((target > current) != (next > target)) return next;
    velocity = 0;
    return target;
}

}  // namespace Engine::Maths
