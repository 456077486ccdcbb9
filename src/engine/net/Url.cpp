/*
 * Parses, normalises and builds addresses with libcurl's URL parser. TryParse trims the text,
 * escapes what an address cannot hold, and reads the pieces back; the constructor and the
 * functions that build an address go through it too, so their results have the same form.
 * EscapeAllBut serves whole addresses, file paths and single query values, which differ in the
 * characters they keep.
 */
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/Curl.h"
#include "engine/net/Encoding.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr std::string_view Unreserved = "-._~";
// The percent sign is kept, so escapes already in an address are not escaped twice.
constexpr std::string_view LegalInAddress = "-._~:/?#[]@!$&'()*+,;=%";

std::string EscapeAllBut(std::string_view text, std::string_view kept) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // Bytes of 128 and up are escaped whatever the locale: "é" in UTF-8 becomes "%C3%A9".
        if ((byte < 128 && std::isalnum(byte)) || kept.find(byte) != kept.npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string Piece(CURLU* parsed, CURLUPart which) {
    char* piece = nullptr;
    LoadCurl().url_get(parsed, which, &piece, CURLU_NO_DEFAULT_PORT);
    const std::unique_ptr<char, CurlDeleter<&Curl::free>> owner(piece);
    return piece ? piece : "";
}

}  // namespace

Url::Url(std::string_view address) {
    std::optional<Url> parsed = TryParse(address);
    if (!parsed) throw FormatError(fmt::format("Invalid URI: {}", address));
    *this = std::move(*parsed);
}

std::optional<Url> Url::TryParse(std::string_view address) {
    const std::unique_ptr<CURLU, CurlDeleter<&Curl::url_cleanup>> parsed(LoadCurl().url());
    const std::string escaped = EscapeAllBut(Trimmed(address), LegalInAddress);
    if (LoadCurl().url_set(parsed.get(), CURLUPART_URL, escaped.c_str(),
                           CURLU_NON_SUPPORT_SCHEME | CURLU_NO_AUTHORITY)) {
        return std::nullopt;
    }

    Url url;
    url.scheme = Piece(parsed.get(), CURLUPART_SCHEME);
    url.host = Piece(parsed.get(), CURLUPART_HOST);
    // CURLU_NO_AUTHORITY also lets these through without a host.
    if (url.host.empty() && (url.scheme == "http" || url.scheme == "https")) return std::nullopt;
    std::ranges::transform(url.host, url.host.begin(), [](unsigned char byte) { return std::tolower(byte); });
    // Written back so that the full text, read last, has the lower-case host too.
    if (!url.host.empty()) LoadCurl().url_set(parsed.get(), CURLUPART_HOST, url.host.c_str(), 0);
    url.path = Piece(parsed.get(), CURLUPART_PATH);
    url.query = Piece(parsed.get(), CURLUPART_QUERY);
    if (!url.query.empty()) url.query.insert(0, "?");
    url.text = Piece(parsed.get(), CURLUPART_URL);
    return url;
}

Url Url::FromFilePath(std::string_view filePath) {
    // Neither "?", "#" nor "%" is kept, so a file named "a#1" gives "a%231" and not a fragment.
    return Url("file://" + EscapeAllBut(filePath, "-._~/"));
}

std::string Url::LocalPath() const {
    return UnescapeUrl(path);
}

Url Url::WithQueryParameter(std::string_view name, std::string_view value) const {
    const std::string parameter =
        fmt::format("{}{}={}", query.empty() ? '?' : '&', EscapeUrl(name), EscapeUrl(value));
    // The parameter goes before a fragment: "?x=1#top" becomes "?x=1&y=2#top". Without a "#", npos
    // is cut to the size and it goes at the end.
    return Url(std::string(text).insert(std::min(text.find('#'), text.size()), parameter));
}

std::string EscapeUrl(std::string_view text) {
    return EscapeAllBut(text, Unreserved);
}

std::string UnescapeUrl(std::string_view text) {
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
    };
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && isDigit(at + 1) && isDigit(at + 2)) {
            plain += static_cast<char>(DecodeHex(text.substr(at + 1, 2)).front());
            // With the loop's own step this skips all three characters: "%41" gives "A", while a
            // cut-off "%4" stays as it is.
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace Engine
