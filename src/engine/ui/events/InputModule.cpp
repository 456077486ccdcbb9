/*
 * Turns touches into pointer events, with one Pointer per finger that remembers its targets
 * between frames. Process matches each touch to its pointer and runs Step, which raycasts, updates
 * hovering, and then presses, drags or releases. Targets are fixed when the finger comes down, so
 * a drag keeps its receiver wherever the finger goes. Handlers run in the middle of this and may
 * cancel all pointers, which is put off until the loop is over.
 */
#include "engine/ui/events/InputModule.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Handlers.h"

namespace Engine {
namespace {

template <class Pointers>
auto FindPointer(Pointers& pointers, int id) {
    return std::ranges::find(pointers, id, [](const auto& pointer) { return pointer.event.pointerId; });
}

}  // namespace

void InputModule::Describe(Type<InputModule>& type) {
    type.Base<Component>();
}

// The module needs an EventSystem on the same object, as the result is dereferenced unchecked.
EventSystem& InputModule::System() const {
    return *GetComponent<EventSystem>();
}

PointerEvent InputModule::PointerEventOf(const Touch& touch) const {
    const auto known = FindPointer(pointers, touch.fingerId);
    const bool begins = touch.phase == TouchPhase::Began || known == pointers.end();
    // A known finger continues from its last event, keeping its press data and drag state. The
    // delta comes from the old position, so it must be taken before that is overwritten: from x
    // 100 to 130 it is 30, and for a new touch 0.
    PointerEvent event =
        begins ? PointerEvent{.pointerId = touch.fingerId, .position = touch.position} : known->event;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    System().RaycastAll(event, hits);
    event.currentHit = hits.empty() ? UiHit() : hits.front();
    hits.clear();
    if (begins) {
        event.pressPosition = event.position;
        event.pressHit = event.currentHit;
        event.clickCount = touch.tapCount;
    }
    return event;
}

bool InputModule::IsPointerOverUi(std::optional<int> pointerId) const {
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) {
        return (!pointerId || pointer.event.pointerId == pointerId) &&
               !pointer.event.currentHit.object.Empty();
    });
}

void InputModule::Process() {
    // Lifted pointers last until the next call, so IsPointerOverUi still answers for them in the
    // frame of the lift.
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.lifted; });
    processing = true;
    for (const Touch& touch : Service<Input>().Touches()) {
        auto pointer = FindPointer(pointers, touch.fingerId);
        if (pointer == pointers.end()) {
            // Starting at the touch's position makes the first delta zero, even for a finger first
            // met in mid-touch.
            pointer = pointers.insert(pointer,
                                      {.event = {.pointerId = touch.fingerId, .position = touch.position}});
        }
        // An exception costs only this finger its step; the others go on and the flag below is
        // still cleared.
        Runtime::Current().Guard([&] { Step(*pointer, touch); });
    }
    processing = false;
    // The flag must be down by now, or CancelPointers would merely postpone itself again.
    if (std::exchange(cancelWanted, false)) CancelPointers();
}

void InputModule::CancelPointers() {
    // Step holds a reference into the vector, which emptying it now would leave dangling.
    if (processing) {
        cancelWanted = true;
        return;
    }
    // The list is emptied first, so a handler that cancels again finds nothing to release twice. A
    // finger still down comes back next frame as a pointer without targets and only hovers until
    // it touches anew.
    for (Pointer& pointer : std::exchange(pointers, {})) Release(pointer, false);
}

void InputModule::Step(Pointer& pointer, const Touch& touch) {
    // Ends a press left over from an earlier touch with the same finger id; a fresh pointer has
    // nothing to release.
    if (touch.phase == TouchPhase::Began) Release(pointer, false);
    pointer.event = PointerEventOf(touch);
    pointer.lifted = !touch.IsDown();
    Hover(pointer, pointer.event.currentHit.object);
    if (touch.phase == TouchPhase::Began) return Press(pointer);
    // The last movement is delivered before the release, so OnDrag comes before OnEndDrag. Only a
    // touch that ended normally may click, not one that was cancelled.
    if (pointer.event.delta != Vector2::Zero()) Drag(pointer);
    if (pointer.lifted) Release(pointer, touch.phase == TouchPhase::Ended);
}

