/*
 * Bundles three Angle values, so that the unit of each turn stays explicit. Turns come in as
 * angles, radians or degrees, one by one or packed in a vector, and are held as Angle. Arithmetic
 * works axis by axis without wrapping, so two values that give the same rotation can still compare
 * unequal.
 */
#pragma once

#include "core/maths/Angle.h"
#include "engine/maths/Quaternion.h"

namespace Halvix {

/// A turn about each of the three axes.
struct EulerAngles {
    // Defined below the struct, because a constexpr object of this type needs the type to be
    // complete.
    static const EulerAngles zero;

    Angle x;
    Angle y;
    Angle z;

    static constexpr EulerAngles FromAngles(Angle x, Angle y, Angle z) { return {x, y, z}; }
    static constexpr EulerAngles FromRadians(float x, float y, float z) {
        return {Angle::FromRadians(x), Angle::FromRadians(y), Angle::FromRadians(z)};
    }
    static constexpr EulerAngles FromDegrees(float x, float y, float z) {
        return {Angle::FromDegrees(x), Angle::FromDegrees(y), Angle::FromDegrees(z)};
    }
    // A vector carries no unit, so the function's name has to state it: (90, 0, 0) is a quarter
    // turn only through FromDegrees.
    static constexpr EulerAngles FromRadians(Engine::Vector3 turns) {
        return FromRadians(turns.x, turns.y, turns.z);
    }
    static constexpr EulerAngles FromDegrees(Engine::Vector3 turns) {
        return FromDegrees(turns.x, turns.y, turns.z);
    }

    constexpr Engine::Vector3 ToRadians() const { return {x.ToRadians(), y.ToRadians(), z.ToRadians()}; }
    constexpr Engine::Vector3 ToDegrees() const { return {x.ToDegrees(), y.ToDegrees(), z.ToDegrees()}; }
    // The engine's function takes degrees here, and it decides the order in which the three turns
    // apply.
    Engine::Quaternion ToQuaternion() const { return Engine::Quaternion::Euler(ToDegrees()); }
    std::string ToString() const {
        return "{" + x.ToString() + ", " + y.ToString() + ", " + z.ToString() + "}";
    }

    constexpr bool operator==(const EulerAngles&) const = default;
    // Adds the turns of each axis. In general this is not the rotation that results from applying
    // one after the other.
    constexpr EulerAngles operator+(EulerAngles other) const {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr EulerAngles operator-(EulerAngles other) const {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr EulerAngles operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr EulerAngles operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
};

inline constexpr EulerAngles EulerAngles::zero{};

}  // namespace Halvix
