/*
 * Moves the camera sideways over the lanes, from touch, arrow keys, a debug pan or a lane chosen
 * by an event. Each frame a running pan takes over; otherwise Drag applies input, then Snap pulls
 * towards targetLane or Glide lets the swipe run out. These movements go through MoveCam, which
 * keeps x within the lanes. In world-alley mode the resulting position then decides the zone.
 */
#include "game/lanes/CameraController.h"

#include <numeric>

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/object/Time.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "game/debug/DebugOption.h"
#include "game/lanes/Alley.h"

namespace Halvix::Bowling {

namespace {

constexpr float baseDragSpeed = 2;
constexpr float velocityDamping = 1;
constexpr float velocityMultiplier = 4;  ///< How many frames ahead a swipe looks for its lane.
constexpr float snapAccel = 10;
constexpr float keyPixelsPerFrame = 20;
constexpr std::size_t swipeMemory = 4;

struct Preset {
    const char* name;
    CameraController::CamTransform pose;
    // Presets that leave these out get 0, which means a left limit at lane 0 and a perspective
    // camera.
    float minXPos = 0;
    float orthoSize = 0;
};

constexpr Preset presets[] = {
    {"SetAlleyCamDefault", {{0, 14.5f, -5.1f}, {51, 0, 0}}},
    {"SetAlleyCamDown", {{1.5f, 3.4f, -6.3f}, {6.1f, 0, 0}}},
    {"SetAlleyCamMid", {{1.5f, 6.9f, -6.3f}, {26.7f, 0, 0}}},
    {"SetAlleyCamOrtho", {{-3, 13.3f, -11.25f}, {30, 17.8f, 0}}, -6, 9},
};

float LanePos(int lane) {
    return Alley::Spacing * static_cast<float>(lane);
}

}  // namespace

void CameraController::Describe(Engine::Type<CameraController>& type) {
    type.Base<IdleGameBehaviour>()
        .Field("cam", &CameraController::cam)
        .Property("SetLaneSnap", &CameraController::LaneSnap, &CameraController::SetLaneSnap,
                  Engine::RunTimeOnly(), DebugManager::OptionAttribute("SetLaneSnap"));
    for (const Preset& preset : presets) {
        // Capturing by reference works because presets has static storage and outlives the menu
        // entry; the pan speeds below are copied instead.
        DescribeDebugOption(type, preset.name, [&preset](CameraController& controller) {
            controller.minXPos = preset.minXPos;
            controller.SetDebugCam(preset.pose, preset.orthoSize);
        });
    }
    for (const auto& [name, speed] :
         {std::pair("PanCameraFast", 12.0f), {"PanCameraMid", 6.0f}, {"PanCameraSlow", 3.0f}}) {
        DescribeDebugOption(type, name,
                            [speed](CameraController& controller) { controller.StartPan(speed); });
    }
}

void CameraController::Init(const Ref<IdleGameManager>& manager) {
    IdleGameBehaviour::Init(manager);
    MeasureDragSpeed();
    manager->UpgradeHasChangedLevel.Add(this, &CameraController::SetDragSpeed);
    manager->ZoneHasUnlocked.Add(this, &CameraController::UnlockZone);
    manager->BowlingRewardHasStarted.Add(this, &CameraController::RewardStarted);
}

void CameraController::HandleFrame() {
    // Frames can come before Init has stored the manager.
    if (!idleGameManager) return;
    // Units per pixel depend on the width, so a resized or rotated screen needs a new measure.
    if (measuredWidth != Service<Engine::Screen>().Width()) MeasureDragSpeed();
    if (panning) return Pan();

    // Input goes first, so a swipe that ends in this frame has set its target before Snap reads
    // it.
    Drag();
    laneSnap ? Snap() : Glide();
    if (!idleGameManager->IsWorldAlleyMode()) return;
    if (const int lane = NearestLane(X()); lane != idleGameManager->Zone()) idleGameManager->SetWorld(lane);
}

void CameraController::SetDebugCam(const CamTransform& camTransform, float orthoSize) {
    constexpr float seconds = 0.75f;
    Engine::Tween::Move(cam->GetTransform(), camTransform.pos, seconds);
    Engine::Tween::Rotate(cam->GetTransform(), camTransform.euler, seconds);
    cam->orthographic = orthoSize > 0;
    if (cam->orthographic) cam->orthographicSize = orthoSize;
}

float CameraController::X() const {
    return cam->GetTransform()->Position().x;
}

int CameraController::NearestLane(float x) const {
    // At x = 7.4 the quotient is about 2.47, so lane 2; positions beyond either end give the end
    // lane.
    return Maths::Clamp(Maths::RoundToInt(x / Alley::Spacing), 0, LastLane());
}

float CameraController::MaxXPos() const {
    return LanePos(LastLane());
}

void CameraController::MoveCam(float amount, bool relative) {
    Vector3 position = cam->GetTransform()->Position();
    // A relative amount is a step from here, otherwise it is the new x itself. Both are held to
    // the limits.
    position.x = Maths::Clamp(relative ? position.x + amount : amount, minXPos, MaxXPos());
    cam->GetTransform()->SetPosition(position);
}

void CameraController::MeasureDragSpeed() {
    // Runs from 4 with one lane to 6 with ten, so a drag across the whole screen covers 8 to 12
    // world units.
    const float scaledAlleys = Maths::Lerp(4, 6, static_cast<float>(LastLane()) / 9);
    measuredWidth = Service<Engine::Screen>().Width();
    dragSpeed = scaledAlleys * baseDragSpeed / static_cast<float>(measuredWidth);
}

void CameraController::SetDragSpeed(IdleUpgrade track, int) {
    if (track != IdleUpgrade::ProcessingCapacity1) return;
    MeasureDragSpeed();
    // Sends the camera to the newest lane, the last one.
    targetLane = LastLane();
}

void CameraController::RewardStarted(RewardedAd reward) {
    if (reward == RewardedAd::Vip) targetLane = idleGameManager->VipLane();
}

void CameraController::StartPan(float speed) {
    panning = true;
    // Below a left limit of 0 the clamp holds the camera still, so the pan begins with a short
    // pause.
    panProgress = -0.5f;
    panSpeed = speed;
}

void CameraController::Pan() {
    MoveCam(panProgress, false);
    panProgress += dragSpeed * panSpeed;
    // Ends when progress reaches the last lane, and normal control returns on the next frame.
    panning = panProgress < MaxXPos();
}

void CameraController::Drag() {
    const Engine::Input& input = Service<Engine::Input>();
    // A held key acts like a drag of 20 pixels a frame, and touches are ignored meanwhile.
    if (input.KeyHeld(Engine::Key::LeftArrow)) return MoveCam(-keyPixelsPerFrame * dragSpeed, true);
    if (input.KeyHeld(Engine::Key::RightArrow)) return MoveCam(keyPixelsPerFrame * dragSpeed, true);
    if (input.TouchCount() == 0) return;

    const Engine::Touch& touch = input.GetTouch(0);
    // Negated so the lanes follow the finger: at 0.01 units a pixel, 10 pixels to the left move
    // the camera 0.1 to the right.
    const float step = -touch.deltaPosition.x * dragSpeed;
    if (touch.phase == Engine::TouchPhase::Began) {
        swipeVelocity = 0;
        lastSwipePositions.clear();
    } else if (touch.phase == Engine::TouchPhase::Moved) {
        RecordSwipeStep(step);
        MoveCam(step, true);
    } else if (touch.phase == Engine::TouchPhase::Ended) {
        // Recording the last step first also guarantees that the average below never divides by
        // zero.
        RecordSwipeStep(step);
        swipeVelocity = std::accumulate(lastSwipePositions.begin(), lastSwipePositions.end(), 0.0f) /
                        static_cast<float>(lastSwipePositions.size());
        lastSwipePositions.clear();
        // From x = 4, a velocity of 0.5 looks ahead to 6 and picks lane 2, where the position
        // alone would give lane 1.
        targetLane = NearestLane(X() + swipeVelocity * velocityMultiplier);
        swipeSpeed = std::abs(swipeVelocity);
    }
}

void CameraController::RecordSwipeStep(float step) {
    lastSwipePositions.push_back(step);
    // Drops the oldest step, so the average reflects the last four and not the whole drag.
    if (lastSwipePositions.size() > swipeMemory) lastSwipePositions.pop_front();
}

void CameraController::Snap() {
    if (targetLane < 0) return;
    // The exact comparison relies on MoveTowards stopping on the target itself instead of passing
    // it.
    if (X() == LanePos(targetLane)) {
        targetLane = -1;
        return;
    }
    MoveCam(Maths::MoveTowards(X(), LanePos(targetLane), swipeSpeed), false);
    // The pull starts at the speed of the swipe and gathers pace: a frame of 0.02 seconds adds 0.2
    // to the step.
    swipeSpeed += snapAccel * Service<Engine::Time>().DeltaTime();
}

void CameraController::Glide() {
    MoveCam(swipeVelocity, true);
    // Loses 1 a second whatever the frame rate, so a velocity of 0.5 dies out in half a second.
    swipeVelocity =
        Maths::MoveTowards(swipeVelocity, 0, velocityDamping * Service<Engine::Time>().DeltaTime());
}

}  // namespace Halvix::Bowling
