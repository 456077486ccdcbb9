/*
 * Turns requests for named assets into bundle downloads and engine loads, moved on by polling each
 * frame. LoadAsset only files a request in loadRequestMap. HandleFrame then takes it through
 * UpdateRequest, which finds the bundle, waits until this and its dependencies are in
 * assetBundleMap, starts the engine's load and reports the result. Bundles on their way are listed
 * in assetBundleDownloadMap, which keeps the same one from being fetched twice at a time. Setup
 * has to come first: it queues the manifest, whose arrival queues the mapping, and ordinary asset
 * names can be resolved only after that.
 */
#include "data/bundles/AssetBundleManager.h"

#include "core/notifications/Notifications.h"
#include "data/application/ApplicationHelper.h"
#include "data/bundles/AssetBundleLoadRequest.h"
#include "data/bundles/AssetBundleMapping.h"

namespace Halvix {

namespace {

/// Callbacks change the maps, so they are walked by copy.
template <class Map>
auto EntriesOf(const Map& map) {
    // The copied pairs hold their own Refs, so a request or download outlives the erasing of its
    // map entry until the walk ends.
    return std::vector(map.begin(), map.end());
}

}  // namespace

std::string AssetBundleManager::ManifestAssetBundleName() {
    return ApplicationHelper::CurrentPlatformName();
}

void AssetBundleManager::Setup(std::string baseUrl, std::uint32_t crc,
                               std::unique_ptr<IDownloader> ownDownloader) {
    // The downloader doubles as the mark of a finished setup, so a second call throws before it
    // changes anything.
    if (downloader) throw InvalidOperationError("Asset Bundle Manager has already been set up");
    url = std::move(baseUrl);
    manifestCrc = crc;
    downloader = std::move(ownDownloader);
    library = std::make_shared<Engine::Resources>(&Service<Engine::Resources>());

    const auto keepMapping = [this](const Ref<AssetBundleMapping>& loaded) { mapping = loaded; };
    // The mapping is asked for only once the manifest is stored, because WithDependencies reads
    // the manifest to find what the mapping's bundle needs.
    const auto keepManifest = [this, keepMapping](const Ref<Engine::AssetBundleManifest>& loaded) {
        manifest = loaded;
        LoadAsset<AssetBundleMapping>(MappingAssetName, {this, keepMapping});
    };
    LoadAsset<Engine::AssetBundleManifest>(ManifestAssetName, {this, keepManifest});
    SetEnabled(true);
}

void AssetBundleManager::SetDownloadErrorHandler(Ref<IErrorHandler> handler) {
    if (handler && errorHandler) throw InvalidOperationError("Download error handler has already been set");
    errorHandler = std::move(handler);
}

bool AssetBundleManager::ContainsAsset(const std::string& assetName) const {
    RequireReady();
    return !BundleNameOf(assetName).empty();
}

std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetName) const {
    if (!ContainsAsset(assetName)) {
        throw InvalidOperationError("Invalid call to GetAssetBundleDependencies: Asset: " + assetName +
                                    ": not found");
    }
    return WithDependencies(BundleNameOf(assetName));
}

Ref<IHandle> AssetBundleManager::LoadAsset(const std::string& assetName, const Engine::TypeInfo& type,
                                           Operation operation) {
    // Requests are keyed by name alone. Two callers who want the same name as different types
    // share one request, and each passes its own type to AddEntry.
    Ref<AssetBundleLoadRequest>& request = loadRequestMap[assetName];
    if (!request) request = New<AssetBundleLoadRequest>();
    return request->AddEntry(type, std::move(operation));
}

void AssetBundleManager::HandleCreated() {
    Manager::HandleCreated();
    // HandleFrame uses the downloader without a null check, so the manager stays disabled until
    // Setup has supplied one.
    SetEnabled(false);
}

void AssetBundleManager::HandleFrame() {
    if (downloader->Ready()) downloader->Update();
    for (const auto& [assetName, request] : EntriesOf(loadRequestMap)) {
        // A callback of an earlier request can finish a later one, which the copy still lists.
        if (request->Finished()) continue;
        try {
            UpdateRequest(assetName, *request);
        } catch (...) {
            // An exception ends only the request that raised it. An ordinary name asked for before
            // the mapping has arrived ends here too, since BundleNameOf throws for it.
            request->OnException(std::current_exception());
        }
        if (request->Finished()) loadRequestMap.erase(assetName);
    }
}

void AssetBundleManager::OnShutdown() {
    // Requests are cancelled and cleared before the downloads, so that HandleDownloadCancelled
    // finds none left to resolve or cancel.
    for (const auto& [assetName, request] : EntriesOf(loadRequestMap)) request->OnCancel();
    loadRequestMap.clear();
    for (const auto& [bundleName, download] : EntriesOf(assetBundleDownloadMap)) download->Cancel();
    for (const auto& [bundleName, bundle] : assetBundleMap) bundle->Unload();
    assetBundleMap.clear();
    library = nullptr;
    Manager::OnShutdown();
}

void AssetBundleManager::RequireReady() const {
    if (!Ready()) throw InvalidOperationError("AssetBundleManager is not yet ready");
}

