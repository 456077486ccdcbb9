/*
 * Joins neighbouring waypoints with cubic spans and samples each span into a running table of
 * distances. At looks up a distance in that table, turns the entry into a span and a fraction t,
 * and evaluates the span there. This evens out the speed, since equal steps of t cover unequal
 * lengths.
 */
#include "engine/animation/PathCurve.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t SamplesPerSpan = 32;

/// The tangent of a span where it meets its neighbour. A short neighbour makes a tight corner, so that a
/// long straight does not bulge.
Vector3 TangentBeside(Vector3 chord, Vector3 neighbour) {
    const Vector3 direction = (chord.Normalised() + neighbour.Normalised()).Normalised();
    // A chord of 10 beside one of 1 gets a tangent of length 2. The direction is the same from
    // both sides, so the corner has no kink.
    return direction * std::min(chord.Magnitude(), 2 * neighbour.Magnitude());
}

}  // namespace

Vector3 PathCurve::Span::Position(float t) const {
    const float left = 1 - t;
    return Vector3::LerpUnclamped(start, end, t * t * (3 - 2 * t)) +
           (startTangent * left - endTangent * t) * (t * left);
}

// The derivative of Position, so the two must change together. It equals startTangent at 0 and
// endTangent at 1.
Vector3 PathCurve::Span::Tangent(float t) const {
    const float left = 1 - t;
    return (end - start) * (6 * t * left) + startTangent * (left * (1 - 3 * t)) +
           endTangent * (t * (3 * t - 2));
}

PathCurve::PathCurve(const std::vector<Vector3>& waypoints) {
    std::vector<Vector3> points = waypoints;
    // Only repeats in a row are dropped, as they would make spans without length. A path may still
    // return to an earlier point.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.empty()) return;
    origin = points.front();
    distances.push_back(0);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 chord = points[i + 1] - points[i];
        // An end span has no neighbour on one side, and its own chord takes that place.
        const Vector3 before = i > 0 ? points[i] - points[i - 1] : chord;
        const Vector3 after = i + 2 < points.size() ? points[i + 2] - points[i + 1] : chord;
        const Span& span = spans.emplace_back(
            Span{points[i], TangentBeside(chord, before), points[i + 1], TangentBeside(chord, after)});
        Vector3 previous = span.start;
        for (std::size_t sample = 1; sample <= SamplesPerSpan; ++sample) {
            const Vector3 position = span.Position(static_cast<float>(sample) / SamplesPerSpan);
            distances.push_back(distances.back() + Vector3::Distance(previous, position));
            previous = position;
        }
    }
}

PathCurve::Place PathCurve::At(float distance) const {
    if (spans.empty()) return {origin, {}};
    // A distance that is not a number also goes to the start.
    if (!(distance > 0)) return {origin, spans.front().startTangent.Normalised()};
    if (distance >= Length()) return {spans.back().end, spans.back().endTangent.Normalised()};

    // The distance is strictly between 0 and the length, so both this entry and the one before it
    // exist, and they differ.
    const auto next = std::upper_bound(distances.begin(), distances.end(), distance);
    const auto sample = static_cast<std::size_t>(next - distances.begin()) - 1;
    const float within = Maths::InverseLerp(distances[sample], *next, distance);
    // Sample 40 with 0.5 within it is in span 1, at t = 8.5 / 32, about 0.27.
    const float t = (static_cast<float>(sample % SamplesPerSpan) + within) / SamplesPerSpan;
    const Span& span = spans[sample / SamplesPerSpan];
    return {span.Position(t), span.Tangent(t).Normalised()};
}

}  // namespace Engine
