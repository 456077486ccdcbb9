#pragma once

#include <vector>

#include "engine/maths/Quaternion.h"
#include "engine/maths/Vector3.h"

namespace Engine {

/// Where an object stands in the world, without its scale.
struct BodyPose {
    Vector3 position;
    Quaternion rotation;
};

/// A convex shape in world units, in the frame of its object.
struct ShapeRecipe {
    enum class Kind { Box, Sphere, Capsule, Hull };

    Kind kind = Kind::Box;
    Vector3 centre;
    Vector3 size;                 ///< Of a box.
    float radius = 0;             ///< Of a sphere or a capsule.
    float height = 0;             ///< Of a capsule, along y, with its caps.
    std::vector<Vector3> points;  ///< Of a hull, around the centre.
};

/// How a body moves and what its surface is like.
struct BodyProperties {
    float mass = 1;
    float friction = 0.6f;
    float bounciness = 0;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxSpeed = 50;
    float maxSpin = 20;  ///< Radians a second.
    bool useGravity = true;
};

}  // namespace Engine
