/*
 * Gets one bundle from a cached copy or by an HTTP request, and checks the archive against the
 * expected checksum before opening it. The constructor either opens the copy, which leaves no
 * call, or sends the request. The owner calls Poll until it returns true and then looks at the
 * bundle or the error.
 */
#include "engine/content/AssetBundleDownload.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/format/Strings.h"
#include "engine/net/Encoding.h"
#include "engine/net/HttpClient.h"

namespace Engine {

AssetBundleDownload::AssetBundleDownload(const std::string& url, Checksum checksum)
    : expected(std::move(checksum)) {
    if (const std::string& dataFolder = Runtime::Current().DataFolder(); !dataFolder.empty()) {
        // Named by a digest, so that no text of a server's becomes part of a path.
        cachePath = dataFolder + "/Bundles/" + AssetBundle::HashOf(url);
        std::ostringstream cached;
        // A missing file leaves the text empty. That is refused before the checksum is tried,
        // since the CRC of no bytes is 0 and would match an expected 0.
        cached << std::ifstream(cachePath, std::ios::binary).rdbuf();
        if (!cached.view().empty() && Matches(cached.view())) {
            Open(cached.view());
            return;
        }
    }
    call = Service<HttpClient>().Send({.url = url});
}

AssetBundleDownload::~AssetBundleDownload() {
    if (call) call->Abort();
}

bool AssetBundleDownload::Poll() {
    if (!call) return true;
    if (!call->Done()) return false;

    // Moving the call out leaves it null, so a later Poll returns true at once without opening the
    // bundle again, and the destructor has nothing to abort.
    const std::shared_ptr<HttpCall> ended = std::move(call);
    const HttpResponse& response = ended->Response();
    if (!response.Succeeded()) {
        error = response.error.empty() ? "The server answered " + std::to_string(response.statusCode)
                                       : response.error;
    } else if (!Matches(response.body)) {
        error = "The bundle does not match its checksum";
    } else {
        Open(response.body);
        // Open turns a FormatError into the error text and leaves the bundle null, so an archive
        // that cannot be unpacked is not cached even when its checksum matches.
        if (bundle && !cachePath.empty()) Cache(response.body);
    }
    return true;
}

bool AssetBundleDownload::Matches(std::string_view archive) const {
    if (const auto* crc = std::get_if<std::uint32_t>(&expected)) return Crc32(AsBytes(archive)) == *crc;
    return Strings::EqualsIgnoringCase(AssetBundle::HashOf(archive), std::get<std::string>(expected));
}

void AssetBundleDownload::Open(std::string_view archive) {
    try {
        bundle = New<AssetBundle>(archive);
    } catch (const FormatError& damage) {
        error = damage.what();
    }
}

void AssetBundleDownload::Cache(std::string_view archive) const {
    // A write that fails or is cut short does no harm: the next start finds no match, and downloads again.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(cachePath).parent_path(), ignored);
    std::ofstream(cachePath, std::ios::binary) << archive;
}

}  // namespace Engine
