#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/files/SystemPath.h"
#include "engine/net/Url.h"

namespace Halvix {

/// Names the cache file of one downloadable URL. A download goes to a partial file, which becomes the cached
/// file only when it is marked complete. The paths of an empty entry are an InvalidOperationError.
class CacheUrl {
public:
    CacheUrl() = default;
    explicit CacheUrl(std::string_view url);
    /// An empty URL gives an empty entry. Category and id are ASCII letters and digits.
    CacheUrl(std::string_view url, std::string category, std::string id);

    /// The MD5 of the URL in upper-case digits. Each character beyond ASCII counts as "?".
    static std::string GetId(std::string_view url);
    static bool Valid(const CacheUrl& entry) { return !entry.Empty(); }

    bool Empty() const { return !uri; }
    const std::string& Category() const { return category; }
    const std::string& Id() const { return id; }
    std::string Url() const { return uri ? uri->Text() : ""; }
    /// With its dot.
    std::string Extension() const;

    SystemPath Path() const;
    SystemPath DownloadPath() const;
    std::string FileUrl() const;

    bool Complete() const;
    bool Incomplete() const;
    /// Both are true when there is no partial file, and false when the file system refuses.
    bool MarkComplete() const;
    bool ClearIncomplete() const;

    bool operator==(const CacheUrl&) const = default;

private:
    std::optional<Engine::Url> uri;
    std::string category;
    std::string id;
};

}  // namespace Halvix
