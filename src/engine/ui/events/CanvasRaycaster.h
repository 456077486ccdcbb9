#pragma once

#include <vector>

#include "engine/object/UpdateList.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerEvent.h"

namespace Engine {

/// Makes the graphics of the canvas beside it touchable, and those of nested canvases that have no raycaster
/// of their own.
class CanvasRaycaster : public UiBehaviour {
public:
    static void Describe(Type<CanvasRaycaster>& type);

    static UpdateList<CanvasRaycaster>& AllEnabled();

    /// Appends the graphics at the event's position, the topmost first. It works while disabled too.
    virtual void Raycast(const PointerEvent& event, std::vector<UiHit>& hits);

    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool Covers(const Canvas& canvas) const;
};

}  // namespace Engine
