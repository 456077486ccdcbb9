/*
 * Remembers what each finger went down on and compares it with what lies under the finger when it
 * lifts, raising the tap event on a match. Records are kept by finger id from the frame a touch
 * begins until it ends. New and ended touches are handled before the base module processes its
 * input, so tap listeners run first.
 */
#include "ui/manager/input/StandaloneInputModuleExtended.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/widgets/Button.h"

namespace Halvix {

bool StandaloneInputModuleExtended::GetHasTouchedAndLiftedOnSameUiObject(const TouchedObjectInfo& down,
                                                                         const TouchedObjectInfo& up) {
    // Without this, a touch that began and ended on nothing would match, as two nulls are equal.
    if (!down.HasObject()) return false;
    if (down.touchedObject == up.touchedObject) return true;
    // Going down on a button's label and lifting from its icon is still a tap on that button.
    return down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject;
}

TouchedObjectInfo StandaloneInputModuleExtended::GetPressedObjectInfo(
    const Engine::PointerEvent& pointerEvent) {
    const Ref<SceneObject>& touched = pointerEvent.currentHit.object;
    const Ref<Engine::Button> button = touched ? touched->GetComponentInParent<Engine::Button>() : nullptr;
    return {touched, button ? button->GetSceneObject() : nullptr};
}

void StandaloneInputModuleExtended::Process() {
    for (const Engine::Touch& touch : Service<Engine::Input>().Touches()) {
        if (touch.phase == Engine::TouchPhase::Began) {
            uiInteractionTouches.push_back({GetPressedObjectInfo(PointerEventOf(touch)), touch.fingerId});
        } else if (!touch.IsDown()) {
            // A listener's exception must not keep the pressed control from being released.
            Engine::Runtime::Current().Guard([&] { TouchUp(PointerEventOf(touch)); });
        }
    }
    InputModule::Process();
}

void StandaloneInputModuleExtended::TouchUp(const Engine::PointerEvent& pointerEvent) {
    const auto record =
        std::ranges::find(uiInteractionTouches, pointerEvent.pointerId, &TouchUiInteractionInfo::touchId);
    // A finger with no recorded start has nothing to compare with.
    if (record == uiInteractionTouches.end()) return;
    const TouchedObjectInfo down = record->onTouchDownUiObject;
    // The record goes before listeners run, so an exception cannot leave it behind for a later
    // touch with the same id. What it held was copied first, because erasing invalidates the
    // iterator.
    uiInteractionTouches.erase(record);

    const TouchedObjectInfo up = GetPressedObjectInfo(pointerEvent);
    if (GetHasTouchedAndLiftedOnSameUiObject(down, up) && up.touchedObject->Tag() != InvisibleUiTag)
        validTapOnUiObjectEvent(up);
}

}  // namespace Halvix
