#pragma once

#include "engine/reflection/TypeInfo.h"

namespace Engine {

/// On a component: the loader gives its object this kind of transform.
struct NeedsTransform : Attribute {
    explicit NeedsTransform(const TypeInfo& type) : type(&type) {}

    const TypeInfo* type;
};

/// On a reference of a file's main asset: left out, it names the picture or sound of the file's own name.
struct DefaultsToNamesake : Attribute {};

}  // namespace Engine
