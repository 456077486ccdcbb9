/*
 * Keeps waypoints in the object's space and answers in world space, through a curve that is built
 * on first use and dropped whenever the waypoints are replaced.
 */
#include "engine/animation/SmoothPath.h"

#include "engine/scene/Transform.h"

namespace Engine {

void SmoothPath::Describe(Type<SmoothPath>& type) {
    type.Base<Component>().Property("waypoints", &SmoothPath::Waypoints, &SmoothPath::SetWaypoints);
}

void SmoothPath::SetWaypoints(std::vector<Vector3> value) {
    waypoints = std::move(value);
    curve.reset();
}

const PathCurve& SmoothPath::Measured() const {
    if (!curve) curve.emplace(waypoints);
    return *curve;
}

PathCurve::Place SmoothPath::PlaceAt(float distance) const {
    const PathCurve::Place local = Measured().At(distance);
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    // Scale in the matrix would change the direction's length, so it is normalised again.
    return {toWorld.MultiplyPoint(local.position), toWorld.MultiplyVector(local.direction).Normalised()};
}

}  // namespace Engine
