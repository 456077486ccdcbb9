/*
 * Renders particles and trails to a picture and checks pixels at known places, both in the world
 * and on a canvas. A fixed camera and a scaled canvas give both the same 40 pixels to a unit, so
 * one set of coordinates and expected areas serves either renderer. The cases in a loop share one
 * scene, so each waits for its effect to vanish before the next begins. The last test also saves a
 * film strip and counts draw calls.
 */
#include "engine/particles/ParticleRenderers.h"
#include "engine/particles/TrailRenderers.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/window/Screen.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace Engine {
namespace {

/// The camera sees 10 by 10 units on 400 by 400 pixels, with the origin in the middle.
class EffectDrawingTest : public EngineTest {
protected:
    EffectDrawingTest() {
        Service<Screen>().SetSize(400, 400);
        Spawn("{position: [0, 0, -10], components: [Camera: {orthographic: true, background: '#000000'}]}");
    }

    /// An object in the middle of the screen, in the world or on a canvas, whose units are 40 pixels.
    Ref<Transform> Put(bool onCanvas, const std::string& components) {
        if (!onCanvas) return Spawn("components: [" + components + "]")->GetTransform();
        // The middle rectangle's scale of 40 turns canvas pixels into units, and the innermost
        // child, which carries the components, is the one returned.
        return Spawn(
                   "{rect: {}, components: [Canvas], children: [{rect: {}, scale: 40, children: [{rect: {}, "
                   "components: [" +
                   components + "]}]}]}")
            ->GetTransform()
            ->Child(0)
            ->Child(0);
    }

