/*
 * Follows scene changes from start-up to the end of the asset phase by having managers write their
 * steps to a shared diary. Witness managers record the calls made on them and BusWitness records
 * the notifications, so one list shows how the two interleave. A test starts a scene with a list
 * of managers, takes the diary and compares it exactly; taking it empties it for the next scene.
 * Other cases cover failed or unfinished start-up, leftover objects and virtual prefab children.
 */
#include "core/notifications/NotificationManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/SceneNotifications.h"
#include "data/assets/AssetManager.h"
#include "data/scenes/VirtualPrefabChild.h"
#include "engine/object/ObjectHeap.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Service<Diary>().lines.push_back(std::move(line));
}

// Exchanging with an empty list means that the next expectation holds just the steps since this
// one.
std::vector<std::string> TakeDiary() {
    return std::exchange(Service<Diary>().lines, {});
}

// The letter makes each witness a type of its own, so several can live in one scene and be fetched
// separately, and it also marks their lines.
template <char Letter>
class Witness : public Manager {
protected:
    static void Saw(const std::string& step) { Note(std::string{Letter, ' '} + step); }

    void OnInitialise() override { Saw("initialise"); }
    void OnRegister() override { Saw("register"); }
    // The base class runs first here and in OnDeactivate, but last in OnShutdown and
    // HandleDestroyed, so nothing is noted after the base has torn down.
    void OnActivate(bool first) override {
        Manager::OnActivate(first);
        Saw(first ? "activate first" : "activate again");
    }
    void OnDeactivate() override {
        Manager::OnDeactivate();
        Saw("deactivate");
    }
    void OnShutdown() override {
        Saw("shutdown");
        Manager::OnShutdown();
    }
    void HandleDestroyed() override {
        Saw("destroyed");
        Manager::HandleDestroyed();
    }
    void OnLoadSceneAssets(const Ref<IAssetHandle>&) override { Saw("load assets"); }
    // Notes the active scene as well as the loaded one, which shows that the asset scene has
    // already become active when managers hear of it.
    void OnAssetSceneLoaded(const Ref<IScene>& scene, const Ref<IAssetHandle>&) override {
        Saw("has " + scene->Name() + " in " + Service<Engine::Scenes>().Active()->Name());
    }
    // The scene is null when the asset scene that was asked for could not be loaded.
    void OnAssetLoadingComplete(const Ref<IScene>& scene) override {
        Saw(scene ? "complete" : "complete, no scene");
    }
};

// Listens from OnInitialise, which is not run again when a manager is handed to the next scene.
// Its listeners therefore have to survive the change, and each notification is still noted once.
class BusWitness : public Manager {
    void OnInitialise() override {
        Listen<NotificationBeforeLoadSceneAssets>(this, [] { Note("before"); });
        Listen<NotificationLoadSceneAssets>(this, [] { Note("loading"); });
        Listen<NotificationAssetSceneLoaded>(this, [] { Note("asset scene loaded"); });
        Listen<NotificationAssetSceneUnloaded>(
            this, [](const auto& message) { Note("unloaded " + message.unloadedScene->Name()); });
        Listen<NotificationLoadSceneAssetsComplete>(this, [] { Note("assets complete"); });
        Listen<NotificationSceneTransitionComplete>(
            this, [](const auto& message) { Note(message.previousScene + " > " + message.loadedScene); });
    }
};

class SceneInitialiserTest : public FrameworkTest {
protected:
    SceneInitialiserTest() {
        AddContent("scenes/lanes.yaml", "objects: [{name: Lane}]");
        AddContent("scenes/panel.yaml", "objects: [{name: Panel}]");
    }
};

TEST_F(SceneInitialiserTest, TwoScenesHandTheirManagersOverAndEachRunsItsAssetPhase) {
    // The second argument names the asset scene to load on top of the started one.
    StartScene(&Acquire<BusWitness, Witness<'K'>, Witness<'D'>>, "lanes");
    // Each manager is initialised and registered before the next, and activation waits until all
    // are registered. In the asset phase managers are called before the matching notification,
    // except at the end, where "assets complete" and the transition come before their own
    // completion. There was no earlier scene, hence the empty name in " > test_1".
    EXPECT_THAT(TakeDiary(),
                ElementsAre("K initialise", "K register", "D initialise", "D register", "K activate first",
                            "D activate first", "before", "K load assets", "D load assets", "loading",
                            "K has lanes in lanes", "D has lanes in lanes", "asset scene loaded",
                            "assets complete", " > test_1", "K complete", "D complete"));
    const Ref<Witness<'K'>> kept = Get<Witness<'K'>>();

    const auto second = StartScene(&Acquire<BusWitness, Witness<'N'>, Witness<'K'>>);
    // K is in both lists, so it is registered and activated again but not initialised. D is not,
    // and is shut down only after the new managers are active. No asset scene was named, so the
    // phase runs without any "has" or "complete" step from the managers.
    EXPECT_THAT(TakeDiary(), ElementsAre("K deactivate", "D deactivate", "unloaded lanes", "N initialise",
                                         "N register", "K register", "N activate first", "K activate again",
                                         "D shutdown", "D destroyed", "before", "N load assets",
                                         "K load assets", "loading", "assets complete", "test_1 > test_2"));
    EXPECT_EQ(Get<Witness<'K'>>(), kept);
    EXPECT_EQ(kept->GetInitialiser(), second);
    EXPECT_EQ(second->GetSceneManager()->FirstSceneName(), "test_1");
    // The first scene and its asset scene must both be gone.
    ASSERT_EQ(Service<Engine::Scenes>().Loaded().size(), 1u);
    EXPECT_EQ(Service<Engine::Scenes>().Active()->Name(), "test_2");
}

