#pragma once

#include <memory>
#include <vector>

#include "engine/maths/Bounds.h"
#include "engine/physics/ShapeRecipe.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider;
class PhysicsShape;
class TriggerSweep;

/// A component that implements this hears of the contacts of the colliders on its own object, during the
/// fixed step.
class ContactListener {
public:
    /// A trigger and a solid collider have met. Both sides are told, and neither needs a body.
    virtual void HandleTriggerBegan(const Ref<Collider>& /*other*/) {}
    /// Two solid colliders have met, of which at least one has a dynamic body.
    virtual void HandleCollisionBegan(const Ref<Collider>& /*other*/) {}

protected:
    virtual ~ContactListener() = default;
};

/// A shape that follows its object's pose and scale. A solid one stops dynamic bodies, and moves by itself
/// only with a RigidBody on the same object. A trigger stops nothing, and feels the solid ones in its way.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    const Vector3& Centre() const { return centre; }
    void SetCentre(Vector3 value);

    /// The axis-aligned box around it in the world.
    Bounds WorldBounds();

    /// A trigger is swept in a straight line from one step's position to the next. These tell it better: its
    /// object went through this point, or came to where it is without passing anything.
    void NoteTravel(Vector3 position);
    void NoteJump();

    void HandleEnabled() override;
    void HandleDisabled() override;

protected:
    /// All but the centre, for an object of this scale, which is not negative.
    virtual ShapeRecipe Recipe(Vector3 scale) const = 0;
    void Reshape();

private:
    friend class Physics;
    friend class SolidObject;
    friend class TriggerSweep;

    BodyPose Pose() const;
    const std::shared_ptr<const PhysicsShape>& Shape();

    bool trigger = false;
    Vector3 centre;

    int number = 0;  ///< What the physics knows it by, while it is enabled.
    TriggerSweep* sweep = nullptr;
    std::shared_ptr<const PhysicsShape> shape;
    Vector3 shapeScale;
};

/// A box, given by the lengths of its sides.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    const Vector3& Size() const { return size; }
    void SetSize(Vector3 value);

private:
    ShapeRecipe Recipe(Vector3 scale) const override;

    Vector3 size = Vector3::One();
};

/// A ball, which takes the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    ShapeRecipe Recipe(Vector3 scale) const override;

    float radius = 0.5f;
};

/// An upright capsule. Its height includes its caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    ShapeRecipe Recipe(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

/// The convex hull of some points, and of a profile of [radius, height] pairs turned about the y axis.
class ConvexCollider : public Collider {
public:
    static void Describe(Type<ConvexCollider>& type);

private:
    ShapeRecipe Recipe(Vector3 scale) const override;

    std::vector<Vector3> points;
    std::vector<Vector2> profile;
    int sides = 8;
};

}  // namespace Engine
