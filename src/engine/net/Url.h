#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute address of any scheme, of the form `scheme://host:port/path?query#fragment`. Scheme and host
/// are in lower case, dot segments are resolved, and spaces and characters beyond ASCII are escaped.
class Url {
public:
    /// Throws FormatError.
    explicit Url(std::string_view text);
    static std::optional<Url> TryParse(std::string_view text);
    /// The "file" address of an absolute path.
    static Url FromFilePath(std::string_view path);

    const std::string& Text() const { return text; }
    const std::string& Scheme() const { return scheme; }
    const std::string& Host() const { return host; }
    /// Still escaped, and at least "/".
    const std::string& Path() const { return path; }
    /// The path with its escapes decoded.
    std::string LocalPath() const;
    /// Still escaped, with its leading "?"; empty when there is none.
    const std::string& Query() const { return query; }

    /// This address with one more query parameter, whose name and value it escapes.
    Url WithQueryParameter(std::string_view name, std::string_view value) const;

    bool operator==(const Url&) const = default;

private:
    Url() = default;

    std::string text, scheme, host, path, query;
};

/// Escapes every byte but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// Decodes percent escapes. A plus sign, and a percent sign that starts no escape, stay.
std::string UnescapeUrl(std::string_view text);

}  // namespace Engine