void InputModule::Press(Pointer& pointer) {
    const Ref<SceneObject> touched = pointer.event.currentHit.object;
    // Touching anything outside the selected object clears the selection.
    if (FindEventTarget<ISelectHandler>(touched) != System().Selected()) System().SetSelected(nullptr);
    // Click and drag targets are looked up before OnPointerDown, whose handlers may change the
    // hierarchy.
    pointer.clickable = FindEventTarget<IClickHandler>(touched);
    pointer.draggable = FindEventTarget<IDragHandler>(touched);
    pointer.pressed = SendEventUpwards(touched, &IPressHandler::OnPointerDown, pointer.event);
    SendEvent(pointer.draggable, &IDragHandler::OnPrepareDrag, pointer.event);
}

void InputModule::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.draggable) return;
    if (!event.dragging) {
        bool usesThreshold = true;
        // One handler that declines the threshold is enough to start at once. Otherwise the
        // distance from the press counts, not the single step: with a threshold of 10, moves of 6
        // and 5 the same way start the drag on the second.
        ForEachEnabled<IDragHandler>(*pointer.draggable,
                                     [&](auto& handler) { usesThreshold &= handler.UsesDragThreshold(); });
        if (usesThreshold && Vector2::Distance(event.position, event.pressPosition) < System().dragThreshold)
            return;
        event.dragging = true;
        SendEvent(pointer.draggable, &IDragHandler::OnBeginDrag, event);
        // A drag by another object takes the finger away. When a list starts to scroll under a
        // pressed button, the button gets OnPointerUp now and no click later.
        if (pointer.clickable != pointer.draggable) pointer.clickable = nullptr;
        if (pointer.pressed != pointer.draggable) {
            SendEvent(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
    }
    SendEvent(pointer.draggable, &IDragHandler::OnDrag, event);
}

void InputModule::Release(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.event;
    // Targets are taken out of the pointer before any event is sent, so a second release sends
    // none of them again.
    const Ref<SceneObject> clickable = std::exchange(pointer.clickable, nullptr);
    const Ref<SceneObject> draggable = std::exchange(pointer.draggable, nullptr);
    SendEvent(std::exchange(pointer.pressed, nullptr), &IPressHandler::OnPointerUp, event);
    // If both sides are empty they are equal too, and SendEvent ignores the empty target.
    if (mayClick && clickable == FindEventTarget<IClickHandler>(event.currentHit.object)) {
        SendEvent(clickable, &IClickHandler::OnPointerClick, event);
    }
    if (event.dragging) SendEvent(draggable, &IDragHandler::OnEndDrag, event);
    event.dragging = false;
    Hover(pointer, nullptr);
}

void InputModule::Hover(Pointer& pointer, const Ref<SceneObject>& object) {
    // Only the difference is reported. Moving from one button to its neighbour in a panel exits
    // the first and enters the second, while the panel hears nothing. With no object, everything
    // entered is exited.
    std::erase_if(pointer.entered, [&](const Ref<SceneObject>& entered) {
        if (entered && object && object->GetTransform()->IsChildOf(entered->GetTransform())) return false;
        SendEvent(entered, &IHoverHandler::OnPointerExit, pointer.event);
        return true;
    });
    // Enters from the touched object outwards, skipping those above it that are entered already.
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        const Ref<SceneObject>& each = at->GetSceneObject();
        if (std::ranges::find(pointer.entered, each) != pointer.entered.end()) continue;
        pointer.entered.push_back(each);
        SendEvent(each, &IHoverHandler::OnPointerEnter, pointer.event);
    }
}

}  // namespace Engine
