/*
 * Exercises asset loading through handles, groups and a cache, and records each outcome as a line
 * of text so that the order can be compared. Loads finish on later frames, so the tests start
 * them, run frames and then read the notes. An operation ends by completing, failing or being
 * cancelled. Finalising is a separate, later step, which for a group waits until all its children
 * have ended.
 */
#include "data/assets/AssetManager.h"

#include "data/assets/AssetCache.h"
#include "engine/content/TextAsset.h"
#include "support/data/FrameworkTest.h"

namespace Halvix {
namespace {

using Engine::TextAsset;
using testing::ElementsAre;

class AssetManagerTest : public FrameworkTest {
protected:
    AssetManagerTest() {
        AddContent("one.txt", "1");
        AddContent("two.txt", "2");
        AddContent("pin.yaml", "name: Pin");
        AddContent("scenes/panel.yaml", "objects: [{name: Panel}]");
    }

    /// An operation that notes its outcome under a name.
    template <class T = void>
    DefaultAsynchronousOperation<T> Noting(const std::string& name) {
        DefaultAsynchronousOperation<T> operation(Note(name + " complete"));
        operation.cancelAction.Add(Note(name + " cancelled"));
        // The cast is to a reference, so an error of another type throws here and does not pass
        // unnoticed.
        operation.failedAction.Add(
            [this](const IError& error) { notes.push_back(dynamic_cast<const LogError&>(error).Message()); });
        return operation;
    }

    std::function<void()> Note(const std::string& text) {
        return [=, this] { notes.push_back(text); };
    }

