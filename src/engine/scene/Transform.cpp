/*
 * Keeps the tree of transforms and caches each one's world pose. Setters change the local pose and
 * mark the transform and all below it stale; the next read through LocalToWorld rebuilds matrix
 * and rotation, refreshing the ancestors first. So a fresh transform has only fresh ancestors,
 * which lets InvalidatePose stop at one that is already stale. SetParent moves a transform between
 * sibling lists by Unlink and then Link, and tells the components afterwards.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

float Ratio(float value, float divisor) {
    // A zero divisor would give infinity or NaN, so the value is passed through instead.
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetParent(const Ref<Transform>& value, Keep keep) {
    Transform* const newParent = value.Get();
    Transform* const oldParent = parent;
    if (newParent == oldParent) return;
    SceneObject& object = *sceneObject;
    Scene* const scene = newParent ? newParent->sceneObject->scene : object.scene;
    if (!scene || !object.scene)
        throw InvalidOperationError("An object template cannot be rearranged: " + Name());
    // IsChildOf is true for the transform itself, so this refuses it as its own parent too.
    if (newParent && newParent->IsChildOf(this)) throw ArgumentError(Name() + " cannot be its own ancestor");

    // Read while the old parent is still linked, because the world pose is derived from it.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    Unlink();
    Link(newParent, scene);
    if (keep == Keep::WorldPose) {
        const Vector3 above = parent ? parent->WorldScale() : Vector3::One();
        // A world scale of 6 under a parent of 2 becomes a local 3, since WorldScale multiplies 2
        // by 3.
        SetLocalScale({Ratio(scale.x, above.x), Ratio(scale.y, above.y), Ratio(scale.z, above.z)});
        SetRotation(rotation);
        SetPosition(position);
    }

    // Counted first, so that the list is allocated once: a game moves objects in most frames.
    std::size_t count = 0;
    object.ForEachComponentInChildren<Component>(Search::All, [&](Component&) { ++count; });
    std::vector<Ref<Component>> moved;
    moved.reserve(count);
    object.ForEachComponentInChildren<Component>(
        Search::All, [&](Component& component) { moved.emplace_back(&component); });
    // The hooks run over a collected list, since they may rearrange the tree or destroy a
    // component still to come.
    for (const Ref<Component>& component : moved) {
        if (component && component->created) component->Call(&Component::HandleParentChanged);
    }
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (newParent) newParent->NotifyChildrenChanged();
    object.RefreshActivation();
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

// Takes one step and leaves the rest to the transform it reaches: "../Pins" asks the parent for
// "Pins". An empty step stays in place, so "Deck//Pins" equals "Deck/Pins". The first child of a
// name is final, even if the rest of the path exists only under a later namesake.
Ref<Transform> Transform::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Transform* next = step == ".." ? parent : step == "." || step.empty() ? this : nullptr;
    for (auto child = children.begin(); !next && child != children.end(); ++child) {
        if ((*child)->Name() == step) next = &**child;
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

std::vector<Ref<Transform>>* Transform::Siblings() const {
    if (parent) return &parent->children;
    return sceneObject.Readable() && sceneObject->scene ? &sceneObject->scene->roots : nullptr;
}

int Transform::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings
               ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin())
               : 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    // Rotating keeps the others in order: in A B C D, moving A to 2 gives B C A D, and moving D to
    // 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (parent) parent->NotifyChildrenChanged();
}

void Transform::Link(Transform* newParent, Scene* scene) {
    parent = newParent;
    // Comes before Siblings, which finds a root's list through the object's scene.
    sceneObject->EnterScene(scene);
    if (auto* siblings = Siblings()) siblings->emplace_back(this);
    InvalidatePose();
}

void Transform::Unlink() {
    // Must come before the parent is cleared, or Siblings would look among the scene's roots.
    if (auto* siblings = Siblings()) std::erase(*siblings, Ref(this));
    parent = nullptr;
}

void Transform::NotifyChildrenChanged() {
    if (!sceneObject) return;
    sceneObject->ForEachComponent<Component>([](Component& component) {
        if (component.created) component.Call(&Component::HandleChildrenChanged);
    });
}

void Transform::SetLocalPosition(Vector3 value) {
    if (std::exchange(localPosition, value) != value) InvalidatePose();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (std::exchange(localRotation, value) == value) return;
    localEulerAngles.reset();
    InvalidatePose();
}

Vector3 Transform::LocalEulerAngles() const {
    return localEulerAngles ? *localEulerAngles : localRotation.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 value) {
    if (localEulerAngles == value) return;
    SetLocalRotation(Quaternion::Euler(value));
    // Stored last, because SetLocalRotation discards the angles when the rotation changes. A turn
    // of 370 degrees thus reads back as 370, which the quaternion alone could not tell.
    localEulerAngles = value;
}

void Transform::SetLocalScale(Vector3 value) {
    if (std::exchange(localScale, value) != value) InvalidatePose();
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    // Called only to bring the cached rotation up to date.
    LocalToWorld();
    return rotation;
}

void Transform::SetRotation(Quaternion value) {
    // Under a parent turned by 90 degrees, a world turn of 120 about the same axis becomes a local
    // 30. Normalising keeps rounding errors from building up.
    SetLocalRotation(parent ? (parent->Rotation().Inverse() * value).Normalised() : value);
}

Vector3 Transform::WorldScale() const {
    return parent ? Vector3::Scale(parent->WorldScale(), localScale) : localScale;
}

const Matrix4& Transform::LocalToWorld() const {
    if (poseStale) {
        localToWorld = Matrix4::Compose(localPosition, localRotation, localScale);
        rotation = localRotation;
        if (parent) {
            localToWorld = parent->LocalToWorld() * localToWorld;
            rotation = parent->Rotation() * localRotation;
        }
        poseStale = false;
        ++poseVersion;
    }
    return localToWorld;
}

std::uint32_t Transform::PoseVersion() const {
    // The version rises only on a rebuild, so a stale pose must be rebuilt before it can show as
    // changed.
    LocalToWorld();
    return poseVersion;
}

void Transform::InvalidatePose() {
    // Everything under a stale transform is stale already.
    if (std::exchange(poseStale, true)) return;
    for (const Ref<Transform>& child : children) child->InvalidatePose();
}

}  // namespace Engine
