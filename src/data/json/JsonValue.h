#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/OrderedMap.h"

namespace Halvix {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = Engine::OrderedMap<std::string, JsonValue>;

/// Any JSON value, for a place whose type is not known beforehand.
struct JsonValue {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, JsonArray, JsonObject> value;

    /// Null when it holds another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }

    bool operator==(const JsonValue&) const = default;
};

// Makes clang complete the recursive type from here. Starting from a JsonObject, it needs the entry inside
// itself.
static_assert(requires { JsonValue{}; });

}  // namespace Halvix
