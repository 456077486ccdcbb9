/*
 * Gives the engine's button a look made of child parts that are switched on and off, and a press
 * that repeats while it is held. Pointer down starts the Repeat routine, whose handle also marks
 * that a press is running; pointer up stops it and reports whether the release counts. Focus, kept
 * by enter and exit, gates both the repeat clock and that result. AntiButton reports the reverse:
 * presses and lifts that miss its object.
 */
#include "ui/manager/controls/HalvixButton.h"

#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Halvix {

using Engine::PointerButton;
using Engine::PointerEvent;
using Engine::SelectionState;

void HalvixButton::Describe(Engine::Type<HalvixButton>& type) {
    type.Base<Button>()
        .Base<IDebugLogType>()
        .Field("repeatDelay", &HalvixButton::repeatDelay)
        .Field("repeatDelayMininum", &HalvixButton::repeatDelayMininum)
        .Field("repeatDelayMaximum", &HalvixButton::repeatDelayMaximum)
        .Field("repeatRateDuration", &HalvixButton::repeatRateDuration);
}

void HalvixButton::HandleCreated() {
    Button::HandleCreated();
    // Inactive parts are searched too, since a part for another state may start out hidden.
    GetSceneObject()->ForEachComponentInChildren<Transform>(Engine::Search::All, [&](const Transform& part) {
        if (part.Name().ends_with("_on")) onList.push_back(part.GetSceneObject());
        if (part.Name().ends_with("_off")) offList.push_back(part.GetSceneObject());
        if (part.Name().ends_with("_down")) downList.push_back(part.GetSceneObject());
    });
}

void HalvixButton::HandleFirstFrame() {
    Button::HandleFirstFrame();
    ShowEnabled(Interactable());
}

// A press cut short here ends without PressHasEnded, because StopRepeat is bypassed.
void HalvixButton::HandleDisabled() {
    // The finger's lifting will not reach a disabled button.
    std::exchange(repeatCoroutine, nullptr).Stop();
    hasFocus = false;
    Button::HandleDisabled();
}

void HalvixButton::ShowState(SelectionState state, bool instant) {
    Button::ShowState(state, instant);
    switch (state) {
        case SelectionState::Normal: return ShowEnabled(true);
        case SelectionState::Highlighted:
        case SelectionState::Selected: return ShowEnabled(Interactable());
        case SelectionState::Disabled: return ShowEnabled(false);
        case SelectionState::Pressed:
            // Without a part for the pressed state, the button keeps its present look instead of
            // going blank.
            if (!downList.empty()) ShowLists(false, false, true);
    }
}

void HalvixButton::ShowLists(bool on, bool off, bool down) {
    const auto show = [](const std::vector<Ref<SceneObject>>& parts, bool active) {
        for (const Ref<SceneObject>& part : parts) {
            if (part) part->SetActive(active);
        }
    };
    show(onList, on);
    show(offList, off);
    show(downList, down);
}

void HalvixButton::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (event.button == PointerButton::Left) hasFocus = true;
}

void HalvixButton::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    if (event.button == PointerButton::Left) hasFocus = false;
}

void HalvixButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // A second left press during a running one is ignored, so it neither restarts the clock nor
    // reports another start.
    if (event.button != PointerButton::Left || repeatCoroutine) return;
    // Remembered for the whole press: a button that becomes interactable halfway through still
    // reports false.
    valid = Interactable();
    PressHasStarted(valid);
    // Checked after PressHasStarted, whose handlers may have disabled the button.
    if (ActiveAndEnabled()) repeatCoroutine = BeginRoutine(Repeat());
}

void HalvixButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (event.button == PointerButton::Left) StopRepeat();
}

void HalvixButton::StopRepeat() {
    if (!repeatCoroutine) return;
    // Cleared before PressHasEnded, so its handlers already see the press as over.
    std::exchange(repeatCoroutine, nullptr).Stop();
    PressHasEnded(valid && Interactable() && hasFocus);
}

Routine HalvixButton::Repeat() {
    float delay = repeatDelay;
    float accumulated = 0;
    float elapsed = 0;
    while (true) {
        // The clock stands still while the finger is off the button and goes on from there when it
        // returns. It uses unscaled time, so slowing or pausing the game's time does not affect
        // it.
        if (hasFocus) elapsed += Service<Engine::Time>().UnscaledDeltaTime();
        if (hasFocus && elapsed > delay) {
            // The remainder carries over: 0.52 against a delay of 0.5 leaves 0.02 towards the next
            // repeat.
            elapsed -= delay;
            const float share = repeatRateDuration > 0 ? accumulated / repeatRateDuration : 1;
            // With a first delay of 0.5, limits of 0.3 and 0.1 and a duration of 2, the second
            // delay is 0.3, as nothing had accumulated yet. The third has a share of 0.5 / 2 =
            // 0.25 and is 0.25. A duration of zero goes straight to the second limit.
            accumulated += std::exchange(delay, Maths::Lerp(repeatDelayMininum, repeatDelayMaximum, share));
            PressHasRepeated(valid && Interactable());
        }
        co_await NextFrame();
    }
}

void AntiButton::HandleFrame() {
    const Engine::Input& input = Service<Engine::Input>();
    // The handlers are checked before IsHit, so no raycast is spent on an event that nobody
    // listens to.
    if (input.PointerDown() && onPressedDown.HasHandlers()) {
        if (!IsHit(input.PointerPosition())) onPressedDown();
    } else if (input.PointerUp() && onPressedUp.HasHandlers() && !IsHit(input.PointerPosition())) {
        onPressedUp();
    }
}

bool AntiButton::IsHit(Vector2 position) const {
    std::vector<Engine::UiHit> hits;
    Engine::EventSystem::Current()->RaycastAll({.position = position}, hits);
    // The whole list of hits is searched, not just the topmost, so a part of this object that lies
    // under something else still counts.
    return std::ranges::any_of(hits, [&](const Engine::UiHit& hit) {
        return hit.object->GetTransform()->IsChildOf(GetTransform());
    });
}

}  // namespace Halvix
