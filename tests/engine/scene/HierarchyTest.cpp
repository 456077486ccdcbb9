/*
 * Checks the tree of scene objects and the scenes that hold it: searching, reparenting, cloning,
 * loading and the freeing of memory. SpawnFamily supplies a small tree whose probes refer to each
 * other, and the diary records the hooks that probes receive. Taking the diary also empties it, so
 * tests take it once to discard the entries of the setup. Loading, unloading and ordinary
 * destruction take effect when frames run, which is why RunFrames stands before those checks.
 */
#include "engine/object/ObjectHeap.h"
#include "engine/scene/Clone.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
std::vector<std::string> Names(const std::vector<Ref<T>>& all) {
    std::vector<std::string> names;
    for (const Ref<T>& each : all) names.push_back(each->Name());
    return names;
}

class HierarchyTest : public EngineTest {
protected:
    HierarchyTest() { Register<Probe>(); }

    // The root's probe refers down to deep, and the probe of deep refers back up two levels to the
    // root. The clone test uses this pair to check remapping, and together they form a cycle.
    Ref<SceneObject> SpawnFamily() {
        return Spawn(R"(
            name: root
            components: [Probe: {number: 1, other: a/deep}]
            children:
              - name: a
                components: [Probe]
                children: [{name: deep, components: [Probe: {object: ../..}]}]
              - {name: asleep, active: false, components: [Probe]}
              - {name: b, components: [Probe]})");
    }

    Scenes& scenes = Service<Scenes>();
};

TEST_F(HierarchyTest, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    const Ref<SceneObject> root = SpawnFamily();
    EXPECT_THAT(Names(root->GetComponentsInChildren<Probe>()), ElementsAre("root", "a", "deep", "b"));
    EXPECT_THAT(Names(root->GetComponentsInChildren<Probe>(Search::All)),
                ElementsAre("root", "a", "deep", "asleep", "b"));
    EXPECT_THAT(Names(scenes.FindObject("deep")->GetComponentsInParent<Probe>()),
                ElementsAre("deep", "a", "root"));
    EXPECT_FALSE(scenes.FindObject("asleep"));

    // Positions beyond the ends are brought back into range: a, asleep, b becomes asleep, b, a,
    // and then b, asleep, a.
    root->GetTransform()->Find("a")->SetSiblingIndex(99);
    root->GetTransform()->Find("b")->SetSiblingIndex(-5);
    EXPECT_THAT(Names(root->GetTransform()->Children()), ElementsAre("b", "asleep", "a"));
    EXPECT_THROW(root->GetTransform()->Child(3), OutOfRangeError);
    // Refused because the root would become a child of its own descendant.
    EXPECT_THROW(root->GetTransform()->SetParent(root->GetTransform()->Find("a/deep")), ArgumentError);
}

TEST_F(HierarchyTest, ANewParentKeepsTheChosenPoseAndBringsItsScene) {
    const Ref<Probe> child = MakeProbe("child");
    const Ref<SceneObject> parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    scenes.MoveToScene(parent, scenes.CreateEmpty("other"));
    const Ref<Transform>& transform = child->GetTransform();
    transform->SetPosition({12, 0, 0});
    Diary::Take();

    // Keeps the world pose by default. The child is 2 units along x from the parent, which is the
    // parent's forward direction after its turn; divided by the scale of 2 that is (0, 0, 1).
    transform->SetParent(parent->GetTransform());
    EXPECT_LT(Vector3::Distance(transform->LocalPosition(), {0, 0, 1}), 1e-5);
    EXPECT_LT(Vector3::Distance(transform->Forward(), Vector3::Forward()), 1e-5);
    EXPECT_EQ(transform->LocalScale(), Vector3::One() / 2);
    EXPECT_EQ(child->GetSceneObject()->GetScene()->Name(), "other");
    // Changing parent and scene must not look like disabling or creating, so no hook may run.
    EXPECT_THAT(Diary::Take(), IsEmpty());

    parent->GetTransform()->SetLocalPosition({20, 0, 0});
    EXPECT_LT(Vector3::Distance(transform->Position(), {22, 0, 0}), 1e-5);
    // Here the local values stay and the world pose changes: the local (0, 0, 1) is now read as a
    // world position.
    transform->SetParent(nullptr, Keep::LocalPose);
    EXPECT_LT(Vector3::Distance(transform->Position(), {0, 0, 1}), 1e-5);
}

