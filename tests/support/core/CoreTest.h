#pragma once

#include "core/managers/Manager.h"
#include "support/platform/PlatformTest.h"

namespace Halvix {

/// An initialiser whose OnInitialise runs a function of the test's.
class ScriptedInitialiser : public Initialiser {
public:
    std::function<void(Initialiser&)> acquire;
    /// The marker and the message of each exception reported during the start-up.
    std::vector<std::string> failures;
    std::vector<bool> pauses;

protected:
    void OnInitialise() override;
    void OnPause(bool paused) override { pauses.push_back(paused); }
    void OnInitialisationException(std::exception_ptr exception, const std::string& marker) override;
};

/// A test with the core's types, that can start managers without the scene and asset managers.
class CoreTest : public Platform::PlatformTest {
protected:
    explicit CoreTest(Storage storage = Storage::InMemory);

    /// Starts an initialiser in a new, empty scene and runs its first frame. A second one takes over from the
    /// first, whose scene stays.
    Ref<ScriptedInitialiser> StartInitialiser(std::function<void(Initialiser&)> acquire);
    template <class... Managers>
    Ref<ScriptedInitialiser> StartInitialiser() {
        return StartInitialiser(&Acquire<Managers...>);
    }

    template <class... Managers>
    static void Acquire([[maybe_unused]] Initialiser& initialiser) {
        (initialiser.AcquireManager<Managers>(), ...);
    }
};

}  // namespace Halvix
