/*
 * Matches the platform's fingers to touch records each frame and publishes what they do.
 * HandleFrame fixes the order: detection first, then the reports, which also cancel taps spoilt by
 * movement or extra fingers, and last the tap and swipe checks, which rely on those flags. A frame
 * whose first touch has never left the UI takes the UI path, and other frames take the world path.
 */
#include "services/touch/TouchManager.h"

#include "core/scenes/SceneNotifications.h"
#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "services/touch/IInputHandlerManager.h"

namespace Halvix {
namespace {

constexpr float LongestSwipeSeconds = 0.3f;
constexpr float ShortestSwipePixels = 15;

// Only the first two recorded positions are measured, so a touch from (100, 200) whose first
// recorded move is at (120, 200) passes with 20 pixels, wherever it ends.
bool IsSwipe(const InputSwipeData& swipe) {
    const std::vector<Vector2>& positions = swipe.touchPositions;
    return swipe.swipeTimer < LongestSwipeSeconds && positions.size() >= 2 &&
           Vector2::Distance(positions[0], positions[1]) > ShortestSwipePixels;
}

}  // namespace

void TouchManager::OnInitialise() {
    Manager::OnInitialise();
    Listen<NotificationAssetSceneLoaded>(
        this, [this](const NotificationAssetSceneLoaded& loaded) { RegisterScene(*loaded.loadedScene); });
}

void TouchManager::HandleFrame() {
    DetectTouches();
    // The first finger decides for the whole frame, and once it has left the UI it stays a world
    // touch even if it returns.
    const bool uiFrame = !currentTouches.empty() && touches[0]->HasAlwaysBeenOverUi();
    ReportTouches(uiFrame);
    if (!uiFrame) ReportHeldWorldTouches();
    // The readings go together as soon as fewer than two fingers are held, so the next gesture
    // starts from new positions and not with a jump.
    if (persistentTouchesCount <= 1) {
        tiltData.reset();
        zoomData.reset();
        rotateData.reset();
    }
    if (uiFrame) {
        UpdateUiTap();
    } else if (currentTouches.size() == 1) {
        UpdateWorldTap(touches[0]);
    }
}

void TouchManager::DetectTouches() {
    const std::span<const Engine::Touch> fingers = Service<Engine::Input>().Touches();
    const std::size_t count = std::min(fingers.size(), MaximumTouches);
    // When a finger lifts the later ones move down, over records that are still to be matched.
    const auto lastFrame = touches;
    for (std::size_t i = count; i-- > 0;) {
        const Engine::Touch& finger = fingers[i];
        const bool overUi = IsOverUi(finger.fingerId);
        if (overUi) validSingleTapObjectAndLift = false;
        const auto known = std::ranges::find_if(lastFrame, [&](const Ref<TouchData>& touch) {
            return touch && touch->FingerId() == finger.fingerId;
        });
        // Records in unused slots are searched too, so a reused finger id can get its old record
        // back; Update resets it at Began.
        touches[i] = known != lastFrame.end() ? *known : New<TouchData>();
        touches[i]->Update(finger, touchOffset, overUi);
    }
    currentTouches = TouchList(touches).first(count);
    activeTouchesCount = CountActive(currentTouches);
    persistentTouchesCount =
        static_cast<int>(std::ranges::count_if(currentTouches, &TouchData::IsPersistent));
}

bool TouchManager::IsOverUi(int pointerId) const {
    for (const auto& handler : GetInitialiser()->GetManagerImplementerList<IInputHandlerManager>()) {
        if (handler->IsHandlingInput(pointerId)) return true;
    }
    const Ref<Engine::EventSystem> eventSystem = Engine::EventSystem::Current();
    return eventSystem && eventSystem->IsPointerOverUi(pointerId);
}

void TouchManager::ReportTouches(bool uiFrame) {
    if (uiFrame && currentTouches.size() == 1) {
        if (touches[0]->Phase() == TouchPhase::Began) {
            Trigger(NotificationFirstTouchBegunOverUi(touches[0]));
        } else if (touches[0]->Phase() != TouchPhase::Ended) {
            Trigger(NotificationSingleTouchContinuesOverUi(touches[0]));
        }
    }

    if (activeTouchesCount < std::ssize(currentTouches)) {
        Trigger(NotificationTouchedLifted(currentTouches));
        for (const Ref<TouchData>& touch : currentTouches) {
            if (!touch->IsActive()) OnTouchEnd(touch);
        }
    }

    if (activeTouchesCount == 0) {
        Trigger(NotificationNoTouches(inactivityTime));
        // Added after the report, so the first frame without touches reports 0 and, at 0.02
        // seconds a frame, the next reports 0.02.
        inactivityTime += Service<Engine::Time>().UnscaledDeltaTime();
        return;
    }
    Trigger(NotificationIsTouchingScreen());
    for (const Ref<TouchData>& touch : currentTouches) {
        if (touch->IsPersistent()) OnTouchContinues(touch);
    }
    inactivityTime = 0;

    const bool touchesAdded = activeTouchesCount > persistentTouchesCount;
    if (!touchesAdded || (uiFrame && activeTouchesCount == 1)) return;
    for (const Ref<TouchData>& touch : currentTouches) {
        if (touch->Phase() == TouchPhase::Began) OnTouchBegin(touch);
    }
    if (activeTouchesCount > 1) {
        // UpdateUiTap and UpdateWorldTap renew their flags only when a lone touch begins, so
        // lifting the extra finger does not revive the tap.
        validSingleTapAndLift = validSingleUiTapAndLift = validSingleTapObjectAndLift = false;
        Trigger(NotificationAdditionalTouchBegun(currentTouches));
    }
}

void TouchManager::ReportHeldWorldTouches() {
    if (activeTouchesCount == 1) {
        const Ref<TouchData>& touch = touches[0];
        if (touch->HasBeenIntentionallyMovedDuringLifespan()) {
            validSingleTapObjectAndLift = validSingleTapAndLift = false;
        }
        // A lone new touch is left to UpdateWorldTap, which makes its own hit test later in the
        // frame.
        if (touch->Phase() != TouchPhase::Began && touch->Phase() != TouchPhase::Ended) {
            Trigger(NotificationSingleTouchContinues(touch, CheckForTouchableObjectHit(touch)));
        }
    }
    if (persistentTouchesCount > 0) Trigger(NotificationMultiTouchContinues(currentTouches));
    if (persistentTouchesCount > 1) UpdateGesture();
}

// Needs two active touches, or the second search would run off the list; the caller's check for
// two persistent ones ensures that.
void TouchManager::UpdateGesture() {
    const auto first = std::ranges::find_if(currentTouches, &TouchData::IsActive);
    const auto second = std::ranges::find_if(first + 1, currentTouches.end(), &TouchData::IsActive);
    const Vector2 a = (*first)->Position();
    const Vector2 b = (*second)->Position();

    // The three readings are created and reset together, so this test stands for all of them.
    if (tiltData) {
        tiltData->UpdateTilt(a, b, &*zoomData, &*rotateData);
        zoomData->UpdateZoom(a, b, &*tiltData, &*rotateData);
        rotateData->UpdateRotate(a, b, &*tiltData, &*zoomData);
    } else {
        tiltData.emplace(a, b);
        zoomData.emplace(a, b);
        rotateData.emplace(a, b);
    }
    // Sent once all three are updated, so a listener that follows one reading's pointers finds
    // this frame's values in the others. On the gesture's first frame the changes are 0 and the
    // pointers null.
    Trigger(NotificationInputTilt(*tiltData));
    Trigger(NotificationInputZoom(*zoomData));
    Trigger(NotificationInputRotate(*rotateData));
}

void TouchManager::UpdateUiTap() {
    if (currentTouches.size() == 1) {
        const Ref<TouchData>& touch = touches[0];
        if (touch->Phase() == TouchPhase::Began) {
            validSingleUiTapAndLift = true;
            // Should it leave the UI, it must not finish the previous touch's tap or swipe.
            validSingleTapAndLift = false;
            swipeData = {};
        } else if (touch->Phase() == TouchPhase::Ended && validSingleUiTapAndLift &&
                   !touch->HasBeenIntentionallyMovedDuringLifespan()) {
            Trigger(NotificationSingleUiTouchAndLift(touch));
            validSingleUiTapAndLift = false;
        }
    }
    validSingleTapObjectAndLift = false;
}

void TouchManager::UpdateWorldTap(const Ref<TouchData>& touch) {
    if (touch->Phase() == TouchPhase::Began) {
        swipeData = {};
        swipeData.touchPositions.push_back(touch->Position());
        const TouchedObjectsInfo touched = CheckForTouchableObjectHit(touch);
        validSingleTapObjectAndLift = touched.hasTouchedObject;
        Trigger(NotificationFirstTouchBegun(touch, touched));
        Trigger(NotificationAdditionalTouchBegun(currentTouches));
        validSingleTapAndLift = true;
    } else if (touch->Phase() == TouchPhase::Moved && swipeData.swipeTimer < LongestSwipeSeconds) {
        swipeData.touchPositions.push_back(touch->Position());
    } else if (touch->Phase() == TouchPhase::Ended) {
        // Runs even when no tap can follow, since the hit test also lets objects react to the
        // touch.
        const bool touchedObject = CheckForTouchableObjectHit(touch).hasTouchedObject;
        if (validSingleTapAndLift && !touch->HasBeenIntentionallyMovedDuringLifespan()) {
            Trigger(NotificationSingleTouchAndLift(touch, touchedObject));
        }
        if (IsSwipe(swipeData)) Trigger(NotificationInputSwipe(swipeData));
    }
    // Added after the checks, so the time of the frame in which the finger lifts is not held
    // against a swipe.
    swipeData.swipeTimer += Service<Engine::Time>().DeltaTime();
}

}  // namespace Halvix