    // Takes units from the middle of the screen with y upwards, so (2, 3) reads pixel (280, 320).
    // Each call takes a new picture.
    static Colour32 At(float x, float y) { return Probe(TakePicture(), {200 + 40 * x, 200 + 40 * y}); }
};

TEST_F(EffectDrawingTest, AParticleIsDrawnWhereItIsUntilItDies) {
    for (const bool onCanvas : {false, true}) {
        for (const std::string worldSpace : {"false", "true"}) {
            const auto emitter =
                Put(onCanvas,
                    "ParticleSystem: {bursts: [[0, 1]], direction: [1, 0, 0], spread: 0, speed: 4, size: 1, "
                    "startColour: '#ff0000', worldSpace: " +
                        worldSpace + "}, " + (onCanvas ? "CanvasParticles" : "ParticleRenderer"));
            // The particle must be born before the emitter moves. One in world space then stays at
            // height 0, while a local one is carried up to 3.
            RunFrames(2);
            emitter->SetLocalPosition({0, 3, 0});
            RunFrames(29);
            EXPECT_THAT(At(2, worldSpace == "true" ? 0 : 3), IsColour(Colour::Red()))
                << onCanvas << worldSpace;
            // A particle of size 1 covers 40 by 40 pixels, which is 1600; the tolerance allows for
            // its edges.
            EXPECT_NEAR(CountPixels(TakePicture(), Colour::Red()), 1600, 90);
            RunSeconds(0.6);
            EXPECT_EQ(CountPixels(TakePicture(), Colour::Red()), 0);
        }
    }
}

TEST_F(EffectDrawingTest, AParticleShowsItsSpriteUpright) {
    Bitmap flag(16, 16);
    for (int y = 0; y < flag.Height(); ++y) {
        for (int x = 0; x < flag.Width(); ++x) {
            // Rows count from the bottom, so blue fills the lower half, with red at the upper left
            // and green at the upper right. A picture that is flipped or mirrored fails at one of
            // the three points.
            flag.SetPixel(x, y, y < 8 ? Colour::Blue() : x < 8 ? Colour::Red() : Colour::Green());
        }
    }
    const auto file = flag.EncodePng();
    AddContent("flag.png", std::string(file.begin(), file.end()));

    for (const std::string renderer : {"ParticleRenderer", "CanvasParticles"}) {
        Put(renderer == "CanvasParticles",
            "ParticleSystem: {bursts: [[0, 1]], speed: 0, size: 4}, " + renderer + ": {sprite: flag}");
        RunFrames(3);
        // At size 4 the sprite reaches from -2 to 2, so these points lie well inside its coloured
        // areas.
        EXPECT_THAT(At(-1, 1), IsColour(Colour::Red())) << renderer;
        EXPECT_THAT(At(1, 1), IsColour(Colour::Green())) << renderer;
        EXPECT_THAT(At(0, -1), IsColour(Colour::Blue())) << renderer;
        RunSeconds(1.1);
        EXPECT_THAT(At(0, -1), IsColour(Colour::Black())) << renderer;
    }
}

TEST_F(EffectDrawingTest, ATrailFollowsFadesAndIsClearedByDisabling) {
    for (const bool onCanvas : {false, true}) {
        const auto head = Put(onCanvas, std::string(onCanvas ? "CanvasTrail" : "TrailRenderer") +
                                            ": {seconds: 0.5, width: 1, colourOverLife: ['#00ff00']}");
        // Moves the head 8 units in 60 steps, from -4 to 4, drawing a frame at each.
        const auto travel = [&] {
            for (int frame = 0; frame <= 60; ++frame) {
                head->SetLocalPosition({-4 + 8 * static_cast<float>(frame) / 60, 0, 0});
                RunFrames();
            }
        };
        travel();
        // The trail narrows towards its tail. Half a unit behind the head its half-width is still
        // about 0.44, so a point 0.35 off the middle is covered.
        EXPECT_THAT(At(3.5f, 0.35f), IsColour(Colour::Green())) << onCanvas;
        // Half a second keeps the last 4 units, or 160 pixels. Tapering from 40 pixels to nothing,
        // they cover half of that rectangle, 3200 pixels.
        EXPECT_NEAR(CountPixels(TakePicture(), Colour::Green()), 160 * 40 / 2, 200) << onCanvas;
        RunSeconds(0.6);
        EXPECT_EQ(CountPixels(TakePicture(), Colour::Green()), 0);

        travel();
        // Switching off and on again has to drop the old points, or the trail would still show in
        // the next frame.
        head->GetSceneObject()->SetActive(false);
        head->GetSceneObject()->SetActive(true);
        RunFrames();
        EXPECT_EQ(CountPixels(TakePicture(), Colour::Green()), 0);
    }
}

TEST_F(EffectDrawingTest, EffectsOfEveryShapeShareOneDrawCall) {
    Put(false,
        R"(ParticleSystem: {bursts: [[0, 90]], spread: 30, speed: [6, 16], gravity: [0, -6, 0], drag: 1.5, lifetime: [1.6, 2.4],
        size: [0.12, 0.2], angle: [0, 360], flip: [300, 900], palette: ["#ff5c7a", "#ffd23f", "#3fd0ff"]},
        ParticleRenderer: {aspect: 1.6})")
        ->SetPosition({0, -4, 0});
    float x = -3.6f;
    for (const std::string shape : {"dot", "glow", "star", "sparkle"}) {
        Put(false,
            "ParticleSystem: {bursts: [[0, 8]], flat: true, speed: [1, 4], drag: 3, size: [0.4, 0.8], spin: "
            "[-90, 90], "
            "startColour: '#ffd23f', sizeOverLife: [0, 1, 1, 0], lifetime: 1.5}, "
            "ParticleRenderer: {shape: " +
                shape + (shape == "glow" ? ", material: {blend: additive}}" : "}"))
            ->SetPosition({std::exchange(x, x + 2.4f), -2.5f, 0});
    }
    const auto comet =
        Put(false, "TrailRenderer: {width: 0.5, colourOverLife: ['#ffffff', '#3fd0ffc0', '#3f60ff00']}");

    std::vector<Bitmap> frames;
    for (int frame = 1; frame <= 72; ++frame) {
        // Six degrees a frame takes the comet around a circle of radius 3 about (0, 1), a little
        // more than one full turn in 72 frames.
        comet->SetPosition(Quaternion::Euler(0, 0, static_cast<float>(frame) * 6) * Vector3(3, 0, 0) +
                           Vector3::Up());
        RunFrames();
        if (frame % 18 == 0) frames.push_back(TakePicture());
    }
    SavePicture("effects", FilmStrip(frames));
    // Confetti, four shapes, one of them blended additively, and a trail must all fit in a single
    // batch.
    EXPECT_EQ(Service<RenderSystem>().Statistics().drawCalls, 1);
}

}  // namespace
}  // namespace Engine
