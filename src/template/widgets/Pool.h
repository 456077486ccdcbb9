#pragma once

#include "core/Vocabulary.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Halvix::Template {

/// A component whose object can wait in the Pool, instead of being destroyed.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    /// The template that it was cloned from.
    const Ref<SceneObject>& PrefabKey() const { return prefabKey; }
    void SetPrefabKey(Ref<SceneObject> value) { prefabKey = std::move(value); }

    /// It has been placed and activated.
    virtual void Reuse(const Ref<SceneObject>& prefab) = 0;
    virtual void Recycle() = 0;
    virtual const Ref<Transform>& GetTransform() const = 0;

private:
    Ref<SceneObject> prefabKey;
};

/// Spent clones of object templates, kept across scenes and reused oldest first. It is a runtime service.
class Pool {
public:
    /// The position and rotation are in the world.
    template <class T>
    Ref<T> GetObject(const Ref<SceneObject>& prefab, const Ref<Transform>& parent, Vector3 position = {},
                     Quaternion rotation = {}) {
        return Take(prefab, Engine::TypeOf<T>(), parent, position, rotation).template Cast<T>();
    }

    /// Adds `number` idle objects, unless there are that many already.
    template <class T>
    void Precache(const Ref<SceneObject>& prefab, int number) {
        Precache(prefab, Engine::TypeOf<T>(), number);
    }

    /// An object that did not come from the pool is a KeyNotFoundError.
    void Recycle(const Ref<IPooledObject>& instance);

private:
    struct PoolList {
        std::vector<Ref<IPooledObject>> list;
        Ref<Transform> root;
    };

    Ref<IPooledObject> Take(const Ref<SceneObject>& prefab, const Engine::TypeInfo& type,
                            const Ref<Transform>& parent, Vector3 position, Quaternion rotation);
    void Precache(const Ref<SceneObject>& prefab, const Engine::TypeInfo& type, int number);
    PoolList& ListOf(const Ref<SceneObject>& prefab);

    OrderedMap<Ref<SceneObject>, PoolList> pool;
    Ref<Transform> poolRoot;
};

/// A particle effect that goes back to the pool when its longest system has run once.
class PooledParticleSystem : public Engine::Component, public IPooledObject {
public:
    void Reuse(const Ref<SceneObject>& prefab) override;
    void Recycle() override { GetSceneObject()->SetActive(false); }
    const Ref<Transform>& GetTransform() const override { return Component::GetTransform(); }
    void Disable();

    void HandleCreated() override;

private:
    Routine DisableWhenFinished();

    float totalDuration = 0;
};

}  // namespace Halvix::Template
