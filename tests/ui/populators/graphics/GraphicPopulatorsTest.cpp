/*
 * Checks how nodes change the look of images, materials, meshes, particles and progress bars, and
 * how animation runs over time. Each test shows a view with an authored look, sets node values and
 * compares the widget with exact colours, sprites or numbers. Where a value is unset, the authored
 * look has to come back, so the layouts deliberately start from values other than those the node
 * sets. Timed tests count frames at sixty to the second and alter the time scale to tell game time
 * from real or interface time.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/ui/populators/WidgetViewTest.h"
#include "ui/binding/presentation/EffectNodes.h"
#include "ui/binding/presentation/MediaNodes.h"
#include "ui/binding/texts/NumberTextNodes.h"
#include "ui/manager/controls/Indicators.h"

namespace Halvix {
namespace {

using namespace Engine;
using GraphicPopulatorsTest = WidgetViewTest;

constexpr Colour Red{1, 0, 0, 1};
constexpr Colour Blue{0, 0, 1, 1};

TEST_F(GraphicPopulatorsTest, AnImageFollowsItsNodeAndReturnsToItsAuthoredLook) {
    const auto node = Show<UiDataStorageNodeImage>(
        R"(components: [HalvixImage: {colour: "#ff0000"}, UiImagePopulator: data])");
    const auto image = Widget<Image>();
    node->colour.SetValue(Blue);
    node->disabled.SetValue(true);
    node->fillAmount.SetValue(0);
    EXPECT_EQ(image->GetColour(), Blue);
    EXPECT_EQ(image->FillAmount(), 0);
    // Disabling through the node switches off the image component only; the object stays active,
    // so its children and other components go on working.
    EXPECT_TRUE(!image->Enabled() && Named("View")->ActiveSelf());

    // Unset differs from setting a default: it gives back what the layout says, here red, a full
    // image and an enabled component.
    node->colour.Unset();
    node->disabled.Unset();
    node->fillAmount.Unset();
    EXPECT_EQ(image->GetColour(), Red);
    EXPECT_EQ(image->FillAmount(), 1);
    EXPECT_TRUE(image->Enabled());
}

TEST_F(GraphicPopulatorsTest, SequencesPickTheirFrameByIndexOrByRealTime) {
    const auto node =
        Show<UiDataStorageNodeImageSequence>(R"(components: [Image, UiManualImageSequencePopulator: data],
        children: [{name: Timed, components: [Image, UiImageSequencePopulator: data]}])",
                                             "speed: 7");
    const auto sprites = std::make_shared<SpriteArray::element_type>();
    // Five separate copies of one sprite let the comparison tell frames apart by identity, though
    // they look the same.
    for (int i = 0; i < 5; ++i) sprites->push_back(Clone(Service<Resources>().Load<Sprite>("ui/icons/gem")));
    node->spriteArray.SetValue(sprites);
    // Game time stands still from here on, so the timed view can only advance by real time.
    Service<Time>().SetTimeScale(0);
    // An index outside the array is held to its ends: -2 shows frame 0 and 100 shows frame 4.
    for (const auto& [index, frame] : {std::pair{-2, 0}, {100, 4}, {3, 3}}) {
        node->index.SetValue(index);
        // At a speed of 7, nineteen frames move the timed sequence on by about 2.2 sprites, so
        // each round checks a different stretch of it.
        RunFrames(19);
        EXPECT_EQ(Widget<Image>()->GetSprite(), At(*sprites, frame));
        // The sequence wraps around: after 1.2 seconds, 1.2 * 7 = 8.4 becomes 8, and 8 % 5 gives
        // frame 3.
        const int due = static_cast<int>(Service<Time>().RealTimeSinceStart() * 7) % 5;
        EXPECT_EQ(ComponentOf<Image>("Timed")->GetSprite(), At(*sprites, due));
    }
    node->spriteArray.SetEmpty();
    RunFrames();
    // An emptied array leaves the last sprite in place instead of blanking the image.
    EXPECT_EQ(Widget<Image>()->GetSprite(), At(*sprites, 3));
}

TEST_F(GraphicPopulatorsTest, APhaseFollowsTheSiblingIndex) {
    Show<UiDataStorageNodeImage>(R"(rect: stretch, children: [{name: A}, {name: B},
        {name: Row, components: [Image: {colour: "#ff0000"}, UiPhasePopulatorImage: {stateList: [data, {}]}]}])",
                                 R"(colour: "#0000ff")");
    // Row is the third child, so its index is 2, and with two states 2 % 2 = 0 picks the node's
    // blue. At index 1 the empty state applies, which leaves the authored red.
    EXPECT_EQ(ComponentOf<Image>("Row")->GetColour(), Blue);
    Named("Row")->GetTransform()->SetSiblingIndex(1);
    RunFrames();
    EXPECT_EQ(ComponentOf<Image>("Row")->GetColour(), Red);
}

TEST_F(GraphicPopulatorsTest, ARawImageShowsItsNodesTextureWhileThereIsOne) {
    const auto node = Show<UiDataStorageNodeRawImage>("components: [RawImage, UiRawImagePopulator: data]");
    const auto texture = New<Texture>(2, 2);
    node->texture.SetValue(texture);
    RunFrames();
    EXPECT_EQ(Widget<RawImage>()->GetTexture(), texture);
    node->texture.Unset();
    RunFrames();
    EXPECT_FALSE(Widget<RawImage>()->GetTexture());
}

TEST_F(GraphicPopulatorsTest, MaterialValuesReachOnlyAPrivateCopy) {
    Show<UiDataStorageNodeMaterial>(
        "components: [Image, UIMaterialPopulator: data], children: [{name: Other, components: [Image]}]",
        R"(colourShaderValue: [{shaderName: _Color, constantValue: "#ff0000"}], floatShaderValue: [{shaderName: _Alpha}])");
    const Ref<Material> copy = Widget<Image>()->GetMaterial();
    EXPECT_EQ(copy->colour, Red);
    // The _Alpha entry carries no value, so it must leave the opacity at 1 and not write a zero.
    EXPECT_EQ(copy->opacity, 1);
    // The second image has no populator of its own and must stay white, which proves that the
    // material both might share was not changed.
    EXPECT_EQ(ComponentOf<Image>("Other")->GetMaterial()->colour, Colour::White());
    Destroy(Named("View"));
    RunFrames(2);
    // The view owns the copy, so destroying the view has to destroy the material too, or one would
    // leak for each view shown.
    EXPECT_FALSE(copy);
}

TEST_F(GraphicPopulatorsTest, ColoursReachMeshesOutlinesAndParticles) {
    Show<UiDataStorageNodeMesh>(
        R"(components: [MeshRenderer: {material: {}}, Ui3dMeshPopulator: data, Outline,
        UiOutlinePopulator: edge, ParticleSystem, CanvasParticles, UiParticlesPopulator: sparks])",
        R"(shaderColourList: [{id: _EmissionColor, colour: "#ff0000"}])",
        "edge: {UiDataStorageNodeOutline: {colour: '#0000ff'}}\n"
        "sparks: {UiDataStorageNodeParticles: {colour: '#ff0000'}}");
    EXPECT_EQ(Widget<MeshRenderer>()->GetMaterial()->emission, Red);
    EXPECT_EQ(Widget<Outline>()->EffectColour(), Blue);
    EXPECT_EQ(Widget<ParticleSystem>()->StartColour(), Red);
}

TEST_F(GraphicPopulatorsTest, ProgressIsSmoothedInTheAuthoredDirection) {
    struct Case {
        std::string fields;
        float from, to, afterASecond;
    };
    // Inverted turns 0.2 into 1 - 0.2 = 0.8 at once. A smoothing of 0.5 covers 0.5 in a second,
    // but with a direction set it slows only rises or only falls: Positive from 1 to 0 jumps
    // straight to 0. A direction without smoothing also jumps.
    for (const Case& each : std::vector<Case>{{"inverted: true", 0, 0.2f, 0.8f},
                                              {"smoothing: 0.5", 0, 1, 0.5f},
                                              {"smoothing: 0.5, smoothingDirection: Positive", 0, 1, 0.5f},
                                              {"smoothing: 0.5, smoothingDirection: Positive", 1, 0, 0},
                                              {"smoothing: 0.5, smoothingDirection: Negative", 1, 0, 0.5f},
                                              {"smoothingDirection: Negative", 1, 0, 0}}) {
        const std::string from = std::to_string(each.from);
        // Each case shows a fresh view whose bar and node both start at the same value, so no
        // movement is left over from the case before.
        const auto node = Show<UiDataStorageNodeProgress>(
            "components: [Image, ProgressBarScaler: {progress: " + from +
                "}, UiProgressPopulator: {node: data, progressBar: ., filledImage: ., " + each.fields + "}]",
            "defaultValue: " + from);
        node->SetProgress(each.to);
        RunFrames(60);
        EXPECT_NEAR(Widget<ProgressBarScaler>()->progress, each.afterASecond, 0.001) << each.fields;
        EXPECT_NEAR(Widget<Image>()->FillAmount(), each.afterASecond, 0.001) << each.fields;
    }
}

TEST_F(GraphicPopulatorsTest, ABounceRunsInUiTimeAndReportsEachEndOnce) {
    using Animation = UiDataStorageNodeBounce::Animation;
    const auto node = Show<UiDataStorageNodeBounce>("components: [Image, UiBouncePopulator: data]");
    int finished = 0;
    node->finishedAction.Add([&] { ++finished; });
    // At a tenth of the normal speed, a bounce tied to game time would not finish within the
    // seconds run below.
    Service<Time>().SetTimeScale(0.1f);

    node->animation.SetValue(Animation::Wiggle);
    RunFrames(5);
    node->animation.SetValue(Animation::Default);
    RunSeconds(1);
    // The wiggle cut short after five frames and the animation that replaced it make one report
    // between them.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Widget<Transform>()->EulerAngles().z, 0) << "The wiggle that was cut short left its tilt";
    // The animation value has not changed, so a replay needs this explicit trigger.
    node->Trigger();
    RunSeconds(1);
    EXPECT_EQ(finished, 2);

    node->animation.SetValue(Animation::SassyWiggle);
    RunFrames(5);
    Named("View")->SetActive(false);
    RunFrames();
    Named("View")->SetActive(true);
    RunFrames(15);
    // The animation has to be visibly at work again after its object was switched off and on.
    EXPECT_GT(Widget<Transform>()->LocalScale().x, 1.1f);
    node->animation.SetValue(Animation::None);
    RunFrames();
    // Choosing None ends the running animation, which counts as one more end, and puts the scale
    // back to one.
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(Widget<Transform>()->LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace Halvix
