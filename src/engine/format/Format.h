#pragma once

#include <array>
#include <span>
#include <variant>

#include "engine/format/DateTime.h"
#include "engine/format/NumberFormat.h"

namespace Engine {

/// One value for a positional format: a text, number, bool, date, span, or anything with `ToString()`. A text
/// given by reference is only viewed, and must outlive the argument.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(std::string&& text) : value(std::move(text)) {}
    FormatArgument(char character) : value(std::string(1, character)) {}
    FormatArgument(std::same_as<bool> auto truth) : FormatArgument(truth ? "True" : "False") {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime moment) : value(moment) {}
    FormatArgument(TimeSpan span) : value(span) {}

    template <std::integral Int>
    requires(!std::same_as<Int, bool>) FormatArgument(Int number)
        : value(std::conditional_t<std::is_signed_v<Int>, std::int64_t, std::uint64_t>{number}) {}

    template <class T>
    requires requires(const T& object) { std::string(object.ToString()); }
    FormatArgument(const T& object) : value(std::string(object.ToString())) {}

    void AppendTo(std::string& out, std::string_view pattern = {}, const Culture& culture = {}) const;

private:
    std::variant<std::string_view, std::string, std::int64_t, std::uint64_t, float, double, DateTime,
                 TimeSpan>
        value;
};

/// Appends `format` with each {index}, {index:pattern} or {index,width:pattern} filled in; "{{" and "}}"
/// stand for braces, and a negative width aligns left. Throws FormatError for a stray brace or a missing
/// argument.
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArgument> arguments,
                      const Culture& culture = {});

template <class... Arguments>
void AppendFormat(std::string& out, const Culture& culture, std::string_view format,
                  const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list = {FormatArgument(arguments)...};
    AppendFormatList(out, format, list, culture);
}

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view format, const Arguments&... arguments) {
    std::string text;
    AppendFormat(text, culture, format, arguments...);
    return text;
}

/// Formats in the invariant culture.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    return Format(Culture::Invariant(), format, arguments...);
}

/// The default text of a value.
inline std::string ToText(const FormatArgument& value, const Culture& culture = {}) {
    std::string text;
    value.AppendTo(text, {}, culture);
    return text;
}

}  // namespace Engine
