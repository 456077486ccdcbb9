#pragma once

#include <cmath>
#include <concepts>

#include "engine/maths/Maths.h"

/// Double-precision companions of the engine's scalar helpers. With a NaN, Max and Min give `b`.
namespace Halvix::MathfHelper {

template <std::floating_point Real>
constexpr Real Max(Real a, std::type_identity_t<Real> b) {
    return a > b ? a : b;
}

template <std::floating_point Real>
constexpr Real Min(Real a, std::type_identity_t<Real> b) {
    return a < b ? a : b;
}

inline double Abs(double value) {
    return std::abs(value);
}

constexpr double Clamp01(double value) {
    return Engine::Maths::Clamp01(value);
}

constexpr double Lerp(double a, double b, double t) {
    return (b - a) * Clamp01(t) + a;
}

}  // namespace Halvix::MathfHelper
