/*
 * Runs at most one download at a time for each URL. Download stores an entry in the map and
 * returns it as the handle, and Update polls the entries and drops those that have ended. An entry
 * counts as running while it holds its download, which it gives up before reporting, so it has one
 * outcome.
 */
#include "data/bundles/AssetBundleDownloader.h"

#include "data/bundles/AssetBundleManager.h"

namespace Halvix {

class DefaultAssetBundleDownloader::Entry final : public Engine::Object, public IHandle {
public:
    Entry(const std::string& url, Checksum checksum, Operation operation)
        : download(std::make_unique<Engine::AssetBundleDownload>(url, std::move(checksum))),
          operation(std::move(operation)) {}

    bool Running() const { return download != nullptr; }

    void Update() {
        if (!download || !download->Poll()) return;
        // Taken out before the actions run, so that during them Cancel returns false and the same
        // URL can be requested again.
        const std::unique_ptr<Engine::AssetBundleDownload> ended = std::move(download);
        if (ended->Bundle()) {
            std::exchange(operation, {}).OnComplete(ended->Bundle());
        } else {
            std::exchange(operation, {}).OnFailed(LogError(AssetBundleManager::LogCategory, ended->Error()));
        }
    }

    bool Cancel() override {
        if (!std::exchange(download, nullptr)) return false;
        std::exchange(operation, {}).OnCancel();
        return true;
    }

private:
    std::unique_ptr<Engine::AssetBundleDownload> download;
    Operation operation;
};

Ref<IHandle> DefaultAssetBundleDownloader::Download(const std::string& baseUrl,
                                                    const std::string& assetBundleName, Checksum checksum,
                                                    Operation operation) {
    const std::string url = baseUrl + "/" + assetBundleName;
    if (downloadMap.contains(url) && downloadMap.at(url)->Running()) {
        throw InvalidOperationError("Already downloading from: " + url);
    }
    const Ref<Entry> entry = New<Entry>(url, std::move(checksum), std::move(operation));
    downloadMap.insert_or_assign(url, entry);
    return entry;
}

void DefaultAssetBundleDownloader::Update() {
    // Walks a copy, because an action may call Download and change the map.
    for (const auto& [url, entry] : std::vector(downloadMap.begin(), downloadMap.end())) {
        entry->Update();
        // Asks the map again, as an action may have put a new, running entry under this URL, which
        // must stay.
        if (!downloadMap.at(url)->Running()) downloadMap.erase(url);
    }
}

}  // namespace Halvix
