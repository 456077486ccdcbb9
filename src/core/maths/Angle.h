/*
 * Wraps a float of radians in a value type, so that the unit is spelled out wherever a plain
 * number goes in or comes out. Values enter through the From functions, the inverse trigonometric
 * functions or the constants, because the constructor from a float is private. Arithmetic and
 * comparison then work directly on the radians, so 370 degrees and 10 degrees are different
 * angles.
 */
#pragma once

#include <compare>
#include <string>

#include "engine/maths/Vector3.h"

namespace Engine {
template <class T>
class Type;
}

namespace Halvix {

class Normal;

/// An angle that cannot be mistaken for a number of unknown unit. It is never wrapped into one turn. Content
/// writes it in degrees.
class Angle {
public:
    static void Describe(Engine::Type<Angle>& type);

    // Only declared here, because Angle is still incomplete at this point; the constexpr
    // definitions follow the class.
    static const Angle zero, degrees0, degrees90, degrees180, degrees270, degrees360;
    static const Angle radians0, radiansPiOver2, radiansPi, radians3PiOver2, radians2Pi;

    constexpr Angle() = default;
    static constexpr Angle FromRadians(float radians) { return Angle(radians); }
    static constexpr Angle FromDegrees(float degrees) { return Angle(degrees * 0.017453292f); }

    // An argument outside -1 to 1 gives NaN, so a dot product that rounding may push past 1 has to
    // be clamped first.
    static Angle Acos(float value) { return Angle(std::acos(value)); }
    static Angle Asin(float value) { return Angle(std::asin(value)); }
    static Angle Atan(float value) { return Angle(std::atan(value)); }
    // Uses the signs of both arguments, so the result covers -180 to 180 degrees; the form with
    // one argument stays within -90 to 90.
    static Angle Atan(float y, float x) { return Angle(std::atan2(y, x)); }
    static Angle CalculateAngleBetween(Normal normal1, Normal normal2);
    static Angle CalculateAngleBetween(Engine::Vector3 vector1, Engine::Vector2 vector2);

    constexpr float ToRadians() const { return radians; }
    constexpr float ToDegrees() const { return radians * 57.29578f; }
    /// "90.0°", in the current culture.
    std::string ToString() const;

    float Cos() const { return std::cos(radians); }
    float Sin() const { return std::sin(radians); }
    float Tan() const { return std::tan(radians); }
    Angle Abs() const { return Angle(std::abs(radians)); }
    constexpr Angle Clamp(Angle min, Angle max) const {
        return Angle(Engine::Maths::Clamp(radians, min.radians, max.radians));
    }
    /// How many times `unit` this is; clamped, from -1 to 1.
    constexpr float Normalise(Angle unit, bool clamp) const {
        // With a `unit` of 90 degrees, 45 degrees gives 0.5 and 180 gives 2, or 1 when clamped.
        // `unit` must not be zero.
        return clamp ? Engine::Maths::Clamp(*this / unit, -1, 1) : *this / unit;
    }

    // Compares the radians exactly, so an angle converted to degrees and back may differ from its
    // source by rounding.
    constexpr auto operator<=>(const Angle&) const = default;
    constexpr Angle operator-() const { return Angle(-radians); }
    constexpr Angle operator+(Angle other) const { return Angle(radians + other.radians); }
    constexpr Angle operator-(Angle other) const { return Angle(radians - other.radians); }
    constexpr Angle operator*(float factor) const { return Angle(radians * factor); }
    constexpr Angle operator/(float divisor) const { return Angle(radians / divisor); }
    constexpr float operator/(Angle other) const { return radians / other.radians; }

    // Blends the plain values and does not look for the shorter way round: halfway from 350 to 10
    // degrees is 180, not 0.
    static constexpr Angle LerpUnclamped(Angle from, Angle to, float t) { return (to - from) * t + from; }
    static constexpr Angle Lerp(Angle from, Angle to, float t) {
        return LerpUnclamped(from, to, Engine::Maths::Clamp01(t));
    }

private:
    constexpr explicit Angle(float radians) : radians(radians) {}

    float radians = 0;
};

inline constexpr Angle Angle::zero;
inline constexpr Angle Angle::radians0;
inline constexpr Angle Angle::radiansPiOver2{1.5707964f};
inline constexpr Angle Angle::radiansPi{3.1415927f};
inline constexpr Angle Angle::radians3PiOver2{4.712389f};
inline constexpr Angle Angle::radians2Pi{6.2831855f};
// The degree constants copy the radian ones, which must be defined above them to be usable in a
// constant expression.
inline constexpr Angle Angle::degrees0 = radians0;
inline constexpr Angle Angle::degrees90 = radiansPiOver2;
inline constexpr Angle Angle::degrees180 = radiansPi;
inline constexpr Angle Angle::degrees270 = radians3PiOver2;
inline constexpr Angle Angle::degrees360 = radians2Pi;

}  // namespace Halvix
