#pragma once

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {

/// What happens when the content reaches its end.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Lets a finger drag its content about inside a viewport. Let go, the content coasts and springs back from
/// beyond its ends, in unscaled time.
class ScrollView : public UiBehaviour, public IDragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// With the normalised position, once in each frame in which that has changed.
    Event<Vector2> Scrolled;

    const Ref<RectTransform>& Content() const { return content; }
    /// Unless one is set, the view's own rectangle.
    RectTransform& Viewport() const { return viewport ? *viewport : GetRectTransform(); }

    /// The content's rectangle in the viewport's space. Where it is smaller than the viewport it is grown to
    /// that size about its pivot.
    Rect ContentBounds() const;
    bool ContentExceedsViewport(Axis axis) const;

    /// 0 with the content's left or bottom end in view and 1 with the other end. It goes beyond them while
    /// the content is pulled past an end, and is 0 on an axis on which the content fits.
    Vector2 NormalisedPosition() const;
    /// Both bring layouts up to date first, and stop the axis that they move.
    void SetNormalisedPosition(Vector2 position);
    void SetNormalisedPosition(Axis axis, float position);

    /// Of the content, in local units of its parent a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }

    bool IsDragged() const { return dragPointer.has_value(); }
    /// Lets go of the content although the finger is still down.
    void CancelDrag() { dragPointer.reset(); }

    void OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void HandleLateFrame() override;
    void HandleDisabled() override;

    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  ///< About how many seconds the way back takes.
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that coasting content has a second later.

private:
    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    /// How far the content, moved by `shift`, would have to come back to cover the viewport.
    Vector2 Overshoot(Vector2 shift) const;
    void MoveContent(Vector2 position);
    void Coast(float deltaTime);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Vector2 velocity;
    std::optional<int> dragPointer;
    Vector2 dragStart;  ///< The finger, in the viewport's space.
    Vector2 contentAtDragStart;
    Vector2 lastContentPosition;
    Vector2 reportedPosition;
};

}  // namespace Engine
