#pragma once

#include <string>

namespace Engine {

enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom
};

/// What goes into `text` when `typed` is entered at `position`: the character, perhaps in another case, or 0
/// when that kind of content has no place for it.
char32_t AcceptTyped(InputContentType type, std::u32string_view text, std::size_t position, char32_t typed);

constexpr bool IsSecret(InputContentType type) {
    return type == InputContentType::Password || type == InputContentType::Pin;
}

}  // namespace Engine
