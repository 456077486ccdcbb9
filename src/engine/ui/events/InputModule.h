#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

class EventSystem;
struct Touch;

/// Turns the frame's touches into pointer events, for the event system beside it.
class InputModule : public Component {
public:
    static void Describe(Type<InputModule>& type);

    /// The step of each frame.
    virtual void Process();

    /// Whether that finger, or with none given any finger, was over a UI object at this frame's step.
    bool IsPointerOverUi(std::optional<int> pointerId) const;
    /// Lets go of whatever is pressed, dragged or entered, without a click.
    void CancelPointers();

    void HandleDisabled() override { CancelPointers(); }

protected:
    /// The event of a touch as it is now, with what it hits. Reading it changes nothing, so an override of
    /// Process may look before it calls this class's.
    PointerEvent PointerEventOf(const Touch& touch) const;

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        std::vector<Ref<SceneObject>> entered;
        bool lifted = false;
    };

    void Step(Pointer& pointer, const Touch& touch);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, const Ref<SceneObject>& object);
    EventSystem& System() const;

    std::vector<Pointer> pointers;
    mutable std::vector<UiHit> hits;
    bool processing = false;
    bool cancelWanted = false;
};

}  // namespace Engine
