/*
 * Checks rectangle arithmetic, the overlap test for turned box colliders and the components that
 * fit a camera to its screen width. The rectangle cases are plain value checks, while the others
 * build scene objects in the engine fixture. Box sets up a collider for each side of an overlap
 * question.
 */
#include "core/maths/ColliderHelper.h"
#include "core/maths/HorizontalFit.h"
#include "core/maths/RectExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using namespace Engine;
using GeometryHelpersTest = EngineTest;

TEST(RectExtensions, WorkOnEdges) {
    const Rect unit(0, 0, 1, 1);
    Rect overlap;
    EXPECT_TRUE(RectExtensions::Intersect(unit, {1, 0, 1, 1}, overlap));
    EXPECT_FALSE(RectExtensions::Intersect(unit, {3, 0, 1, 1}, overlap));
    // The overlap is filled in even when the answer is false: left is max(0, 3) = 3 and right is
    // min(1, 4) = 1, hence the width of -2.
    EXPECT_EQ(overlap, Rect(3, 0, -2, 1));
    EXPECT_EQ(RectExtensions::NonInverted(overlap), Rect(1, 0, 2, 1));
    EXPECT_EQ(RectExtensions::AddPoint(unit, {-1, 2}), Rect(-1, 0, 2, 2));
    EXPECT_EQ(RectHelper::Lerp(unit, {2, 4, 3, 1}, 0.5f), Rect(1, 2, 2, 1));
}

Ref<BoxCollider> Box(Vector3 position, Vector3 size = Vector3::One(), float yaw = 0) {
    const auto box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->GetTransform()->SetPosition(position);
    box->GetTransform()->SetEulerAngles({0, yaw, 0});
    return box;
}

TEST_F(GeometryHelpersTest, BoxesOverlapByACornerOrAnEdgeAndNotJustByTheirBounds) {
    const auto overlapsUnitBox = [](const Ref<BoxCollider>& box) {
        return ColliderHelper::BoxCollidersIntersect(*Box({}), *box);
    };
    EXPECT_TRUE(overlapsUnitBox(Box({0.9f, 0, 0}, Vector3::One(), 45)));
    // The rod runs right through the unit box, yet neither has a corner inside the other.
    EXPECT_TRUE(overlapsUnitBox(Box({}, {5, 0.1f, 0.1f})));
    EXPECT_TRUE(overlapsUnitBox(Box({}, {9, 9, 9})));
    // The bounds do overlap, since 1.1 - 0.707 is below 0.5, but on the diagonal the centres are
    // 1.556 apart and the boxes reach only 1.207.
    EXPECT_FALSE(overlapsUnitBox(Box({1.1f, 0, 1.1f}, Vector3::One(), 45)));
}

TEST_F(GeometryHelpersTest, CamerasKeepTheirWidthOnAnyScreen) {
    const auto object = SceneObject::Create("Camera");
    EXPECT_FALSE(object->AddComponent<HorizontalFov>()->Enabled());

    const auto camera = object->AddComponent<Camera>();
    object->AddComponent<HorizontalFov>();
    object->AddComponent<HorizontalSize>();
    Service<Screen>().SetSize(500, 1000);
    RunFrames();
    // At an aspect of 0.5 this is 45 degrees across: 2 * atan(tan(22.5) / 0.5) = 79.3. Likewise, a
    // half height of 10 gives a half width of 5.
    EXPECT_NEAR(camera->fieldOfView, 79.3, 0.05);
    EXPECT_EQ(camera->orthographicSize, 10);
}

}  // namespace
}  // namespace Halvix
