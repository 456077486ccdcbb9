/*
 * Runs managers under a real initialiser in a small generated scene. The test and the initialiser,
 * which the scene creates by its class name, share a Script service: StartScene leaves the
 * acquiring function there, and the initialiser calls it and reports back when loading is
 * complete.
 */
#include "support/services/ServicesTest.h"

#include "core/CoreTypes.h"
#include "core/scenes/SceneManager.h"
#include "data/DataTypes.h"
#include "data/scenes/SceneInitialiser.h"

namespace Halvix {
namespace {

struct Script {
    std::function<void(Initialiser&)> acquire;
    Ref<SceneInitialiser> current;
    bool loaded = false;
};

class ServicesInitialiser : public SceneInitialiser {
public:
    Ref<SaveGameManager> GetSaveGameManager() const override { return GetManager<SaveGameManager>(); }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        // This comes before the test's own managers, so they can find the save-game manager while
        // they are being acquired.
        AcquireManager<SaveGameManager>();
        Service<Script>().current = this;
        Service<Script>().acquire(*this);
    }
    void OnLoadingComplete() override { Service<Script>().loaded = true; }
};

}  // namespace

ServicesTest::ServicesTest(Storage storage) : PlatformTest(storage) {
    RegisterCoreTypes(Service<Engine::TypeRegistry>());
    RegisterDataTypes(Service<Engine::TypeRegistry>());
    Register<ServicesInitialiser>();
    // The scenes differ only in name, so a test can move from either to the other as often as it
    // likes.
    for (const std::string name : {"ServicesA", "ServicesB"}) {
        AddContent("scenes/" + name + ".yaml",
                   "objects: [{name: Initialiser, components: [ServicesInitialiser]}]");
    }
}

void ServicesTest::StartScene(std::function<void(Initialiser&)> acquire) {
    Script& script = Service<Script>();
    script.acquire = std::move(acquire);
    // Without this, the wait below would end at once on the flag that the scene before had set.
    script.loaded = false;
    if (script.current) {
        const bool inFirst = script.current->GetSceneObject()->GetScene()->Name() == "ServicesA";
        // The scene manager of the running scene makes the change, so its managers go through a
        // real handover.
        script.current->GetSceneManager()->LoadScene(inFirst ? "ServicesB" : "ServicesA");
    } else {
        Service<Engine::Scenes>().Load("ServicesA");
    }
    ASSERT_TRUE(RunUntil([&] { return script.loaded; }));
    RunFrames(2);
}

Ref<Initialiser> ServicesTest::CurrentInitialiser() {
    return Service<Script>().current;
}

}  // namespace Halvix
