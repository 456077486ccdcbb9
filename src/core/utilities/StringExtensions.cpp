#include "core/utilities/StringExtensions.h"

#include "engine/format/CurrentCulture.h"
#include "engine/format/Utf8.h"

namespace Halvix::StringExtensions {

namespace Utf8 = Engine::Utf8;

std::string ConvertCamelCaseToHumanReadable(std::string_view currentString) {
    const std::string_view first = Utf8::Substring(currentString, 0, 1);
    std::string result = Engine::CurrentCulture().ToUpper(first);
    for (const char byte : currentString.substr(first.size())) {
        if (byte >= 'A' && byte <= 'Z') result += ' ';
        result += byte;
    }
    return result;
}

std::string Replace(std::string_view input, Engine::FunctionRef<bool(char32_t)> predicate, char32_t newChar) {
    return Replace(input, [&](char32_t character) { return predicate(character) ? newChar : character; });
}

std::string Replace(std::string_view input, Engine::FunctionRef<char32_t(char32_t)> mapping) {
    std::string result;
    for (std::size_t offset = 0; offset < input.size();)
        Utf8::Append(result, mapping(Utf8::Next(input, offset)));
    return result;
}

}  // namespace Halvix::StringExtensions
