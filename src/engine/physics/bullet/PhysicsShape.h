#pragma once

#include <memory>
#include <optional>

#include "engine/physics/ShapeRecipe.h"

class btConvexShape;

namespace Engine {

/// One convex shape, and the questions that can be asked of it without a world.
class PhysicsShape {
public:
    struct RayContact {
        float distance;
        Vector3 normal;
    };
    struct Extent {
        Vector3 min, max;
    };

    explicit PhysicsShape(const ShapeRecipe& recipe);
    ~PhysicsShape();

    const Vector3& Centre() const { return centre; }
    Extent WorldExtent(const BodyPose& pose) const;

    /// The fraction of `motion` after which this shape first touches the other, if it does. It is 0 for
    /// shapes that overlap where they stand.
    std::optional<float> FirstTouch(const BodyPose& start, const Vector3& motion, const PhysicsShape& other,
                                    const BodyPose& otherPose) const;

    /// `direction` has length 1. A ray that starts inside the shape misses it.
    std::optional<RayContact> Raycast(const BodyPose& pose, const Vector3& origin, const Vector3& direction,
                                      float maxDistance) const;

    btConvexShape& Native() const { return *native; }

private:
    std::unique_ptr<btConvexShape> native;
    Vector3 centre;
    /// The sphere around it, about its centre.
    Vector3 sphereMiddle;
    float reach = 0;
};

}  // namespace Engine
