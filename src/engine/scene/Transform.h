#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/maths/Matrix4.h"
#include "engine/scene/Component.h"

namespace Engine {

class Scene;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object's place in the hierarchy and in space. Every scene object has exactly one.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Ref<Transform> Parent() const { return parent; }
    /// Makes this the last child, or with no parent the last root of its scene, and moves it to the parent's
    /// scene. Hooks run only if it becomes active or inactive by it.
    void SetParent(const Ref<Transform>& value, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    /// Copy it to walk it while children come or go.
    const std::vector<Ref<Transform>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    const Ref<Transform>& Child(int index) const { return At(children, index); }
    /// By a path of names such as "Deck/Pins", in which "." and ".." work too. Empty when there is none.
    Ref<Transform> Find(std::string_view path);

    int SiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    const Vector3& LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    /// Degrees. What was set is read back unchanged, so a clip can turn one axis at a time.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 value);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld().Position(); }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    /// The product of the scales from the root down, which ignores skew.
    Vector3 WorldScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }

    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const;

private:
    friend class Assembly;
    friend class SceneObject;
    friend class Scenes;

    /// The parent's children, or the scene's roots. Null for the root of a template.
    std::vector<Ref<Transform>>* Siblings() const;
    void Link(Transform* newParent, Scene* scene);
    void Unlink();
    void NotifyChildrenChanged();
    void InvalidatePose();

    Transform* parent = nullptr;
    std::vector<Ref<Transform>> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    std::optional<Vector3> localEulerAngles = Vector3();
    mutable Matrix4 localToWorld;
    mutable Quaternion rotation;  ///< In the world, with localToWorld.
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;
};

}  // namespace Engine
