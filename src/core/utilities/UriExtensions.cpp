#include "core/utilities/UriExtensions.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/format/Strings.h"

namespace Halvix {

std::optional<std::string> UriExtensions::GetQuery(const Engine::Url& uri, std::string_view prefix) {
    if (!uri.Query().starts_with('?')) return std::nullopt;
    const std::string start = std::string(prefix) + '=';
    for (const std::string& part : Engine::Strings::Split(uri.Query().substr(1), '&')) {
        if (part.starts_with(start)) return part.substr(start.size());
    }
    return std::nullopt;
}

std::string UriExtensions::EscapeText(std::string_view text) {
    constexpr std::string_view Reserved = R"(@&;:<>=?"'/\!#%+$,{}|^[]`)";
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool plain = byte > ' ' && byte <= '~' && Reserved.find(byte) == std::string_view::npos;
        escaped += plain ? std::string(1, byte) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

void UriBuilderExtensions::AppendQuery(Engine::Url& uri, std::string_view query) {
    const std::string& text = uri.Text();
    const std::string fragment = text.substr(std::min(text.find('#'), text.size()));
    const std::string start = uri.Query().size() > 1 ? uri.Query() + '&' : "?";
    uri = Engine::Url(text.substr(0, text.find_first_of("?#")) + start + std::string(query) + fragment);
}

void UriBuilderExtensions::AppendQuery(Engine::Url& uri, std::string_view prefix, std::string_view value) {
    AppendQuery(uri, std::string(prefix) + '=' + std::string(value));
}

}  // namespace Halvix
