#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/format/Culture.h"

namespace Engine {

/// What a real number's text may hold besides white space around it, a leading sign, digits, a decimal
/// separator and an exponent. "NaN", "Infinity" and "-Infinity" are always accepted.
enum class NumberStyle {
    Plain,
    Grouped,  ///< Group separators among the whole digits.
    Any,      ///< Those, a trailing sign, parentheses for a negative value, and the currency sign.
};

/// Decimal digits with optional white space around them and a leading sign; nothing when out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// Nothing when the value is too large for the type; one that is too small gives 0.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = {},
                                  NumberStyle style = NumberStyle::Grouped);
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = {},
                                NumberStyle style = NumberStyle::Grouped);

}  // namespace Engine
