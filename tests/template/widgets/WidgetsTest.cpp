/*
 * Drives the template's widgets in a live scene: tab strip, badges, bouncing button, particle pool
 * and publisher panel. Each test describes its objects in YAML, lets frames or seconds pass, and
 * then reads positions, texts and active flags. The tab and badge tests also attach data nodes
 * through populators, so that changes are followed from node to view and, for the tabs, back
 * again. Effects need time to settle, so checks come after the matching run.
 */
#include "engine/content/Resources.h"
#include "engine/text/widgets/RichText.h"
#include "engine/ui/RectTransform.h"
#include "support/engine/Gestures.h"
#include "support/engine/UiTest.h"
#include "template/TemplateTypes.h"
#include "template/widgets/Badge.h"
#include "template/widgets/BounceButton.h"
#include "template/widgets/Pool.h"
#include "template/widgets/TabView.h"
#include "template/widgets/WidgetPopulators.h"

namespace Halvix::Template {

namespace {

class WidgetsTest : public Engine::UiTest {
protected:
    // The scene texts name template types, which must be registered before a scene that uses them
    // can be built.
    WidgetsTest() { RegisterTemplateTypes(Service<Engine::TypeRegistry>()); }

    // The tabs list sets the indices, not the order of the children: A is 0 and B is 1 although B
    // comes first in the tree. The populator starts disabled so that a test can give it a node
    // before it runs.
    TabView& ShowTabs() {
        Show(R"(
            - name: Strip
              components:
                - TabView: {background: Back, tabs: [A, B], inactiveOffet: [0, -20], minimisedOffset: [0, -300]}
                - UiTabViewPopulator: {id: strip, enabled: false}
              rect: {size: [400, 100]}
              children:
                - name: B
                  rect: {position: [100, 0], size: [100, 100]}
                  components: [Image, Button]
                  children: [{name: Count, active: false, rect: stretch, components: [RichText, Badge: {text: .}]}]
                - {name: Back, rect: stretch}
                - {name: A, rect: {position: [-100, 0], size: [100, 100]}, components: [Image, Button]}
            )");
        return Get<TabView>("Strip");
    }

    float HeightOf(const std::string& name) { return Get<Engine::RectTransform>(name).AnchoredPosition().y; }
};

TEST_F(WidgetsTest, ATappedTabComesToTheFrontAndTheOthersSlideAside) {
    TabView& strip = ShowTabs();
    EXPECT_EQ(strip.Current(), 0);
    std::vector<int> changes;
    strip.CurrentHasChanged.Add([&](int index) { changes.push_back(index); });

    Engine::Gestures::Tap(CentreOf("B"));
    // B is current already after the tap, so this second request must not be reported again.
    strip.SetCurrent(1);
    strip.SetMinimised(true);
    // Long enough for the slides to finish, so the exact offsets can be compared.
    RunSeconds(0.3);
    EXPECT_EQ(strip.ActiveTab()->Name(), "B");
    EXPECT_EQ(HeightOf("A"), -20);
    EXPECT_EQ(HeightOf("B"), 0);
    EXPECT_EQ(HeightOf("Strip"), -300);

    // There are two tabs, so index 2 means no tab: the current index becomes -1 and no tab is
    // active. For a badge the same index is an error.
    strip.SetCurrent(2);
    strip.SetMinimised(false);
    RunSeconds(0.3);
    EXPECT_FALSE(strip.ActiveTab());
    EXPECT_EQ(HeightOf("Strip"), 0);
    EXPECT_THAT(changes, testing::ElementsAre(1, -1));
    EXPECT_THROW(strip.SetBadgeCount(2, 1), OutOfRangeError);
}

TEST_F(WidgetsTest, ATabViewAndItsNodeFollowEachOther) {
    TabView& strip = ShowTabs();
    const auto node = CreateAsset<UiDataStorageNodeTabView>();
    auto& view = Get<UiTabViewPopulator>("Strip");
    view.Register(node);
    // Enabled only now, when the node is in place.
    view.SetEnabled(true);
    node->current.SetValue(1);
    node->SetBadgeCount(1, 3);
    RunFrames(2);
    EXPECT_EQ(strip.Current(), 1);
    EXPECT_TRUE(Named("Count")->ActiveSelf());
    EXPECT_EQ(Get<Engine::RichText>("Count").Text(), "3");

    // The other direction: a tap on the view has to be written back to the node.
    Engine::Gestures::Tap(CentreOf("A"));
    RunFrames(2);
    EXPECT_EQ(strip.Current(), 0);
    EXPECT_EQ(node->current.Value(), 0);

    // With a count of 1 just tab A remains and B is hidden. The badge count of 0 hides the badge
    // by itself.
    node->count.SetValue(1);
    node->SetBadgeCount(1, 0);
    RunFrames(2);
    EXPECT_FALSE(Named("B")->ActiveSelf());
    EXPECT_FALSE(Named("Count")->ActiveSelf());
}

TEST_F(WidgetsTest, ABadgeViewBringsAHiddenBadgeBack) {
    ShowTabs();
    const auto node = CreateAsset<UiDataStorageNodeBadge>();
    Named("B")->AddComponent<UiBadgePopulator>()->Register(node);
    // Only zero hides the badge; -1 shows it. Going through 0 before 5 proves that a hidden badge
    // can come back, which needs a populator that keeps listening while its badge is inactive.
    for (const int count : {-1, 0, 5}) {
        node->count.SetValue(count);
        RunFrames(2);
        EXPECT_EQ(Named("Count")->ActiveSelf(), count != 0);
    }
    EXPECT_EQ(Get<Engine::RichText>("Count").Text(), "5");
}

TEST_F(WidgetsTest, ABounceButtonComesInFromAfarAndHidesOnlyAtTheCorner) {
    Show(R"(
        - name: Area
          rect: stretch
          children:
            - name: Bubble
              active: false
              rect: {size: [50, 50]}
              components: [BounceButton: {minimumSpeed: 0.005, maximumSpeed: 0.01, headingSmoothing: 0}]
        )");
    auto& button = Get<BounceButton>("Bubble");
    button.Show();
    // Remembered before the first step, as the place where the button enters and to which it must
    // return.
    const Vector2 corner = CentreOf("Bubble");
    EXPECT_GT(corner.x, 540);
    EXPECT_GT(corner.y, 960);

    // The steps are made by hand, without running frames, so their number is fixed. By the end the
    // button must have travelled into the area.
    for (int step = 0; step < 300; ++step) button.Refresh();
    EXPECT_TRUE(OnScreen("Area").Contains(CentreOf("Bubble")));

    // Hiding only starts the journey back. The button is still active after five frames and is
    // switched off once it is near the corner.
    button.Hide();
    RunFrames(5);
    EXPECT_TRUE(Named("Bubble")->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] {
        button.Refresh();
        return !Named("Bubble")->ActiveSelf();
    }));
    EXPECT_LT(Vector2::Distance(CentreOf("Bubble"), corner), 15);
}

