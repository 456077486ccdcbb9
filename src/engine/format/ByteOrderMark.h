#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The bytes as UTF-8 text without a mark. They are taken as UTF-8 unless a mark at their start says UTF-16
/// or UTF-32.
std::string DecodeByByteOrderMark(std::string_view bytes);

}  // namespace Engine
