/*
 * Pointer events are queued as they arrive, and Feedback later replays them to the node in the
 * same order. The back key is looked at first and, when reported, replaces the pointer input of
 * that frame. A reported press starts a timer, and once that has led to a hold, the click that
 * ends the press is swallowed. A second finger can cancel the rest of a touch, which lasts until
 * no touches remain. The draggable kind adds a drag that is stored by its handler and reported
 * from Refresh.
 */
#include "ui/populators/buttons/UiButtonPopulator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Resources.h"
#include "engine/format/Strings.h"
#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "ui/manager/screen/RectTransformExtensions.h"

namespace Halvix {

namespace {

double Now() {
    return Service<Engine::Time>().GameTime();
}

}  // namespace

void UiButtonPopulator::Describe(Engine::Type<UiButtonPopulator>& type) {
    type.Base<UiNodePopulator>()
        .Field("holdDownDuration", &UiButtonPopulator::holdDownDuration)
        .Field("multiTouchCancelsButtonInteraction", &UiButtonPopulator::multiTouchCancelsButtonInteraction)
        .Field("preventAccidentalSwipeTouch", &UiButtonPopulator::preventAccidentalSwipeTouch)
        .Field("accidentalSwipeMaxTime", &UiButtonPopulator::accidentalSwipeMaxTime)
        .Field("accidentalSwipeMinDistance", &UiButtonPopulator::accidentalSwipeMinDistance)
        .Field("animationBehaviour", &UiButtonPopulator::animationBehaviour);
}

void UiButtonPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    holdDuration = Wrap(node->holdDuration, holdDownDuration);
}

void UiButtonPopulator::HandleDisabled() {
    // Whatever is still queued or being timed is dropped, or it would be reported when the button
    // is next activated.
    clickStates.clear();
    pressedTime.reset();
    UiInteractablePopulator::HandleDisabled();
}

void UiButtonPopulator::Queue(ClickState state, const Engine::PointerEvent& event) {
    // One event is kept for the whole queue. If a press and a release arrive before the next
    // Feedback, both are reported with the data of the release.
    pointerData = event;
    clickStates.push_back(state);
}

void UiButtonPopulator::OnPointerDown(const Engine::PointerEvent& event) {
    Queue(ClickState::PressedDown, event);
    hasBeenTouchedDown = true;
    // Each new press starts with the cancellation lifted, even if an earlier touch was cancelled.
    cancelButtonInteractionsAfterTouchedDown = false;
    timeOnTouchDown = Now();
}

void UiButtonPopulator::OnPointerUp(const Engine::PointerEvent& event) {
    pressedTime.reset();  // Even if the release goes unreported.
    if (!cancelButtonInteractionsAfterTouchedDown) Queue(ClickState::PressedUp, event);
}

void UiButtonPopulator::OnPointerClick(const Engine::PointerEvent& event) {
    // A click is dropped only if it was both quick and far. With the limits at 0.25 seconds and 10
    // pixels, a release after 0.1 seconds and 30 pixels away counts as a swipe, but the same
    // distance after 0.4 seconds is still a click. The release itself is queued either way.
    const bool swiped = preventAccidentalSwipeTouch && Now() - timeOnTouchDown < accidentalSwipeMaxTime &&
                        Vector2::Distance(event.position, event.pressPosition) > accidentalSwipeMinDistance;
    if (!cancelButtonInteractionsAfterTouchedDown && !swiped) Queue(ClickState::Clicked, event);
}

void UiButtonPopulator::Feedback() {
    // Taken first, as the node's handlers may deactivate this view, or activate it and so come back here.
    const std::vector<ClickState> states = std::exchange(clickStates, {});
    const std::optional<Engine::PointerEvent> event = std::exchange(pointerData, std::nullopt);

    using BackButtonMode = UiDataStorageNodeButton::BackButtonMode;
    // When the button can't be pressed, the states taken above are lost rather than kept for a
    // later frame.
    if (Pressable()) {
        const BackButtonMode mode = node->backButtonMode;
        const bool backKeyReported = mode != BackButtonMode::None && ReportBackKey();
        // BackOnly ignores pointers altogether. In the other modes a reported back key drops this
        // frame's pointer states and puts off the hold check.
        if (!backKeyReported && mode != BackButtonMode::BackOnly) {
            for (const ClickState state : states) Report(state, event ? &*event : nullptr);
            ReportHold();
        }
    }
    // Runs last and whether or not the button is pressable, so the touch flags are cleared once
    // the fingers are up. A cancellation found here affects later events, not the ones just
    // reported.
    WatchTouches();
}

bool UiButtonPopulator::ReportBackKey() {
    const auto& input = Service<Engine::Input>();
    const bool down = input.KeyDown(Engine::Key::Escape);
    const bool up = input.KeyUp(Engine::Key::Escape);
    // The ray cast in Accessible is made only in a frame where the key went down or up.
    if (!(down || up) || !Accessible()) return false;

    if (down) node->OnPressedDown();
    // The press counts on release. If the key went down and up in one frame, the node hears down,
    // up and pressed in that order, without a pointer event.
    if (up) {
        node->OnPressedUp();
        node->OnPressed();
    }
    return true;
}

