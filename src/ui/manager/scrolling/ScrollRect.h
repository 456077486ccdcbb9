#pragma once

#include "core/Vocabulary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"

namespace Halvix {

/// The framework's scroll view, which reports what happens to it and can be switched off.
class ScrollRect : public Engine::ScrollView {
public:
    /// Content that fits is centred and does not scroll; content that does not fit keeps to this side.
    enum class AdaptiveMode {
        None,
        TopLeft,
        TopCentre,
        TopRight,
        MiddleLeft,
        MiddleRight,
        BottomLeft,
        BottomCentre,
        BottomRight
    };

    static void Describe(Engine::Type<ScrollRect>& type);

    Event<> startedScrolling;
    Event<Vector3> ContentSizeHasChanged;  ///< Also when the content has other children.
    Event<bool> draggingChanged;
    /// With how far past its ends the normalised position is, the velocity, and whether the finger is still
    /// down.
    Event<Vector2, Vector2, bool> draggingOverLimit;

    bool Dragging() const { return dragging; }
    bool Interactable() const { return !interactionDisabled; }
    /// Switching it off ends a drag.
    void SetInteractable(bool value);
    /// In viewports a second.
    Vector2 ScaledVelocity() const;
    /// In the viewport's space.
    Rect GetContentRectangle(const Engine::RectTransform& part) const { return part.RectangleIn(Viewport()); }

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void HandleCreated() override;
    void HandleLateFrame() override;
    void HandleDisabled() override;

private:
    void SetDragging(bool value);
    bool ContentChildrenChanged();
    void Adapt();

    AdaptiveMode adaptiveMode = AdaptiveMode::None;
    std::vector<Ref<Transform>> contentSet;
    std::optional<Vector2> draggedOverLimit;
    Vector3 currentContentSize;
    bool dragging = false;
    bool interactionDisabled = false;
    bool originalHorizontal = false;
    bool originalVertical = false;
};

/// What the pager and the selector share: easing a scroll view to a place, unless a finger takes over.
namespace ScrollEasing {

/// The normalised position at which a point of `content`'s local space is at the viewport's bottom left.
Vector2 PositionShowing(const ScrollRect& view, const Engine::RectTransform& content, Vector2 point);
/// This frame's step. `smoothing` is the share of the way that is left after a second.
Vector2 Step(const ScrollRect& view, Vector2 target, float smoothing);
/// The squared distance at which it has arrived: about one unit of the content, and at least `epsilon`.
float Threshold(const Engine::RectTransform& content, float epsilon);

}  // namespace ScrollEasing

}  // namespace Halvix
