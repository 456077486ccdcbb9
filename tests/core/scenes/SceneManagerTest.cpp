/*
 * Checks loading, cancelling, hiding and unloading of scenes, and how new objects are placed in
 * the hierarchy. Load queues an additive load whose callbacks write in the notes, and Settle runs
 * enough frames for the queue to empty and returns the names of the loaded scenes. Comparing both
 * strings shows the order of events as well as the final state. The last test covers the small
 * guard that allows a behaviour to be set up only once.
 */
#include "core/scenes/SceneManager.h"

#include "core/objects/BehaviourSetupHandler.h"
#include "core/scenes/HierarchyHelper.h"
#include "core/scenes/SceneNotifications.h"
#include "support/core/CoreTest.h"

namespace Halvix {
namespace {

using testing::ElementsAre;

struct CountingSceneManager : SceneManager {
    using SceneManager::ManagedCount;
};

class SceneManagerTest : public CoreTest {
protected:
    SceneManagerTest() {
        for (const std::string name : {"a", "b", "c"}) {
            AddContent("scenes/" + name + ".yaml", "objects: [{name: Shown}, {name: Hidden, active: false}]");
        }
        // Members are initialised before this body runs, so the frame comes after the start of the
        // initialiser.
        RunFrames();
    }

    Ref<ISceneLoadHandle> Load(const std::string& name) {
        return manager->LoadSceneAdditive(
            name, [=, this](const Ref<IScene>& scene) { notes += (scene ? "" : "no ") + name + " "; },
            [=, this] { notes += "cancelled " + name + " "; });
    }

    /// The names of the scenes, but for the initialisers'.
    std::string Settle() {
        RunFrames(10);
        std::string names;
        for (const auto& scene : Service<Engine::Scenes>().Loaded()) {
            if (!scene->Name().starts_with("Scene")) names += scene->Name();
        }
        return names;
    }

