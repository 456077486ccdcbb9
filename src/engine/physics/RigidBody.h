#pragma once

#include "engine/physics/ShapeRecipe.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets the physics move an object by the solid colliders on that same object. A kinematic body stays where
/// the game puts it. Moving a dynamic body's transform moves the body.
class RigidBody : public Component, private BodyProperties {
public:
    static void Describe(Type<RigidBody>& type);

    bool IsKinematic() const { return kinematic; }
    /// A body that becomes kinematic loses its motion.
    void SetKinematic(bool value);

    const BodyProperties& Properties() const { return *this; }

    /// Both are in world space. A kinematic or inactive body ignores it.
    void AddImpulse(Vector3 impulse, Vector3 point);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class Type<RigidBody>;

    bool kinematic = false;
};

}  // namespace Engine
