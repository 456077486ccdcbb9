#pragma once

#include <typeindex>

#include "core/patterns/Controller.h"

namespace Halvix {

/// Holds one controller of each type, and announces a frame after the last of them that all are ready.
class ControllerGroup : public EngineAsset {
public:
    static Ref<ControllerGroup> Create(std::function<void()> onAllControllersInitialised = {});

    Event<> OnAllControllersInitialised;

    bool AllControllersInitialised() const { return allControllersInitialised; }

    /// Only before the announcement. A second controller of one type is an ArgumentError.
    void RegisterController(const Ref<IController>& controller);
    /// Only after the announcement.
    void UnregisterController(const Ref<IController>& controller);

    /// A controller that is not a TController is an InvalidCastError.
    template <class TController, class Action>
    void ForeachController(Action action) const {
        for (const Ref<IController>& controller : Controllers()) action(controller.Cast<TController>());
    }

    /// Resets every controller, and waits for them all again.
    void Reset() override;
    /// Disposes of the controllers too.
    void Dispose() override;

private:
    std::vector<Ref<IController>> Controllers() const;
    void OnControllerInitialised(const Ref<IController>& controller);
    void Announce();

    OrderedMap<std::type_index, Ref<IController>> controllersByType;
    OrderedSet<Ref<IController>> initialisingControllers;
    bool allControllersInitialised = false;
};

}  // namespace Halvix
