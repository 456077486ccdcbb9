#pragma once

#include "ui/binding/controls/ScrollViewNodes.h"
#include "ui/populators/UiPopulator.h"

namespace Halvix {

class ScrollRect;
class ScrollViewPagePriority;
class ScrollViewPageSnap;

/// Binds a scroll view. It moves only when game code changes the position, so the player scrolls freely
/// in between.
class UiScrollViewPopulator : public UiNodePopulator<UiDataStorageNodeScrollView> {
public:
    static void Describe(Engine::Type<UiScrollViewPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    void OnStartedScrolling() { hasStartedScrolling = true; }
    void OnNormalizedVerticalPositionChanged();

    Ref<ScrollRect> scrollRect;
    bool hasStartedScrolling = false;
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;
    FloatValue normalizedVerticalPosition;
};

/// Turns a pager to the page that game code assigns, and reports its pages, and flings past its ends,
/// under an id.
class UiScrollViewPageSnapPopulator : public UiNodePopulator<UiDataStorageNodeScrollViewPageSnap> {
public:
    static void Describe(Engine::Type<UiScrollViewPageSnapPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    struct DragLimit {
        Vector2 limit;
        bool held = false;
    };

    void OnTargetPageAssigned(int oldValue, int newValue);
    void OnDraggingOverLimit(Vector2 limit, Vector2 velocity, bool held);

    Ref<ScrollViewPageSnap> scrollViewPageSnap;
    std::string id;
    Vector2 scrollLimitVelocity{1, 1};  ///< A fling has to be faster than this to be reported.
    BooleanValue interactable;
    IntegerValue targetPage;
    bool activePageSet = false;
    std::optional<DragLimit> draggedOverLimit;
};

/// Gives a page the node's priority plus its modifier.
class UiScrollViewPagePriorityPopulator : public UiNodePopulator<UiDataStorageNodeScrollViewPagePriority> {
public:
    static void Describe(Engine::Type<UiScrollViewPagePriorityPopulator>& type);

protected:
    bool Setup() override;
    void Refresh() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { RegisterForObservation(priority, modifier); }

private:
    Ref<ScrollViewPagePriority> scrollViewPagePriority;
    IntegerValue priority;
    IntegerValue modifier;
};

}  // namespace Halvix
