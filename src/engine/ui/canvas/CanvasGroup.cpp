/*
 * While enabled, a group sits in the parts of its object's RectTransform, where the canvas walk
 * reads its alpha and the two Allow queries read its flags. Those queries share one climb through
 * the parents. A change of a flag on an active group, as well as enabling and disabling, is
 * broadcast as HandleCanvasGroupChanged; alpha is not, since each walk reads it afresh.
 */
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<UiBehaviour>()
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups,
                  &CanvasGroup::SetIgnoreParentGroups);
}

bool CanvasGroup::AllSay(const Ref<Transform>& transform, bool CanvasGroup::*flag) {
    // A group is asked before its ignoreParentGroups ends the climb, so its own false still
    // counts. With true on an ignoring child and false on its parent, the answer is true.
    for (Ref<Transform> at = transform; at; at = at->Parent()) {
        const RectTransform* rect = RectTransform::From(at);
        const CanvasGroup* group = rect ? rect->parts.group : nullptr;
        if (!group) continue;
        if (!(group->*flag)) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

bool CanvasGroup::AllowInteraction(const Ref<Transform>& transform) {
    return AllSay(transform, &CanvasGroup::interactable);
}

bool CanvasGroup::AllowRaycasts(const Ref<Transform>& transform) {
    return AllSay(transform, &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Change(bool& flag, bool value) {
    if (Replace(flag, value) && ActiveAndEnabled()) Broadcast(&UiBehaviour::HandleCanvasGroupChanged);
}

void CanvasGroup::HandleEnabled() {
    GetRectTransform().parts.group = this;
    Broadcast(&UiBehaviour::HandleCanvasGroupChanged);
}

void CanvasGroup::HandleDisabled() {
    // The slot is emptied before the broadcast, so handlers that ask AllowInteraction no longer
    // meet this group.
    GetRectTransform().parts.group = nullptr;
    Broadcast(&UiBehaviour::HandleCanvasGroupChanged);
}

}  // namespace Engine
