#include "engine/animation/Animator.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/selectors/AnimatedSelectors.h"

namespace Halvix {
namespace {

class SelectorPopulatorTest : public ViewTest {
protected:
    void Load(const std::string& children) {
        LoadPanel("menu: {UiDataStorageNodeSelectorGeneric: {}}", children);
        const auto menu = Node<UiDataStorageNodeSelector>("menu");
        Record(menu->stateStartedAction, "started");
        Record(menu->stateCompleteAction, "complete");
        Record(menu->StateChangeHasStarted, "changing");
        Record(menu->StateChangeHasEnded, "changed");
    }
};

TEST_F(SelectorPopulatorTest, LooksComeFromTheFirstMatchOrElseFromTheWidget) {
    Load(R"(
      - name: Icon
        components:
          - Image: {sprite: ui/icons/lock}
          - UiSelectorPopulatorImage: {node: menu, stateList: [[A, {sprite: ui/icons/coin}], [A, {sprite: ui/icons/gem}]]}
      - {name: Tint, components: [Image, UiSelectorPopulatorImageColour: {node: menu, stateList: [[A, "#000000"]]}]}
      - name: Word
        components:
          - RichText: {text: none}
          - UiSelectorPopulatorRichText: {node: menu, mode: UpperCase, stateList: [[A, {text: first}]]})");
    const auto locked = ComponentOf<Engine::Image>("Icon")->GetSprite();
    Select("menu", "A");
    EXPECT_EQ(ComponentOf<Engine::Image>("Icon")->GetSprite(),
              Service<Engine::Resources>().Load<Engine::Sprite>("ui/icons/coin"));
    EXPECT_EQ(ComponentOf<Engine::Image>("Tint")->GetColour(), Colour::Black());
    EXPECT_THAT(Shown("Word"), testing::EndsWith("FIRST"));

    Select("menu", "a");
    EXPECT_EQ(ComponentOf<Engine::Image>("Icon")->GetSprite(), locked);
    EXPECT_EQ(ComponentOf<Engine::Image>("Tint")->GetColour(), Colour::White());
    EXPECT_EQ(Shown("Word"), "NONE");
}

TEST_F(SelectorPopulatorTest, EnableShowsTheUnionOfItsStatesAndForgetsWhatIsTrimmed) {
    Load(R"(
      - components:
          - UiSelectorPopulatorEnable: {node: menu, stateList: [[A, [One, Shared, Cut]], [B, [Two]], [D, [Shared, Three]]]}
          - PrefabTrimmer: {destroyObjectList: [Cut], selectorDereferenceList: [.]}
        children: [name: One, name: Two, name: Three, name: Shared, name: Cut])");
    EXPECT_THROW(Named("Cut"), KeyNotFoundError);
    EXPECT_TRUE(Active("Three"));
    Select("menu", "A,B");
    EXPECT_TRUE(Active("One") && Active("Two") && Active("Shared") && !Active("Three"));
    Select("menu", "");
    EXPECT_FALSE(Active("One") || Active("Two") || Active("Shared"));
}

TEST_F(SelectorPopulatorTest, AFadeReportsItsStartAndItsEnd) {
    Load(R"(
      - name: Group
        components:
          - CanvasGroup
          - UiSelectorPopulatorAlpha: {node: menu, duration: 0.5, disableRaycastAtZero: true, stateList: [[Hidden, 0]]})");
    const auto group = ComponentOf<Engine::CanvasGroup>("Group");
    Select("menu", "Hidden");
    RunFrames(14);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(TakeLog(), Words{"changing Hidden"});
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), Words{"changed Hidden"});
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(SelectorPopulatorTest, ASlideEndsBeforeTheNextBegins) {
    Load(R"(
      - components: [UiSelectorPopulatorSlide: {node: menu, offset: [100, 0, 0], duration: 0.5, stateList: [[A, First], [B, Second]]}]
        children: [{name: First, rect: {position: [10, 0]}}, {name: Second, rect: {size: 50}}])");
    Select("menu", "A");
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), (Words{"started A", "changing A", "complete A", "changed A"}));

    Select("menu", "B");
    Select("menu", "None");
    RunFrames(13);
    EXPECT_NEAR(PlaceOf("First").x, -40, 1);
    EXPECT_NEAR(PlaceOf("Second").x, 50, 1);
    RunSeconds(0.4);
    EXPECT_TRUE(!Active("First") && Active("Second"));
    EXPECT_EQ(PlaceOf("First").x, 10);
    RunSeconds(1);
    EXPECT_FALSE(Active("Second"));
}

TEST_F(SelectorPopulatorTest, AnAnimationCompletesWhenItsClipHasPlayed) {
    Load(R"(
      - name: Card
        components:
          - ClipPlayer
          - UiSelectorPopulatorAnimation: {node: menu, animateAtStartup: false, stateList: [[In, ui/clips/pop_in], [Out, ui/clips/pop_out]]})");
    Select("menu", "Out");
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), Words{"started Out"});
    Select("menu", "In");
    EXPECT_LT(Named("Card")->GetTransform()->LocalScale().x, 0.9f);
    EXPECT_EQ(TakeLog(), Words{"started In"});
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), Words{"complete In"});
}

TEST_F(SelectorPopulatorTest, AnAnimatorsChangeEndsWhenEveryStateHasTriggered) {
    AddContent("flags.yaml",
               "AnimatorController: {parameters: {A: false, B: false, lit: false}, states: {Idle: {}}}");
    Load(R"(
      - name: Flags
        components:
          - Animator: {controller: flags}
          - SelectorAnimator
          - UiSelectorPopulatorAnimator: {node: menu, stateList: [A, B]}
          - UiSelectorPopulatorBoolAnimator: {node: menu, stateList: [[B, [[lit, true]]]]})");
    Select("menu", "A,Unknown");
    TakeLog();
    Select("menu", "B");
    const auto animator = ComponentOf<Engine::Animator>("Flags");
    EXPECT_TRUE(!animator->GetBool("A") && animator->GetBool("B") && animator->GetBool("lit"));

    ComponentOf<SelectorAnimator>("Flags")->Trigger("B");
    EXPECT_EQ(TakeLog(), (Words{"changing A,B", "started B"}));
    ComponentOf<SelectorAnimator>("Flags")->Trigger("A");
    EXPECT_EQ(TakeLog(), Words{"changed A,B"});
}

TEST_F(SelectorPopulatorTest, TheBubbleEntersAwayFromTheFingerAndTurnsBackAfterTwoHides) {
    Load(R"(
      - rect: stretch
        components: [UiSelectorPopulatorRandomAdvert: {node: menu, onState: On}]
        children: [{name: Bubble, active: false, rect: {size: 80}, components: [UiIdleRandomRewardAdvertPopulator: {node: {}}]}])");
    Engine::Gestures::Tap({5, 5});
    Select("menu", "On");
    EXPECT_TRUE(CentreOf("Bubble").x > 540 && CentreOf("Bubble").y > 960);

    for (const char* state : {"Off", "Gone", "On"}) Select("menu", state);
    EXPECT_FALSE(RunUntil([&] { return !Active("Bubble"); }, 20));
    Select("menu", "Off");
    EXPECT_TRUE(RunUntil([&] { return !Active("Bubble"); }, 60));
}

}  // namespace
}  // namespace Halvix
