#include "engine/format/Format.h"

#include "engine/format/NumberParse.h"
#include "engine/format/Utf8.h"
#include "engine/object/Errors.h"

namespace Engine {
namespace {

constexpr int MaxWidth = 1'000'000;

/// Splits at the first `separator`, leaving the head in `text`.
std::optional<std::string_view> TakeTail(std::string_view& text, char separator) {
    const std::size_t found = text.find(separator);
    if (found == text.npos) return std::nullopt;
    const std::string_view tail = text.substr(found + 1);
    text = text.substr(0, found);
    return tail;
}

/// `item` is what stood between the braces. False when it makes no sense.
bool AppendItem(std::string& out, std::string_view item, std::span<const FormatArgument> arguments,
                const Culture& culture) {
    const std::string_view pattern = TakeTail(item, ':').value_or("");
    const auto width = ParseInt(TakeTail(item, ',').value_or("0"));
    const auto index = ParseInt(item);
    if (!width || *width < -MaxWidth || *width > MaxWidth) return false;
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return false;

    const std::size_t start = out.size();
    arguments[*index].AppendTo(out, pattern, culture);
    if (*width == 0) return true;
    const int padding =
        std::abs(*width) - static_cast<int>(Utf8::Length(std::string_view(out).substr(start)));
    if (padding > 0) out.insert(*width > 0 ? start : out.size(), padding, ' ');
    return true;
}

}  // namespace

void FormatArgument::AppendTo(std::string& out, std::string_view pattern, const Culture& culture) const {
    std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>)
                AppendNumber(out, held, pattern, culture);
            else if constexpr (std::same_as<T, DateTime>)
                held.AppendTo(out, pattern, culture);
            else if constexpr (std::same_as<T, TimeSpan>)
                held.AppendTo(out, pattern);
            else
                out += held;
        },
        value);
}

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArgument> arguments,
                      const Culture& culture) {
    std::string_view rest = format;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;) {
        out += rest.substr(0, brace);
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const std::size_t close = rest.find('}');
        if (close == 0 || close == rest.npos ||
            !AppendItem(out, rest.substr(1, close - 1), arguments, culture))
            throw FormatError("Bad format or missing argument in \"" + std::string(format) + "\"");
        rest.remove_prefix(close + 1);
    }
    out += rest;
}

}  // namespace Engine
