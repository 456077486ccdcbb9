#pragma once

#include <functional>

#include "data/save/SaveGameManager.h"
#include "support/platform/PlatformTest.h"

namespace Halvix {

/// A test of managers that run under a real scene initialiser, with a save-game manager and the stand-ins.
class ServicesTest : public Platform::PlatformTest {
protected:
    explicit ServicesTest(Storage storage = Storage::InMemory);

    /// Starts a scene whose initialiser acquires these managers, taking over from any scene before it.
    template <class... Managers>
    void StartScene() {
        StartScene([](Initialiser& owner) { (owner.AcquireManager<Managers>(), ...); });
    }
    void StartScene(std::function<void(Initialiser&)> acquire);

    template <class T>
    Ref<T> Get() const {
        return CurrentInitialiser()->GetManager<T>();
    }
    static Ref<Initialiser> CurrentInitialiser();
};

}  // namespace Halvix
