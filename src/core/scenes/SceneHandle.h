#pragma once

#include "core/managers/ManagedObject.h"
#include "core/scenes/SceneView.h"

namespace Halvix {

class SceneManager;

/// The scene manager's handle on one scene, from the request to load it until it is unloaded.
class SceneHandle final : public ManagedObject<SceneManager>, public SceneView, public ISceneLoadHandle {
public:
    enum class State { Loading, Loaded, Unloaded, Cancelled, Failed };

    State GetState() const { return state; }
    std::string ToString() const;

    bool Cancel() override;
    void Unload(bool destroySceneObjects) override;
    void Persist() override;
    void SetActive(bool active) override;

private:
    friend class SceneManager;

    /// The load has ended, with no scene if it failed.
    void EndLoad(const Ref<Engine::Scene>& scene);
    void UnloadInternal(bool destroySceneObjects);
    void OnShutdown() override;

    State state = State::Loading;
    std::function<void()> cancelAction;
    std::vector<Ref<SceneObject>> disabledRootSceneObjects;
    bool isActive = true;
};

}  // namespace Halvix
