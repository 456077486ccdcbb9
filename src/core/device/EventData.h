#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/object/OrderedMap.h"
#include "platform/purchasing/Price.h"

namespace Halvix {

/// One value of an analytics event. The back ends tell the kinds apart: a float is not a double to them.
using EventValue =
    std::variant<std::string, bool, std::int32_t, std::int64_t, float, double, Platform::Price>;

/// The parameters of an analytics event, in the order in which they were added.
using EventData = Engine::OrderedMap<std::string, EventValue>;

/// The value's default text, the same in every culture.
std::string TextOf(const EventValue& value);

}  // namespace Halvix
