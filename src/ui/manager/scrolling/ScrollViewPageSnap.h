#pragma once

#include "core/objects/EngineBehaviour.h"
#include "ui/manager/scrolling/ScrollRect.h"

namespace Engine {
class Image;
}

namespace Halvix {

/// Marks a page, so that a pager can open on the most important one.
class ScrollViewPagePriority : public EngineBehaviour {
public:
    static void Describe(Engine::Type<ScrollViewPagePriority>& type);

    int priority = 0;
};

/// Makes a pager of a scroll view. The content's active children are the pages; a drag settles on the one
/// that shows most, or after a flick on its neighbour.
class ScrollViewPageSnap : public EngineBehaviour {
public:
    static void Describe(Engine::Type<ScrollViewPageSnap>& type);

    Event<Vector2, Vector2, bool> draggingOverLimit;  ///< The scroll view's.

    int PageCount() const { return static_cast<int>(pageList.size()); }
    int ActivePage() const { return std::clamp(targetPage, 0, std::max(0, PageCount() - 1)); }
    /// Ignored during a drag.
    void SetActivePage(int page);
    /// The first of the highest priority; 0 when none is above 0.
    int PriorityPage() const;
    bool Interactable() const { return scrollRect->Interactable(); }
    void SetInteractable(bool value) { scrollRect->SetInteractable(value); }
    /// Whether a drag has ever interrupted it, and whether it has ever settled.
    bool Cancelled() const { return cancelled; }
    bool Finished() const { return finished; }

    void HandleCreated() override;
    void HandleEnabled() override { RefreshPages(); }
    void HandleDestroyed() override;
    UpdateState OnUpdate() override;

private:
    static constexpr float PositionDifferenceEpsilon = 0.000001f;

    struct Page {
        int Priority() const { return pagePriority ? pagePriority->priority : 0; }

        Ref<Engine::RectTransform> rect;
        Ref<ScrollViewPagePriority> pagePriority;
    };

    void RefreshPages();
    void StartMoving();
    void UpdatePageList();
    void OnDraggingChanged(bool dragging);
    int ClosestPage() const;

    Ref<ScrollRect> scrollRect;
    Ref<Engine::RectTransform> content;
    float smoothing = 0.01f;
    float jogVelocityThreshold = 0.5f;  ///< Viewports a second.
    std::vector<Page> pageList;
    int targetPage = 0;
    bool refreshPages = false;
    bool cancelled = false;
    bool finished = false;
};

/// Shows a copy of `dot` for each page of a pager, the active page's in a colour of its own.
class ScrollViewPageDots : public EngineBehaviour {
public:
    static void Describe(Engine::Type<ScrollViewPageDots>& type);

    int DotCount() const { return static_cast<int>(dotList.size()); }

    void HandleCreated() override;
    void HandleFrame() override;

private:
    Ref<ScrollViewPageSnap> scrollView;
    Ref<Engine::Image> dot;
    Colour activeColour;
    Colour inactiveColour;
    std::vector<Ref<Engine::Image>> dotList;
};

}  // namespace Halvix
