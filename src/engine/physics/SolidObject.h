#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/ShapeRecipe.h"

namespace Engine {

class Collider;
class PhysicsBody;
class PhysicsWorld;
class SceneObject;
class Transform;

/// Keeps a scene object that has solid colliders, and its body in the simulation, in step with each other.
class SolidObject {
public:
    SolidObject(PhysicsWorld& world, const SceneObject& object);
    ~SolidObject();

    void Add(Collider& collider);
    /// False when it was the last.
    bool Remove(Collider& collider);
    void Rebuild() { outdated = true; }

    void SetDynamic(bool value);
    void AddImpulse(Vector3 impulse, Vector3 point);

    bool Dynamic() const;
    /// A dynamic body that is awake, or a kinematic one that has just been moved.
    bool Stirring() const;

    /// Before a step: takes in whatever the game has done to the object.
    void Read();
    /// After a step: moves the object to where its dynamic body is.
    void Write();
    /// For a frame that falls so far between two steps, so that motion looks even at any frame rate.
    void Present(float fraction);

private:
    void Build(const BodyPose& pose);
    void Show(const BodyPose& pose);

    PhysicsWorld& world;
    const SceneObject& object;
    Transform& transform;
    std::vector<Collider*> colliders;
    std::unique_ptr<PhysicsBody> body;

    BodyPose shown;  ///< The object's pose when it was last read or written.
    BodyPose previous, latest;
    Vector3 scale;
    std::uint32_t poseVersion = 0;
    bool outdated = true;
    bool pushed = false;
    bool gliding = false;  ///< The last step moved it.
};

}  // namespace Engine
