#pragma once

#include <cstdint>

#include "core/Vocabulary.h"
#include "core/execution/AsynchronousOperation.h"
#include "engine/content/AssetBundleDownload.h"

namespace Halvix {

/// Fetches bundles for the asset-bundle manager. Outcomes come from Update, or from cancelling a handle.
class IAssetBundleDownloader {
public:
    using Operation = DefaultAsynchronousOperation<Ref<Engine::AssetBundle>>;
    /// The text of a hash, or a CRC.
    using Checksum = Engine::AssetBundleDownload::Checksum;

    virtual ~IAssetBundleDownloader() = default;

    virtual bool Ready() const = 0;
    virtual Ref<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName,
                                  Checksum checksum, Operation operation) = 0;
    virtual void Update() = 0;
};

/// Downloads over HTTP, through the engine's cache of bundles.
class DefaultAssetBundleDownloader final : public IAssetBundleDownloader {
public:
    bool Ready() const override { return true; }
    Ref<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, Checksum checksum,
                          Operation operation) override;
    void Update() override;

private:
    class Entry;

    OrderedMap<std::string, Ref<Entry>> downloadMap;
};

}  // namespace Halvix
