#pragma once

#include <vector>

#include "engine/maths/Vector3.h"

namespace Engine {

/// A smooth open curve through points, measured so that it can be walked at an even speed.
class PathCurve {
public:
    struct Place {
        Vector3 position;
        Vector3 direction;  ///< Zero on a curve without length.
    };

    PathCurve() = default;
    explicit PathCurve(const std::vector<Vector3>& waypoints);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The distance is clamped, and the ends are exactly the first and last waypoints.
    Place At(float distance) const;

private:
    struct Span {
        Vector3 start, startTangent, end, endTangent;

        Vector3 Position(float t) const;
        Vector3 Tangent(float t) const;
    };

    Vector3 origin;
    std::vector<Span> spans;
    std::vector<float> distances;  ///< From the start to each of the evenly spaced samples of every span.
};

}  // namespace Engine
