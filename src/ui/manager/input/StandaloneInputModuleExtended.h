#pragma once

#include "engine/ui/events/InputModule.h"
#include "ui/binding/UiNodeHost.h"

namespace Halvix {

/// The UI manager's input module, which also reports taps that went down and up on one UI object.
class StandaloneInputModuleExtended : public Engine::InputModule {
public:
    using TouchedObjectInfo = Halvix::TouchedObjectInfo;

    /// A tap on an object with this tag is not reported.
    static constexpr std::string_view InvisibleUiTag = "InvisibleUI";

    Event<const TouchedObjectInfo&> validTapOnUiObjectEvent;  ///< With what the finger lifted from.

    /// Two parts of one button count as the same object.
    static bool GetHasTouchedAndLiftedOnSameUiObject(const TouchedObjectInfo& down,
                                                     const TouchedObjectInfo& up);

    void Process() override;

protected:
    static TouchedObjectInfo GetPressedObjectInfo(const Engine::PointerEvent& pointerEvent);

private:
    struct TouchUiInteractionInfo {
        TouchedObjectInfo onTouchDownUiObject;
        int touchId;
    };

    void TouchUp(const Engine::PointerEvent& pointerEvent);

    std::vector<TouchUiInteractionInfo> uiInteractionTouches;
};

}  // namespace Halvix
