/*
 * Keeps a weak reference to the root component in a service, where Instance looks it up, and
 * rejects a second root while the first is alive.
 */
#include "core/scenes/HalvixRoot.h"

namespace Halvix {

namespace {

struct RootOfRuntime {
    Engine::WeakRef<HalvixRoot> root;
};

}  // namespace

Ref<HalvixRoot> HalvixRoot::Instance() {
    return Service<RootOfRuntime>().root.Lock();
}

void HalvixRoot::HandleCreated() {
    EngineBehaviour::HandleCreated();
    if (Instance()) throw InvalidOperationError("You can only ever instantiate one HalvixRoot.");
    Service<RootOfRuntime>().root = Ref<HalvixRoot>(this);
}

}  // namespace Halvix
