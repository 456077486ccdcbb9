/*
 * Places a camera by moving the object that carries this component, and passes space conversions,
 * field of view and animation calls on to the camera and its animator. HandleCreated has to run
 * first, because the other methods use mainCamera without a check. The pose is written to this
 * object's transform while the conversions go through the camera's own, so a shake on a child
 * camera shows in the conversions but leaves the rig's pose alone.
 */
#include "services/camera/SphericalCameraControl.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace Halvix {

void SphericalCameraControl::HandleCreated() {
    EngineBehaviour::HandleCreated();
    mainCamera = GetComponentInChildren<Engine::Camera>();
    if (!mainCamera) {
        // The new object is created under this transform, so the camera follows whatever
        // UpdateCamera does to the rig.
        mainCamera = SceneObject::Create("main_camera", GetTransform())->AddComponent<Engine::Camera>();
    }
    // This is null when the camera carries no animator; MarkAsAnimatable fills it in later.
    animator = mainCamera->GetComponent<Engine::Animator>();
}

void SphericalCameraControl::MarkAsMain() {
    mainCamera->GetSceneObject()->SetTag(std::string(Engine::Camera::MainTag));
}

void SphericalCameraControl::MarkAsAnimatable() {
    // An animator that is already there is reused, so a second call does not add another.
    animator = mainCamera->GetSceneObject()->GetOrAddComponent<Engine::Animator>();
}

void SphericalCameraControl::SetMSAAEnabled(bool enabled) {
    mainCamera->antiAliasing = enabled;
}

void SphericalCameraControl::UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius) {
    GetTransform()->SetRotation(Quaternion::LookRotation(lookAtDirection));
    GetTransform()->SetPosition(CalculatePositionOnSphere(pivotPosition, lookAtDirection, sphereRadius));
}

void SphericalCameraControl::UpdateCamera(Vector3 pivotPosition, Normal lookAtDirection, float sphereRadius,
                                          Angle fieldOfView) {
    UpdateCamera(pivotPosition, lookAtDirection, sphereRadius);
    // The camera keeps its field of view as plain degrees while callers pass an Angle;
    // CameraFieldOfView() converts the other way.
    mainCamera->fieldOfView = fieldOfView.ToDegrees();
}

void SphericalCameraControl::UpdateCamera(Vector3 position, Quaternion rotation) {
    GetTransform()->SetPosition(position);
    GetTransform()->SetRotation(rotation);
}

void SphericalCameraControl::UpdateCamera(Vector3 position, Quaternion rotation, Angle fieldOfView) {
    UpdateCamera(position, rotation);
    mainCamera->fieldOfView = fieldOfView.ToDegrees();
}

void SphericalCameraControl::CopyFromCamera(const Engine::Camera& otherCamera) {
    const Transform& other = *otherCamera.GetTransform();
    // Only the pose and the field of view are taken over. Other settings, such as antiAliasing,
    // keep the values this camera has.
    UpdateCamera(other.Position(), other.Rotation(), Angle::FromDegrees(otherCamera.fieldOfView));
}

Angle SphericalCameraControl::CameraFieldOfView() const {
    return Angle::FromDegrees(mainCamera->fieldOfView);
}

Vector3 SphericalCameraControl::WorldToViewportPoint(Vector3 worldSpace) const {
    return mainCamera->WorldToViewportPoint(worldSpace);
}

Vector3 SphericalCameraControl::ViewportToWorldPoint(Vector3 viewportSpace) const {
    return mainCamera->ViewportToWorldPoint(viewportSpace);
}

Vector3 SphericalCameraControl::WorldSpaceToLocalSpace(Vector3 worldSpace) const {
    // The result is relative to the camera's transform, not the rig's; the two differ when the
    // camera is a child with an offset of its own.
    return mainCamera->GetTransform()->InverseTransformPoint(worldSpace);
}

Vector3 SphericalCameraControl::LocalSpaceToWorldSpace(Vector3 localSpace) const {
    return mainCamera->GetTransform()->TransformPoint(localSpace);
}

Vector3 SphericalCameraControl::WorldSpaceToScreenSpace(Vector3 worldSpace) const {
    return mainCamera->WorldToScreenPoint(worldSpace);
}

Vector3 SphericalCameraControl::ScreenSpaceToWorldSpace(Vector3 screenSpace) const {
    return mainCamera->ScreenToWorldPoint(screenSpace);
}

Normal SphericalCameraControl::WorldSpaceToLocalSpace(Normal worldSpace) const {
    // A direction is turned by the matrix but not shifted by its translation. The product is not
    // normalised here, so the transforms must be free of scale for it to keep unit length.
    return Normal::FromNormalisedVector(
        mainCamera->GetTransform()->WorldToLocal().MultiplyVector(worldSpace));
}

Normal SphericalCameraControl::LocalSpaceToWorldSpace(Normal localSpace) const {
    return Normal::FromNormalisedVector(
        mainCamera->GetTransform()->LocalToWorld().MultiplyVector(localSpace));
}

Engine::Ray SphericalCameraControl::ScreenPointToRay(Vector2 screenSpace) const {
    return mainCamera->ScreenPointToRay(screenSpace);
}

void SphericalCameraControl::SetRuntimeAnimatorController(const Ref<Engine::AnimatorController>& controller) {
    animator->SetController(controller);
}

void SphericalCameraControl::SetAnimationTrigger(int id) {
    animator->SetTrigger(id);
}

void SphericalCameraControl::SetAnimationValue(int id, bool value) {
    animator->SetBool(id, value);
}

void SphericalCameraControl::SetAnimationValue(int id, float value) {
    animator->SetFloat(id, value);
}

void SphericalCameraControl::SetAnimationValue(int id, int value) {
    animator->SetInteger(id, value);
}

}  // namespace Halvix
