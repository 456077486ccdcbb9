/*
 * Connects the RigidBody component to the SolidObject that holds its object's body. Enabling or
 * disabling it only marks that solid as outdated, and the next Read() builds the body with the
 * right properties. Without an enabled solid collider on the object there is no solid, and these
 * calls do nothing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SolidObject.h"

namespace Engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Base<Component>()
        .Property("kinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic)
        .Field("mass", &RigidBody::mass)
        .Field("friction", &RigidBody::friction)
        .Field("bounciness", &RigidBody::bounciness)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("maxSpeed", &RigidBody::maxSpeed)
        .Field("maxSpin", &RigidBody::maxSpin)
        .Field("useGravity", &RigidBody::useGravity);
}

void RigidBody::HandleEnabled() {
    Service<Physics>().Rebuild(*GetSceneObject());
}
void RigidBody::HandleDisabled() {
    Service<Physics>().Rebuild(*GetSceneObject());
}

void RigidBody::SetKinematic(bool value) {
    // The flag is stored even while inactive, since a later build reads it from here.
    if (std::exchange(kinematic, value) == value || !ActiveAndEnabled()) return;
    if (SolidObject* solid = Service<Physics>().Find(*GetSceneObject())) solid->SetDynamic(!kinematic);
}

void RigidBody::AddImpulse(Vector3 impulse, Vector3 point) {
    if (kinematic || !ActiveAndEnabled()) return;
    if (SolidObject* solid = Service<Physics>().Find(*GetSceneObject())) solid->AddImpulse(impulse, point);
}

}  // namespace Engine
