#pragma once

#include <array>

#include "engine/maths/Vector3.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine

namespace Halvix::ColliderHelper {

/// Round the box's +z face from its +x, +y corner towards -x, then round its -z face the same way.
using Corners = std::array<Engine::Vector3, 8>;

Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                      const Engine::Transform& relativeTransform);

/// Whether a corner of either box lies in the other, or one of six of its twelve edges passes through it.
bool BoxCollidersIntersect(Engine::BoxCollider& boxCollider, Engine::BoxCollider& otherBoxCollider);

}  // namespace Halvix::ColliderHelper
