#pragma once

#include "core/execution/UpdateType.h"
#include "engine/object/Ref.h"

namespace Halvix {

class AsyncExecutorCollection;
class ObjectWrapper;

/// Lets a component, an asset or a managed object register for the phases of a frame and run executors.
/// A registration lasts until its operation returns Finished, or the object unregisters, is reset or ends;
/// disabling a component does not end it.
class Updatable {
public:
    virtual ~Updatable() = default;

    bool IsRegisteredForUpdate(UpdateType updateType) const;
    /// A second registration for one phase is an ArgumentError.
    void RegisterForUpdate(UpdateType updateType);
    /// A phase that is not registered is a KeyNotFoundError.
    void UnregisterForUpdate(UpdateType updateType);

    AsyncExecutorCollection& GetAsynchronousExecutors();
    /// Cancels every registration and executor.
    virtual void Reset();

    /// Override the one that matches the phase, and do not call the base.
    virtual UpdateState OnUpdate();
    virtual UpdateState OnLateFrame();
    virtual UpdateState OnFixedStep();

protected:
    void BeginUpdates() { ended = false; }
    /// Cancels everything, and refuses new registrations until BeginUpdates.
    void EndUpdates();
    virtual bool IgnoresUnregistering() const { return false; }

private:
    ObjectWrapper& Wrapper();

    Engine::Ref<ObjectWrapper> wrapper;  ///< Made on first use, as most objects never register.
    bool ended = false;
};

}  // namespace Halvix