TEST_F(WidgetsTest, PooledEffectsComeBackAfterTheirLongestSystemAndAreReusedOldestFirst) {
    AddContent("spark.yaml", R"(
        components: [PooledParticleSystem, ParticleSystem: {duration: 0.5}]
        children: [{name: Tail, active: false, components: [ParticleSystem: {duration: 1}]}])");
    const auto spark = Service<Engine::Resources>().Load<SceneObject>("spark");
    Pool& pool = Service<Pool>();
    const auto first = pool.GetObject<PooledParticleSystem>(spark, nullptr);
    // The effect lasts as long as its longest system, and the inactive Tail counts with its 1
    // second. At 0.8 the effect is still out although its own 0.5 have passed; at 1.1 it is back
    // under its holder.
    RunSeconds(0.8);
    EXPECT_TRUE(first->GetSceneObject()->ActiveSelf());
    RunSeconds(0.3);
    const auto holder = first->GetTransform()->Parent();
    EXPECT_EQ(holder->GetSceneObject()->Path(), "ObjectPool/spark");

    pool.Precache<PooledParticleSystem>(spark, 2);
    // The number is a total to reach, not an amount to add, and the returned effect is part of it:
    // 2 and then 3 leave three children, not six.
    pool.Precache<PooledParticleSystem>(spark, 3);
    EXPECT_EQ(holder->ChildCount(), 3);
    // The returned effect has waited longest, so it is handed out before the precached ones, and
    // it is moved to the requested position.
    EXPECT_EQ(pool.GetObject<PooledParticleSystem>(spark, nullptr, {1, 2, 3}), first);
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(WidgetsTest, ThePublishersPanelFollowsItsSpot) {
    Show(R"(
        - {name: Loader, components: [PellamKitLoader: {pellamKitPrefab: platform/publisher_kit}]}
        - name: Spot
          rect: {position: [100, -200], size: [50, 50]}
          components: [PellamCrossPromo: {rectTransform: ., canvasCrossPromoPrefab: platform/publisher_cross_promotion}]
        )");
    RunFrames(2);
    // The panel must not be added beside the spot; the spot remains the one child of its parent.
    EXPECT_EQ(Named("Spot")->GetTransform()->Parent()->ChildCount(), 1);

    // The kit lives outside the tree that was shown here, so the search is widened to all roots of
    // the active scene.
    roots = Service<Engine::Scenes>().Active()->Roots();
    EXPECT_TRUE(Named("Publisher Kit"));
    EXPECT_LT(Vector2::Distance(CentreOf("Panel"), CentreOf("Spot")), 0.1f);
}

}  // namespace

}  // namespace Halvix::Template
