/*
 * Keeps the latest platform state of one finger next to facts gathered over its whole touch, such
 * as its start position and its history over the UI. The accessors show the state as of the last
 * Update, and an Update in the Began phase starts that history afresh, so one record can serve
 * several touches in turn.
 */
#pragma once

#include "core/Vocabulary.h"
#include "engine/input/Touch.h"

namespace Halvix {

using Engine::TouchPhase;

/// One finger, followed from frame to frame. Positions are screen pixels.
class TouchData final : public Engine::Object {
public:
    static constexpr float IntentionalMovementThresholdInInches = 0.05f;

    void Update(const Engine::Touch& platformTouch, Vector2 touchOffset, bool overUi);
    // Update calls this too. Called alone, it sets isOverUi and can clear hasAlwaysBeenOverUi, but
    // leaves wasOverUiLastFrame as it was.
    void OverUiUpdate(bool overUi);

    int FingerId() const { return touch.fingerId; }
    int PointerId() const { return touch.fingerId; }
    TouchPhase Phase() const { return touch.phase; }
    bool IsActive() const { return touch.IsDown(); }
    /// Down since before this frame.
    bool IsPersistent() const { return IsActive() && Phase() != TouchPhase::Began; }

    /// With the manager's offset.
    Vector2 Position() const { return touch.position + offset; }
    Vector2 RawPosition() const { return touch.rawPosition; }
    Vector2 DeltaPosition() const { return touch.deltaPosition; }
    // Measured without the manager's offset, as startPosition is, so changing the offset in
    // mid-touch does not count as movement.
    Vector2 DeltaPositionFromTouchStart() const { return touch.position - startPosition; }
    bool HasBeenIntentionallyMovedDuringLifespan() const { return moved; }
    float DeltaTime() const { return touch.deltaTime; }
    int TapCount() const { return touch.tapCount; }

    Engine::TouchType TypeOfTouch() const { return touch.type; }
    float AltitudeAngle() const { return touch.altitudeAngle; }
    float AzimuthAngle() const { return touch.azimuthAngle; }
    float Radius() const { return touch.radius; }
    float RadiusVariance() const { return touch.radiusVariance; }
    float Pressure() const { return touch.pressure; }
    float MaximumPossiblePressure() const { return touch.maximumPossiblePressure; }
    /// Pressure gestures are not recognised.
    bool WasPressureExceeded(float /*threshold*/) const { return false; }
    bool WasPressureReleased(float /*threshold*/) const { return false; }

    bool IsOverUi() const { return isOverUi; }
    bool HasAlwaysBeenOverUi() const { return hasAlwaysBeenOverUi; }
    bool DidBeginOverUi() const { return didBeginOverUi; }

private:
    Engine::Touch touch;
    Vector2 offset;
    Vector2 startPosition;
    bool isOverUi = false;
    bool hasAlwaysBeenOverUi = false;
    bool didBeginOverUi = false;
    // Replaces the caller's answer on a frame in which the finger is no longer down.
    bool wasOverUiLastFrame = false;
    bool moved = false;
};

}  // namespace Halvix
