/*
 * Derives cache paths from a URL and tracks a download by which files exist. The constructor fixes
 * category and id, Path joins them with the URL's extension, and the state queries and changes
 * work on that path and its ".dl" neighbour.
 */
#include "data/cache/CacheUrl.h"

#include <algorithm>
#include <cctype>

#include "data/files/File.h"
#include "engine/format/Strings.h"
#include "engine/format/Utf8.h"
#include "engine/net/Crypto.h"
#include "engine/net/Encoding.h"

namespace Halvix {
namespace {

bool IsAlphanumeric(const std::string& text) {
    // An empty text is refused explicitly, since all_of is true for it. The unsigned type keeps
    // isalnum within its valid range.
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char byte) { return byte < 128 && std::isalnum(byte); });
}

template <class Action>
bool Succeeds(Action action) {
    try {
        action();
        return true;
    } catch (const Engine::IoError&) {
        return false;
    }
}

}  // namespace

CacheUrl::CacheUrl(std::string_view url) : CacheUrl(url, "Internal", GetId(url)) {}

CacheUrl::CacheUrl(std::string_view url, std::string givenCategory, std::string givenId) {
    // An empty URL returns before the checks, so its category and id may be anything.
    if (url.empty()) return;
    if (!IsAlphanumeric(givenCategory) || !IsAlphanumeric(givenId)) {
        throw Engine::ArgumentError("Parameters 'category' and 'id' must be alpha-numeric strings");
    }
    uri.emplace(url);
    category = std::move(givenCategory);
    id = std::move(givenId);
}

std::string CacheUrl::GetId(std::string_view url) {
    Engine::Bytes ascii;
    for (const char32_t character : Engine::Utf8::Decode(url))
        ascii.push_back(character < 128 ? character : U'?');
    return Engine::Strings::ToUpper(Engine::EncodeHex(Engine::Md5(ascii)));
}

std::string CacheUrl::Extension() const {
    // The server chose this text and it goes into a file name, so it may hold nothing that a path treats
    // specially.
    const std::string path = uri ? uri->LocalPath() : "";
    // The explicit length 4 includes the null character in the set. "/a/b.tar.gz" gives ".gz",
    // while "/v1.2/file" and "/a." give nothing.
    const std::size_t last = path.find_last_of(std::string_view("./\\\0", 4));
    return last != path.npos && path[last] == '.' && last + 1 < path.size() ? path.substr(last) : "";
}

SystemPath CacheUrl::Path() const {
    if (Empty()) throw Engine::InvalidOperationError("An empty CacheUrl has no path");
    return SystemPath::PersistentRoot().AppendRelativePath("Halvix/CacheUrl/" + category + "/" + id +
                                                           Extension());
}

SystemPath CacheUrl::DownloadPath() const {
    return SystemPath(Path().Text() + ".dl");
}

std::string CacheUrl::FileUrl() const {
    return Engine::Url::FromFilePath(Path().Text()).Text();
}

bool CacheUrl::Complete() const {
    return File::Exists(Path());
}

bool CacheUrl::Incomplete() const {
    return File::Exists(DownloadPath());
}

bool CacheUrl::MarkComplete() const {
    // With no partial file nothing is moved, so true does not prove that the cached file exists.
    return !Incomplete() || Succeeds([this] { File::Move(DownloadPath(), Path()); });
}

bool CacheUrl::ClearIncomplete() const {
    return !Incomplete() || Succeeds([this] { File::Delete(DownloadPath()); });
}

}  // namespace Halvix
