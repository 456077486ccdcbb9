#pragma once

#include "data/scenes/SceneInitialiser.h"
#include "support/core/CoreTest.h"

namespace Halvix {

/// The initialiser of FrameworkTest's scenes. It acquires what the test asked for, after the usual five.
class TestSceneInitialiser : public SceneInitialiser {
public:
    /// The first manager that is one, or empty.
    Ref<SaveGameManager> GetSaveGameManager() const override;

    bool LoadingIsComplete() const { return loadingIsComplete; }
    /// The messages of the exceptions reported to it.
    const std::vector<std::string>& Failures() const { return failures; }

protected:
    void OnInitialise() override;
    void OnLoadingComplete() override { loadingIsComplete = true; }
    void OnInitialisationException(std::exception_ptr exception, const std::string& marker) override;

private:
    bool loadingIsComplete = false;
    std::vector<std::string> failures;
};

/// A test in a running scene, with the managers of its choice:
///
///     StartScene<SaveGameManager, UiManager>();
///     Get<UiManager>()->Load(...);
class FrameworkTest : public CoreTest {
protected:
    using Acquisition = std::function<void(Initialiser&)>;

    explicit FrameworkTest(Storage storage = Storage::InMemory);

    /// Loads a main scene, and runs frames until its asset phase is over. With a scene running already, this
    /// is a scene change: the managers that are not asked for again are shut down.
    Ref<TestSceneInitialiser> StartScene(Acquisition acquire, const std::string& assetSceneName = {});
    template <class... Managers>
    Ref<TestSceneInitialiser> StartScene() {
        return StartScene(&Acquire<Managers...>);
    }

    /// The same, but it only begins the load and runs no frame. The scenes are named "test_1", "test_2" and
    /// so on.
    void BeginScene(Acquisition acquire, const std::string& assetSceneName = {});

    /// That of the newest scene, or empty.
    static Ref<TestSceneInitialiser> CurrentInitialiser();
    template <class TManager>
    static Ref<TManager> Get() {
        return CurrentInitialiser()->GetManager<TManager>();
    }

private:
    int scenesBegun = 0;
};

}  // namespace Halvix
