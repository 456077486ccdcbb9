#pragma once

#include <string>

#include "core/Vocabulary.h"

namespace Engine {
class RectTransform;
}

namespace Halvix {

/// Names a rectangle under a root, which is looked for when it is needed.
class RectTransformChild {
public:
    RectTransformChild() = default;
    RectTransformChild(Ref<Engine::RectTransform> rootRectTransform, std::string child)
        : rootRectTransform(std::move(rootRectTransform)), child(std::move(child)) {}

    const std::string& Child() const { return child; }
    /// The first of that name, inactive ones included, or else the root.
    Ref<Engine::RectTransform> GetRectTransform() const;

    bool operator==(const RectTransformChild&) const = default;

private:
    Ref<Engine::RectTransform> rootRectTransform;
    std::string child;
};

/// The name of an animator's parameter, and the value to give it.
template <class T>
struct StringPair {
    std::string key;
    T value{};
};

using StringBoolPair = StringPair<bool>;
using StringIntPair = StringPair<int>;
using StringFloatPair = StringPair<float>;

/// The offsets of a rectangle's corners from its anchors. `top` goes with `left`: it is the minimum y.
struct RectTransformInset {
    static void Describe(Engine::Type<RectTransformInset>& type);

    RectTransformInset() = default;
    explicit RectTransformInset(const Engine::RectTransform& rectTransform);

    Vector2 OffsetMinimum() const { return {left, top}; }
    void SetOffsetMinimum(Vector2 offset);
    Vector2 OffsetMaximum() const { return {right, bottom}; }
    void SetOffsetMaximum(Vector2 offset);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

}  // namespace Halvix
