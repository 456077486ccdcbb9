/*
 * Finds a named rectangle under its root at the time of asking, and splits a rectangle's two
 * corner offsets into the four inset fields.
 */
#include "ui/binding/values/ValueRecords.h"

#include "engine/ui/RectTransform.h"

namespace Halvix {

Ref<Engine::RectTransform> RectTransformChild::GetRectTransform() const {
    // An empty name means the root itself. Without a root there is nothing to search, so the
    // result is empty too.
    if (child.empty() || !rootRectTransform) return rootRectTransform;
    Engine::RectTransform* found = nullptr;
    rootRectTransform->GetSceneObject()->ForEachComponentInChildren<Engine::RectTransform>(
        Engine::Search::All, [&](Engine::RectTransform& each) {
            // The walk goes on after a match, so the `!found` test is what keeps the first one.
            if (!found && each.Name() == child) found = &each;
        });
    return found ? Ref(found) : rootRectTransform;
}

void RectTransformInset::Describe(Engine::Type<RectTransformInset>& type) {
    type.Field("left", &RectTransformInset::left)
        .Field("top", &RectTransformInset::top)
        .Field("right", &RectTransformInset::right)
        .Field("bottom", &RectTransformInset::bottom);
}

RectTransformInset::RectTransformInset(const Engine::RectTransform& rectTransform) {
    SetOffsetMinimum(rectTransform.OffsetMin());
    SetOffsetMaximum(rectTransform.OffsetMax());
}

void RectTransformInset::SetOffsetMinimum(Vector2 offset) {
    left = offset.x;
    // An offset of (4, 6) gives left 4 and top 6, and OffsetMinimum returns (4, 6) again.
    top = offset.y;
}

void RectTransformInset::SetOffsetMaximum(Vector2 offset) {
    right = offset.x;
    bottom = offset.y;
}

}  // namespace Halvix
