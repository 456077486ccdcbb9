/*
 * Checks the camera and what it draws by rendering small scenes and reading single pixels back.
 * The fixture sets up the screen, a kit of meshes and materials and one orthographic camera; tests
 * place boxes with Put, change the camera or the renderers and then take a picture. The camera
 * looks along +z from z = -10 and ten pixels make one world unit, so expected pixels follow from
 * positions: x = 3 lies at pixel 80. A picture shows the scene as it stands when taken, so a
 * change has to come before the next picture.
 */
#include "engine/render/Camera.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Near.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

/// The camera sees 10 by 10 units on 100 by 100 pixels, with the origin in the middle.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Service<Screen>().SetSize(100, 100);
        AddContent("kit.yaml", R"(
            Material: {}
            assets:
              box: {Mesh: {parts: [{shape: box, size: 2}]}}
              ball: {Mesh: {parts: [{shape: sphere, radius: 4, sides: 24}]}}
              pair: {Mesh: {parts: [{shape: box, position: [-1, 0, 0]}, {shape: box, position: [1, 0, 0], tint: false}]}}
              flat: {Material: {shading: Unlit}}
              glass: {Material: {shading: Unlit, blend: Transparent, opacity: 0.5}}
              light: {Material: {shading: Unlit, blend: Additive}}
              glossy: {Material: {shading: Glossy}})");
        camera = Spawn("{position: [0, 0, -10], components: [Camera: {orthographic: true}]}")
                     ->GetComponent<Camera>();
    }

    // The kit's box is 2 units wide, so at the origin it covers pixels 40 to 59 each way. The
    // colour is set on the renderer and not on the material, which lets boxes of different colours
    // use the same kit material.
    Ref<MeshRenderer> Put(Vector3 position, Colour colour, const std::string& material = "flat",
                          const std::string& mesh = "box") {
        const Ref<MeshRenderer> renderer =
            Spawn("components: [MeshRenderer: {mesh: kit@" + mesh + ", material: kit@" + material + "}]")
                ->GetComponent<MeshRenderer>();
        renderer->GetTransform()->SetPosition(position);
        renderer->colour = colour;
        return renderer;
    }

    // Renders anew at each call, so a test can change something between two calls and compare.
    // With the camera where the fixture puts it, this pixel shows the world origin.
    static Colour32 Middle() { return TakePicture().GetPixel(50, 50); }

    Ref<Camera> camera;
};

TEST_F(CameraTest, ThingsAreDrawnWhereTheConversionsSayTheyAre) {
    // In fractions of the screen: the view covers pixels 20 to 100 across and 40 to 90 up. Hence
    // (25, 45) shows the background below, while (10, 10) lies outside and stays black.
    camera->viewport = {0.2f, 0.4f, 0.8f, 0.5f};
    camera->background = Colour::Blue();
    camera->GetTransform()->SetEulerAngles({10, -5, 20});
    const Vector3 spot(3, 0, 2);
    Put(spot, Colour::Red());
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 point = camera->WorldToScreenPoint(spot);
        const Bitmap picture = TakePicture();
        EXPECT_THAT(Probe(picture, point.XY()), IsColour(Colour::Red()));
        EXPECT_THAT(picture.GetPixel(25, 45), IsColour(Colour::Blue()));
        EXPECT_THAT(picture.GetPixel(10, 10), IsColour(Colour::Black()));
        // The way back needs the depth in the z of the point, because a screen position alone fits
        // a whole line of places. The ray below gets no depth, so it is followed for the known
        // distance to the spot.
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(point), spot, 0.001f));
        const Ray ray = camera->ScreenPointToRay(point.XY());
        EXPECT_TRUE(Near(ray.GetPoint(Vector3::Distance(ray.origin, spot)), spot, 0.001f));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneWithTheTag) {
    EXPECT_FALSE(Camera::Main());
    camera->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, EqualMeshesShareADrawCallAndUnseenOnesCostNothing) {
    const Ref<MeshRenderer> left = Put({-3, 3, 0}, Colour::White());
    // Red comes from this renderer's own material while its colour stays white. The unknown name
    // on the next line must change nothing, or the box would not be pure red.
    left->OwnMaterial()->SetColour("_Color", Colour::Red());
    left->OwnMaterial()->SetColour("_NoSuchName", Colour::Blue());
    Put({3, -3, 0}, Colour::Green());
    Put({0, 0, 0}, Colour::Blue())->GetSceneObject()->SetLayer(3);
    // A box reaches 1 unit from its centre and the view ends 5 units from the middle, so the one
    // at x = 7 starts at 6 and is out of sight. The last one lies behind the camera.
    for (const Vector3 outside : {Vector3(7, 0, 0), {0, -7, 0}, {0, 0, -20}}) Put(outside, Colour::Blue());
    camera->cullingMask = LayerMask::Only(0);

    const Bitmap picture = TakePicture();
    EXPECT_THAT(picture.GetPixel(20, 80), IsColour(Colour::Red()));
    EXPECT_THAT(picture.GetPixel(80, 20), IsColour(Colour::Green()));
    EXPECT_EQ(CountPixels(picture, Colour::Blue()), 0);
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 1);
    // Two visible boxes of 12 triangles each. The masked box and the three outside must add
    // nothing here.
    EXPECT_EQ(Service<RenderSystem>().Statistics().triangles, 24);
}

