/*
 * Turns two finger positions into tilt, zoom and rotation changes, and the first move of one
 * finger into a swipe direction. Each reading takes an absolute measure when it is constructed;
 * each later update swaps in the new measure and passes the difference to the overload that takes
 * a ready change. That overload stores the change and the pointers to the other two readings,
 * which it does not own.
 */
#include "services/touch/InputGestures.h"

#include "core/device/ScreenSizeHelper.h"
#include "engine/input/Input.h"

namespace Halvix {
namespace {

Vector2 Midpoint(Vector2 first, Vector2 second) {
    return (first + second) / 2;
}

float Twist(Vector2 first, Vector2 second) {
    return std::atan2(second.y - first.y, second.x - first.x) * Maths::RadiansToDegrees;
}

float Pan(Vector2 first, Vector2 second) {
    return Midpoint(first, second).x / InputRotateData::PanRotationScale();
}

}  // namespace

InputTiltData::InputTiltData(Vector2 touch1Position, Vector2 touch2Position)
    : previousTiltValue(Midpoint(touch1Position, touch2Position).y) {}

void InputTiltData::UpdateTilt(Vector2 touch1Position, Vector2 touch2Position,
                               const InputZoomData* currentZoomData,
                               const InputRotateData* currentRotateData) {
    const float value = Midpoint(touch1Position, touch2Position).y;
    // The exchange stores the new height and hands back the old one, so a midpoint going from 300
    // to 320 gives 20.
    UpdateTilt(value - std::exchange(previousTiltValue, value), currentZoomData, currentRotateData);
}

void InputTiltData::UpdateTilt(float tiltValue, const InputZoomData* currentZoomData,
                               const InputRotateData* currentRotateData) {
    deltaTilt = tiltValue;
    zoomData = currentZoomData;
    rotateData = currentRotateData;
}

InputZoomData::InputZoomData(Vector2 touch1Position, Vector2 touch2Position)
    : previousZoomValue(Vector2::Distance(touch1Position, touch2Position)),
      zoomCentre(Midpoint(touch1Position, touch2Position)) {}

void InputZoomData::UpdateZoom(Vector2 touch1Position, Vector2 touch2Position,
                               const InputTiltData* currentTiltData,
                               const InputRotateData* currentRotateData) {
    const float value = Vector2::Distance(touch1Position, touch2Position);
    UpdateZoom(value - std::exchange(previousZoomValue, value), currentTiltData, currentRotateData);
    // The call above has just set the centre to the pointer, so the fingers' midpoint must be
    // stored after it.
    zoomCentre = Midpoint(touch1Position, touch2Position);
}

void InputZoomData::UpdateZoom(float zoomValue, const InputTiltData* currentTiltData,
                               const InputRotateData* currentRotateData) {
    deltaZoom = zoomValue;
    // Unlike deltaZoom, this sum is not replaced by each update: changes of 10 and then -4 leave
    // 6.
    lifespanDeltaZoom += zoomValue;
    zoomCentre = Service<Engine::Input>().PointerPosition();
    tiltData = currentTiltData;
    rotateData = currentRotateData;
}

// Half the screen's width counts as 90 degrees, so on a screen 1800 pixels wide 10 pixels make one
// degree.
float InputRotateData::PanRotationScale() {
    return ScreenSizeHelper::ScreenResolution().x * 0.5f / 90;
}

InputRotateData::InputRotateData(Vector2 touch1Position, Vector2 touch2Position)
    : previousRotateValue(Twist(touch1Position, touch2Position)),
      previousPanRotateValue(Pan(touch1Position, touch2Position)) {}

void InputRotateData::UpdateRotate(Vector2 touch1Position, Vector2 touch2Position,
                                   const InputTiltData* currentTiltData,
                                   const InputZoomData* currentZoomData) {
    const float twist = Twist(touch1Position, touch2Position);
    const float pan = Pan(touch1Position, touch2Position);
    // DeltaAngle takes the short way round, so a twist from 170 to -170 degrees counts as 20 and
    // not as -340.
    const float twisted = Maths::DeltaAngle(std::exchange(previousRotateValue, twist), twist);
    const float panned = Maths::DeltaAngle(std::exchange(previousPanRotateValue, pan), pan);
    // The larger change wins and keeps its sign: a twist of 3 and a pan of -5 give -5. A tie goes
    // to the pan.
    UpdateRotate(std::abs(twisted) > std::abs(panned) ? twisted : panned, currentTiltData, currentZoomData);
}

void InputRotateData::UpdateRotate(float rotateValue, const InputTiltData* currentTiltData,
                                   const InputZoomData* currentZoomData) {
    deltaRotate = rotateValue;
    tiltData = currentTiltData;
    zoomData = currentZoomData;
}

InputSwipeData::Direction InputSwipeData::SwipeDirection() const {
    if (definedDirection != Direction::Unknown) return definedDirection;
    const Vector2 move = At(touchPositions, 1) - At(touchPositions, 0);
    // Comparing the sides keeps the diagonals exact, which an angle would not.
    const float rise = std::abs(move.y);
    // The zero test must come before the next line, where 0 <= 0 would make a move of no length
    // Left.
    if (rise < move.x || move == Vector2::Zero()) return Direction::Right;
    // Equality counts here but not above, so (-10, 10) is Left while (10, 10) goes on to Up.
    if (rise <= -move.x) return Direction::Left;
    return move.y > 0 ? Direction::Up : Direction::Down;
}

}  // namespace Halvix
