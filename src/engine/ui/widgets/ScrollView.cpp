/*
 * Moves content within a viewport, under a finger in OnDrag and by its own velocity in Coast,
 * which HandleLateFrame runs while nothing is dragged. Both use Overshoot, the signed way back to
 * the nearest valid place, and write through MoveContent, which leaves a locked axis as it is.
 * During a drag the late frame derives the velocity from the content's movement, so that it coasts
 * on from there when released. The frame ends by raising Scrolled if the normalised position has
 * changed.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/object/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float Slack = 0.01f;       ///< Distances below this are rounding.
constexpr float SlowestSpeed = 1;    ///< Units a second.
constexpr float Stiffness = 0.55f;   ///< How far the content first follows a finger past its end.
constexpr float SpeedTracking = 20;  ///< How quickly, per second, the velocity follows the finger's.

/// How far past its end content goes when it is pulled that far. It never leaves the viewport.
float Stretch(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view of 100, a pull of 100 gives 5500 / 155, about 35.5. The sign of the pull is kept,
    // as only the divisor takes its absolute value.
    return pull * Stiffness * viewLength / (std::abs(pull) * Stiffness + viewLength);
}

/// The pull that gives a stretch.
float PullFor(float stretch, float viewLength) {
    if (viewLength <= 0) return 0;
    // Stretch solved for the pull: 35.5 in a view of 100 gives about 100 again. The floor of 1
    // keeps the divisor positive for content that is a whole view length or more past its end.
    return stretch * viewLength / (Stiffness * std::max(viewLength - std::abs(stretch), 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Base<UiBehaviour>()
        .Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate);
}

Rect ScrollView::ContentBounds() const {
    if (!content) return Viewport().Rectangle();
    const Rect own = content->RectangleIn(Viewport());
    // Zero on an axis that the content fills. Content of 60 in a view of 100 lacks 40, and with a
    // pivot of 0.5 its lower edge moves out by 20.
    const Vector2 lack = Vector2::Max({}, Viewport().Size() - own.Size());
    return {own.Min() - Vector2::Scale(lack, content->Pivot()), own.Size() + lack};
}

bool ScrollView::ContentExceedsViewport(Axis axis) const {
    return ContentBounds().Size()[axis] > Viewport().Size()[axis] + Slack;
}

Vector2 ScrollView::NormalisedPosition() const {
    const Rect bounds = ContentBounds(), view = Viewport().Rectangle();
    Vector2 position;
    for (const Axis axis : {AxisX, AxisY}) {
        const float range = bounds.Size()[axis] - view.Size()[axis];
        // Content that fits has no range to divide by and stays at 0.
        if (range <= Slack) continue;
        // An end is exactly 0 or 1, or rounding would read as a pull past it.
        const float travelled = view.Min()[axis] - bounds.Min()[axis];
        if (std::abs(travelled) < Slack) continue;
        // Content of 300 in a view of 100 has a range of 200, so 50 travelled is 0.25.
        position[axis] = std::abs(travelled - range) < Slack ? 1 : travelled / range;
    }
    return position;
}

void ScrollView::SetNormalisedPosition(Vector2 position) {
    for (const Axis axis : {AxisX, AxisY}) SetNormalisedPosition(axis, position[axis]);
}

void ScrollView::SetNormalisedPosition(Axis axis, float position) {
    if (!content) return;
    Layout::RebuildMarked();
    const Rect bounds = ContentBounds(), view = Viewport().Rectangle();
    // The inverse of NormalisedPosition: with the view's edge at 0 and a range of 200, 0.25 puts
    // the content's edge at -50.
    const float wantedMin = view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]);
    Vector2 shift;
    shift[axis] = wantedMin - bounds.Min()[axis];
    if (std::abs(shift[axis]) < Slack) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    velocity[axis] = 0;
}

Vector2 ScrollView::Overshoot(Vector2 shift) const {
    Vector2 back;
    if (movement == ScrollMovement::Unrestricted) return back;
    const Rect bounds = ContentBounds(), view = Viewport().Rectangle();
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Scrolls(axis)) continue;
        // With a view from 0 to 100 and content from 30 to 330, low is -30, the move that closes
        // the gap. The bounds are at least as large as the view, so low is not less than high and
        // at most one end can be open.
        const float low = view.Min()[axis] - bounds.Min()[axis] - shift[axis];
        const float high = view.Max()[axis] - bounds.Max()[axis] - shift[axis];
        back[axis] = low < -Slack ? low : high > Slack ? high : 0;
    }
    return back;
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::OnPrepareDrag(const PointerEvent& event) {
    // OnBeginDrag leaves the velocity alone, so it is here that coasting content is stopped.
    if (event.button == PointerButton::Left) velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !ActiveAndEnabled() || !content) return;
    // From now on OnDrag and OnEndDrag ignore events with another pointer id.
    dragPointer = event.pointerId;
    dragStart = Viewport().ScreenToLocal(event.position, event.pressHit.camera).value_or(Vector2());
    contentAtDragStart = lastContentPosition = content->AnchoredPosition();
    if (movement != ScrollMovement::Elastic) return;
    // Content that is caught on its way back carries on from where it is.
    const Vector2 back = Overshoot({});
    for (const Axis axis : {AxisX, AxisY}) {
        // Puts the pull in place of the stretch that is seen, because OnDrag stretches the
        // position again. Content 35.5 past its end in a view of 100 starts as if pulled by 100,
        // and the first OnDrag shows it at 35.5 still.
        contentAtDragStart[axis] += back[axis] - PullFor(back[axis], Viewport().Size()[axis]);
    }
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (dragPointer != event.pointerId || !content) return;
    const auto finger = Viewport().ScreenToLocal(event.position, event.pressHit.camera);
    if (!finger) return;
    Vector2 position = contentAtDragStart + *finger - dragStart;
    // Overshoot measures from where the content is now, so it is given the step from there to the
    // wanted position.
    const Vector2 back = Overshoot(position - content->AnchoredPosition());
    // This brings the content right back to its end, which is all that clamping needs. Elastic
    // movement then lets it out again by the stretched part of the pull.
    position += back;
    if (movement == ScrollMovement::Elastic) {
        position -= {Stretch(back.x, Viewport().Size().x), Stretch(back.y, Viewport().Size().y)};
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragPointer == event.pointerId) CancelDrag();
}

void ScrollView::Coast(float deltaTime) {
    const Vector2 back = Overshoot({});
    if (back == Vector2::Zero() && velocity == Vector2::Zero()) return;
    Vector2 position = content->AnchoredPosition();
    for (const Axis axis : {AxisX, AxisY}) {
        float& speed = velocity[axis];
        if (movement == ScrollMovement::Elastic && back[axis] != 0) {
            const float end = position[axis] + back[axis];
            // `speed` is updated by reference, so content that coasts past its end takes its speed
            // into the spring.
            position[axis] =
                Maths::SmoothDamp(position[axis], end, speed, elasticity, Maths::Infinity, deltaTime);
            if (std::abs(end - position[axis]) > 10 * Slack) continue;
            position[axis] = end;
            speed = 0;
        } else {
            // The power makes the decay independent of the frame rate: at 0.135, two frames of
            // half a second each keep about 0.367, together 0.135.
            speed *= inertia && Scrolls(axis) ? std::pow(decelerationRate, deltaTime) : 0;
            // Decay alone would never reach zero, and the content would creep on.
            if (std::abs(speed) < SlowestSpeed) speed = 0;
            position[axis] += speed * deltaTime;
        }
    }
    if (movement == ScrollMovement::Clamped) {
        const Vector2 excess = Overshoot(position - content->AnchoredPosition());
        position += excess;
        // Only the axis that hit an end stops; the other coasts on.
        velocity = {excess.x != 0 ? 0 : velocity.x, excess.y != 0 ? 0 : velocity.y};
    }
    MoveContent(position);
}

void ScrollView::HandleLateFrame() {
    if (!content) return;
    // The bounds read below depend on the content's size, so pending layouts have to be done
    // first.
    Layout::RebuildMarked();
    const float deltaTime = std::min(Service<Time>().UnscaledDeltaTime(), Time::MaximumDeltaTime);
    if (deltaTime > 0 && !IsDragged()) {
        Coast(deltaTime);
    } else if (deltaTime > 0 && inertia) {
        const Vector2 speed = (content->AnchoredPosition() - lastContentPosition) / deltaTime;
        // Blending evens out jerky frames: one of 0.02 seconds takes the velocity 0.4 of the way
        // to the measured speed.
        velocity = Vector2::Lerp(velocity, speed, deltaTime * SpeedTracking);
    }
    lastContentPosition = content->AnchoredPosition();
    // A handler that moves the content causes no nested event; the change is reported in a later
    // frame.
    if (Replace(reportedPosition, NormalisedPosition())) Scrolled(reportedPosition);
}

void ScrollView::HandleDisabled() {
    CancelDrag();
    velocity = {};
}

}  // namespace Engine
