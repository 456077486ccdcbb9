#pragma once

#include "ui/binding/controls/CanvasGroupNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Halvix {

/// Sets a canvas group, fading its alpha in UI time, and tells the node whether a tap hit this object.
class UiCanvasGroupPopulator : public UiNodePopulator<UiDataStorageNodeCanvasGroup> {
public:
    static void Describe(Engine::Type<UiCanvasGroupPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    float NextAlpha() const;
    bool Contains(const Ref<SceneObject>& tapped) const;
    void ValidTapOnElementListener(const TouchedObjectInfo& info,
                                   const UiDataStorageNodeCanvasGroup::TapReply& reply);

    Ref<Engine::CanvasGroup> canvasGroup;
    bool allowTouchTraverse =
        true;  ///< Whether a tap on a descendant counts for this group and those above it.
    FloatValue alphaValue;
    FloatValue alphaChangeDurationValue;
    BooleanValue interactableValue;
    BooleanValue blocksRaycastsValue;
    BooleanValue ignoreParentGroupsValue;
};

/// Tells its node whether a tap hit any of several canvas groups.
class UiCanvasGroupCombinedPopulator : public UiNodePopulator<UiDataStorageNodeCombinedCanvasGroup> {
public:
    static void Describe(Engine::Type<UiCanvasGroupCombinedPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override {}
    void Shutdown() override;

private:
    void ValidTapOnElementListener(const TouchedObjectInfo& info);

    std::vector<Ref<Engine::CanvasGroup>> combinedCanvasGroup;
};

}  // namespace Halvix
