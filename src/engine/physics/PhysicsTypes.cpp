/*
 * Registers the four concrete colliders and RigidBody; Collider is abstract and is left out.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflection/TypeRegistry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, RigidBody>();
}

}  // namespace Engine
