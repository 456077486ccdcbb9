/*
 * Shows how populators turn the state of an animation node into changes on scene objects: opacity,
 * scale, shader numbers, clips and animator parameters. Each test loads a panel whose nodes and
 * objects are tied by the node's name, sets a state or value on the node, lets time pass and reads
 * the object. Waiting times are picked against the length of the curve or clip, either within it
 * or safely past its end.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/animation/AnimatePopulators.h"

namespace Halvix {
namespace {

using AnimatePopulatorTest = ViewTest;
using State = UiDataStorageNodeAnimate::State;

TEST_F(AnimatePopulatorTest, CurvesFollowTheNodeAndTheObjectRestsInactive) {
    LoadPanel("show: {UiDataStorageNodeAnimate: {allowDisableSceneObjectState: true}}", R"(
      - {name: Fade, components: [CanvasGroup, UiAnimatePopulatorAlpha: {node: show, curve: [[0, 0], [0.5, 1]]}]}
      - {name: Grow, scale: [2, 2, 1], components: [UiAnimatePopulatorScale: {node: show, curve: [[0, 0], [0.5, 1.4]]}]}
      - {name: Plain, components: [Graphic]}
      - name: Grey
        components: [Graphic, UiAnimatePopulatorShaderFloatProperty: {node: show, shaderPropertyName: _Saturation, curve: [[0, 1], [0.5, 0]]}]
      - {name: NoGraphic, components: [UiAnimatePopulatorShaderFloatProperty: {node: show, curve: [[1, 1]]}]})");
    // The node allows its objects to be switched off, so Fade stays inactive until the node is
    // played.
    EXPECT_FALSE(Active("Fade"));
    // With no graphic to work on, the populator disables itself.
    EXPECT_FALSE(ComponentOf<UiPopulator>("NoGraphic")->Enabled());

    Node<UiDataStorageNodeAnimate>("show")->SetAnimateState(State::Forward);
    EXPECT_TRUE(Active("Fade"));
    RunSeconds(0.25);
    // Halfway along a curve of 0.5 s. A single frame moves the value by about 0.03, hence the wide
    // tolerance.
    EXPECT_NEAR(ComponentOf<Engine::CanvasGroup>("Fade")->Alpha(), 0.5f, 0.06f);
    RunSeconds(0.3);
    // The curves are over by now, and Grow is back at the scale it was given, not at 1.4 times
    // that.
    EXPECT_EQ(Named("Grow")->GetTransform()->LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(ComponentOf<Engine::Graphic>("Grey")->GetMaterial()->saturation, 0);
    // Plain would turn grey too if the populator wrote to a material that the graphics share.
    EXPECT_EQ(ComponentOf<Engine::Graphic>("Plain")->GetMaterial()->saturation, 1);
}

TEST_F(AnimatePopulatorTest, AClipIsPosedByTheNodeAndLeftAloneAtRest) {
    LoadPanel("show: {UiDataStorageNodeAnimate: {}}",
              "- {name: Card, components: [ClipPlayer: {clip: ui/clips/pop_in}, "
              "UiAnimatePopulatorSingleClip: show]}");
    const Ref<Transform> card = Named("Card")->GetTransform();
    const auto show = Node<UiDataStorageNodeAnimate>("show");
    RunSeconds(1);
    // At rest before playing, the card already holds the first pose of the clip, and the node has
    // taken its length from the clip.
    EXPECT_FLOAT_EQ(card->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(show->AnimationLength(), 0.3f);

    show->SetAnimateState(State::Forward);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    // Once the clip is over nothing writes the scale any more, so a change from outside has to
    // last.
    card->SetLocalScale({3, 3, 3});
    RunFrames(2);
    EXPECT_EQ(card->LocalScale().x, 3);
}

TEST_F(AnimatePopulatorTest, EachTriggerPlaysTheAnimatorAndIsReportedOnce) {
    AddContent("jumper.yaml", R"(
      AnimatorController:
        parameters: {jump: trigger, height: 0}
        states: {Jump: {clip: ui/clips/pop_in}}
        anyState: [{to: Jump, when: jump, blend: 0}])");
    LoadPanel("mover: {UiDataStorageNodeAnimator: {}}",
              "- {name: Mover, components: [Animator: {controller: jumper}, UiAnimatorPopulator: mover]}");
    RunSeconds(1);
    const auto mover = Node<UiDataStorageNodeAnimator>("mover");
    int completions = 0;
    mover->stateComplete = [&] { ++completions; };
    // The same trigger value is set twice, so the second setting must count although the value has
    // not changed. One second is ample for a clip of 0.3 s.
    for (int jump = 0; jump < 2; ++jump) {
        mover->triggerValue.SetValue("jump");
        RunSeconds(1);
    }
    EXPECT_EQ(completions, 2);
    mover->stringIntValue.SetValue({"height", 3});
    EXPECT_EQ(ComponentOf<Engine::Animator>("Mover")->GetInteger("height"), 3);
}

TEST_F(AnimatePopulatorTest, ACurveDrivesANumberOfAMeshsMaterial) {
    LoadPanel("show: {UiDataStorageNodeAnimate: {}}", R"(
      - name: Ball
        components:
          - MeshRenderer: {material: {}}
          - Ui3dAnimatePopulatorShaderFloatProperty: {node: show, shaderPropertyName: _Alpha, curve: [[0, 0.25], [0.5, 0.75]]})");
    const auto opacity = [&] { return ComponentOf<Engine::MeshRenderer>("Ball")->GetMaterial()->opacity; };
    // The first value of the curve is applied before the node is played; after the end, the last
    // one stays.
    EXPECT_EQ(opacity(), 0.25f);
    Node<UiDataStorageNodeAnimate>("show")->SetAnimateState(State::Forward);
    RunSeconds(0.6);
    EXPECT_EQ(opacity(), 0.75f);
}

}  // namespace
}  // namespace Halvix
