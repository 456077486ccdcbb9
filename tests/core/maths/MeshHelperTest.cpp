/*
 * Generates one mesh of each kind, checks its geometry by numbers and then checks that it can be
 * seen in a rendered picture. EveryShape feeds both tests, and its order matters: the first test
 * walks a table of expected sizes beside it, and the second places the shapes from left to right.
 * Debug figures share the picture and are found by their colours.
 */
#include "core/maths/MeshHelper.h"

#include "core/maths/DebugHelper.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"
#include "support/engine/Pictures.h"

namespace Halvix {
namespace {

using namespace Engine;
using namespace MeshHelper;
using MeshHelperTest = EngineTest;

std::vector<Ref<Mesh>> EveryShape() {
    // The second size runs along the normal, so with forward {1, 2, 1.5} measures {1, 1.5, 2}. The
    // offsets centre the shapes on the origin: the cylinder starts at y = -1 and is 2 long, and
    // the frustum reaches from 1 to 2 below y = 1.5.
    return {GenerateCuboid({1, 2, 1.5f}, {}, Normal::forward, "cuboid"),
            GenerateCylinder(2, 1, 8, {0, -1, 0}, Normal::up, "cylinder"),
            GenerateFrustum(1, 2, Angle::FromDegrees(30), {0, 1.5f, 0}, Normal::down, "frustum"),
            GenerateTorus({}, Normal::up, "torus"), GenerateSphere(1, {}, "sphere")};
}

TEST_F(MeshHelperTest, ShapesHaveTheirSizesAndFaceOutwards) {
    // Rows follow the order of EveryShape. The cuboid has 24 vertices, four for each face, because
    // a corner needs a different normal on each of its three faces.
    const struct {
        std::size_t vertices;
        std::size_t indices;
        Vector3 size;
    } expected[] = {{24, 36, {1, 1.5f, 2}},
                    {36, 99, {2, 2, 2}},
                    {20, 51, {2, 1, 2}},
                    {475, 2850, {2.6f, 0.6f, 2.6f}},
                    {402, 2412, {2, 2, 2}}};

    const auto* wanted = expected;
    for (const auto& mesh : EveryShape()) {
        SCOPED_TRACE(mesh->Name());
        const auto& [vertices, indices] = mesh->Geometry();
        EXPECT_EQ(vertices.size(), wanted->vertices);
        EXPECT_EQ(indices.size(), wanted->indices);
        // The increment here moves on to the next row, so the vertex and index counts must be
        // compared before it.
        EXPECT_TRUE(Near(mesh->GetBounds().Size(), wanted++->size, 0.02f));
        EXPECT_TRUE(Near(mesh->GetBounds().centre, {}, 0.01f));
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const MeshVertex& first = vertices[indices[i]];
            const Vector3 facing = Vector3::Cross(vertices[indices[i + 1]].position - first.position,
                                                  vertices[indices[i + 2]].position - first.position);
            // The winding must agree with the stored normal. Zero is let through because a
            // triangle without area has no direction, and the assertion ends the test at the first
            // bad triangle instead of reporting hundreds.
            ASSERT_GE(Vector3::Dot(facing, first.normal), 0) << "at index " << i;
        }
    }
    EXPECT_THROW(GenerateCylinder(1, 1, 0, {}, Normal::up, ""), OutOfRangeError);
}

TEST_F(MeshHelperTest, ShapesAndDebugFiguresAreDrawn) {
    Service<Screen>().SetSize(1000, 450);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 22;
    camera->GetTransform()->SetEulerAngles({25, 0, 0});
    // Stepping back 20 units along its own view direction keeps the tilted camera aimed at the
    // origin.
    camera->GetTransform()->SetPosition(camera->GetTransform()->Forward() * -20);
    SceneObject::Create("Sun")->AddComponent<DirectionalLight>()->GetTransform()->SetEulerAngles({50, 30, 0});

    Vector3 place(-6, 1.6f, 0);
    for (const auto& mesh : EveryShape()) {
        const auto renderer = SceneObject::Create(mesh->Name())->AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
        renderer->GetTransform()->SetPosition(std::exchange(place, place + Vector3(3, 0, 0)));
    }
    DebugHelper::DrawArrow({-6, -3, 0}, Vector3(-3, -1, 0), {Colour::Red(), 1});
    DebugHelper::DrawCrosshair({1, -2, 0}, 1, {Colour::Green(), 1});
    DebugHelper::DrawSphere({5, -2, 0}, 1.3f, 24, {Colour::Cyan(), 1});
    RunFrames();

    const Bitmap picture = TakePicture();
    SavePicture("generated_meshes", picture);
    // The torus stands at x = 3, where its hole is, so the probe goes to x = 4, the middle of its
    // tube.
    for (const float x : {-6.0f, -3.0f, 0.0f, 4.0f, 6.0f})
        EXPECT_THAT(Probe(picture, camera->WorldToScreenPoint({x, 1.6f, 0}).XY()),
                    testing::Not(IsColour(Colour::Black())))
            << x;
    for (const Colour colour : {Colour::Red(), Colour::Green(), Colour::Cyan()})
        EXPECT_GT(CountPixels(picture, colour, 60), 100);
}

}  // namespace
}  // namespace Halvix
