#pragma once

#include "ui/populators/UiPopulator.h"
#include "ui/populators/prefabs/UiPrefabController.h"

namespace Engine {
class ParticleSystem;
}

namespace Halvix {

/// Keeps one instance of its node's object template at its node's placement, which is this object unless the
/// node says otherwise.
class UiPrefabPopulatorCommon : public UiNodePopulator<UiDataStorageNodePrefab> {
public:
    static void Describe(Engine::Type<UiPrefabPopulatorCommon>& type);

protected:
    bool Setup() override;
    void Refresh() override;

    virtual void Spawn();
    virtual void Attach();
    virtual void Destroy();

    Ref<SceneObject> prefabInstance;  ///< One that content names serves as the template, and is replaced.

private:
    void ChangePrefab();

    std::string id;  ///< Unless it is empty, each change of template is reported with it.
    bool firstSibling = false;

    PrefabValue prefab;
    RectTransformChildValue parent;
    Ref<SceneObject> prefabReference;
    RectTransformChild parentReference;
    Ref<Transform> parentTransform;
};

/// Spawns an object template, and binds its widgets to the node.
class UiPrefabPopulator : public UiPrefabPopulatorCommon {
public:
    static void Describe(Engine::Type<UiPrefabPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Spawn() override;
    void Destroy() override;

private:
    UiPrefabController::Progress progress;
    Ref<UiPrefabController> controller;
};

/// Spawns an effect, and plays it over and over for as long as its node is active.
class UiParticlePrefabPopulator : public UiPrefabPopulatorCommon {
public:
    static void Describe(Engine::Type<UiParticlePrefabPopulator>& type);

    void Register(const Ref<UiDataStorageNode>& value) override;
    void HandleDisabled() override;

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    void Spawn() override;
    void Attach() override;
    void Destroy() override;

private:
    void Play();
    void Stop();

    Ref<Transform> reattachTransform;  ///< Where the effect goes once it is placed, such as out of a mask.

    BooleanValue activeValue;
    std::vector<Ref<Engine::ParticleSystem>> particleSystemList;
    bool isActive = false;
};

}  // namespace Halvix
