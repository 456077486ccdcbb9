#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Runtime.h"

namespace Engine {

/// The names of the 32 layers that cameras and ray casts select by: the lines of the content file
/// "layers.txt". Layer 0 is "Default" even without the file.
class Layers {
public:
    static constexpr int Count = 32;

    explicit Layers(Runtime& runtime);

    /// -1 for an unknown name.
    int IndexOf(std::string_view name) const;
    /// Like IndexOf, but an unknown name is a KeyNotFoundError.
    int Require(std::string_view name) const;

private:
    std::vector<std::string> names{"Default"};
};

/// A set of layers; all of them unless told otherwise. Content writes a list of their names.
struct LayerMask {
    static void Describe(Type<LayerMask>& type);

    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Only(int layer) {
        return {layer >= 0 && layer < Layers::Count ? 1u << layer : 0};
    }

    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = ~0u;
};

}  // namespace Engine
