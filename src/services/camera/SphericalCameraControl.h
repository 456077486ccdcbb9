/*
 * Gives callers one object with which to aim a camera, convert points and directions, and drive
 * the camera's animator, through two proxy interfaces. The pose is read and written on the rig's
 * own transform, while the field of view and the conversions come from mainCamera. When the camera
 * comes without an animator, MarkAsAnimatable must be called before the animation methods.
 */
#pragma once

#include "core/objects/EngineBehaviour.h"
#include "services/camera/CameraProxies.h"

namespace Engine {
class Animator;
}

namespace Halvix {

/// A rig that carries the first camera at or below it, or makes one. It moves its own object, so that an
/// animator on the camera can add a shake. Animating a rig that has no animator is a NullReferenceError.
class SphericalCameraControl : public EngineBehaviour,
                               public ISphericalCameraControlProxy,
                               public IAnimatableCameraProxy {
public:
    enum class DepthTextureMode { None, Depth, DepthNormals };

    // Steps back from the pivot against the look direction, so that the camera faces the pivot
    // from sphereRadius away. With the pivot at (0, 2, 0), direction (0, 0, 1) and radius 5 the
    // result is (0, 2, -5).
    static Vector3 CalculatePositionOnSphere(Vector3 pivotPosition, Normal lookAtDirection,
                                             float sphereRadius) {
        return pivotPosition - lookAtDirection * sphereRadius;
    }

    void HandleCreated() override;

    void MarkAsMain();
    void MarkAsAnimatable();
    void SetMSAAEnabled(bool enabled);

    /// Wishes for a game's own effects to read: the renderer has none of these passes.
    bool HDREnabled() const { return hdrEnabled; }
    void SetHDREnabled(bool enabled) { hdrEnabled = enabled; }
    bool OcclusionCullingEnabled() const { return occlusionCullingEnabled; }
    void SetOcclusionCullingEnabled(bool enabled) { occlusionCullingEnabled = enabled; }
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) override;
    void UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius,
                      Angle fieldOfView) override;
    void UpdateCamera(Vector3 position, Quaternion rotation) override;
    void UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) override;
    void CopyFromCamera(const Engine::Camera& otherCamera) override;

    Ref<Engine::Camera> CameraComponent() const override { return mainCamera; }
    // Reports the rig's transform, so an animated offset of a child camera is not part of the
    // answer; the same goes for CameraRotation().
    Vector3 CameraPosition() const override { return GetTransform()->Position(); }
    Quaternion CameraRotation() const override { return GetTransform()->Rotation(); }
    Angle CameraFieldOfView() const override;

    Vector3 WorldToViewportPoint(Vector3 worldSpace) const override;
    Vector3 ViewportToWorldPoint(Vector3 viewportSpace) const override;
    Vector3 WorldSpaceToLocalSpace(Vector3 worldSpace) const override;
    Vector3 LocalSpaceToWorldSpace(Vector3 localSpace) const override;
    Vector3 WorldSpaceToScreenSpace(Vector3 worldSpace) const override;
    Vector3 ScreenSpaceToWorldSpace(Vector3 screenSpace) const override;
    Normal WorldSpaceToLocalSpace(Normal worldSpace) const override;
    Normal LocalSpaceToWorldSpace(Normal localSpace) const override;
    Engine::Ray ScreenPointToRay(Vector2 screenSpace) const override;

    void SetRuntimeAnimatorController(const Ref<Engine::AnimatorController>& controller) override;
    void SetAnimationTrigger(int id) override;
    void SetAnimationValue(int id, bool value) override;
    void SetAnimationValue(int id, float value) override;
    void SetAnimationValue(int id, int value) override;

private:
    // Set by HandleCreated and null before it.
    Ref<Engine::Camera> mainCamera;
    // May stay null after HandleCreated, so the animation methods depend on the camera having an
    // animator or on MarkAsAnimatable.
    Ref<Engine::Animator> animator;
    bool hdrEnabled = false;
    bool occlusionCullingEnabled = false;
};

}  // namespace Halvix