TEST_F(CameraTest, OnlyTintedPartsTakeTheColourEvenWhenMirrored) {
    // The untinted box sits at x = 1 in the mesh. Mirroring moves it to x = -1, which is pixel 40,
    // and brings the tinted one to pixel 60.
    Put({}, Colour::Red(), "flat", "pair")->GetTransform()->SetLocalScale({-1, 1, 1});
    // The front of this green box is at z = 0, between the front faces of the pair at -0.5 and
    // their back faces at 0.5. If mirroring made the wrong faces visible, green would cover them.
    Put({0, 0, 1}, Colour::Green())->GetTransform()->SetLocalScale({4, 4, 1});
    const Bitmap picture = TakePicture();
    EXPECT_THAT(picture.GetPixel(60, 50), IsColour(Colour::Red()));
    EXPECT_THAT(picture.GetPixel(40, 50), IsColour(Colour::White()));
}

TEST_F(CameraTest, TransparentThingsGoByGroupThenOrderThenDistance) {
    const Ref<MeshRenderer> near = Put({0, 0, 0}, Colour::Red(), "glass");
    const Ref<MeshRenderer> far = Put({0, 0, 4}, Colour::Blue(), "glass");
    // Blue is drawn first as the farther one and gives 0.5 blue; red at half opacity then leaves
    // 0.25 of it. A higher sortingOrder puts blue last and swaps the two values.
    EXPECT_THAT(Middle(), IsColour({0.5f, 0, 0.25f}));
    far->sortingOrder = 1;
    EXPECT_THAT(Middle(), IsColour({0.25f, 0, 0.5f}));

    const Ref<SceneObject> group = Spawn("components: [SortingGroup: {sortingOrder: 2}]");
    // The group's order of 2 now counts for the red box and beats the 1 of the blue one, so red is
    // drawn last again although its own order is unchanged.
    near->GetTransform()->SetParent(group->GetTransform());
    EXPECT_THAT(Middle(), IsColour({0.5f, 0, 0.25f}));

    Put({0, 0, 2}, Colour::Green());
    // The opaque green box hides the blue glass behind it, and red glass over green gives (0.5,
    // 0.5, 0). The additive box then adds full blue. Drawn before the red glass, its blue would be
    // halved.
    Put({0, 0, -2}, Colour::Blue(), "light")->sortingOrder = 3;
    EXPECT_THAT(Middle(), IsColour({0.5f, 0.5f, 1}));
}

