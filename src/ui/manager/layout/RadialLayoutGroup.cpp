/*
 * Spreads the active children around the centre of the parent like the segments of a wheel, each
 * turned one step further than the one before. Inactive children take up no step, so the others
 * close the gap.
 */
#include "ui/manager/layout/RadialLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Halvix {

void RadialLayoutGroup::Describe(Engine::Type<RadialLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("angle", &RadialLayoutGroup::angle)
        .Field("angleOffset", &RadialLayoutGroup::angleOffset)
        .Field("segmentRatio", &RadialLayoutGroup::segmentRatio);
}

int RadialLayoutGroup::ActiveChildCount() const {
    return static_cast<int>(std::ranges::count_if(
        GetTransform()->Children(),
        [](const Ref<Transform>& child) { return child->GetSceneObject()->ActiveSelf(); }));
}

void RadialLayoutGroup::HandleEnabled() {
    LayoutGroup::HandleEnabled();
    Calculate();
}

void RadialLayoutGroup::Calculate() {
    // An angle of 360 over 4 segments turns each child by 90 degrees more.
    const float step = angle / static_cast<float>(SegmentCount());
    float turn = angleOffset;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        Engine::RectTransform* segment = Engine::RectTransform::From(child);
        if (!segment || !child->GetSceneObject()->ActiveSelf()) continue;
        // A ratio of 1 spans the middle half of the parent's width, from 0.25 to 0.75, and its
        // upper half.
        segment->SetAnchors({0.5f - segmentRatio / 4, 0.5f}, {0.5f + segmentRatio / 4, 1});
        // The pivot is the segment's inner end, so it turns about the parent's centre.
        segment->SetPivot({0.5f, 0});
        segment->SetLocalPosition({});
        // Positive angles turn anticlockwise, so the minus sign lays the children out clockwise.
        segment->SetLocalEulerAngles({0, 0, -turn});
        turn += step;
    }
}

}  // namespace Halvix