bool UiButtonPopulator::Accessible() const {
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    const Ref<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>();
    const Ref<Engine::RectTransform> rectangle = GetTransform().As<Engine::RectTransform>();
    if (!eventSystem || !canvas || !rectangle) return false;

    Engine::PointerEvent probe;
    probe.position = RectTransformExtensions::GetScreenRectangle(*rectangle, canvas).Centre();
    std::vector<Engine::UiHit> hits;
    eventSystem->RaycastAll(probe, hits);
    // Only the front hit matters, and it is traced to the object that would handle the press. A
    // graphic inside the button therefore still counts as the button, while another control in
    // front of it does not.
    return !hits.empty() &&
           Engine::FindEventTarget<Engine::IPressHandler>(hits.front().object) == GetSceneObject();
}

void UiButtonPopulator::Report(ClickState state, const Engine::PointerEvent* event) {
    // Every reported state ends the running timer, and only a press starts a new one.
    pressedTime.reset();
    switch (state) {
        case ClickState::PressedDown:
            // Set before the node is told, because its handler may deactivate the button.
            // HandleDisabled then clears the timer, and setting it afterwards would bring it back.
            pressedTime = Now();
            wasHeld = false;
            node->OnPressedDown(event);
            if (node->UseClickAnimation()) PlayClickAnimation();
            break;
        case ClickState::PressedUp: node->OnPressedUp(event); break;
        case ClickState::Clicked:
            // wasHeld stays set until the next press, so letting go after a hold does not count as
            // a press too.
            if (!wasHeld) node->OnPressed(event);
            break;
    }
}

void UiButtonPopulator::ReportHold() {
    // With no touches left there is nothing to hold, even if no release event came.
    if (Service<Engine::Input>().TouchCount() == 0) pressedTime.reset();
    // A duration of zero or less turns holds off. With 0.5, a press timed at 10.0 is reported as
    // held in the first check at 10.5 or later.
    if (!pressedTime || holdDuration.Value() <= 0 || Now() - *pressedTime < holdDuration.Value()) return;
    // Cleared before the node is told, so one press gives at most one hold.
    pressedTime.reset();
    wasHeld = true;
    node->OnHeld();
}

void UiButtonPopulator::WatchTouches() {
    if (!hasBeenTouchedDown) return;
    const int touches = Service<Engine::Input>().TouchCount();
    // Lifting one of two fingers does not undo this. The flag stays until all touches are gone or
    // a new press arrives.
    if (multiTouchCancelsButtonInteraction && touches >= 2) cancelButtonInteractionsAfterTouchedDown = true;
    if (touches == 0) hasBeenTouchedDown = cancelButtonInteractionsAfterTouchedDown = false;
}

void UiButtonPopulator::PlayClickAnimation() {
    if (!animationBehaviour) {
        animationBehaviour = GetSceneObject()->AddComponent<Engine::ClipPlayer>();
        animationBehaviour->SetAutoPlay(false);
    }
    // A clip cut off midway is first put back to its opening pose. Otherwise the button would keep
    // the half-finished pose wherever the next clip doesn't animate the same properties.
    if (animationBehaviour->IsPlaying()) {
        animationBehaviour->Rewind();
        animationBehaviour->Sample();
        animationBehaviour->Stop();
    }

    // The resource name ends in the lower-case enumerator name, so one called Bounce would give
    // "Animation/animation_button_bounce". If nothing loads under that name, the press goes
    // without an animation.
    const std::string name =
        "Animation/animation_button_" + Engine::Strings::ToLower(EnumName(node->animation.Value()));
    if (const auto clip = Service<Engine::Resources>().Load<Engine::AnimationClip>(name)) {
        animationBehaviour->SetClip(clip);
        animationBehaviour->Play();
    }
}

void UiButtonDraggablePopulator::Register(const Ref<UiDataStorageNode>& value) {
    UiButtonPopulator::Register(value.Cast<UiDataStorageNodeDraggableButton>());
}

void UiButtonDraggablePopulator::HandleDisabled() {
    dragData.reset();
    UiButtonPopulator::HandleDisabled();
}

bool UiButtonDraggablePopulator::Setup() {
    // Other kinds of node are refused here, which lets Refresh use the node as a draggable button
    // without checking its type.
    return node.Is<UiDataStorageNodeDraggableButton>() && UiButtonPopulator::Setup();
}

void UiButtonDraggablePopulator::Refresh() {
    UiButtonPopulator::Refresh();
    // Several drags before one Refresh overwrite each other and the last is reported. It is taken
    // even when the button can't be pressed, so an old drag never shows up later.
    const std::optional<Engine::PointerEvent> drag = std::exchange(dragData, std::nullopt);
    if (drag && Pressable()) node.As<UiDataStorageNodeDraggableButton>()->OnDrag(&*drag);
}

}  // namespace Halvix
