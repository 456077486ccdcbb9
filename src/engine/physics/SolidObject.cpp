/*
 * Carries poses both ways between a scene object and its body. Before a step, Read() builds an
 * outdated body, or moves it if the game has moved the transform. Afterwards Write() puts the
 * body's pose on the transform, and Present() blends the last two poses for drawing. Show() notes
 * the transform's version with each pose it sets, which is how Read() tells the game's moves from
 * its own.
 */
#include "engine/physics/SolidObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/PhysicsBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

SolidObject::SolidObject(PhysicsWorld& world, const SceneObject& object)
    : world(world), object(object), transform(*object.GetTransform()) {}

SolidObject::~SolidObject() = default;

void SolidObject::Add(Collider& collider) {
    colliders.push_back(&collider);
    outdated = true;
}

bool SolidObject::Remove(Collider& collider) {
    std::erase(colliders, &collider);
    outdated = true;
    return !colliders.empty();
}

// There is no body until the first Read() builds one.
bool SolidObject::Dynamic() const {
    return body && body->Dynamic();
}
bool SolidObject::Stirring() const {
    return body && body->Awake();
}

void SolidObject::SetDynamic(bool value) {
    // Makes sure that there is a body, and that it has the game's latest changes.
    Read();
    body->SetDynamic(value);
    // Otherwise the next Read() would call Rest() on a body that may be dynamic by then.
    pushed = false;
    if (!std::exchange(gliding, false)) return;
    // It stops where it was seen, which is a little behind the simulation.
    body->MoveTo(shown);
    body->Rest();
}

void SolidObject::AddImpulse(Vector3 impulse, Vector3 point) {
    Read();
    body->AddImpulse(impulse, point);
}

void SolidObject::Read() {
    // A kinematic body counts as pushed for one step only, so this comes before the early return.
    if (std::exchange(pushed, false)) body->Rest();
    if (!outdated && transform.PoseVersion() == poseVersion) return;

    const BodyPose pose{transform.Position(), transform.Rotation()};
    // The version can change while the pose does not, as with a new scale.
    const bool moved = pose.position != shown.position || pose.rotation != shown.rotation;
    if (outdated || transform.WorldScale() != scale) {
        Build(pose);
    } else if (moved) {
        body->MoveTo(pose);
        pushed = !body->Dynamic();
    }
    if (moved) gliding = false;
    shown = pose;
    poseVersion = transform.PoseVersion();
}

void SolidObject::Build(const BodyPose& pose) {
    std::vector<PhysicsBody::Part> parts;
    for (Collider* collider : colliders) parts.push_back({collider->number, collider->Shape()});
    const Ref<RigidBody> rigidBody = object.GetComponent<RigidBody>();

    auto built = std::make_unique<PhysicsBody>(world, parts,
                                               rigidBody ? rigidBody->Properties() : BodyProperties(), pose);
    // The new body takes over the old one's motion, so a rebuild does not stop a moving object.
    if (body) built->CopyMotion(*body);
    built->SetDynamic(rigidBody && rigidBody->ActiveAndEnabled() && !rigidBody->IsKinematic());
    body = std::move(built);
    scale = transform.WorldScale();
    outdated = gliding = false;
}

void SolidObject::Write() {
    if (!Dynamic()) return;
    const bool wasGliding = std::exchange(gliding, body->Awake());
    // A body that has just fallen asleep is written once more, to reach its final pose.
    if (!gliding && !wasGliding) return;
    body->LimitSpeed();
    // In motion, `shown` may be a blended pose from Present(), so the blend starts from the last
    // simulated one.
    previous = wasGliding ? latest : shown;
    latest = body->Pose();
    Show(latest);
}

void SolidObject::Present(float fraction) {
    // A changed version means that the game has moved the object since, and its pose must stand.
    // Otherwise x going from 1 to 3 at fraction 0.25 shows 1.5.
    if (!gliding || transform.PoseVersion() != poseVersion) return;
    Show({Vector3::Lerp(previous.position, latest.position, fraction),
          Quaternion::Lerp(previous.rotation, latest.rotation, fraction)});
}

void SolidObject::Show(const BodyPose& pose) {
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back from the transform, so that Read() compares like with like even if the transform
    // rounds what it is given.
    shown = {transform.Position(), transform.Rotation()};
    poseVersion = transform.PoseVersion();
}

}  // namespace Engine
