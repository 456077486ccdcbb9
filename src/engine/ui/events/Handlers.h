#pragma once

#include "engine/object/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

// A component receives pointer events by implementing these. The target of a press, a click or a drag is the
// touched object, or else the nearest one above it with an enabled handler of that kind. Every such handler
// on the target is called.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Wherever the finger lifts; also as soon as another object starts to drag with it.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    /// The finger came down and lifted on this target, and no other object dragged with it.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

/// Reaches the object under the finger and all above it. Touching enters and lifting exits.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// A finger came down, and may go on to drag.
    virtual void OnPrepareDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// False to drag from the first pixel of movement.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~IDragHandler() = default;
};

/// Told when its object becomes the event system's selected one, and when it stops being that.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectHandler() = default;
};

/// Calls `visit(T&)` for each enabled component of the object that is a T. Components may be added meanwhile.
template <class T, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor&& visit) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->ActiveAndEnabled()) continue;
        if (T* match = Detail::ComponentAs<T>(*components[i])) visit(*match);
    }
}

/// The nearest object, from `start` upwards, that has an enabled Handler. Empty when there is none.
template <class Handler>
Ref<SceneObject> FindEventTarget(const Ref<SceneObject>& start) {
    for (Ref<Transform> at = start ? start->GetTransform() : nullptr; at; at = at->Parent()) {
        bool handles = false;
        ForEachEnabled<Handler>(*at->GetSceneObject(), [&](Handler&) { handles = true; });
        if (handles) return at->GetSceneObject();
    }
    return nullptr;
}

/// Calls every enabled handler on `target`, which may be empty. An exception ends only its own handler.
template <class Handler, class... Args>
void SendEvent(Ref<SceneObject> target, void (Handler::*method)(const Args&...), const Args&... args) {
    if (!target) return;
    ForEachEnabled<Handler>(
        *target, [&](Handler& handler) { Runtime::Current().Guard([&] { (handler.*method)(args...); }); });
}

/// Sends to the target found from `start` upwards, and gives that target.
template <class Handler>
Ref<SceneObject> SendEventUpwards(const Ref<SceneObject>& start, void (Handler::*method)(const PointerEvent&),
                                  const PointerEvent& event) {
    const Ref<SceneObject> target = FindEventTarget<Handler>(start);
    SendEvent(target, method, event);
    return target;
}

}  // namespace Engine
