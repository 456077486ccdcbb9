/*
 * Builds its figures from single segments in world space, which DrawLine passes to the engine's
 * debug line service with the caller's colour, duration and depth test. An arrow is laid out as a
 * fan of points, and the variants that take a direction first work out its end point. The
 * crosshair and the sphere send their lines one by one.
 */
#include "core/maths/DebugHelper.h"

#include "engine/object/Runtime.h"
#include "engine/render/DebugLines.h"

namespace Halvix::DebugHelper {

using Engine::Vector3;

void DrawLine(Vector3 start, Vector3 end, const LineAttributes& attributes) {
    Engine::Service<Engine::DebugLines>().Add(start, end, attributes.colour, attributes.duration,
                                              attributes.depthTest);
}

void DrawLineFan(std::span<const Vector3> points, const LineAttributes& attributes) {
    // Starting at 1 means that an empty span or a single point draws nothing, and that front() is
    // not reached on an empty span.
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points.front(), points[i], attributes);
}

void DrawLineStrip(std::span<const Vector3> points, const LineAttributes& attributes) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], attributes);
}

void DrawArrow(Vector3 from, Vector3 to, const LineAttributes& attributes) {
    const float length = Vector3::Distance(from, to);
    const Normal direction = Normal::FromVectorBetween(from, to);
    // 0.707 is about the cosine of 45 degrees. An arrow closer than that to the z axis, either
    // way, takes up as its reference and others take forward. The reference is thus never nearly
    // parallel to the arrow, where the cross product would vanish.
    const bool nearlyAlongZ = std::abs(Normal::Dot(direction, Normal::forward)) > 0.707f;
    // Crossing twice gives a direction at right angles to the arrow, in the plane of arrow and
    // reference. `beside` then completes the set of three perpendicular directions.
    const Normal across =
        Normal::Cross(direction, Normal::Cross(direction, nearlyAlongZ ? Normal::up : Normal::forward));
    const Normal beside = Normal::Cross(direction, across);

    // An arrow of length 4 has a head that starts 1 before the tip and reaches 0.4 to each side.
    const Vector3 head = to - direction * (length * 0.25f);
    const float width = length * 0.1f;
    // The tip comes first because the fan draws from its first point: the shaft, then the four
    // lines of the head.
    const Vector3 points[] = {
        to, from, head + beside * width, head - beside * width, head + across * width, head - across * width};
    DrawLineFan(points, attributes);
}

void DrawArrow(Vector3 from, Normal direction, const LineAttributes& attributes) {
    DrawArrow(from, direction, 1, attributes);
}

void DrawArrow(Vector3 from, Normal direction, float length, const LineAttributes& attributes) {
    DrawArrow(from, from + direction * length, attributes);
}

void DrawCrosshair(Vector3 position, float size, const LineAttributes& attributes) {
    for (const Normal axis : {Normal::left, Normal::up, Normal::forward})
        DrawLine(position + axis * size, position - axis * size, attributes);
}

void DrawSphere(Vector3 position, float radius, int numSegments, const LineAttributes& attributes) {
    const auto drawCircle = [&](Normal sineAxis, Normal cosineAxis) {
        // Index 0 lies on `cosineAxis`; with 4 segments, index 1 lies on `sineAxis`.
        const auto point = [&](int index) {
            const Angle angle =
                Angle::degrees360 * static_cast<float>(index) / static_cast<float>(numSegments);
            return position + sineAxis * (angle.Sin() * radius) + cosineAxis * (angle.Cos() * radius);
        };
        // The last segment ends at a full turn, which closes the circle up to rounding. A count of
        // 0 draws nothing.
        for (int i = 0; i < numSegments; ++i) DrawLine(point(i), point(i + 1), attributes);
    };
    drawCircle(Normal::up, Normal::forward);
    drawCircle(Normal::right, Normal::forward);
    drawCircle(Normal::right, Normal::up);
}

}  // namespace Halvix::DebugHelper
