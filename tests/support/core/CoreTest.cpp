/*
 * Starts an initialiser in a fresh scene and lets a test's own function choose its managers.
 * Exceptions of the start-up are kept as text, for the test to compare.
 */
#include "support/core/CoreTest.h"

#include "core/CoreTypes.h"

namespace Halvix {

void ScriptedInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    if (acquire) acquire(*this);
}

void ScriptedInitialiser::OnInitialisationException(std::exception_ptr exception, const std::string& marker) {
    failures.push_back(marker + ": " + Engine::MessageOf(exception));
}

CoreTest::CoreTest(Storage storage) : PlatformTest(storage) {
    RegisterCoreTypes(Service<Engine::TypeRegistry>());
}

Ref<ScriptedInitialiser> CoreTest::StartInitialiser(std::function<void(Initialiser&)> acquire) {
    Engine::Scenes& scenes = Service<Engine::Scenes>();
    scenes.SetActive(scenes.CreateEmpty("Scene " + std::to_string(scenes.Loaded().size() + 1)));
    const auto initialiser = SceneObject::Create("Initialiser")->AddComponent<ScriptedInitialiser>();
    // Set before the first frame runs, as OnInitialise reads it then and skips it when empty.
    initialiser->acquire = std::move(acquire);
    RunFrames();
    return initialiser;
}

}  // namespace Halvix
