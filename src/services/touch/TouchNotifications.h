/*
 * Defines the messages that tell listeners how touches and gestures go on. A touch that begins or
 * continues has one message for the scene and one for the UI, and only the scene's carries a hit
 * test result. Single touches are held by a Ref of their own, while touch lists, hit results and
 * gesture data are views of the sender's storage, which must outlive the message. Counts are
 * worked out from the list when asked, so they follow the state of the touches at that moment.
 */
#pragma once

#include <algorithm>
#include <span>

#include "core/notifications/INotification.h"
#include "services/touch/InputGestures.h"
#include "services/touch/TouchableObject.h"

// The touch manager's messages. Their lists and references are good only during the delivery.

namespace Halvix {

/// Every touch of the frame, those that have just lifted included.
using TouchList = std::span<const Ref<TouchData>>;

// Lifted touches are still in the list, so its size is no substitute for this count. Three touches
// of which one has just lifted give 2, and an empty list gives 0.
inline int CountActive(TouchList touches) {
    return static_cast<int>(std::ranges::count_if(touches, &TouchData::IsActive));
}

/// A single touch has begun away from the UI.
struct NotificationFirstTouchBegun : BaseNotification {
    NotificationFirstTouchBegun(const Ref<TouchData>& newTouch, const TouchedObjectsInfo& touchedObjectsInfo)
        : newTouch(newTouch), touchedObjectsInfo(touchedObjectsInfo) {}

    Ref<TouchData> newTouch;
    // A false hasTouchedObject means that no touchable object was hit. A listener that needs the
    // result later copies the struct, not the reference.
    const TouchedObjectsInfo& touchedObjectsInfo;
};

struct NotificationFirstTouchBegunOverUi : BaseNotification {
    explicit NotificationFirstTouchBegunOverUi(const Ref<TouchData>& newTouchOverUi)
        : newTouchOverUi(newTouchOverUi) {}

    Ref<TouchData> newTouchOverUi;
};

/// Follows NotificationFirstTouchBegun too.
struct NotificationAdditionalTouchBegun : BaseNotification {
    explicit NotificationAdditionalTouchBegun(TouchList currentTouches) : currentTouches(currentTouches) {}

    // Can be less than the size of the list, when another touch lifts in the frame in which this
    // one begins.
    int ActiveTouchesCount() const { return CountActive(currentTouches); }

    TouchList currentTouches;
};

struct NotificationSingleTouchContinues : BaseNotification {
    NotificationSingleTouchContinues(const Ref<TouchData>& continuedTouch,
                                     const TouchedObjectsInfo& touchedObjectsInfo)
        : continuedTouch(continuedTouch), touchedObjectsInfo(touchedObjectsInfo) {}

    Ref<TouchData> continuedTouch;
    const TouchedObjectsInfo& touchedObjectsInfo;
};

struct NotificationSingleTouchContinuesOverUi : BaseNotification {
    explicit NotificationSingleTouchContinuesOverUi(const Ref<TouchData>& continuedTouch)
        : continuedTouch(continuedTouch) {}

    Ref<TouchData> continuedTouch;
};

/// One touch held away from the UI is enough.
struct NotificationMultiTouchContinues : BaseNotification {
    explicit NotificationMultiTouchContinues(TouchList touches) : touches(touches) {}

    // Can include touches that lifted in this frame, so a listener checks IsActive before it
    // treats one as held.
    TouchList touches;
};

/// A touch has ended or been cancelled.
struct NotificationTouchedLifted : BaseNotification {
    explicit NotificationTouchedLifted(TouchList remainingTouches) : remainingTouches(remainingTouches) {}

    // Counts those still down, although the list holds the lifted ones too. With fingers 0 and 1,
    // of which 1 lifts, it gives 1 and NoTouchesRemain is false.
    int RemainingActiveTouchesCount() const { return CountActive(remainingTouches); }
    bool NoTouchesRemain() const { return RemainingActiveTouchesCount() == 0; }
    // Needs the touch to be both in the list and inactive. In the same case finger 1 gives true,
    // finger 0 false as it is still active, and finger 5 false as it is absent.
    bool WasFingerIdLifted(int fingerId) const {
        return std::ranges::any_of(remainingTouches, [fingerId](const Ref<TouchData>& touch) {
            return touch->FingerId() == fingerId && !touch->IsActive();
        });
    }

    TouchList remainingTouches;
};

/// A clean tap away from the UI, and whether it ended on a touchable object.
struct NotificationSingleTouchAndLift : BaseNotification {
    NotificationSingleTouchAndLift(const Ref<TouchData>& tapTouchData, bool touchedObjectOrUi)
        : tapTouchData(tapTouchData), touchedObjectOrUi(touchedObjectOrUi) {}

    Ref<TouchData> tapTouchData;
    bool touchedObjectOrUi;
};

struct NotificationSingleUiTouchAndLift : BaseNotification {
    explicit NotificationSingleUiTouchAndLift(const Ref<TouchData>& tapTouchData)
        : tapTouchData(tapTouchData) {}

    Ref<TouchData> tapTouchData;
};

struct NotificationIsTouchingScreen : BaseNotification {};

struct NotificationNoTouches : BaseNotification {
    explicit NotificationNoTouches(float inactivityTimeInSeconds)
        : inactivityTimeInSeconds(inactivityTimeInSeconds) {}

    float inactivityTimeInSeconds;
};

struct NotificationInputSwipe : BaseNotification {
    explicit NotificationInputSwipe(const InputSwipeData& swipeData) : swipeData(swipeData) {}

    // Bound to the constructor's argument, so a temporary passed there would leave it dangling
    // after the statement that builds the message.
    const InputSwipeData& swipeData;
};

/// This and the next two come in every frame of a two-finger gesture.
struct NotificationInputTilt : BaseNotification {
    explicit NotificationInputTilt(const InputTiltData& tiltData) : tiltData(tiltData) {}

    const InputTiltData& tiltData;
};

struct NotificationInputZoom : BaseNotification {
    explicit NotificationInputZoom(const InputZoomData& zoomData) : zoomData(zoomData) {}

    const InputZoomData& zoomData;
};

struct NotificationInputRotate : BaseNotification {
    explicit NotificationInputRotate(const InputRotateData& rotateData) : rotateData(rotateData) {}

    const InputRotateData& rotateData;
};

/// The manager itself never raises it.
struct NotificationSinglePressureTouch : BaseNotification {
    enum class Mode { Exceeded, Released };

    NotificationSinglePressureTouch(const Ref<TouchData>& touchData, Mode pressureMode,
                                    bool touchedObjectOrUi, float threshold)
        : touchData(touchData),
          pressureMode(pressureMode),
          touchedObjectOrUi(touchedObjectOrUi),
          threshold(threshold) {}

    // Held by Ref, and the other fields by value, so unlike the gesture messages this one does not
    // depend on the sender's storage.
    Ref<TouchData> touchData;
    Mode pressureMode;
    bool touchedObjectOrUi;
    float threshold;
};

}  // namespace Halvix