TEST_F(CameraTest, LightFallsFromItsDirectionAndEdgesAreSmooth) {
    // Turned by 90 degrees about y, the light travels towards +x and strikes the left of the ball.
    // Sky and ground colours are black so that the far side gets no other light.
    Spawn(
        "{rotation: [0, 90, 0], components: [DirectionalLight: {colour: '#ffffff', skyColour: '#000000', "
        "groundColour: '#000000'}]}");
    Put({}, Colour::Red(), "glossy", "ball");
    camera->background = Colour::Green();
    const Bitmap picture = TakePicture();
    EXPECT_GT(picture.GetPixel(15, 50).r, 200);
    EXPECT_LT(picture.GetPixel(70, 50).r, 30);
    // The ball is red, so blue can come only from the reflected white light. Pixel 22 is about 0.7
    // of the radius left of the centre, where the surface faces halfway between the light and the
    // camera.
    EXPECT_GT(picture.GetPixel(22, 50).b, 150) << "the highlight";

    // Roughly an even mix of the green background and the dark side of the ball, a colour found
    // only where an edge pixel is partly covered.
    const Colour halfCovered(0.1f, 0.55f, 0.1f);
    EXPECT_GT(CountPixels(picture, halfCovered, 30), 10);
    camera->antiAliasing = false;
    EXPECT_EQ(CountPixels(TakePicture(), halfCovered, 30), 0);
}

TEST_F(CameraTest, ADisabledCameraRendersOnceIntoItsTexture) {
    StartDrawing();
    const Ref<MeshRenderer> box = Put({0, 3, 0}, Colour::Red(), "glass");
    camera->SetEnabled(false);
    camera->background = Colour::Clear();
    camera->targetTexture = CreateAsset<RenderTexture>(40, 20);
    camera->Render();
    // Changed after Render, so a second rendering into the texture would show up as blue when it
    // is read.
    box->colour = Colour::Blue();
    EXPECT_THAT(Middle(), IsColour(Colour::Black()));

    const Bitmap picture = camera->targetTexture->Read();
    // The texture is 20 pixels high for 10 units, so y = 3 lies at 10 + 3 * 2 = 16. Over a clear
    // background the red keeps its full strength and carries the opacity in its alpha.
    EXPECT_THAT(picture.GetPixel(20, 16), IsColour(Colour::Red().WithAlpha(0.5f)));
    EXPECT_THAT(picture.GetPixel(20, 4), IsColour(Colour::Clear()));
}

TEST_F(CameraTest, AShadowStaysOnTheGroundAndFadesAwayFromIt) {
    camera->GetTransform()->SetPosition({0, 10, 0});
    camera->GetTransform()->SetEulerAngles({90, 0, 0});
    camera->background = Colour::White();
    const Ref<Transform> caster =
        Spawn("{rotation: [90, 0, 0], components: [BlobShadow: {size: 4, colour: '#000000'}]}")
            ->GetTransform();
    // The shadow weakens evenly with height and is gone at 3 units, so 1.5 gives half grey. A
    // caster below the ground leaves none.
    for (const auto& [height, grey] : {std::pair(0.0f, 0.0f), {1.5f, 0.5f}, {3, 1}, {-5, 1}}) {
        caster->SetPosition({0, height, 0});
        EXPECT_THAT(Middle(), IsColour({grey, grey, grey})) << height;
    }
}

TEST_F(CameraTest, DebugLinesLastForTheirDuration) {
    Put({}, Colour::Blue());
    Service<DebugLines>().Add({-5, 0, 3}, {5, 0, 3}, Colour::Red());
    Service<DebugLines>().Add({0, -5, 3}, {0, 5, 3}, Colour::Green(), 1, false);
    // The line is 100 pixels long and 2 thick. The box in front hides 20 of its length, which
    // leaves 80 * 2. It also hides the crossing with the green line, so green takes nothing from
    // this count.
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Red()), 160);
    RunSeconds(0.9);
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Red()), 0);
    // The last argument of the green line lets it show through the box, hence the full 100 * 2.
    // Its duration of 1 second is still running at 0.9 and over at 1.1.
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Green()), 200);
    RunSeconds(0.2);
    EXPECT_EQ(CountPixels(TakePicture(), Colour::Green()), 0);
}

}  // namespace
}  // namespace Engine
