#pragma once

#include <vector>

#include "core/Vocabulary.h"

// The three readings of a two-finger gesture, and the swipe. Each reading can also be fed a ready change, as
// from a mouse wheel, and points at the other two, which may be null and last only as long as the gesture.

namespace Halvix {

class InputRotateData;
class InputZoomData;

/// How far two fingers have moved up together since the last frame, in pixels.
class InputTiltData {
public:
    InputTiltData(Vector2 touch1Position, Vector2 touch2Position);
    explicit InputTiltData(float tiltValue) : deltaTilt(tiltValue) {}

    void UpdateTilt(Vector2 touch1Position, Vector2 touch2Position, const InputZoomData* currentZoomData,
                    const InputRotateData* currentRotateData);
    void UpdateTilt(float tiltValue, const InputZoomData* currentZoomData,
                    const InputRotateData* currentRotateData);

    float DeltaTilt() const { return deltaTilt; }
    const InputZoomData* ZoomData() const { return zoomData; }
    const InputRotateData* RotateData() const { return rotateData; }

private:
    float previousTiltValue = 0;
    float deltaTilt = 0;
    const InputZoomData* zoomData = nullptr;
    const InputRotateData* rotateData = nullptr;
};

/// How far two fingers have spread, in pixels.
class InputZoomData {
public:
    InputZoomData(Vector2 touch1Position, Vector2 touch2Position);
    /// A ready change is centred on the pointer.
    explicit InputZoomData(float zoomValue) { UpdateZoom(zoomValue, nullptr, nullptr); }

    void UpdateZoom(Vector2 touch1Position, Vector2 touch2Position, const InputTiltData* currentTiltData,
                    const InputRotateData* currentRotateData);
    void UpdateZoom(float zoomValue, const InputTiltData* currentTiltData,
                    const InputRotateData* currentRotateData);

    float PreviousZoomValue() const { return previousZoomValue; }
    float DeltaZoom() const { return deltaZoom; }
    float LifespanDeltaZoom() const { return lifespanDeltaZoom; }
    Vector3 ZoomCentre() const { return {zoomCentre.x, zoomCentre.y, 0}; }
    const InputTiltData* TiltData() const { return tiltData; }
    const InputRotateData* RotateData() const { return rotateData; }

private:
    float previousZoomValue = 0;
    float deltaZoom = 0;
    float lifespanDeltaZoom = 0;
    Vector2 zoomCentre;
    const InputTiltData* tiltData = nullptr;
    const InputRotateData* rotateData = nullptr;
};

/// How many degrees two fingers have turned since the last frame: by twisting or by sliding sideways,
/// whichever is more.
class InputRotateData {
public:
    /// The pixels of sliding that make one degree. The screen is 180 wide.
    static float PanRotationScale();

    InputRotateData(Vector2 touch1Position, Vector2 touch2Position);
    explicit InputRotateData(float rotateValue) : deltaRotate(rotateValue) {}

    void UpdateRotate(Vector2 touch1Position, Vector2 touch2Position, const InputTiltData* currentTiltData,
                      const InputZoomData* currentZoomData);
    void UpdateRotate(float rotateValue, const InputTiltData* currentTiltData,
                      const InputZoomData* currentZoomData);

    float DeltaRotate() const { return deltaRotate; }
    const InputTiltData* TiltData() const { return tiltData; }
    const InputZoomData* ZoomData() const { return zoomData; }

private:
    float previousRotateValue = 0;
    float previousPanRotateValue = 0;
    float deltaRotate = 0;
    const InputTiltData* tiltData = nullptr;
    const InputZoomData* zoomData = nullptr;
};

/// The first moments of a single touch.
class InputSwipeData {
public:
    enum class Direction { Left, Right, Up, Down, Unknown };

    InputSwipeData() = default;
    explicit InputSwipeData(Direction direction) : definedDirection(direction) {}

    /// The given direction, or else that of the first move; without one, an OutOfRangeError.
    Direction SwipeDirection() const;

    std::vector<Vector2> touchPositions;
    float swipeTimer = 0;  ///< Scaled seconds.

private:
    Direction definedDirection = Direction::Unknown;
};

}  // namespace Halvix
