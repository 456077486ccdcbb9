#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/maths/Vector4.h"

namespace Engine {

/// A number, vector or colour that changes with time. It is level before its first key and after its last.
class KeyedValue {
public:
    struct Key {
        float time = 0;
        Vector4 value;
        Ease ease = Ease::Smooth;  ///< How the value arrives at this key.
    };

    KeyedValue() = default;
    /// The keys are in order of time. When `cyclic`, smooth motion flows from the last key into the first.
    explicit KeyedValue(std::vector<Key> keys, bool cyclic = false);

    const std::vector<Key>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Zero when there are no keys.
    Vector4 Evaluate(float time) const;

private:
    Vector4 Gradient(std::size_t span) const;

    std::vector<Key> keys;
    std::vector<Vector4> slopes;
};

}  // namespace Engine
