/*
 * Moves a position along the path by speed and time, and places the object there, facing along the
 * curve. Advance first puts the object on the path if it is not there yet, which colliders are
 * told of as a jump. After that, each move is reported to them as points along the way. The
 * position is kept in the chosen units and becomes a distance just before the path is asked.
 */
#include "engine/animation/PathFollower.h"

#include "engine/animation/Stepper.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

using PathFollowers = Stepper<PathFollower, FrameStage::PathFollowers>;

void PathFollower::Describe(Type<PathFollower>& type) {
    type.Base<Component>()
        .Field("path", &PathFollower::path)
        .Field("units", &PathFollower::units)
        .Field("speed", &PathFollower::speed)
        .Field("position", &PathFollower::position);
}

void PathFollower::HandleEnabled() {
    Service<PathFollowers>().Add(this);
}
void PathFollower::HandleDisabled() {
    Service<PathFollowers>().Remove(this);
}

void PathFollower::SetPath(const Ref<SmoothPath>& value) {
    // The position is kept, and the next Advance jumps to it on the new path.
    if (value != path) onPath = false;
    path = value;
}

float PathFollower::Clamped(float value) const {
    return Maths::Clamp(value, 0, units == Units::Fraction ? 1 : path->Length());
}

// On a path 8 long, the fraction 0.25 is the distance 2. A path must be set.
float PathFollower::DistanceAt(float value) const {
    return units == Units::Fraction ? value * path->Length() : value;
}

void PathFollower::SetPosition(float value) {
    position = path ? Clamped(value) : value;
    // Stays false without a path or while disabled, so that a later Advance does the placing and
    // clamps the position.
    onPath = false;
    if (!path || !Enabled()) return;
    Place();
    for (const Ref<Collider>& collider : Colliders()) collider->NoteJump();
    onPath = true;
}

void PathFollower::Advance(float seconds) {
    if (!path) return;
    if (!onPath) SetPosition(position);
    const float from = std::exchange(position, Clamped(position + speed * seconds));
    Place();
    // A follower waiting at the end reports nothing.
    if (position != from) ReportTravel(from);
}

void PathFollower::Place() {
    const PathCurve::Place place = path->PlaceAt(DistanceAt(position));
    Transform& transform = *GetTransform();
    transform.SetPosition(place.position);
    // A curve without length has no direction, so the object keeps its rotation.
    if (place.direction != Vector3::Zero()) transform.SetRotation(Quaternion::LookRotation(place.direction));
}

void PathFollower::ReportTravel(float from) {
    constexpr float longestStraight = 0.5f;
    for (const Ref<Collider>& collider : Colliders()) {
        const float start = DistanceAt(from);
        const float end = DistanceAt(position);
        // Short legs follow the bends: a move of 1.2 makes three legs of 0.4, and the last ends
        // exactly at the new position.
        const int legs = Maths::CeilToInt(std::abs(end - start) / longestStraight);
        for (int leg = 1; leg <= legs; ++leg) {
            const float share = static_cast<float>(leg) / static_cast<float>(legs);
            collider->NoteTravel(path->PlaceAt(Maths::Lerp(start, end, share)).position);
        }
    }
}

const std::vector<Ref<Collider>>& PathFollower::Colliders() {
    const SceneObject& object = *GetSceneObject();
    // The count is empty at first, so the first call always searches.
    if (collidersFound == object.ComponentChanges()) return colliders;
    colliders = object.GetComponents<Collider>();
    collidersFound = object.ComponentChanges();
    return colliders;
}

}  // namespace Engine
