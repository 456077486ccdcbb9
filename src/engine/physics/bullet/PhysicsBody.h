#pragma once

#include <memory>
#include <vector>

#include "engine/physics/ShapeRecipe.h"

class btCompoundShape;
class btRigidBody;

namespace Engine {

class PhysicsShape;
class PhysicsWorld;

/// One or more shapes that move as one, in a world for as long as the body lives. It starts kinematic: it
/// stays where it is put, and stops dynamic bodies.
class PhysicsBody {
public:
    struct Part {
        int number;
        std::shared_ptr<const PhysicsShape> shape;
    };

    PhysicsBody(PhysicsWorld& world, const std::vector<Part>& parts, const BodyProperties& properties,
                const BodyPose& pose);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    const std::vector<int>& ShapeNumbers() const { return numbers; }

    bool Dynamic() const { return dynamic; }
    void SetDynamic(bool value);
    bool Awake() const;

    BodyPose Pose() const;
    /// A kinematic body pushes what is in its way during the next step, and until `Rest`.
    void MoveTo(const BodyPose& pose);
    void Rest();

    void AddImpulse(const Vector3& impulse, const Vector3& point);
    void CopyMotion(const PhysicsBody& other);
    void LimitSpeed();

private:
    void Enter();

    PhysicsWorld& world;
    BodyProperties properties;
    std::vector<int> numbers;
    std::vector<std::shared_ptr<const PhysicsShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> native;
    Vector3 centreOfMass;
    bool dynamic = false;
};

}  // namespace Engine
