/*
 * Starts numbered test scenes whose initialiser acquires the managers that a test picks. The scene
 * is written as YAML, which cannot hold a function, so BeginScene leaves it in the NextScene
 * service and the new initialiser collects it from there. StartScene then runs frames until that
 * initialiser has finished loading or has reported a failure.
 */
#include "support/data/FrameworkTest.h"

#include <fmt/format.h>

#include "core/scenes/SceneManager.h"
#include "data/DataTypes.h"
#include "data/save/SaveGameManager.h"

namespace Halvix {

namespace {

/// What the next scene's initialiser is to acquire.
struct NextScene {
    std::function<void(Initialiser&)> acquire;
};

}  // namespace

Ref<SaveGameManager> TestSceneInitialiser::GetSaveGameManager() const {
    for (const Ref<BaseManager>& manager : AcquiredManagers()) {
        if (auto store = manager.As<SaveGameManager>()) return store;
    }
    return nullptr;
}

void TestSceneInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    // Taking the function also empties the slot, so it serves one scene and is not run again by
    // the next.
    if (const auto acquire = std::exchange(Service<NextScene>().acquire, nullptr)) acquire(*this);
}

void TestSceneInitialiser::OnInitialisationException(std::exception_ptr exception, const std::string&) {
    failures.push_back(Engine::MessageOf(exception));
}

FrameworkTest::FrameworkTest(Storage storage) : CoreTest(storage) {
    RegisterDataTypes(Service<Engine::TypeRegistry>());
    Register<TestSceneInitialiser>();
}

Ref<TestSceneInitialiser> FrameworkTest::StartScene(Acquisition acquire, const std::string& assetSceneName) {
    const Ref<TestSceneInitialiser> previous = CurrentInitialiser();
    BeginScene(std::move(acquire), assetSceneName);
    const bool ended = RunUntil([&] {
        const Ref<TestSceneInitialiser> current = CurrentInitialiser();
        // During a scene change the old initialiser, long complete, can still be the newest one
        // found. Without the first comparison the wait would end at once.
        return current != previous && (current->LoadingIsComplete() || !current->Failures().empty());
    });
    EXPECT_TRUE(ended) << "The scene's asset phase did not end";
    return CurrentInitialiser();
}

void FrameworkTest::BeginScene(Acquisition acquire, const std::string& assetSceneName) {
    const std::string name = fmt::format("test_{}", ++scenesBegun);
    AddContent(
        "scenes/" + name + ".yaml",
        fmt::format(
            "objects: [{{name: Initialiser, components: [TestSceneInitialiser: {{assetSceneName: '{}'}}]}}]",
            assetSceneName));
    Service<NextScene>().acquire = std::move(acquire);
    // A running scene is changed through its scene manager. The first scene has none to ask, so it
    // is loaded directly.
    if (const Ref<TestSceneInitialiser> running = CurrentInitialiser()) {
        running->GetSceneManager()->LoadScene(name);
    } else {
        Service<Engine::Scenes>().SetActive(Service<Engine::Scenes>().Load(name));
    }
}

Ref<TestSceneInitialiser> FrameworkTest::CurrentInitialiser() {
    const auto initialisers = Service<Engine::Scenes>().FindComponents<TestSceneInitialiser>();
    return initialisers.empty() ? nullptr : initialisers.back();
}

}  // namespace Halvix
