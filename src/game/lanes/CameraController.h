#pragma once

#include <deque>

#include "game/IdleGameBehaviour.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Halvix::Bowling {

/// Slides the camera along the lanes: by a drag, then to the nearest lane; and by itself to a lane that is
/// new or has the VIP reward. In world-alley mode the lane in view is the current zone.
class CameraController : public IdleGameBehaviour {
public:
    /// A world position, and Euler angles.
    struct CamTransform {
        Vector3 pos;
        Vector3 euler;
    };

    static void Describe(Engine::Type<CameraController>& type);

    void Init(const Ref<IdleGameManager>& manager) override;
    void HandleFrame() override;

    /// The lane that it is heading for, or -1.
    int TargetLane() const { return targetLane; }
    /// Without it, a swipe glides to a stop anywhere.
    bool LaneSnap() const { return laneSnap; }
    void SetLaneSnap(bool value) { laneSnap = value; }

    /// An `orthoSize` above 0 makes the camera orthographic.
    void SetDebugCam(const CamTransform& camTransform, float orthoSize);

private:
    float X() const;
    int LastLane() const { return idleGameManager->ActiveAlleys() - 1; }
    int NearestLane(float x) const;
    float MaxXPos() const;
    void MoveCam(float amount, bool relative);

    void MeasureDragSpeed();
    void SetDragSpeed(IdleUpgrade track, int level);
    void UnlockZone(int zone) { targetLane = zone; }
    void RewardStarted(RewardedAd reward);

    void StartPan(float speed);
    void Pan();
    void Drag();
    void RecordSwipeStep(float step);
    void Snap();
    void Glide();

    Ref<Engine::Camera> cam;
    float minXPos = 0;
    float dragSpeed = 0;  ///< World units for a pixel.
    int measuredWidth = 0;

    // These are steps for one frame.
    float swipeVelocity = 0;
    float swipeSpeed = 0;
    std::deque<float> lastSwipePositions;

    int targetLane = -1;
    bool laneSnap = true;
    bool panning = false;
    float panProgress = 0;
    float panSpeed = 0;
};

}  // namespace Halvix::Bowling