std::string AssetBundleManager::BundleNameOf(const std::string& assetName) const {
    // These two names are resolved without the mapping, as their loads are what brings it in.
    if (assetName == ManifestAssetName) return ManifestAssetBundleName();
    if (assetName == MappingAssetName) return MappingAssetBundleName;
    if (!mapping) {
        throw InvalidOperationError(
            "Cannot get an asset name before the asset mapping data has been loaded. Check 'Ready' before "
            "loading assets.");
    }
    const auto found = mapping->assetBundleMapping.find(assetName);
    return found == mapping->assetBundleMapping.end() ? std::string() : found->second.bundleName;
}

std::string AssetBundleManager::FileNameOf(const std::string& assetName) const {
    if (assetName == ManifestAssetName || assetName == MappingAssetName) return assetName;
    // UpdateRequest gets here only after BundleNameOf has found the name, so at() has an entry to
    // return. An asset "ship" with the extension "prefab" gives "ship.prefab".
    const std::string& extension = mapping->assetBundleMapping.at(assetName).extension;
    return extension.empty() ? assetName : assetName + "." + extension;
}

std::vector<std::string> AssetBundleManager::WithDependencies(const std::string& bundleName) const {
    // The manifest's own bundle is needed before there is a manifest to ask, so it counts as
    // having no dependencies.
    if (bundleName == ManifestAssetBundleName()) return {bundleName};
    std::vector<std::string> names = manifest->AllDependencies(bundleName);
    names.insert(names.begin(), bundleName);
    return names;
}

void AssetBundleManager::UpdateRequest(const std::string& assetName, AssetBundleLoadRequest& request) {
    const auto fail = [&] {
        request.OnFailed(LogError(LogCategory, "Failed to load asset: '" + assetName + "'."));
    };
    // The engine's load is kept in the request, so later frames skip the search for the bundle and
    // only poll.
    if (!request.request) {
        const std::string bundleName = BundleNameOf(assetName);
        if (bundleName.empty()) return fail();
        const Ref<Engine::AssetBundle> bundle = TryGetAssetBundle(bundleName);
        if (!bundle) return;
        request.request = bundle->LoadAsync(FileNameOf(assetName), Engine::TypeOf<Engine::Object>());
    }
    if (!request.request->IsDone()) return;
    if (!request.request->result) return fail();
    request.OnComplete(request.request->result);
}

Ref<Engine::AssetBundle> AssetBundleManager::TryGetAssetBundle(const std::string& bundleName) {
    bool available = true;
    // The loop goes on after a missing bundle, so that all missing downloads start in the same
    // call. If "ui" needs "fonts" and "shared" and only "fonts" is there, "ui" and "shared" are
    // started and the result is null. Later calls start nothing new while both are under way, and
    // return "ui" once both have arrived.
    for (const std::string& needed : WithDependencies(bundleName)) {
        if (assetBundleMap.contains(needed)) continue;
        available = false;
        if (!assetBundleDownloadMap.contains(needed)) Download(needed);
    }
    return available ? assetBundleMap.at(bundleName) : nullptr;
}

void AssetBundleManager::Download(const std::string& bundleName) {
    IDownloader::Operation operation(this, [this, bundleName](const Ref<Engine::AssetBundle>& bundle) {
        bundle->Mount(library);
        assetBundleMap.Add(bundleName, bundle);
        assetBundleDownloadMap.erase(bundleName);
    });
    operation.failedAction.Add(this, [this, bundleName](const IError& error) {
        error.Log();
        HandleDownloadError(bundleName);
    });
    operation.exceptionAction.Add(this, [this, bundleName] { HandleDownloadError(bundleName); });
    operation.cancelAction.Add(this, [this, bundleName] { HandleDownloadCancelled(bundleName); });

    IDownloader::Checksum checksum = manifestCrc;
    // Hashes come from the manifest, which cannot vouch for the bundle it arrives in. That one is
    // checked against the value given to Setup.
    if (bundleName != ManifestAssetBundleName()) checksum = manifest->HashOf(bundleName);
    assetBundleDownloadMap.Add(bundleName,
                               downloader->Download(url, bundleName, checksum, std::move(operation)));
}

void AssetBundleManager::HandleDownloadError(const std::string& bundleName) {
    // While the entry stays in assetBundleDownloadMap, TryGetAssetBundle starts no new download
    // and the requests keep waiting. Erasing it is what permits a retry: at once without a
    // handler, otherwise when the handler calls this action.
    const auto allowAnotherTry = Bind(this, [this, bundleName] { assetBundleDownloadMap.erase(bundleName); });
    if (!errorHandler) return allowAnotherTry();
    Trigger(NotificationDownloadOfAssetBundlesFailed());
    errorHandler->OnError(this, "Download of asset bundle failed: " + bundleName, allowAnotherTry);
}

void AssetBundleManager::HandleDownloadCancelled(const std::string& bundleName) {
    assetBundleDownloadMap.erase(bundleName);
    for (const auto& [assetName, request] : EntriesOf(loadRequestMap)) {
        // BundleNameOf would throw for an ordinary name while the mapping is absent, so such a
        // request is passed over.
        const bool known = mapping || assetName == ManifestAssetName || assetName == MappingAssetName;
        const std::string ownBundle = known ? BundleNameOf(assetName) : std::string();
        if (ownBundle.empty() || std::ranges::count(WithDependencies(ownBundle), bundleName) == 0) continue;
        if (request->OnCancel()) loadRequestMap.erase(assetName);
        return;
    }
}

}  // namespace Halvix
