#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/PhysicsShape.h"

class btDiscreteDynamicsWorld;

namespace Engine {

/// The simulation that bodies live in. Its shapes are known outside by the numbers they were given.
class PhysicsWorld {
public:
    /// Two shapes that touch, the lower number first.
    using Touch = std::pair<int, int>;

    PhysicsWorld();
    ~PhysicsWorld();

    void SetGravity(const Vector3& gravity);
    void Step(float seconds);

    /// Fills `touches` with the pairs that touched in the last step, sorted. One of each pair is dynamic.
    void FindTouches(std::vector<Touch>& touches) const;

    /// Fills `shapes` with the shapes of the bodies that may reach into `extent`.
    void FindShapes(const PhysicsShape::Extent& extent, std::vector<int>& shapes) const;

    btDiscreteDynamicsWorld& Native() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace Engine
