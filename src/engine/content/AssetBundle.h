#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// Content files that travel as one compressed archive.
class AssetBundle final : public Object {
public:
    /// The bytes of each file, by its path with extension.
    using Files = OrderedMap<std::string, std::string>;

    /// Makes an archive. Its hash is HashOf it, and its CRC the Crc32 of it.
    static std::string Pack(const Files& files);
    static std::string HashOf(std::string_view archive);

    /// A damaged archive is a FormatError.
    explicit AssetBundle(std::string_view archive);

    /// Adds the files to a library, in which bundles that are mounted together can refer to each other.
    void Mount(std::shared_ptr<Resources> target);
    /// By path, with or without the extension. The load ends without a result for a file of another bundle.
    Ref<ResourceLoad> LoadAsync(std::string_view name, const TypeInfo& type);
    /// No more can be loaded from it. What has been loaded stays for as long as it is held.
    void Unload() { library = nullptr; }

private:
    Files files;
    std::shared_ptr<Resources> library;
};

/// Lists the bundles of a release: the hash of each, and the bundles that it needs.
class AssetBundleManifest final : public Asset {
public:
    struct Bundle {
        static void Describe(Type<Bundle>& type);

        std::string hash;
        std::vector<std::string> dependencies;
    };

    static void Describe(Type<AssetBundleManifest>& type);

    /// A bundle that is not listed is a KeyNotFoundError.
    const std::string& HashOf(const std::string& bundleName) const { return Find(bundleName).hash; }
    const std::vector<std::string>& DirectDependencies(const std::string& bundleName) const {
        return Find(bundleName).dependencies;
    }
    /// Direct or not, each once, and without the bundle itself.
    std::vector<std::string> AllDependencies(const std::string& bundleName) const;

private:
    const Bundle& Find(const std::string& bundleName) const;

    OrderedMap<std::string, Bundle> bundles;
};

}  // namespace Engine
