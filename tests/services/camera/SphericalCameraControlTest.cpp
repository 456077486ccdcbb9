/*
 * Places a camera by a pivot, a direction and a distance, and checks its position and the
 * conversions between world, local and viewport space. It covers both a rig that has to make its
 * own camera and one that takes over a camera, with its animator, from a child.
 */
#include "services/camera/SphericalCameraControl.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"

namespace Halvix {
namespace {

using Engine::Near;
using SphericalCameraControlTest = Engine::EngineTest;

TEST_F(SphericalCameraControlTest, MakesACameraAndAimsItAtThePivot) {
    const auto rig = SceneObject::Create("Rig")->AddComponent<SphericalCameraControl>();
    rig->MarkAsMain();
    EXPECT_EQ(Engine::Camera::Main()->Name(), "main_camera");

    rig->UpdateCamera({1, 2, 3}, Normal::right, 10, Angle::FromDegrees(40));
    // The camera stands 10 back from the pivot against its direction: 1 - 10 = -9.
    EXPECT_TRUE(Near(rig->CameraPosition(), {-9, 2, 3}));
    EXPECT_TRUE(Near(rig->WorldToViewportPoint({1, 2, 3}), {0.5f, 0.5f, 10}));
    EXPECT_TRUE(Near(rig->WorldSpaceToLocalSpace(Normal::right), Vector3::Forward()));

    const auto copy = SceneObject::Create("Copy")->AddComponent<SphericalCameraControl>();
    copy->CopyFromCamera(*rig->CameraComponent());
    // The pivot lies 10 ahead of the copied camera, as it did for the first.
    EXPECT_TRUE(Near(copy->LocalSpaceToWorldSpace(Vector3(0, 0, 10)), {1, 2, 3}));
    EXPECT_NEAR(copy->CameraFieldOfView().ToDegrees(), 40, 0.001);

    rig->GetTransform()->SetLocalScale({2, 2, 2});
    // With a scale of 2 the converted direction no longer has unit length, which a Normal does not
    // accept.
    EXPECT_THROW(rig->LocalSpaceToWorldSpace(Normal::up), OutOfRangeError);
}

TEST_F(SphericalCameraControlTest, AdoptsACameraWithItsAnimator) {
    const auto object = Spawn(R"(
        children:
          - name: Eye
            components: [Camera, Animator: {controller: {parameters: {shake: 0.0}, states: {Still: {}}}}]
    )");
    const auto rig = object->AddComponent<SphericalCameraControl>();
    rig->SetAnimationValue(Engine::AnimatorId("shake").value, 0.5f);
    EXPECT_EQ(rig->CameraComponent()->GetComponent<Engine::Animator>()->GetFloat("shake"), 0.5f);
}

}  // namespace
}  // namespace Halvix
