#pragma once

#include <string>
#include <string_view>

#include "engine/object/FunctionRef.h"

namespace Halvix::StringExtensions {

/// "maxValue" gives "Max Value".
std::string ConvertCamelCaseToHumanReadable(std::string_view currentString);

std::string Replace(std::string_view input, Engine::FunctionRef<bool(char32_t)> predicate, char32_t newChar);
std::string Replace(std::string_view input, Engine::FunctionRef<char32_t(char32_t)> mapping);

}  // namespace Halvix::StringExtensions
