#pragma once

#include "core/Vocabulary.h"
#include "core/maths/Normal.h"
#include "engine/maths/Ray.h"

namespace Engine {
class AnimatorController;
class Camera;
}  // namespace Engine

namespace Halvix {

/// Marks a narrow view of an object, handed to code that should not have all of it.
class IProxy {
public:
    virtual ~IProxy() = default;
};

/// Reads a camera, and converts between its spaces.
class ICameraProxy : public virtual IProxy {
public:
    virtual Ref<Engine::Camera> CameraComponent() const = 0;
    virtual Vector3 CameraPosition() const = 0;
    virtual Quaternion CameraRotation() const = 0;
    virtual Angle CameraFieldOfView() const = 0;
    virtual void CopyFromCamera(const Engine::Camera& otherCamera) = 0;

    virtual Vector3 WorldToViewportPoint(Vector3 worldSpace) const = 0;
    virtual Vector3 ViewportToWorldPoint(Vector3 viewportSpace) const = 0;
    virtual Vector3 WorldSpaceToLocalSpace(Vector3 worldSpace) const = 0;
    virtual Vector3 LocalSpaceToWorldSpace(Vector3 localSpace) const = 0;
    virtual Vector3 WorldSpaceToScreenSpace(Vector3 worldSpace) const = 0;
    virtual Vector3 ScreenSpaceToWorldSpace(Vector3 screenSpace) const = 0;
    /// Under a scaled camera these two are an OutOfRangeError.
    virtual Normal WorldSpaceToLocalSpace(Normal worldSpace) const = 0;
    virtual Normal LocalSpaceToWorldSpace(Normal localSpace) const = 0;
    virtual Engine::Ray ScreenPointToRay(Vector2 screenSpace) const = 0;
};

/// Also moves it.
class ICameraControlProxy : public ICameraProxy {
public:
    virtual void UpdateCamera(Vector3 position, Quaternion rotation) = 0;
    virtual void UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) = 0;
};

/// Also puts it on a sphere, looking at the centre.
class ISphericalCameraControlProxy : public ICameraControlProxy {
public:
    using ICameraControlProxy::UpdateCamera;
    virtual void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) = 0;
    virtual void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius,
                              Angle fieldOfView) = 0;
};

/// Drives the animator of a camera. An id is the value of an AnimatorId.
class IAnimatableCameraProxy : public virtual IProxy {
public:
    virtual void SetRuntimeAnimatorController(const Ref<Engine::AnimatorController>& controller) = 0;
    virtual void SetAnimationTrigger(int id) = 0;
    virtual void SetAnimationValue(int id, bool value) = 0;
    virtual void SetAnimationValue(int id, float value) = 0;
    virtual void SetAnimationValue(int id, int value) = 0;
};

}  // namespace Halvix
