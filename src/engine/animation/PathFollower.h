#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/SmoothPath.h"

namespace Engine {

class Collider;

/// Moves its object along a path at its own speed, facing the way the path leads, and stops exactly at the
/// end. While it is disabled or has no path it leaves the object alone. A trigger on the same object feels
/// everything along the way, however long a frame is.
class PathFollower : public Component {
public:
    /// What the position and the speed are measured in.
    enum class Units { Distance, Fraction };

    static void Describe(Type<PathFollower>& type);

    const Ref<SmoothPath>& Path() const { return path; }
    void SetPath(const Ref<SmoothPath>& value);

    void SetUnits(Units value) { units = value; }

    /// Units a second.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    float Position() const { return position; }
    /// Clamps it to the path, and places the object at once.
    void SetPosition(float value);

    void Advance(float seconds);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    float Clamped(float value) const;
    float DistanceAt(float value) const;
    void Place();
    void ReportTravel(float from);
    /// Those on this object, found again only once its components have changed.
    const std::vector<Ref<Collider>>& Colliders();

    Ref<SmoothPath> path;
    Units units = Units::Distance;
    float speed = 0;
    float position = 0;
    bool onPath = false;  ///< False until the object has been put on this path.
    std::vector<Ref<Collider>> colliders;
    std::optional<std::uint64_t> collidersFound;  ///< The object's component changes when they were found.
};

}  // namespace Engine
