#pragma once

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/maths/Ray.h"
#include "engine/object/FunctionRef.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;
class PhysicsWorld;
class SceneObject;
class SolidObject;
class TriggerSweep;

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// The service that moves the bodies and reports their contacts at each fixed step.
class Physics {
public:
    explicit Physics(Runtime& runtime);
    ~Physics();

    /// The nearest enabled collider, solid or trigger, on one of the layers. A ray misses one that it starts
    /// in.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Maths::Infinity,
                                      LayerMask layers = {}) const;
    /// The nearest of those that `meets` accepts; it is asked only of colliders that the ray reaches.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                      FunctionRef<bool(const Collider&)> meets) const;

private:
    friend class Collider;
    friend class RigidBody;
    friend class TriggerSweep;

    struct Contact {
        Ref<Collider> first, second;
        bool trigger;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(const SceneObject& object);
    SolidObject* Find(const SceneObject& object) const;
    Collider* Numbered(int number) const;

    void Step();
    void Simulate();
    void FindCollisions();
    void Present();

    std::unique_ptr<PhysicsWorld> world;
    std::map<int, Collider*> colliders;
    std::vector<std::unique_ptr<SolidObject>> solids;
    std::unordered_map<const SceneObject*, SolidObject*> solidsByObject;
    std::vector<std::unique_ptr<TriggerSweep>> sweeps;
    int lastNumber = 0;

    std::vector<std::pair<int, int>> touches, earlierTouches;
    std::vector<Contact> contacts;
};

}  // namespace Engine
