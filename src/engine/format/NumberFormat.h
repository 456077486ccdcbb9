#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/format/Culture.h"

namespace Engine {

/// Appends a number, allocating only when `out` has to grow. The pattern is one of:
/// - empty: the shortest text that reads back as the same value (2, 2.5, 1E+20);
/// - a letter and an optional precision: D (integer digits), X (hexadecimal), F (fixed), N (fixed and
///   grouped), P (per cent), E (scientific), G (significant digits), R (as empty);
/// - a picture such as "0", "00", "0.0#", "#,##0" or "x0.0;(0.0);none", with "%" and quoted literals.
///
/// A double counts as having 15 significant digits and a float 7, unless E or G asks for more; those digits
/// are then rounded with halves away from zero. An unknown letter throws FormatError.
void AppendNumber(std::string& out, double value, std::string_view pattern = {}, const Culture& culture = {});
void AppendNumber(std::string& out, float value, std::string_view pattern = {}, const Culture& culture = {});
void AppendNumber(std::string& out, std::int64_t value, std::string_view pattern = {},
                  const Culture& culture = {});
void AppendNumber(std::string& out, std::uint64_t value, std::string_view pattern = {},
                  const Culture& culture = {});

template <std::integral Int>
void AppendNumber(std::string& out, Int value, std::string_view pattern = {}, const Culture& culture = {}) {
    using Wide = std::conditional_t<std::is_signed_v<Int>, std::int64_t, std::uint64_t>;
    AppendNumber(out, static_cast<Wide>(value), pattern, culture);
}

template <class Number>
std::string FormatNumber(Number value, std::string_view pattern = {}, const Culture& culture = {}) {
    std::string text;
    AppendNumber(text, value, pattern, culture);
    return text;
}

}  // namespace Engine