TEST_F(HierarchyTest, ACloneRemapsInnerReferencesSharesOuterOnesAndStartsFresh) {
    const Ref<Probe> original = SpawnFamily()->GetComponent<Probe>();
    original->runTimeNumber = 5;
    // Lies outside the cloned tree, so the copy has to refer to the very same object.
    original->object = SceneObject::Create("outsider");

    const Ref<Probe> copy = Clone(original);
    EXPECT_EQ(copy->number, 1);
    // Set while running and not read from the file, so the copy starts again at 0, while number is
    // copied.
    EXPECT_EQ(copy->runTimeNumber, 0);
    EXPECT_EQ(copy->object, original->object);
    EXPECT_NE(copy->other, original->other);
    EXPECT_EQ(copy->other->object, copy->GetSceneObject());
    EXPECT_FALSE(copy->GetTransform()->Find("asleep")->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(scenes.Active()->Roots().back(), copy->GetSceneObject());
}

TEST_F(HierarchyTest, ASceneLoadsNextFrameAndItsWaiterResumesBeforeItsFirstFrame) {
    AddContent("scenes/Level.yaml", "objects: [{name: new, components: [Probe]}]");
    // The load is passed by value so that the routine holds its own reference while it is
    // suspended.
    const auto wait = [](Ref<SceneLoad> load) -> Routine {
        co_await load;
        Diary::Note("resumed in " + load->scene->Name());
    };
    // The differing case is intended: the file is still found, and the scene is named after the
    // file and not after the request.
    SceneObject::Create("host")->GetTransform()->BeginRoutine(wait(scenes.LoadAsync("LEVEL")));
    scenes.SceneWasLoaded.Add([] { Diary::Note("loaded"); });
    RunFrames(1, 0);
    EXPECT_THAT(Diary::Take(), ElementsAre("new created", "new enabled", "loaded", "resumed in Level",
                                           "new first", "new frame", "new late"));
    EXPECT_THAT(Names(scenes.Loaded()), ElementsAre("Untitled", "Level"));
    // An unknown name fails at the call itself, not later in a frame.
    EXPECT_THROW(scenes.LoadAsync("nowhere"), KeyNotFoundError);
}

TEST_F(HierarchyTest, ChangingTheMainSceneFreesDestroyedCyclesAndSparesWhatIsKept) {
    const Ref<Probe> kept = MakeProbe("kept");
    scenes.KeepAcrossLoads(kept->GetSceneObject());
    // Counted after the kept probe is made but before the cycle, so that the final count matches
    // only if both probes of the cycle are gone.
    const std::size_t before = GetRuntime().Heap().Count();

    const Ref<Probe> a = MakeProbe("a");
    a->other = MakeProbe("b");
    a->other->other = a;
    const Ref<Scene> old = scenes.Active();
    scenes.SetActive(scenes.CreateEmpty("next"));
    scenes.UnloadAsync(old);
    RunFrames();

    EXPECT_TRUE(kept);
    // A freed object throws when used through a reference still held here. One that is destroyed
    // but not yet freed can still tell its name.
    EXPECT_THROW(a->Name(), NullReferenceError);
    EXPECT_EQ(GetRuntime().Heap().Count(), before);
}

TEST_F(HierarchyTest, ADestroyedTreeWithoutCyclesIsFreedThatFrame) {
    const Ref<SceneObject> family = SpawnFamily();
    // Breaks the cycle between root and deep before cloning, as the clone would otherwise get one
    // of its own. Then the copy can be freed without a change of scene.
    family->GetComponent<Probe>()->other = nullptr;
    RunFrames();
    const std::size_t before = GetRuntime().Heap().Count();
    Destroy(Clone(family));
    RunFrames();
    EXPECT_EQ(GetRuntime().Heap().Count(), before);
}

}  // namespace
}  // namespace Engine
