#pragma once

#include <array>
#include <optional>

#include "core/managers/Manager.h"
#include "services/touch/TouchNotifications.h"
#include "services/touch/TouchableClasses.h"

namespace Engine {
class Camera;
}

namespace Halvix {

/// Turns the first five fingers into taps, swipes, two-finger gestures and touches on objects, and publishes
/// them on the bus. A touch that the UI has had from its start never reaches the world.
class TouchManager : public Manager {
public:
    using TouchedObjectsInfo = Halvix::TouchedObjectsInfo;

    Event<const Ref<TouchData>&> OnTouchBegin;
    Event<const Ref<TouchData>&> OnTouchContinues;
    Event<const Ref<TouchData>&> OnTouchEnd;

    /// Added to every touch's position.
    Vector2 TouchOffset() const { return touchOffset; }
    void SetTouchOffset(Vector2 offset) { touchOffset = offset; }
    void ResetTouchOffset() { touchOffset = {}; }
    /// With none, hit tests use the main camera.
    void SetRayCamera(const Ref<Engine::Camera>& camera) { rayCamera = camera; }

    /// An asset scene is registered as it loads, and its objects are released at the next change of scene.
    void RegisterScene(const IScene& scene);
    /// These two reach every touchable object at or below a scene object, or a component's.
    void RegisterAsset(const Ref<Engine::Object>& object);
    void DeregisterAsset(const Ref<Engine::Object>& object);

    /// Finds the touchable objects under a touch, and lets those react for which it counts.
    TouchedObjectsInfo CheckForTouchableObjectHit(const Ref<TouchData>& touch,
                                                  bool forceMatchingTouchAndLift = false);

    void HandleFrame() override;

protected:
    void OnInitialise() override;

private:
    static constexpr std::size_t MaximumTouches = 5;

    void DetectTouches();
    bool IsOverUi(int pointerId) const;
    void ReportTouches(bool uiFrame);
    void ReportHeldWorldTouches();
    void UpdateGesture();
    void UpdateUiTap();
    void UpdateWorldTap(const Ref<TouchData>& touch);

    void RebuildLayerMasks();
    void React(TouchableObject& touchable, const TouchableBehaviourData& data,
               bool forceMatchingTouchAndLift);
    void Announce(TouchableClasses::Interaction interaction, const TouchableObject& touchable);

    Ref<Engine::Camera> rayCamera;
    Vector2 touchOffset;
    std::vector<Engine::LayerMask> currentLayerMasks;

    /// The slots past this frame's touches keep their older records, to be used again.
    std::array<Ref<TouchData>, MaximumTouches> touches;
    TouchList currentTouches;
    int activeTouchesCount = 0;
    int persistentTouchesCount = 0;
    float inactivityTime = 0;

    std::optional<InputTiltData> tiltData;
    std::optional<InputZoomData> zoomData;
    std::optional<InputRotateData> rotateData;
    InputSwipeData swipeData;

    // Whether the current touch can still become a tap on the world, on the UI, or on an object.
    bool validSingleTapAndLift = false;
    bool validSingleUiTapAndLift = false;
    bool validSingleTapObjectAndLift = false;
};

}  // namespace Halvix
