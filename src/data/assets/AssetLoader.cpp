#include "data/assets/AssetLoader.h"

#include "core/scenes/SceneManager.h"
#include "data/bundles/AssetBundleManager.h"
#include "engine/content/Resources.h"

namespace Halvix {

namespace {

constexpr const char* GroupsCannotLoad = "Group asset loaders cannot load assets themselves";

}  // namespace

bool AssetLoader::Cancel() {
    return GiveOutcome([&] { ReportingExceptions([&] { operation.OnCancel(); }); });
}

void AssetLoader::SetParent(const Ref<AssetLoader>& value) {
    if (parent) throw InvalidOperationError("Parent has already been set");
    if (!value) return;
    if (value->Finalised()) throw InvalidOperationError("Parent has already finalised");
    parent = value;
    ++parent->referenceCount;
}

void AssetLoader::SetActions(Operation outcomes, std::function<void()> onFinalised) {
    operation = std::move(outcomes);
    finaliseAction = std::move(onFinalised);
}

void AssetLoader::OnComplete(const Ref<Engine::Object>& asset) {
    GiveOutcome([&] { ReportingExceptions([&] { operation.OnComplete(asset); }); });
}

void AssetLoader::OnFail(const IError& error) {
    GiveOutcome([&] { ReportingExceptions([&] { operation.OnFailed(error); }); });
}

void AssetLoader::OnException(std::exception_ptr exception) {
    GiveOutcome([&] { operation.OnException(exception); });
}

void AssetLoader::OnShutdown() {
    if (!std::exchange(released, true)) Cancel();
    ManagedObject::OnShutdown();
}

bool AssetLoader::GiveOutcome(Engine::FunctionRef<void()> action) {
    if (std::exchange(finished, true)) return false;
    try {
        action();
    } catch (...) {
        finished = false;
        throw;
    }
    operation = {};  // Its callbacks may hold this handle.
    Finalise();
    return true;
}

void AssetLoader::ReportingExceptions(Engine::FunctionRef<void()> action) const {
    if (const Ref<Initialiser> initialiser = Owner() ? GetInitialiser() : nullptr) {
        initialiser->RunInitialisationStep(action);
    } else {
        action();
    }
}

void AssetLoader::Finalise() {
    if (referenceCount == 0) throw InvalidOperationError("Reference count error");
    if (--referenceCount > 0) return;
    if (finaliseAction) std::exchange(finaliseAction, nullptr)();
    if (parent) std::exchange(parent, nullptr)->Finalise();
    if (!std::exchange(released, true)) GetManager()->ReleaseManagedObject(this);
}

void ResourceAssetLoader::Load(const std::string& assetName, const Engine::TypeInfo& type) {
    if (assetName.empty()) throw ArgumentError("Loading an empty asset is not supported");
    GetManager()->BeginRoutine(WaitForResourceLoad(assetName, type));
}

Routine ResourceAssetLoader::WaitForResourceLoad(std::string assetName, const Engine::TypeInfo& type) {
    const Ref<Engine::ResourceLoad> request = Service<Engine::Resources>().LoadAsync(assetName, type);
    co_await request;
    if (request->result) {
        OnComplete(request->result);
    } else {
        OnFail(LogError(AssetManager::LogCategory, "Failed to load asset: '" + assetName + "'."));
    }
}

void ResourceAssetLoader::LoadScene(const std::string& sceneName, bool persistent) {
    const auto ended = [this, sceneName](const Ref<IScene>& scene) {
        if (scene) {
            OnComplete(scene.As<Engine::Object>());
        } else {
            OnFail(LogError(AssetManager::LogCategory, "Failed to load scene: '" + sceneName + "'."));
        }
    };
    sceneLoadHandle = GetManager()->GetSceneManager()->LoadSceneAdditive(sceneName, Bind(this, ended));
    // Or the scene manager would drop the load at a hand-over, and this loader would wait for ever.
    if (persistent) sceneLoadHandle.Cast<IScene>()->Persist();
}

bool ResourceAssetLoader::Cancel() {
    if (sceneLoadHandle) sceneLoadHandle->Cancel();
    return AssetLoader::Cancel();
}

void GroupAssetLoader::Load(const std::string&, const Engine::TypeInfo&) {
    throw InvalidOperationError(GroupsCannotLoad);
}

void GroupAssetLoader::LoadScene(const std::string&, bool) {
    throw InvalidOperationError(GroupsCannotLoad);
}

void GroupAssetLoader::OnInitialise(const Ref<AssetManager>& ownerManager) {
    ownerManager->BeginRoutine(WaitForComplete());
}

Routine GroupAssetLoader::WaitForComplete() {
    co_await NextFrame();
    OnComplete(nullptr);
}

void BundleAssetLoader::Load(const std::string& assetName, const Engine::TypeInfo& type) {
    RequireUnused();
    Operation outcomes(this, &BundleAssetLoader::OnComplete);
    outcomes.failedAction.Add(this, &BundleAssetLoader::OnFail);
    outcomes.exceptionAction.Add(this, &BundleAssetLoader::OnException);
    outcomes.cancelAction.Add(this, &BundleAssetLoader::Cancel);
    handle = assetBundleManager->LoadAsset(assetName, type, std::move(outcomes));
}

void BundleAssetLoader::LoadScene(const std::string&, bool) {
    RequireUnused();
    throw NotImplementedError("Asset bundle loading is not yet implemented");
}

bool BundleAssetLoader::Cancel() {
    return AssetLoader::Cancel() && handle && handle->Cancel();
}

void BundleAssetLoader::RequireUnused() const {
    if (handle) throw InvalidOperationError("Cannot load two assets with the same AssetLoader");
}

}  // namespace Halvix
