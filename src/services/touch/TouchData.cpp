/*
 * Takes in one finger's state each frame and works out where its touch began, whether it has moved
 * and how it stands with the UI.
 */
#include "services/touch/TouchData.h"

#include "core/device/ScreenSizeHelper.h"

namespace Halvix {

void TouchData::Update(const Engine::Touch& platformTouch, Vector2 touchOffset, bool overUi) {
    touch = platformTouch;
    offset = touchOffset;
    if (Phase() == TouchPhase::Began) {
        hasAlwaysBeenOverUi = didBeginOverUi = overUi;
        startPosition = touch.position;
        moved = false;
    } else if (!IsActive()) {
        // The UI may have forgotten a finger that has lifted.
        overUi = wasOverUiLastFrame;
    }
    OverUiUpdate(overUi);
    wasOverUiLastFrame = overUi;
    // Once set, this holds until the next Began, even if the finger returns to its start.
    moved = moved || ScreenSizeHelper::ConvertPixelsToInches(DeltaPositionFromTouchStart().Magnitude()) >
                         IntentionalMovementThresholdInInches;
}

void TouchData::OverUiUpdate(bool overUi) {
    if (!overUi) hasAlwaysBeenOverUi = false;
    isOverUi = overUi;
}

}  // namespace Halvix
