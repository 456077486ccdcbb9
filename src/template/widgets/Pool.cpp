#include "template/widgets/Pool.h"

#include "engine/object/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Halvix::Template {

namespace {

Ref<IPooledObject> CloneInstance(const Ref<SceneObject>& prefab, const Engine::TypeInfo& type,
                                 const Ref<Transform>& parent) {
    const auto instance = Clone(prefab, parent)->GetComponent(type).Cast<IPooledObject>();
    instance->SetPrefabKey(prefab);
    return instance;
}

}  // namespace

Pool::PoolList& Pool::ListOf(const Ref<SceneObject>& prefab) {
    if (!poolRoot) {
        poolRoot = SceneObject::Create("ObjectPool")->GetTransform();
        Service<Engine::Scenes>().KeepAcrossLoads(poolRoot->GetSceneObject());
    }
    PoolList& entry = pool[prefab];
    if (!entry.root) entry.root = SceneObject::Create(prefab->Name(), poolRoot)->GetTransform();
    return entry;
}

Ref<IPooledObject> Pool::Take(const Ref<SceneObject>& prefab, const Engine::TypeInfo& type,
                              const Ref<Transform>& parent, Vector3 position, Quaternion rotation) {
    Ref<IPooledObject> instance;
    if (auto& idle = ListOf(prefab).list; idle.empty()) {
        instance = CloneInstance(prefab, type, parent);
    } else {
        instance = idle.front();
        idle.erase(idle.begin());
        instance->GetTransform()->SetParent(parent);
    }

    Transform& transform = *instance->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.GetSceneObject()->SetActive(true);
    instance->Reuse(prefab);
    return instance;
}

void Pool::Precache(const Ref<SceneObject>& prefab, const Engine::TypeInfo& type, int number) {
    if (std::ssize(ListOf(prefab).list) >= number) return;
    for (int made = 0; made < number; ++made) {
        const auto instance = CloneInstance(prefab, type, Ref(ListOf(prefab).root));
        instance->GetTransform()->GetSceneObject()->SetActive(false);
        ListOf(prefab).list.push_back(instance);
    }
}

void Pool::Recycle(const Ref<IPooledObject>& instance) {
    instance->Recycle();
    PoolList& entry = pool.at(instance->PrefabKey());
    entry.list.push_back(instance);
    instance->GetTransform()->SetParent(entry.root);
}

void PooledParticleSystem::HandleCreated() {
    for (const auto& system : GetComponentsInChildren<Engine::ParticleSystem>(Engine::Search::All))
        totalDuration = std::max(totalDuration, system->Duration());
}

void PooledParticleSystem::Reuse(const Ref<SceneObject>&) {
    BeginRoutine(DisableWhenFinished());
}

Routine PooledParticleSystem::DisableWhenFinished() {
    co_await Seconds(totalDuration);
    Disable();
}

void PooledParticleSystem::Disable() {
    Service<Pool>().Recycle(this);
}

}  // namespace Halvix::Template