TEST_F(SceneInitialiserTest, SceneChangesLeaveNoObjectsBehind) {
    const auto changeScene = [&] {
        StartScene(&Acquire<BusWitness>, "lanes");
        RunFrames(3);
        return GetRuntime().Heap().Count();
    };
    // The first change has no scene to replace, so the count is taken from the second. A third
    // that ends higher would mean that objects pile up.
    changeScene();
    const std::size_t settled = changeScene();
    EXPECT_EQ(changeScene(), settled);
}

TEST_F(SceneInitialiserTest, ALoadUnderTheParentHandleHoldsThePhaseOpen) {
    struct PanelLoader : Manager {
        void OnLoadSceneAssets(const Ref<IAssetHandle>& parent) override {
            // Passing the parent handle ties this load to the phase, so "complete" has to wait for
            // "panel".
            GetInitialiser()->GetManager<AssetManager>()->LoadAssetScene(
                "panel", [] { Note("panel"); }, parent);
            // While the phase is open, a change of scene must be refused rather than begun in the
            // middle of loading.
            EXPECT_THROW_SAYING(GetInitialiser()->GetManager<SceneManager>()->LoadScene("lanes"),
                                InvalidOperationError, "when SceneManager is in state LoadingAssets");
        }
        void OnAssetLoadingComplete(const Ref<IScene>&) override { Note("complete"); }
    };
    StartScene(&Acquire<PanelLoader>, "lanes");
    EXPECT_THAT(TakeDiary(), ElementsAre("panel", "complete"));
}

TEST_F(SceneInitialiserTest, AMissingAssetSceneEndsThePhaseWithoutOne) {
    StartScene(&Acquire<Witness<'A'>>, "nowhere");
    // A named scene that cannot be found still brings the completion call, with a null scene, so
    // managers are not left waiting.
    EXPECT_EQ(TakeDiary().back(), "A complete, no scene");
}

TEST_F(SceneInitialiserTest, AFailedStartUpHasNoAssetPhaseInTheFirstSceneOrALaterOne) {
    struct Broken : Manager {
        // Throws after the witness before it in the list has been activated, so start-up breaks
        // off half done.
        void OnActivate(bool) override { throw InvalidOperationError("broken"); }
    };
    for (const bool firstScene : {true, false}) {
        Restart();
        // An earlier sound scene makes the failing one a later scene, which takes the hand-over
        // path.
        if (!firstScene) StartScene<>();
        const auto initialiser = StartScene(&Acquire<Witness<'A'>, Broken>, "lanes");
        // Ten frames give an asset phase time to show itself in the diary if one were wrongly
        // started.
        RunFrames(10);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
        EXPECT_THAT(initialiser->Failures(), ElementsAre("broken"));
        EXPECT_THAT(TakeDiary(), ElementsAre("A initialise", "A register", "A activate first"));
    }
}

TEST_F(SceneInitialiserTest, AnInitialiserThatIsNotReadyForItsAssetsHasNoAssetPhase) {
    struct Unready : TestSceneInitialiser {
        // The base call comes first, then the managers are acquired here because this scene is not
        // started through StartScene.
        void OnInitialise() override {
            TestSceneInitialiser::OnInitialise();
            Acquire<BusWitness, Witness<'A'>>(*this);
        }
        void PrepareLoadAssets(std::function<void(bool)> completionAction) override {
            Note("prepare");
            // Answers false at once, meaning not ready: no "before" notification or asset load may
            // follow.
            completionAction(false);
        }
    };
    Register<Unready>();
    AddContent("scenes/unready.yaml",
               "objects: [{name: Initialiser, components: [Unready: {assetSceneName: lanes}]}]");
    Service<Engine::Scenes>().SetActive(Service<Engine::Scenes>().Load("unready"));
    RunFrames(10);
    EXPECT_THAT(TakeDiary(), ElementsAre("A initialise", "A register", "A activate first", "prepare"));
    // The manager must not stay busy for a phase that never began, yet loading does not count as
    // complete either.
    EXPECT_FALSE(Get<SceneManager>()->Busy());
    EXPECT_FALSE(CurrentInitialiser()->LoadingIsComplete());
}

TEST_F(SceneInitialiserTest, AVirtualChildReplacesTheChildrenWithACopyAtTheTemplatesScale) {
    // Position and scale are both unlike the defaults, so it shows which of them the copy keeps.
    AddContent("pin.yaml", "{name: Pin, position: [1, 2, 3], scale: 3}");
    const auto holder =
        Spawn("{scale: 2, components: [VirtualPrefabChild: {childPrefab: pin}], children: [{name: Old}]}");
    const auto empty = Spawn("{components: [VirtualPrefabChild], children: [{name: Old}]}");
    RunFrames();

    // The holder is renamed after its template, and its old child has made way for the copy.
    EXPECT_EQ(holder->Name(), "Virtual_Pin");
    ASSERT_EQ(holder->GetTransform()->ChildCount(), 1);
    const Ref<Transform> copy = holder->GetTransform()->Child(0);
    EXPECT_EQ(copy->Name(), "Pin");
    // The copy sits at the holder's origin, not at the template's position. Its local scale stays
    // 3 and is not adjusted for the holder's scale of 2.
    EXPECT_EQ(copy->LocalPosition(), Vector3());
    EXPECT_EQ(copy->LocalScale(), Vector3(3, 3, 3));
    // Without a template the old child is still removed, and the name says that none was assigned.
    EXPECT_EQ(empty->Name(), "Virtual_NoChildAssigned");
    EXPECT_EQ(empty->GetTransform()->ChildCount(), 0);
}

}  // namespace
}  // namespace Halvix
