/*
 * Checks the views that change a widget's look, visibility, motion or text with the state of a
 * selector node. Load builds a panel around one node called menu and logs its four actions:
 * started and complete speak of a state, changing and changed of a whole change. Select then sets
 * the state, where a comma separates several at once, and the tests compare the widgets and the
 * order of the log. Views that animate need frames to run before they report their end. Two tests
 * use a panel of their own and so see only what they record themselves.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/bubble/Bubbles.h"
#include "ui/populators/selectors/AnimatedSelectors.h"

namespace Halvix {
namespace {

class SelectorPopulatorTest : public ViewTest {
protected:
    // Actions are recorded after the panel has loaded, so what happens during loading is not in
    // the log.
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
    // State A is listed twice for Icon; the first entry, the coin, must win over the gem.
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
    // Kept to compare with later: the sprite the widget was authored with, which has to return
    // when no state matches.
    const auto locked = ComponentOf<Engine::Image>("Icon")->GetSprite();
    Select("menu", "A");
    EXPECT_EQ(ComponentOf<Engine::Image>("Icon")->GetSprite(),
              Service<Engine::Resources>().Load<Engine::Sprite>("ui/icons/coin"));
    EXPECT_EQ(ComponentOf<Engine::Image>("Tint")->GetColour(), Colour::Black());
    // Only the end is compared, because a translated text carries its language in front, as in
    // en:first. The mode then puts the whole text in upper case.
    EXPECT_THAT(Shown("Word"), testing::EndsWith("FIRST"));

    // States are matched by case, so a is not A and the widgets fall back to their own looks. The
    // mode still applies to the authored text, which turns none into NONE.
    Select("menu", "a");
    EXPECT_EQ(ComponentOf<Engine::Image>("Icon")->GetSprite(), locked);
    EXPECT_EQ(ComponentOf<Engine::Image>("Tint")->GetColour(), Colour::White());
    EXPECT_EQ(Shown("Word"), "NONE");
}

TEST_F(SelectorPopulatorTest, EnableShowsTheUnionOfItsStatesAndForgetsWhatIsTrimmed) {
    // Cut stands in the list of state A but is destroyed by the trimmer. The entry has to go from
    // the selector's list too, or selecting A would reach for a dead object.
    Load(R"(
      - components:
          - UiSelectorPopulatorEnable: {node: menu, stateList: [[A, [One, Shared, Cut]], [B, [Two]], [D, [Shared, Three]]]}
          - PrefabTrimmer: {destroyObjectList: [Cut], selectorDereferenceList: [.]}
        children: [name: One, name: Two, name: Three, name: Shared, name: Cut])");
    EXPECT_THROW(Named("Cut"), KeyNotFoundError);
    // Nothing has been selected yet, and the view has not hidden what it lists.
    EXPECT_TRUE(Active("Three"));
    Select("menu", "A,B");
    // Shared belongs to A and to D, which is not selected; one selected state is enough to show
    // it.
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
    // Half way through the fade from 1 to 0 only the start has been reported. The end follows once
    // the full 0.5 seconds are over.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.01f);
    EXPECT_EQ(TakeLog(), Words{"changing Hidden"});
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), Words{"changed Hidden"});
    // The result of disableRaycastAtZero: an invisible group must not catch touches.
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
    // None arrives while the change to B is still running. It has to wait: Second slides in
    // completely before it is sent out again.
    Select("menu", "None");
    RunFrames(13);
    // Both slides are half way along the offset of 100. First leaves from its authored 10 towards
    // -90 and stands at -40; Second comes from 100 towards 0 and stands at 50.
    EXPECT_NEAR(PlaceOf("First").x, -40, 1);
    EXPECT_NEAR(PlaceOf("Second").x, 50, 1);
    RunSeconds(0.4);
    EXPECT_TRUE(!Active("First") && Active("Second"));
    // Once hidden, First is put back at its authored place, so a later slide starts from 10 and
    // not from where the last one ended.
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
    // With animateAtStartup off, the first selection reports its start but no completion, even
    // after a second.
    EXPECT_EQ(TakeLog(), Words{"started Out"});
    Select("menu", "In");
    // The clip has taken hold of the scale already, well below 1, before any further time is run.
    EXPECT_LT(Named("Card")->GetTransform()->LocalScale().x, 0.9f);
    EXPECT_EQ(TakeLog(), Words{"started In"});
    RunSeconds(1);
    EXPECT_EQ(TakeLog(), Words{"complete In"});
}

TEST_F(SelectorPopulatorTest, AnAnimatorsChangeEndsWhenEveryStateHasTriggered) {
    // The controller must be registered before Load, since the Animator in the panel names it.
    AddContent("flags.yaml",
               "AnimatorController: {parameters: {A: false, B: false, lit: false}, states: {Idle: {}}}");
    Load(R"(
      - name: Flags
        components:
          - Animator: {controller: flags}
          - SelectorAnimator
          - UiSelectorPopulatorAnimator: {node: menu, stateList: [A, B]}
          - UiSelectorPopulatorBoolAnimator: {node: menu, stateList: [[B, [[lit, true]]]]})");
    // Unknown is in no list and must do no harm. The log of this first change is thrown away, so
    // that the next one is seen by itself.
    Select("menu", "A,Unknown");
    TakeLog();
    Select("menu", "B");
    const auto animator = ComponentOf<Engine::Animator>("Flags");
    EXPECT_TRUE(!animator->GetBool("A") && animator->GetBool("B") && animator->GetBool("lit"));

    // The change covers both listed states, A being turned off and B on, so a trigger from B alone
    // starts B but does not end the change. The trigger from A completes it.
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
    // The touch near the low corner decides the side: the bubble must appear past the opposite
    // edges, with its centre beyond 540 and 960.
    Engine::Gestures::Tap({5, 5});
    Select("menu", "On");
    EXPECT_TRUE(CentreOf("Bubble").x > 540 && CentreOf("Bubble").y > 960);

    // Off and Gone both hide the bubble, and On must win over the two: the bubble stays active for
    // the whole wait. A single Off afterwards does make it go.
    for (const char* state : {"Off", "Gone", "On"}) Select("menu", state);
    EXPECT_FALSE(RunUntil([&] { return !Active("Bubble"); }, 20));
    Select("menu", "Off");
    EXPECT_TRUE(RunUntil([&] { return !Active("Bubble"); }, 60));
}

TEST_F(SelectorPopulatorTest, ABubbleWithNoNodeStartsHiddenAndTakesNoPressAsItLeaves) {
    Load("- {rect: stretch, children: [{name: Bubble, rect: {size: 80}, components: [Button, Bounce]}]}");
    EXPECT_FALSE(Active("Bubble"));
    ComponentOf<Bounce>("Bubble")->Show();
    // A margin of 50 on either side of 440 by 860 gives 540 by 960. With a size of 80 the bubble
    // reaches 40 from its centre, so at this point it is fully inside.
    EXPECT_TRUE(RunUntil([&] { return Rect(50, 50, 440, 860).Contains(CentreOf("Bubble")); }, 20));

    ComponentOf<Bounce>("Bubble")->Hide();
    // While it leaves, the bubble is still active but its button no longer takes presses; Show
    // must give that back at once.
    EXPECT_TRUE(Active("Bubble") && !ComponentOf<Engine::Button>("Bubble")->Interactable());
    EXPECT_TRUE(RunUntil([&] { return !Active("Bubble"); }, 60));
    ComponentOf<Bounce>("Bubble")->Show();
    EXPECT_TRUE(Active("Bubble") && ComponentOf<Engine::Button>("Bubble")->Interactable());
}

TEST_F(SelectorPopulatorTest, OnlyTheStatesParticlesPlay) {
    Load(R"(
      - components: [UiParticleSelectorActivatePopulator: {node: menu, stateList: [[A, [One, Shared]], [B, [Shared]]]}]
        children:
          - {name: One, components: [ParticleSystem: {autoPlay: false}]}
          - {name: Shared, components: [ParticleSystem: {autoPlay: false}]})");
    const auto playing = [&](const char* name) {
        return ComponentOf<Engine::ParticleSystem>(name)->IsPlaying();
    };
    Select("menu", "A");
    EXPECT_TRUE(playing("One") && playing("Shared"));
    Select("menu", "B");
    // One may take some frames to stop, hence the wait. Shared is listed for A and for B and has
    // to keep playing across the change.
    EXPECT_TRUE(RunUntil([&] { return !playing("One"); }));
    EXPECT_TRUE(playing("Shared"));
}

TEST_F(SelectorPopulatorTest, TextsAreTranslatedOrRawAndARowShowsItsOwn) {
    // The menu refers to word and count, and all three are parts of the row. A cloned row must
    // therefore refer to its own copies.
    LoadPanel(R"(
      word: {UiDataStorageNodeText: {text: first}}
      count: {UiDataStorageNodeRawText: {text: Many}}
      menu: {UiDataStorageNodeSelectorGeneric: {referenceList: [word, count]}}
      row: {UiDataStorageNodeCell: {components: [menu, word, count]}}
      list: {UiDataStorageNodeList: {element: row}})",
              R"(
      - components: [UiListPopulator: list]
        children:
          - components: [UiCellPopulator: row]
            children:
              - {name: Word, components: [PlainText, UiSelectorPopulatorText: {node: menu, stateList: [[A, word]]}]}
              - {name: Raw, components: [PlainText, UiSelectorPopulatorRawText: {node: menu, stateList: [[A, count]]}]}
              - {name: Rich, components: [RichText, UiSelectorPopulatorRawRichText: {node: menu, mode: LowerCase, stateList: [[A, count]]}]})");
    const auto row = ui->CloneListElement<UiDataStorageNodeCell>(panel, Node<UiDataStorageNodeList>("list"));
    // Only the clone's count is changed; the panel's node still says Many. Few on screen proves
    // that the view looked the text up within its row.
    row->FirstComponent<UiDataStorageNodeRawText>()->text.SetValue("Few");
    row->FirstComponent<UiDataStorageNodeSelector>()->SetCurrentStateString("A");
    RunFrames(2);
    EXPECT_EQ((Words{Shown("Word"), Shown("Raw"), Shown("Rich")}), (Words{"en:first", "Few", "few"}));
}

TEST_F(SelectorPopulatorTest, AClipPlayedByAnAnimateNodeCompletesOnce) {
    LoadPanel("menu: {UiDataStorageNodeSelectorGeneric: {}}\nshow: {UiDataStorageNodeAnimate: {}}", R"(
      - name: Card
        components:
          - ClipPlayer
          - UiAnimatePopulatorSingleClip: show
          - UiSelectorPopulatorAnimation: {node: menu, stateList: [[In, ui/clips/pop_in], [Out, ui/clips/pop_out]]})");
    Record(Node<UiDataStorageNodeSelector>("menu")->stateCompleteAction, "complete");
    // The animate node has not started the clip yet, so neither selection may report a completion.
    Select("menu", "Out");
    Select("menu", "In");
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
    Node<UiDataStorageNodeAnimate>("show")->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    RunFrames(2);
    EXPECT_LT(Named("Card")->GetTransform()->LocalScale().x, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Named("Card")->GetTransform()->LocalScale().x, 1);
    // One entry, for the state selected last: Out was replaced before its clip played and must not
    // complete afterwards.
    EXPECT_EQ(TakeLog(), Words{"complete In"});
}

TEST_F(SelectorPopulatorTest, AMissingWidgetNodeOrAnimatorIsPassedOver) {
    // The first object lacks a text widget, the second a text in its entry, and the third an
    // Animator and a bubble. Selecting A must get past them without a throw.
    Load(R"(
      - {name: NoText, components: [UiSelectorPopulatorText: {node: menu, stateList: [[A, {text: first}]]}]}
      - {name: NoNode, components: [PlainText: {text: own}, UiSelectorPopulatorText: {node: menu, stateList: [{state: A}]}]}
      - components:
          - UiSelectorPopulatorAnimator: {node: menu, stateList: [A]}
          - UiSelectorPopulatorBoolAnimator: {node: menu, stateList: [[A, [[lit, true]]]]}
          - UiSelectorPopulatorRandomAdvert: {node: menu, onState: A})");
    Select("menu", "A");
    EXPECT_FALSE(ComponentOf<UiPopulator>("NoText")->Enabled());
    EXPECT_EQ(Shown("NoNode"), "own");
    EXPECT_EQ(TakeLog(), (Words{"changing A", "started A"}));
}

}  // namespace
}  // namespace Halvix
