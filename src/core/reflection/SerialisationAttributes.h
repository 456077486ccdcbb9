#pragma once

#include <string>
#include <utility>

#include "engine/reflection/TypeInfo.h"

namespace Halvix {

/// The member is serialised even when it is marked Engine::NonPublic, or its class is opt-in.
struct SerialiseIncludeAttribute : Engine::Attribute {};

/// The member is included, under another name.
struct SerialiseNameAttribute : SerialiseIncludeAttribute {
    explicit SerialiseNameAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// The enumeration member is included, and written by name instead of by number.
struct SerialiseEnumerationAsStringAttribute : SerialiseIncludeAttribute {
    explicit SerialiseEnumerationAsStringAttribute(std::string propertyName = {}, bool forceLowerCase = false)
        : name(std::move(propertyName)), lowerCase(forceLowerCase) {}

    std::string name;  ///< Replaces the member's own unless it is empty.
    bool lowerCase;
};

/// The member is never serialised.
struct SerialiseIgnoreAttribute : Engine::Attribute {};

/// On a class: only its included members are serialised.
struct SerialiseOptInAttribute : Engine::Attribute {};

/// A marker for authoring tools.
struct SerialiseConstructorAttribute : Engine::Attribute {};

}  // namespace Halvix
