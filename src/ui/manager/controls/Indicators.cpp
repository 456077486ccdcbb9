/*
 * Per-frame updates for two UI components: one spins its transform, the other sizes its rectangle
 * to show a progress value. The bar turns its anchors into insets in HandleFirstFrame, and
 * HandleFrame then combines those stored insets with the parent's current size, so the first-frame
 * step has to run before any frame is handled.
 */
#include "ui/manager/controls/Indicators.h"

#include "engine/object/Time.h"

namespace Halvix {

using Engine::RectEdge;

void UiSpinner::Describe(Engine::Type<UiSpinner>& type) {
    type.Base<Component>().Field("speed", &UiSpinner::speed);
}

void UiSpinner::HandleFrame() {
    const Quaternion turn = Quaternion::Euler({0, 0, speed * Service<Engine::Time>().DeltaTime()});
    // The turn is the right-hand factor, so it is applied about the object's own axis, after the
    // rotation it already has.
    GetTransform()->SetLocalRotation(GetTransform()->LocalRotation() * turn);
}

void ProgressBarScaler::Describe(Engine::Type<ProgressBarScaler>& type) {
    type.Base<EngineBehaviour>()
        .Field("edge", &ProgressBarScaler::edge)
        .Field("progress", &ProgressBarScaler::progress)
        .Field("minimumScale", &ProgressBarScaler::minimumScale)
        .Field("maximumScale", &ProgressBarScaler::maximumScale);
}

void ProgressBarScaler::HandleFirstFrame() {
    localTransform = GetTransform().Cast<Engine::RectTransform>();
    parentTransform = localTransform->ParentRect();
    const Vector2 size = localTransform->Size();
    if (!parentTransform || size.x == 0 || size.y == 0) localTransform->SetSize(Engine::AxisX, 1);
    // HandleFrame reads the parent without a check, so a bar that has none must stop here.
    if (!parentTransform) return SetEnabled(false);

    const Vector2 room = parentTransform->Size();
    // Anchors are fractions of the parent: a minimum of 0.1 in a parent 200 wide gives a left
    // inset of 20.
    const Vector2 before = Vector2::Scale(localTransform->AnchorMin(), room);
    const Vector2 after = Vector2::Scale(Vector2::One() - localTransform->AnchorMax(), room);
    insets = {before.x, before.y, after.x, after.y};
}

float ProgressBarScaler::Inset() const {
    switch (edge) {
        case RectEdge::Left: return insets.left;
        case RectEdge::Right: return insets.right;
        case RectEdge::Top: return insets.top;
        case RectEdge::Bottom: return insets.bottom;
    }
    throw InvalidOperationError("Unsupported edge mode");
}

void ProgressBarScaler::HandleFrame() {
    const Vector2 room = parentTransform->Size();
    const float length = edge == RectEdge::Left || edge == RectEdge::Right ? room.x : room.y;
    // With scales of 0 and 1, a progress of 0.25 in a parent 200 wide gives a bar 50 long.
    localTransform->SetInsetAndSize(edge, Inset(),
                                    length * Maths::Lerp(minimumScale, maximumScale, progress));
}

}  // namespace Halvix
