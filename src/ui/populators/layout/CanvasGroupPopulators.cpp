/*
 * Applies node values to a canvas group and works out, for one group or for several, whether a tap
 * landed inside. In the single-group view, Setup pairs the node's values with the widget's
 * settings and Refresh writes them to the widget, moving alpha by at most one step per call. Taps
 * arrive as node events subscribed in Setup and dropped in Shutdown. The single view answers
 * through the reply it is handed, the combined view by calling its node.
 */
#include "ui/populators/layout/CanvasGroupPopulators.h"

#include <algorithm>

#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {

namespace {

// Returns a reference into info, so the result must not be kept longer than info itself.
const Ref<SceneObject>& TappedObject(const TouchedObjectInfo& info) {
    return info.IsPressable() ? info.relatedPressableObject : info.touchedObject;
}

}  // namespace

void UiCanvasGroupPopulator::Describe(Engine::Type<UiCanvasGroupPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("canvasGroup", &UiCanvasGroupPopulator::canvasGroup)
        .Field("allowTouchTraverse", &UiCanvasGroupPopulator::allowTouchTraverse);
}

bool UiCanvasGroupPopulator::Setup() {
    if (!node || !FindWidget(canvasGroup)) return false;
    alphaValue = Wrap(node->alpha, canvasGroup->Alpha());
    alphaChangeDurationValue = Wrap(node->alphaChangeDuration, 0);
    interactableValue = Wrap(node->interactable, canvasGroup->Interactable());
    blocksRaycastsValue = Wrap(node->blocksRaycasts, canvasGroup->BlocksRaycasts());
    ignoreParentGroupsValue = Wrap(node->ignoreParentGroups, canvasGroup->IgnoreParentGroups());
    node->processValidUiTapAction.Add(this, &UiCanvasGroupPopulator::ValidTapOnElementListener);
    return true;
}

void UiCanvasGroupPopulator::Refresh() {
    canvasGroup->SetAlpha(NextAlpha());
    canvasGroup->SetInteractable(interactableValue.Value());
    canvasGroup->SetBlocksRaycasts(blocksRaycastsValue.Value());
    canvasGroup->SetIgnoreParentGroups(ignoreParentGroupsValue.Value());
}

void UiCanvasGroupPopulator::Shutdown() {
    if (node.Readable()) node->processValidUiTapAction.RemoveAll(this);
}

float UiCanvasGroupPopulator::NextAlpha() const {
    const float duration = alphaChangeDurationValue.Value();
    if (duration <= Engine::Maths::Epsilon) return alphaValue.Value();
    // The duration is the time for a full fade from 0 to 1, not for each change: with a duration
    // of 0.5 and a delta of 0.1 the step is 0.2, so 1 to 0 takes five calls and 1 to 0.6 takes
    // two. Starting from the group's current alpha lets a new target take over in mid-fade.
    return Engine::Maths::MoveTowards(canvasGroup->Alpha(), alphaValue.Value(), UiDeltaTime() / duration);
}

bool UiCanvasGroupPopulator::Contains(const Ref<SceneObject>& tapped) const {
    if (!tapped) return false;
    if (tapped == GetSceneObject()) return true;
    for (Ref<Transform> above = tapped->GetTransform()->Parent(); above; above = above->Parent()) {
        const Ref<UiCanvasGroupPopulator> view = above->GetComponent<UiCanvasGroupPopulator>();
        // Tested before the match below, so a group that disallows traversal rejects taps on its
        // own descendants as well as hiding them from groups further up. The walk starts at the
        // parent, so the tapped object's own setting is not consulted.
        if (view && !view->allowTouchTraverse) return false;
        if (above == GetTransform()) return true;
    }
    return false;
}

void UiCanvasGroupPopulator::ValidTapOnElementListener(const TouchedObjectInfo& info,
                                                       const UiDataStorageNodeCanvasGroup::TapReply& reply) {
    reply(Contains(TappedObject(info)));
}

void UiCanvasGroupCombinedPopulator::Describe(Engine::Type<UiCanvasGroupCombinedPopulator>& type) {
    type.Base<UiNodePopulator>().Field("combinedCanvasGroup",
                                       &UiCanvasGroupCombinedPopulator::combinedCanvasGroup);
}

bool UiCanvasGroupCombinedPopulator::Setup() {
    if (!node || combinedCanvasGroup.empty()) return false;
    node->validTapOnUiObjectEventForPopulator.Add(this,
                                                  &UiCanvasGroupCombinedPopulator::ValidTapOnElementListener);
    return true;
}

void UiCanvasGroupCombinedPopulator::Shutdown() {
    if (node.Readable()) node->validTapOnUiObjectEventForPopulator.RemoveAll(this);
}

void UiCanvasGroupCombinedPopulator::ValidTapOnElementListener(const TouchedObjectInfo& info) {
    const Ref<SceneObject>& tapped = TappedObject(info);
    const auto holdsTap = [&](const Ref<Engine::CanvasGroup>& group) {
        return group && tapped->GetTransform()->IsChildOf(group->GetTransform());
    };
    // A miss is reported too, as false. The null test has to come first because holdsTap
    // dereferences the tapped object.
    node->OnValidUiTap(tapped && std::ranges::any_of(combinedCanvasGroup, holdsTap));
}

}  // namespace Halvix
