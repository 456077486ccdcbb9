#pragma once

#include <optional>
#include <vector>

#include "engine/animation/PathCurve.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A smooth open path through waypoints, which like its length are in its object's own space.
class SmoothPath : public Component {
public:
    static void Describe(Type<SmoothPath>& type);

    const std::vector<Vector3>& Waypoints() const { return waypoints; }
    void SetWaypoints(std::vector<Vector3> value);

    float Length() const { return Measured().Length(); }
    /// In world space. The distance is clamped.
    PathCurve::Place PlaceAt(float distance) const;

private:
    const PathCurve& Measured() const;

    std::vector<Vector3> waypoints;
    mutable std::optional<PathCurve> curve;  ///< Made on first use.
};

}  // namespace Engine
