/*
 * Packs files into one gzip-compressed string, unpacks such a string again, and works out which
 * bundles a bundle needs. The constructor reads the whole archive into memory, Mount hands the
 * files to a shared library, and LoadAsync then loads through that library. Mount has to come
 * before LoadAsync, which throws without a library.
 */
#include "engine/content/AssetBundle.h"

#include <fmt/format.h>

#include "engine/format/NumberParse.h"
#include "engine/format/Strings.h"
#include "engine/net/Crypto.h"
#include "engine/net/Encoding.h"
#include "engine/object/OrderedSet.h"

namespace Engine {

namespace {

// Inside the compression: the signature, then for each file a line with its path, one with its size, and its
// bytes.
constexpr std::string_view Signature = "bundle 1";

// The result is a view into the caller's buffer and lasts only as long as that does. The size is
// checked first because substr would quietly give less.
std::string_view Take(std::string_view& rest, std::size_t size) {
    if (size > rest.size()) throw FormatError("The asset bundle is cut short");
    const std::string_view taken = rest.substr(0, size);
    rest.remove_prefix(size);
    return taken;
}

std::string_view TakeLine(std::string_view& rest) {
    // Without a newline find gives npos, which exceeds the size of rest, so that Take throws.
    const std::string_view line = Take(rest, rest.find('\n'));
    rest.remove_prefix(1);
    return line;
}

}  // namespace

std::string AssetBundle::Pack(const Files& files) {
    std::string plain = fmt::format("{}\n", Signature);
    // The size comes first, so the bytes may hold newlines and need no end mark: a.txt with the
    // bytes hi becomes a.txt, 2 and hi, and the next path follows directly.
    for (const auto& [path, bytes] : files) plain += fmt::format("{}\n{}\n{}", path, bytes.size(), bytes);
    return std::string(AsText(Gzip(AsBytes(plain))));
}

std::string AssetBundle::HashOf(std::string_view archive) {
    return EncodeHex(Md5(AsBytes(archive)));
}

AssetBundle::AssetBundle(std::string_view archive) {
    const Bytes plain = Gunzip(AsBytes(archive));
    std::string_view rest = AsText(plain);
    if (TakeLine(rest) != Signature) throw FormatError("This is not an asset bundle");
    while (!rest.empty()) {
        const std::string path(TakeLine(rest));
        const std::optional<int> size = ParseInt(TakeLine(rest));
        if (!size || *size < 0) throw FormatError("The asset bundle gives no size for " + path);
        files[path] = Take(rest, static_cast<std::size_t>(*size));
    }
}

void AssetBundle::Mount(std::shared_ptr<Resources> target) {
    library = std::move(target);
    for (const auto& [path, bytes] : files) library->AddFile(path, bytes);
}

Ref<ResourceLoad> AssetBundle::LoadAsync(std::string_view name, const TypeInfo& type) {
    if (!library) throw InvalidOperationError("The asset bundle is not mounted");
    for (const auto& [path, bytes] : files) {
        const std::string_view bareName = std::string_view(path).substr(0, path.rfind('.'));
        if (Strings::EqualsIgnoringCase(name, path) || Strings::EqualsIgnoringCase(name, bareName)) {
            return library->LoadAsync(bareName, type);
        }
    }
    const Ref<ResourceLoad> nothing = New<ResourceLoad>();
    nothing->Complete();
    return nothing;
}

void AssetBundleManifest::Bundle::Describe(Type<Bundle>& type) {
    type.Field("hash", &Bundle::hash).Field("dependencies", &Bundle::dependencies);
}

void AssetBundleManifest::Describe(Type<AssetBundleManifest>& type) {
    type.Base<Asset>().Field("bundles", &AssetBundleManifest::bundles);
}

std::vector<std::string> AssetBundleManifest::AllDependencies(const std::string& bundleName) const {
    OrderedSet<std::string> reached{bundleName};
    // The set grows while it is walked, so the loop uses an index and asks for the size anew. If a
    // needs b, and b needs c and a, the set becomes a, b, c, the cycle ends, and b and c are
    // returned.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const std::string& dependency : DirectDependencies(reached.Items()[i]))
            reached.insert(dependency);
    }
    return {reached.begin() + 1, reached.end()};
}

const AssetBundleManifest::Bundle& AssetBundleManifest::Find(const std::string& bundleName) const {
    if (!bundles.contains(bundleName))
        throw KeyNotFoundError("The manifest lists no bundle '" + bundleName + "'");
    return bundles.at(bundleName);
}

}  // namespace Engine
