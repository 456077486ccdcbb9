/*
 * Reads and writes the values behind the edge and animation adjusters, so that UiAdjustGeneric can
 * record, restore and correct them.
 */
#include "ui/manager/adjust/UiAdjusters.h"

#include "engine/animation/ClipPlayer.h"
#include "ui/binding/presentation/UiDataStorageNodeAnimate.h"
#include "ui/manager/adjust/IUiAnimatePopulator.h"

namespace Halvix {

void AnchorInfo::Describe(Engine::Type<AnchorInfo>& type) {
    type.Field("left", &AnchorInfo::left)
        .Field("right", &AnchorInfo::right)
        .Field("top", &AnchorInfo::top)
        .Field("bottom", &AnchorInfo::bottom);
}

AnchorInfo UiAdjustUiAnchor::CurrentUiValue() const {
    // The minimum offset is the lower left corner and the maximum the upper right. SetUiValue must
    // pair them the same way, or restoring would move the edges.
    return {.left = rect->OffsetMin().x,
            .right = rect->OffsetMax().x,
            .top = rect->OffsetMax().y,
            .bottom = rect->OffsetMin().y};
}

void UiAdjustUiAnchor::SetUiValue(const AnchorInfo& value) {
    rect->SetOffsets({value.left, value.bottom}, {value.right, value.top});
}

void UiAdjustAnimation::CacheUiComponent() {
    animationComponent = GetComponent<Engine::ClipPlayer>();
    uiAnimatePopulator = GetComponent<IUiAnimatePopulator>();
}

Ref<Engine::AnimationClip> UiAdjustAnimation::CurrentUiValue() const {
    return animationComponent->Clip();
}

void UiAdjustAnimation::SetUiValue(const Ref<Engine::AnimationClip>& clip) {
    animationComponent->SetClip(clip);
    // If playback does not start, there is nothing to pose.
    if (!animationComponent->Play()) return;
    // Set before sampling, so that the pose shown is the node's progress through the new clip.
    animationComponent->Playback()->SetNormalisedTime(
        uiAnimatePopulator->AnimateNode()->NormalizedPlaybackTime());
    animationComponent->Sample();
}

}  // namespace Halvix
