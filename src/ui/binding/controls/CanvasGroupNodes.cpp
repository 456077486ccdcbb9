/*
 * Passes valid taps from the manager's input module to nodes, which ask their views whether the
 * tap hit them. A canvas group hands its view a reply function, while a combined group waits for a
 * call to OnValidUiTap. Either way the node itself does no hit testing.
 */
#include "ui/binding/controls/CanvasGroupNodes.h"

namespace Halvix {
namespace {

/// Null once the manager or its input module is gone.
Event<const TouchedObjectInfo&>* TapEventOf(const Ref<UiNodeHost>& manager) {
    return manager.Readable() ? manager->ValidTapEvent() : nullptr;
}

}  // namespace

void UiTapListenerNode::OnInitialise(const Ref<UiDataStorageNode>& original) {
    UiDataStorageNode::OnInitialise(original);
    // With no input module at this point there is nothing to subscribe to, and the node goes on
    // without taps.
    if (auto* taps = TapEventOf(GetManager()))
        taps->Add(this, &UiTapListenerNode::ValidTapOnUiObjectListener);
}

void UiTapListenerNode::OnShutdown() {
    // Looked up again instead of kept from initialisation, since the module may be gone by now.
    if (auto* taps = TapEventOf(GetManager()))
        taps->Remove(this, &UiTapListenerNode::ValidTapOnUiObjectListener);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCanvasGroup::Describe(Engine::Type<UiDataStorageNodeCanvasGroup>& type) {
    type.Base<UiTapListenerNode>()
        .Field("alpha", &UiDataStorageNodeCanvasGroup::alpha)
        .Field("alphaChangeDuration", &UiDataStorageNodeCanvasGroup::alphaChangeDuration)
        .Field("interactable", &UiDataStorageNodeCanvasGroup::interactable)
        .Field("blocksRaycasts", &UiDataStorageNodeCanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &UiDataStorageNodeCanvasGroup::ignoreParentGroups);
}

void UiDataStorageNodeCanvasGroup::ValidTapOnUiObjectListener(const TouchedObjectInfo& info) {
    if (!validUiTapAction.HasHandlers()) return;
    // The view is asked only if someone listens. The reply function holds its own copy of info, so
    // it does not depend on the caller's object if the view answers later.
    processValidUiTapAction(
        info, Bind(this, [this, info](bool tappedChild) { validUiTapAction(tappedChild, info); }));
}

bool UiDataStorageNodeCanvasGroup::CheckValidUiTapOnChild(const TouchedObjectInfo& touchObjectInfo) {
    const auto hit = std::make_shared<bool>(false);  // A view may keep the reply.
    // Replies are combined with or, so false followed by true gives true. Only replies made during
    // this call count.
    processValidUiTapAction(touchObjectInfo, [hit](bool tappedChild) { *hit |= tappedChild; });
    return *hit;
}

void UiDataStorageNodeCombinedCanvasGroup::ValidTapOnUiObjectListener(const TouchedObjectInfo& info) {
    validTapOnUiObjectEventForPopulator(info);
}

void UiDataStorageNodeCombinedCanvasGroup::OnValidUiTap(bool hasTouchedCurrentGroup) {
    (hasTouchedCurrentGroup ? onCanvasGroupCombinedClicked : onOutsideCanvasGroupClicked)();
}

}  // namespace Halvix
