#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/managers/Manager.h"

namespace Halvix {

class AssetBundleManager;
class AssetLoader;
class SceneManager;

/// Loads assets, copies of them, and additive scenes. No outcome comes before the call has returned.
///
/// A request can name an earlier one as its parent. Its `finaliseAction` runs once it has given its outcome
/// and all requests under it are finalised. A scene change cancels it, unless `persistDeactivate` is set.
class AssetManager : public Manager {
public:
    using IHandle = IAssetHandle;
    using Action = std::function<void()>;

    static constexpr const char* LogCategory = "Halvix.AssetManagement.AssetManager";

    /// Lends the shared asset, or an object template as a SceneObject or a component of its root.
    template <class T>
    Ref<IHandle> LoadAsset(const std::string& assetName, DefaultAsynchronousOperation<Ref<T>> operation,
                           const Ref<IHandle>& parentHandle = {}, Action finaliseAction = {},
                           bool persistDeactivate = false) {
        return Load(assetName, Engine::TypeOf<T>(), Untyped(operation, false), parentHandle,
                    std::move(finaliseAction), persistDeactivate);
    }

    /// Gives the caller a copy of its own to destroy.
    template <class T>
    Ref<IHandle> CloneAsset(const std::string& assetName, DefaultAsynchronousOperation<Ref<T>> operation,
                            const Ref<IHandle>& parentHandle = {}, Action finaliseAction = {},
                            bool persistDeactivate = false) {
        return Load(assetName, Engine::TypeOf<T>(), Untyped(operation, true), parentHandle,
                    std::move(finaliseAction), persistDeactivate);
    }

    Ref<IHandle> LoadAssetScene(const std::string& sceneName,
                                DefaultAsynchronousOperation<Ref<IScene>> operation,
                                const Ref<IHandle>& parentHandle = {}, Action finaliseAction = {},
                                bool persistDeactivate = false);

    /// A parent for other requests, which loads nothing and completes in the next frame.
    Ref<IHandle> CreateAssetLoadGroup(DefaultAsynchronousOperation<> operation = {},
                                      const Ref<IHandle>& parentHandle = {}, Action finaliseAction = {},
                                      bool persistDeactivate = false);

    const Ref<SceneManager>& GetSceneManager() const { return sceneManager; }

protected:
    void OnInitialise() override;
    void OnActivate(bool firstActivation) override;

private:
    using Operation = DefaultAsynchronousOperation<Ref<Engine::Object>>;

    template <class T>
    static Operation Untyped(const DefaultAsynchronousOperation<Ref<T>>& operation, bool clone) {
        return Operation(
            [complete = operation.completionAction, clone](const Ref<Engine::Object>& loaded) {
                complete((clone ? Clone(loaded) : loaded).template Cast<T>());
            },
            operation);
    }

    Ref<IHandle> Load(const std::string& assetName, const Engine::TypeInfo& type, Operation operation,
                      const Ref<IHandle>& parentHandle, Action finaliseAction, bool persistDeactivate);
    Ref<AssetLoader> CreateLoader(const std::string& assetName);
    Ref<IHandle> Start(const Ref<AssetLoader>& loader, Operation operation, const Ref<IHandle>& parentHandle,
                       Action finaliseAction, bool persistDeactivate, Engine::FunctionRef<void()> begin);

    Ref<SceneManager> sceneManager;
    Ref<AssetBundleManager> assetBundleManager;
};

}  // namespace Halvix
