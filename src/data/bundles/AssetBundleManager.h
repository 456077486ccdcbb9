#pragma once

#include "core/managers/Manager.h"
#include "data/bundles/AssetBundleDownloader.h"

namespace Halvix {

class AssetBundleLoadRequest;
class AssetBundleMapping;

/// Downloads bundles from a base address and loads named assets from them, for the asset manager. It does
/// nothing until it is set up, and is ready once it has the manifest and the mapping of assets to bundles.
class AssetBundleManager : public Manager {
public:
    using IDownloader = IAssetBundleDownloader;
    using DefaultDownloader = DefaultAssetBundleDownloader;
    using Operation = DefaultAsynchronousOperation<Ref<Engine::Object>>;

    static constexpr const char* LogCategory = "Halvix.AssetManagement.AssetBundleManager";
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";
    static constexpr const char* MappingAssetName = "data_assetbundle_mapping";
    static constexpr const char* MappingAssetBundleName = "assetbundle_mapping";

    /// The bundle that holds the manifest is named after the platform.
    static std::string ManifestAssetBundleName();

    /// `crc` is that of the manifest's bundle.
    template <class Downloader = DefaultDownloader>
    void Setup(std::string baseUrl, std::uint32_t crc) {
        Setup(std::move(baseUrl), crc, std::make_unique<Downloader>());
    }
    void Setup(std::string baseUrl, std::uint32_t crc, std::unique_ptr<IDownloader> ownDownloader);
    /// Without a handler, a download that fails is simply tried again. An empty Ref removes it.
    void SetDownloadErrorHandler(Ref<IErrorHandler> handler);

    bool Ready() const { return manifest && mapping; }
    bool ContainsAsset(const std::string& assetName) const;
    /// The asset's bundle, and then all that this needs.
    std::vector<std::string> GetAssetBundleDependencies(const std::string& assetName) const;

    template <class T>
    Ref<IHandle> LoadAsset(const std::string& assetName, DefaultAsynchronousOperation<Ref<T>> operation) {
        const auto complete = [typed = operation.completionAction](const Ref<Engine::Object>& asset) {
            typed(asset.Cast<T>());
        };
        return LoadAsset(assetName, Engine::TypeOf<T>(), Operation(complete, operation));
    }
    Ref<IHandle> LoadAsset(const std::string& assetName, const Engine::TypeInfo& type, Operation operation);

    void HandleCreated() override;
    void HandleFrame() override;

protected:
    void OnShutdown() override;

private:
    void RequireReady() const;
    /// Empty for an asset that the mapping lacks.
    std::string BundleNameOf(const std::string& assetName) const;
    std::string FileNameOf(const std::string& assetName) const;
    std::vector<std::string> WithDependencies(const std::string& bundleName) const;

    void UpdateRequest(const std::string& assetName, AssetBundleLoadRequest& request);
    Ref<Engine::AssetBundle> TryGetAssetBundle(const std::string& bundleName);
    void Download(const std::string& bundleName);
    void HandleDownloadError(const std::string& bundleName);
    void HandleDownloadCancelled(const std::string& bundleName);

    std::string url;
    std::uint32_t manifestCrc = 0;
    std::unique_ptr<IDownloader> downloader;
    std::shared_ptr<Engine::Resources> library;
    Ref<Engine::AssetBundleManifest> manifest;
    Ref<AssetBundleMapping> mapping;
    Ref<IErrorHandler> errorHandler;
    OrderedMap<std::string, Ref<AssetBundleLoadRequest>> loadRequestMap;
    OrderedMap<std::string, Ref<Engine::AssetBundle>> assetBundleMap;
    OrderedMap<std::string, Ref<IHandle>> assetBundleDownloadMap;
};

}  // namespace Halvix
