#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// Scalar helpers. Angles are in degrees unless a name says otherwise.
namespace Engine::Maths {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

/// Unlike std::clamp this accepts crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` towards `to`, within 0 to 1. An empty range gives 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Truncates towards zero. A value beyond the integer's range gives the nearest limit, and NaN gives 0.
template <std::integral Int, std::floating_point Real>
constexpr Int Saturate(Real value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Saturate<int>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

/// Equal to within about a millionth of the larger magnitude.
bool Approximately(float a, float b);
/// Wraps `value` into 0 to `length`.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, within -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that takes about `smoothTime` to arrive and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace Engine::Maths
