#pragma once

#include <nlohmann/json.hpp>

// What the JSON reader and writer must agree on. Nothing else includes this.
namespace Halvix::JsonHelper {

using Json = nlohmann::ordered_json;

inline constexpr const char* TypeKey = "$type";
/// An array that names its type is wrapped in an object, and keeps its elements under this key.
inline constexpr const char* ElementsKey = "$values";
inline constexpr const char* ListTypeName = "List";
inline constexpr const char* MapTypeName = "Dictionary";

/// Ends a loop of references, and text that would exhaust the stack.
inline constexpr int MostDepth = 64;

}  // namespace Halvix::JsonHelper
