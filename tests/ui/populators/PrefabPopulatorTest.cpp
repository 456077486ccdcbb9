/*
 * Checks how prefab views create an instance from a template, bind its parts to data nodes by
 * name, move it, and remove it. The constructor registers small templates as content, and a panel
 * then names them in YAML or a test sets them on a node through Template. Changes made on a node
 * reach the instance only as frames run, so the tests run some before they look. A Ref that has
 * turned false shows that its object was destroyed.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "support/ui/populators/ViewTest.h"
#include "ui/populators/prefabs/PrefabComponents.h"
#include "ui/populators/prefabs/PrefabPopulators.h"

namespace Halvix {
namespace {

class PrefabPopulatorTest : public ViewTest {
protected:
    // Templates must be registered before a panel that names them is loaded, which the constructor
    // ensures. The parameter progress_Bar joins a prefix to the name of the Bar object, and the
    // binding test reads it back.
    PrefabPopulatorTest() {
        AddContent("offer_moves.yaml",
                   "AnimatorController: {parameters: {progress_Bar: 0.0}, states: {Idle: {}}}");
        AddContent("offer.yaml", R"(
          name: Offer
          rect: {anchors: top, position: [5, -7]}
          components: [Animator: {controller: offer_moves}, UiPrefabInstance]
          children:
            - {name: Price, components: [RichText: {text: free}]}
            - {name: Caption, components: [RichText: {text: loc_offer}]}
            - {name: Bar, components: [HalvixImage]}
            - {name: Extra, components: [SceneObjectDisabler: extra]}
            - {name: Take, components: [Image, Button]})");
        // With autoPlay off, the effect can only be playing because its view started it.
        AddContent("sparks.yaml", "{name: Sparks, components: [ParticleSystem: {autoPlay: false}]}");
    }

    static Ref<SceneObject> Template(const std::string& name) {
        return Service<Engine::Resources>().Load<SceneObject>(name);
    }
};

TEST_F(PrefabPopulatorTest, AnInstanceIsBoundByNames) {
    // A pair holds the name inside the template and then the node's name. For enableList the first
    // is the key given to SceneObjectDisabler, the lower-case extra, not the object's name Extra.
    LoadPanel(
        R"(
      price: {UiDataStorageNodeRawText: {}}
      bar: {UiDataStorageNodeProgress: {progressValue: 0.25}}
      extra: {UiDataStorageNodeEnable: {}}
      take: {UiDataStorageNodeButton: {}}
      slot:
        UiDataStorageNodePrefab:
          prefab: offer
          textList: [[Price, price]]
          progressList: [[Bar, bar]]
          enableList: [[extra, extra]]
          buttonList: [[Take, take]])",
        "- {rect: {size: 300}, components: [UiPrefabPopulator: {node: slot, progress: {inverted: true}}]}");
    // The price node has no text yet, so the authored one stays. Caption is bound to no node, and
    // its authored text is translated as a key.
    EXPECT_EQ(Shown("Price"), "free");
    EXPECT_EQ(Shown("Caption"), "en:loc_offer");
    // Only the image is inverted: 1 - 0.25 gives a fill of 0.75, while the animator parameter gets
    // the plain 0.25.
    EXPECT_EQ(ComponentOf<Engine::Image>("Bar")->FillAmount(), 0.75f);
    EXPECT_EQ(ComponentOf<Engine::Animator>("Offer")->GetFloat("progress_Bar"), 0.25f);

    Node<UiDataStorageNodeRawText>("price")->text.SetValue("9");
    Node<UiDataStorageNodeEnable>("extra")->enabledSelf.SetValue(false);
    RunFrames(3);
    EXPECT_EQ(Shown("Price"), "9");
    // A second reason to hide Extra, held by a handle. The node's true alone cannot show the
    // object; it returns once this handle is disposed as well, and then at once, without a frame.
    const auto other = ComponentOf<SceneObjectDisabler>("Extra")->Disable();
    Node<UiDataStorageNodeEnable>("extra")->enabledSelf.SetValue(true);
    RunFrames();
    EXPECT_FALSE(Active("Extra"));
    other.Dispose();
    EXPECT_TRUE(Active("Extra"));
    EXPECT_THROW_SAYING(other.Dispose(), InvalidOperationError, "Handle disposed twice");

    const auto slot = Node<UiDataStorageNodePrefab>("slot");
    Record(Node<UiDataStorageNodeButton>("take")->pressedAction, "take");
    Record(slot->AnimationEventHasTriggered, "clip");
    // Feeds the event back as an animation event under its enum name. One Trigger therefore logs
    // two clips: Offscreen through this handler, then the raw string OFFSCREEN.
    slot->EventHasTriggered.Add(
        [slot = &*slot](UiPrefabEvent event) { slot->OnAnimationEvent(EnumName(event)); });
    Engine::Gestures::Tap(CentreOf("Take"));
    ComponentOf<UiPrefabEventHandler>("Offer")->Trigger("OFFSCREEN");
    EXPECT_EQ(TakeLog(), (Words{"take", "clip Offscreen", "clip OFFSCREEN"}));
}

TEST_F(PrefabPopulatorTest, ANewPlacementMovesTheInstanceAndANewTemplateReplacesIt) {
    LoadPanel("slot: {UiDataStorageNodePrefab: {prefab: offer}}", R"(
      - name: Slot
        rect: stretch
        components: [UiPrefabPopulator: {node: slot, id: main, firstSibling: true}]
        children: [{name: Corner, rect: {anchors: bottom-left}, children: [name: Authored]}])");
    const auto slot = Node<UiDataStorageNodePrefab>("slot");
    const Ref<SceneObject> offer = Named("Offer");
    Record(slot->PrefabHasChanged, "changed");

    // Setting the same template again must not rebuild the instance: the offer taken above is the
    // very object found under Corner below.
    slot->prefab.SetValue(Template("offer"));
    slot->parent.SetValue({ComponentOf<Engine::RectTransform>("Slot"), "Corner"});
    RunFrames();
    // Corner already has the child Authored; firstSibling puts the instance ahead of it.
    EXPECT_EQ(Named("Corner")->GetTransform()->Child(0), offer->GetTransform());
    EXPECT_EQ(PlaceOf("Offer"), Vector2(5, -7));

    slot->prefab.SetEmpty();
    RunFrames(2);
    EXPECT_FALSE(offer);
    // Recording began after the first instance was made. The repeated template, the move and the
    // removal add up to a single entry, which carries the view's id, main.
    EXPECT_EQ(TakeLog(), Words{"changed main"});
}

TEST_F(PrefabPopulatorTest, AnEffectPlaysWhileActiveAndGoesWithItsView) {
    LoadPanel("burst: {UiDataStorageNodeParticlePrefab: {active: true}}", R"(
      - {name: Front, rect: stretch}
      - {name: View, rect: stretch, components: [UiParticlePrefabPopulator: {node: burst, reattachTransform: ../Front}]})");
    Node<UiDataStorageNodeParticlePrefab>("burst")->prefab.SetValue(Template("sparks"));
    RunFrames(3);
    const auto sparks = ComponentOf<Engine::ParticleSystem>("Sparks");
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_EQ(sparks->GetTransform()->Parent(), Named("Front")->GetTransform());

    // The effect hangs under Front, so destroying View does not take it along through the
    // hierarchy; the view itself has to remove it.
    Destroy(Named("View"));
    RunFrames(2);
    EXPECT_FALSE(sparks);
}

TEST_F(PrefabPopulatorTest, AnEffectWhoseInstanceWentWithAnotherObjectIsPassedOver) {
    LoadPanel("burst: {UiDataStorageNodeParticlePrefab: {active: true}}", R"(
      - {name: Front, rect: stretch}
      - {name: View, rect: stretch, components: [UiParticlePrefabPopulator: {node: burst, reattachTransform: ../Front}]})");
    RunFrames(2);
    Node<UiDataStorageNodeParticlePrefab>("burst")->prefab.SetValue(Template("sparks"));
    RunFrames(2);
    const auto sparks = ComponentOf<Engine::ParticleSystem>("Sparks");
    // The reverse case: the effect goes with its parent Front, while the view that made it lives
    // on with a dead instance.
    Destroy(Named("Front"));
    RunFrames(3);
    EXPECT_FALSE(sparks);

    const auto view = ComponentOf<UiParticlePrefabPopulator>("View");
    // Both switches make the view deal with its instance, which no longer exists; neither may
    // throw or leave the view disabled.
    view->SetEnabled(false);
    view->SetEnabled(true);
    RunFrames(2);
    EXPECT_TRUE(view->Enabled());
}

TEST_F(PrefabPopulatorTest, ASelectorShowsOnlyItsStatesTemplate) {
    LoadPanel(R"(
      menu: {UiDataStorageNodeSelectorGeneric: {}}
      slot: {UiDataStorageNodePrefab: {prefab: offer}})",
              "- {rect: stretch, components: [UiSelectorPopulatorPrefab: {node: menu, stateList: [[Open, "
              "slot]]}]}");
    Select("menu", "Open");
    EXPECT_EQ(Shown("Caption"), "en:loc_offer");
    Select("menu", "Closed");
    RunFrames();
    // Named finds inactive objects too, so the throw means that the instance is gone and not
    // merely hidden.
    EXPECT_THROW(Named("Offer"), KeyNotFoundError);
}

}  // namespace
}  // namespace Halvix
