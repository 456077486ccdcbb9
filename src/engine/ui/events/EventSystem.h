#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

class InputModule;

/// Runs the input module beside it every frame, before all frame hooks, and knows what the UI has under a
/// screen point and which object is selected. Without one no UI can be touched.
class EventSystem final : public Component {
public:
    static void Describe(Type<EventSystem>& type);

    /// Of the enabled ones, that which was enabled first. Empty when there is none.
    static Ref<EventSystem> Current();

    /// Replaces `hits` by what every enabled raycaster finds at the event's position, the topmost first.
    void RaycastAll(const PointerEvent& event, std::vector<UiHit>& hits) const;
    /// Whether any finger, or that one, is over a UI object. It holds in the frame in which the finger lifts.
    bool IsPointerOverUi() const;
    bool IsPointerOverUi(int pointerId) const;

    const Ref<SceneObject>& Selected() const { return selected; }
    void SetSelected(const Ref<SceneObject>& value);

    void HandleEnabled() override;
    void HandleDisabled() override;

    /// How many pixels a finger moves before a press becomes a drag.
    float dragThreshold = 10;

private:
    Ref<SceneObject> selected;
};

}  // namespace Engine
