/*
 * Makes rotations from angles, axes and directions, reads them back as angles, and blends between
 * them. Intermediate results need not have unit length, because Blend, LookRotation and
 * FromToRotation normalise at the end. A quaternion and its negative are the same rotation, so
 * Angle and the interpolations disregard or flip the sign to take the shorter way.
 */
#include "engine/maths/Quaternion.h"

#include <numbers>

namespace Engine {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

// Normalising the sum means that the weights matter only in proportion to each other.
Quaternion Blend(Quaternion a, float aWeight, Quaternion b, float bWeight) {
    return Quaternion(a.x * aWeight + b.x * bWeight, a.y * aWeight + b.y * bWeight,
                      a.z * aWeight + b.z * bWeight, a.w * aWeight + b.w * bWeight)
        .Normalised();
}

/// Rounding noise just below zero would otherwise read as almost a full turn.
float ToPositiveDegrees(double radians) {
    // The remainder lies within -180 to 180. Then -90 becomes 270, while -0.00001 becomes 0.
    const double degrees = std::remainder(radians / RadiansPerDegree, 360.0);
    return static_cast<float>(degrees < -1e-4 ? degrees + 360 : std::max(0.0, degrees));
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Avoids an axis nearly parallel to `direction`, for which the cross product would almost
    // vanish.
    const Vector3 other = std::abs(direction.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(direction, other).Normalised();
}

Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Each row is the same rotation, scaled by one of its own components; the largest is the most precise.
    const float trace = right.x + up.y + forward.z;
    // The result is not of unit length: the identity's axes give 0, 0, 0, 4. The caller has to
    // normalise it.
    if (trace > 0) return {up.z - forward.y, forward.x - right.z, right.y - up.x, 1 + trace};
    if (right.x >= up.y && right.x >= forward.z)
        return {1 + 2 * right.x - trace, right.y + up.x, right.z + forward.x, up.z - forward.y};
    if (up.y >= forward.z)
        return {right.y + up.x, 1 + 2 * up.y - trace, up.z + forward.y, forward.x - right.z};
    return {right.z + forward.x, up.z + forward.y, 1 + 2 * forward.z - trace, right.y - up.x};
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // EulerAngles takes apart this same order of y, x and z, so the two must change together.
    return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
           AngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    axis = axis.Normalised();
    if (degrees == 0 || axis == Vector3::Zero()) return {};
    // A quaternion holds the sine and cosine of half the angle: 90 degrees about y gives y and w
    // of about 0.707.
    const double half = degrees * RadiansPerDegree / 2;
    axis *= static_cast<float>(std::sin(half));
    return {axis.x, axis.y, axis.z, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalised();
    if (forward == Vector3::Zero()) return {};
    const Vector3 right = Vector3::Cross(up, forward).Normalised();
    // An `up` along `forward` leaves no right axis to build on, so the direct turn is used.
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), forward);
    // The second cross product makes an exact up axis, so the given `up` need not be at right
    // angles to `forward`.
    return FromAxes(right, Vector3::Cross(forward, right), forward).Normalised();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalised();
    to = to.Normalised();
    const float cosine = Vector3::Dot(from, to);
    // For opposite directions the cross product vanishes and gives no axis; half a turn about any
    // perpendicular does.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    const Vector3 axis = Vector3::Cross(from, to);
    // The cross product is as long as the sine of the angle, and 1 + cosine stands to it as the
    // half angle's cosine to its sine. At 90 degrees both are 1, which normalises to 0.707 each.
    return Quaternion(axis.x, axis.y, axis.z, 1 + cosine).Normalised();
}

Vector3 Quaternion::EulerAngles() const {
    const double a = x, b = y, c = z, d = w;
    const double norm = a * a + b * b + c * c + d * d;
    const double pitchSine = norm > 0 ? 2 * (d * a - b * c) / norm : 0;
    // Looking straight up or down, yaw and roll turn about the same axis: all of it is given as yaw.
    if (std::abs(pitchSine) > 1 - 1e-10)
        return {pitchSine > 0 ? 90.0f : 270.0f, ToPositiveDegrees(2 * std::atan2(b, d)), 0};
    // Only the sine needs dividing by `norm`; in atan2 a common factor cancels out. Pitch
    // therefore comes out within 0 to 90 or 270 to 360.
    return {ToPositiveDegrees(std::asin(pitchSine)),
            ToPositiveDegrees(std::atan2(2 * (a * c + d * b), norm - 2 * (a * a + b * b))),
            ToPositiveDegrees(std::atan2(2 * (a * b + d * c), norm - 2 * (a * a + c * c)))};
}

Quaternion Quaternion::Normalised() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quaternion(x / length, y / length, z / length, w / length) : Identity();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    if (a == b) return 0;
    const Quaternion turn = a.Inverse() * b;
    // The absolute value keeps the angle within 0 to 180, and atan2 stays precise for small turns,
    // where an arc cosine would not.
    return 2 * std::atan2(Vector3(turn.x, turn.y, turn.z).Magnitude(), std::abs(turn.w)) *
           Maths::RadiansToDegrees;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Maths::Clamp01(t);
    return Blend(from, 1 - t, to, t * Maths::Sign(Dot(from, to)));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Maths::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = Dot(from, to);
    const float side = Maths::Sign(cosine);
    // Nearly equal rotations make both sines below close to zero, so the weights are linear here.
    if (cosine * side > 0.9999f) return Blend(from, 1 - t, to, t * side);
    const float arc = std::acos(cosine * side);
    // The usual division by sin(arc) is left out because Blend normalises.
    return Blend(from, std::sin((1 - t) * arc), to, std::sin(t * arc) * side);
}

}  // namespace Engine
