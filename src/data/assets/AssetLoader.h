#pragma once

#include "core/managers/ManagedObject.h"
#include "data/assets/AssetManager.h"

namespace Halvix {

/// Serves one request to the asset manager, and is the caller's handle on it. It counts one reference until
/// it has given its one outcome, and one for each request under it that is not finalised yet.
class AssetLoader : public ManagedObject<AssetManager>, public IAssetHandle {
public:
    using Operation = DefaultAsynchronousOperation<Ref<Engine::Object>>;

    int ReferenceCount() const { return referenceCount; }
    bool Finalised() const override { return referenceCount == 0; }
    bool Cancel() override;

    void SetParent(const Ref<AssetLoader>& value);
    void SetActions(Operation outcomes, std::function<void()> onFinalised);

    virtual void Load(const std::string& assetName, const Engine::TypeInfo& type) = 0;
    /// A persistent load, and the scene that it gives, survive changes of the main scene.
    virtual void LoadScene(const std::string& sceneName, bool persistent) = 0;

protected:
    /// An action that throws leaves the loader unfinished.
    void OnComplete(const Ref<Engine::Object>& asset);
    void OnFail(const IError& error);
    void OnException(std::exception_ptr exception);
    void OnShutdown() override;

private:
    bool GiveOutcome(Engine::FunctionRef<void()> action);
    void ReportingExceptions(Engine::FunctionRef<void()> action) const;
    void Finalise();

    Operation operation;
    std::function<void()> finaliseAction;
    Ref<AssetLoader> parent;
    int referenceCount = 1;
    bool finished = false;  ///< Also while the outcome is being given.
    bool released = false;
};

/// Loads the game's own content: assets, object templates and scenes.
class ResourceAssetLoader final : public AssetLoader {
public:
    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    void LoadScene(const std::string& sceneName, bool persistent) override;
    bool Cancel() override;

private:
    Routine WaitForResourceLoad(std::string assetName, const Engine::TypeInfo& type);

    Ref<ISceneLoadHandle> sceneLoadHandle;
};

/// Loads nothing, and completes in the frame after its registration.
class GroupAssetLoader final : public AssetLoader {
public:
    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    void LoadScene(const std::string& sceneName, bool persistent) override;

private:
    void OnInitialise(const Ref<AssetManager>& ownerManager) override;
    Routine WaitForComplete();
};

/// Passes a load on to the asset-bundle manager.
class BundleAssetLoader final : public AssetLoader {
public:
    explicit BundleAssetLoader(Ref<AssetBundleManager> manager) : assetBundleManager(std::move(manager)) {}

    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    void LoadScene(const std::string& sceneName, bool persistent) override;
    bool Cancel() override;

private:
    void RequireUnused() const;

    Ref<AssetBundleManager> assetBundleManager;
    Ref<IHandle> handle;
};

}  // namespace Halvix