    Ref<CountingSceneManager> manager =
        StartInitialiser<CountingSceneManager>()->GetManager<CountingSceneManager>();
    std::string notes;
};

TEST_F(SceneManagerTest, AdditiveLoadsTakeTurnsAndCompleteBeforeTheirMessages) {
    manager->Listen<SceneLoadedNotification>(manager, [&] { notes += "! "; });
    for (const char* name : {"a", "nowhere", "", "b"}) Load(name);
    // A name that is still waiting in the queue may not be requested again.
    EXPECT_THROW(Load("b"), ArgumentError);
    EXPECT_EQ(manager->ManagedCount(), 4);
    EXPECT_TRUE(manager->IsManagedSceneLoad("b"));
    EXPECT_EQ(Settle(), "ab");
    // Each completion is noted before its loaded message, the "!". The two failed loads send no
    // message and do not hold up b; the double space comes from the empty name.
    EXPECT_EQ(notes, "a ! no nowhere no  b ! ");
    EXPECT_FALSE(manager->IsManagedSceneLoad("b"));
}

TEST_F(SceneManagerTest, CancellingAWaitingLoadStartsNothing) {
    Load("a");
    const auto waiting = Load("b");
    Load("c");
    EXPECT_TRUE(waiting->Cancel());
    EXPECT_FALSE(waiting->Cancel());
    EXPECT_FALSE(manager->IsManagedSceneLoad("b"));
    RunFrames();
    // The cancellation is noted at once, before a has finished loading, and the second call to
    // Cancel adds nothing.
    EXPECT_EQ(notes, "cancelled b a ");
    EXPECT_EQ(Settle(), "ac");
}

TEST_F(SceneManagerTest, ScenesOfOneNameAreToldApart) {
    // The handle returned by a load is also the scene, so it can be kept to tell apart scenes that
    // share a name.
    const Ref<IScene> first = Load("a").As<IScene>();
    Settle();
    Load("a")->Cancel();
    const Ref<IScene> second = Load("a").As<IScene>();
    EXPECT_EQ(Settle(), "aa");
    EXPECT_EQ(notes, "a cancelled a a ");

    const Ref<SceneObject> root = second->RootSceneObjectList().front();
    second->Unload(true);
    // No frame has run since Unload, so passing true destroys the objects at once, and the
    // reference to one of them turns false.
    EXPECT_FALSE(root);
    EXPECT_EQ(Settle(), "a");
    EXPECT_EQ(first->RootSceneObjectList().size(), 2u);
}

TEST_F(SceneManagerTest, ACompletionThatThrowsDoesNotBlockLaterLoads) {
    manager->LoadSceneAdditive("a", [](const Ref<IScene>&) { throw ArgumentError("no"); });
    Load("b");
    EXPECT_EQ(Settle(), "ab");
    // The exception goes to the error log instead of ending the queue. Taking the errors out here
    // also checks that there was just one.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneManagerTest, ARefusedOrBrokenSceneChangeLeavesTheManagerIdle) {
    EXPECT_THROW(manager->LoadScene("nowhere"), KeyNotFoundError);
    EXPECT_THROW_SAYING(manager->LoadScene("Scene 1"), ArgumentError, "from within itself (Scene 1)");
    EXPECT_THROW_SAYING(manager->SetLoadAssetsAction({}), InvalidOperationError, "only be assigned from");
    // All three calls are refused before any change begins, so nothing may be left marked as busy.
    EXPECT_FALSE(manager->Busy());

    AddContent("scenes/broken.yaml", "objects: [{components: [Nonsense]}]");
    manager->LoadScene("broken");
    // This scene exists, so LoadScene accepts it, and the failure comes only while it loads. The
    // manager has to become idle on that path too.
    Settle();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(manager->Busy());
}

TEST_F(SceneManagerTest, HidingASceneRemembersWhatWasHiddenAlready) {
    const Ref<IScene> scene = Load("a").As<IScene>();
    Settle();
    const auto roots = scene->RootSceneObjectList();
    scene->SetActive(false);
    EXPECT_FALSE(roots[0]->ActiveSelf());
    scene->SetActive(true);
    EXPECT_TRUE(roots[0]->ActiveSelf());
    // The second root was inactive in the content already. Showing the scene again restores only
    // what hiding it had switched off.
    EXPECT_FALSE(roots[1]->ActiveSelf());
}

TEST_F(SceneManagerTest, OnlyPersistentScenesSurviveAHandOver) {
    Load("a");
    const Ref<SceneObject> moved = SceneObject::Create("Moved");
    EXPECT_THAT(manager->CreateScene("kept", true, {moved})->RootSceneObjectList(), ElementsAre(moved));
    // CreateScene works at once while the load of a still waits for its turn, so kept comes first
    // although it was asked for later.
    EXPECT_EQ(Settle(), "kepta");
    // Starting another initialiser is the hand-over: it removes a, while the scene created as
    // persistent stays.
    StartInitialiser<CountingSceneManager>();
    EXPECT_EQ(Settle(), "kept");
}

TEST_F(SceneManagerTest, NewObjectsShareOneRootOrKeepTheirPlaceUnderAParent) {
    const auto first = HierarchyHelper::CreateSceneObject("First");
    EXPECT_EQ(first->Path(), "Game Objects/First");
    EXPECT_EQ(HierarchyHelper::CreateSceneObject("Second")->GetTransform()->Parent(),
              first->GetTransform()->Parent());

    first->GetTransform()->SetPosition({1, 0, 0});
    const auto child = HierarchyHelper::CreateSceneObject("Child", {3, 0, 0}, {}, first->GetTransform());
    // The position given is in world space: 3 less the parent's 1 leaves a local 2.
    EXPECT_EQ(child->GetTransform()->LocalPosition(), Vector3(2, 0, 0));

    const Ref<HalvixRoot> root = HierarchyHelper::GetHalvixRoot();
    first->AddComponent<HalvixRoot>();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("You can only ever instantiate one HalvixRoot.")));
    // The surplus root is reported as an error and does not replace the first, so objects created
    // later still share one parent.
    EXPECT_EQ(HierarchyHelper::GetHalvixRoot(), root);
}

TEST(BehaviourSetupHandlerTest, AllowsExactlyOneSetUp) {
    BehaviourSetupHandler handler;
    EXPECT_THROW(handler.Validate("Thing"), InvalidOperationError);
    handler.RegisterSetup(Engine::TypeOf<HalvixRoot>());
    handler.Validate("Thing");
    EXPECT_THROW_SAYING(handler.RegisterSetup(Engine::TypeOf<HalvixRoot>()), InvalidOperationError,
                        "more than once for Halvix.HalvixRoot.");
    handler.UnregisterSetup();
    // One call was enough to undo the set-up, so the refused second registration had not been
    // counted.
    EXPECT_THROW(handler.UnregisterSetup(), InvalidOperationError);
}

}  // namespace
}  // namespace Halvix