    // Member initialisers run before the constructor's body, so the scene has already started when
    // the content is added.
    Ref<AssetManager> assets = StartScene<>()->GetAssetManager();
    std::vector<std::string> notes;
};

TEST_F(AssetManagerTest, LoadingLendsTheTemplateAndCloningGivesACopy) {
    Ref<SceneObject> lent;
    Ref<Transform> copy;
    assets->LoadAsset<SceneObject>("pin", [&](const Ref<SceneObject>& loaded) { lent = loaded; });
    assets->CloneAsset<Transform>("pin", [&](const Ref<Transform>& cloned) { copy = cloned; });
    // The callback does not run inside the call, even for content that is at hand.
    EXPECT_FALSE(lent);
    RunFrames();
    EXPECT_TRUE(lent->IsTemplate());
    EXPECT_TRUE(copy->GetSceneObject()->ActiveInHierarchy());
    EXPECT_THROW_SAYING(assets->LoadAsset<TextAsset>("", {}), InvalidOperationError,
                        "null or empty file name");
}

TEST_F(AssetManagerTest, AParentIsFinalisedAfterAllOfItsChildrenHoweverTheyEnd) {
    // The order is operation, parent, finalised callback. The outer group has an empty operation
    // and shows up in the notes just when it is finalised.
    const auto outer = assets->CreateAssetLoadGroup({}, nullptr, Note("outer finalised"));
    const auto group = assets->CreateAssetLoadGroup(Noting("group"), outer, Note("group finalised"));
    assets->LoadAsset<TextAsset>("pin", Noting<Ref<TextAsset>>("wrong type"), group);
    assets->LoadAssetScene("nowhere", Noting<Ref<IScene>>("nowhere"), group);
    assets->LoadAssetScene("panel", Noting<Ref<IScene>>("panel"), group, Note("panel finalised"));
    // The cancelled outcome is delivered inside Cancel, which is why its note comes first.
    EXPECT_TRUE(assets->LoadAsset<TextAsset>("one", Noting<Ref<TextAsset>>("one"), group)->Cancel());
    RunFrames(5);

    // The group completes while its scenes are still loading, but it is finalised after the last
    // of them, and its own parent after that. Failed and cancelled children hold up neither step.
    EXPECT_THAT(notes, ElementsAre("one cancelled", "Failed to load asset: 'pin'.", "group complete",
                                   "Failed to load scene: 'nowhere'.", "panel complete", "panel finalised",
                                   "group finalised", "outer finalised"));
    EXPECT_TRUE(outer->Finalised());
    EXPECT_FALSE(group->Cancel());
}

TEST_F(AssetManagerTest, ACancelFromInsideTheOutcomeGivesNoSecondOne) {
    Ref<IAssetHandle> handle;
    auto operation = Noting("group");
    // The handle is captured by reference because it is assigned only after the operation has been
    // passed on. By the time this runs, the group counts as ended and can no longer be cancelled.
    operation.completionAction.Add([&] { EXPECT_FALSE(handle->Cancel()); });
    handle = assets->CreateAssetLoadGroup(operation, nullptr, Note("finalised"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("group complete", "finalised"));

    EXPECT_THROW_SAYING(assets->CreateAssetLoadGroup(Noting("refused"), handle), InvalidOperationError,
                        "Parent has already finalised");
    // Leaving the scene must add no cancelled note, neither for the finished group nor for the
    // refused one.
    StartScene<>();
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(AssetManagerTest, AnOutcomeThatThrowsIsReportedAndLeavesTheLoaderUnfinished) {
    const auto handle = assets->LoadAsset<TextAsset>("one", [] { throw ArgumentError("no"); });
    RunFrames();
    EXPECT_THAT(CurrentInitialiser()->Failures(), ElementsAre("no"));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The exception stops the load short of its final step, so the handle is still open and a
    // cancel can finish it.
    EXPECT_FALSE(handle->Finalised());
    EXPECT_TRUE(handle->Cancel());
    EXPECT_TRUE(handle->Finalised());
}

TEST_F(AssetManagerTest, AHandOverCancelsWhatIsNotPersistent) {
    BeginScene([](Initialiser&) {});
    // The loads start when the next scene has loaded but the old manager has not yet been shut
    // down, so they are still running at the hand-over.
    Service<Engine::Scenes>().SceneWasLoaded.Add([&] {
        const auto parent = assets->CreateAssetLoadGroup(Noting("parent"), nullptr, Note("finalised"));
        assets->LoadAsset<TextAsset>("one", Noting<Ref<TextAsset>>("lost"), parent);
        // The last argument makes the load persistent. It survives the cancel of its own parent,
        // which is therefore finalised only after this child completes.
        assets->LoadAsset<TextAsset>("two", Noting<Ref<TextAsset>>("kept"), parent, {}, true);
    });
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("parent cancelled", "lost cancelled", "kept complete", "finalised"));
}

TEST_F(AssetManagerTest, APersistentSceneLoadOutlastsAHandOver) {
    AddContent("scenes/popup.yaml", "objects: [{name: Popup}]");
    BeginScene([](Initialiser&) {});
    Service<Engine::Scenes>().SceneWasLoaded.Add([&, first = true]() mutable {
        // Loading the popup or panel scene can raise the same event again, so the loads are
        // started on the first call alone.
        if (!std::exchange(first, false)) return;
        assets->LoadAssetScene("popup", Noting<Ref<IScene>>("lost"));
        assets->LoadAssetScene("panel", Noting<Ref<IScene>>("kept"), nullptr, Note("finalised"), true);
    });
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("lost cancelled", "kept complete", "finalised"));
}

TEST_F(AssetManagerTest, ACacheKeepsWhatLoadedAndAsksOnlyForWhatItLacks) {
    const Ref<AssetCache> cache = AssetCache::Create(CurrentInitialiser());
    AssetNameGathering names;
    // The empty name leaves no failure note, unlike the missing one, and neither keeps the whole
    // request from completing.
    for (const char* name : {"one", "", "missing", "pin"}) names.Add(name);
    cache->LoadAssets(names, Noting<AssetsByName>("all"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("Failed to load asset: 'missing'.", "all complete"));
    EXPECT_EQ(cache->GetAsset<TextAsset>("one")->Text(), "1");
    EXPECT_TRUE(cache->GetComponent<Transform>("pin"));
    // A cached asset of another type and a name that never loaded give different errors.
    EXPECT_THROW(cache->GetAsset<TextAsset>("pin"), InvalidCastError);
    EXPECT_THROW(cache->GetAsset<TextAsset>("missing"), KeyNotFoundError);

    // The remaining names are cached already or empty, so there is nothing left to ask for, and
    // that is refused.
    names.Remove("missing");
    EXPECT_THROW_SAYING(cache->LoadAssets(names, {}), InvalidOperationError, "Must have assets");
}

TEST_F(AssetManagerTest, LoadsThatEndAfterAResetDoNotRefillTheCache) {
    const Ref<AssetCache> cache = AssetCache::Create(CurrentInitialiser());
    AssetNameGathering names;
    names.Add("one");
    names.Add("two");
    cache->LoadAssets(names, Noting<AssetsByName>("all"));
    // The reset comes before any frame has run, so both loads are still open. It cancels the
    // request, and what arrives later must not be stored.
    cache->Reset();
    RunFrames(2);
    EXPECT_FALSE(cache->Contains("one"));
    EXPECT_THAT(notes, ElementsAre("all cancelled"));
}

}  // namespace
}  // namespace Halvix
