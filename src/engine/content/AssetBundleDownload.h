#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "engine/content/AssetBundle.h"

namespace Engine {

class HttpCall;

/// Fetches one bundle, from the cache in the data folder or else from its address. Nothing is used or cached
/// unless it matches the expected hash or CRC.
class AssetBundleDownload {
public:
    using Checksum = std::variant<std::string, std::uint32_t>;

    AssetBundleDownload(const std::string& url, Checksum expected);
    AssetBundleDownload(const AssetBundleDownload&) = delete;
    /// Aborts it.
    ~AssetBundleDownload();

    /// True once it has ended, with a bundle or with an error.
    bool Poll();
    const Ref<AssetBundle>& Bundle() const { return bundle; }
    const std::string& Error() const { return error; }

private:
    bool Matches(std::string_view archive) const;
    void Open(std::string_view archive);
    void Cache(std::string_view archive) const;

    Checksum expected;
    std::string cachePath;  ///< Empty when there is no data folder.
    std::shared_ptr<HttpCall> call;
    Ref<AssetBundle> bundle;
    std::string error;
};

}  // namespace Engine
