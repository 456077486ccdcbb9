#pragma once

#include <functional>

#include "ui/binding/UiNodeHost.h"
#include "ui/binding/values/DataValues.h"

namespace Halvix {

/// A node that hears of every valid tap on the screen, from its initialisation to its shutdown.
class UiTapListenerNode : public UiDataStorageNode {
public:
    void OnInitialise(const Ref<UiDataStorageNode>& original) override;
    void OnShutdown() override;

private:
    virtual void ValidTapOnUiObjectListener(const TouchedObjectInfo& info) = 0;
};

/// The values of a canvas group. It also tells game code, for each tap, whether it hit the group.
class UiDataStorageNodeCanvasGroup : public UiTapListenerNode {
public:
    using TapReply = std::function<void(bool tappedChild)>;

    static void Describe(Engine::Type<UiDataStorageNodeCanvasGroup>& type);

    Event<bool, const TouchedObjectInfo&> validUiTapAction;
    /// For the view, which replies whether the tap hit its group.
    Event<const TouchedObjectInfo&, const TapReply&> processValidUiTapAction;

    FloatValue alpha;
    FloatValue alphaChangeDuration;  ///< Seconds for a fade from 0 to 1.
    BooleanValue interactable;
    BooleanValue blocksRaycasts;
    BooleanValue ignoreParentGroups;

    /// Asks the view at once. False with no view.
    bool CheckValidUiTapOnChild(const TouchedObjectInfo& touchObjectInfo);

private:
    void ValidTapOnUiObjectListener(const TouchedObjectInfo& info) override;
};

/// Tells whether each tap was inside any of a set of canvas groups, or outside them all.
class UiDataStorageNodeCombinedCanvasGroup : public UiTapListenerNode {
public:
    Event<> onCanvasGroupCombinedClicked;
    Event<> onOutsideCanvasGroupClicked;
    /// For the view, which answers through OnValidUiTap.
    Event<const TouchedObjectInfo&> validTapOnUiObjectEventForPopulator;

    void OnValidUiTap(bool hasTouchedCurrentGroup);

private:
    void ValidTapOnUiObjectListener(const TouchedObjectInfo& info) override;
};

}  // namespace Halvix
