#pragma once

#include <unordered_map>

#include "core/managers/IInitialiser.h"

namespace Halvix {

class ExecutionManager;
class NotificationManager;

/// The composition root of a scene, on one of its root objects. On its first frame it acquires the scene's
/// managers, taking over those of the previous scene that it asks for again and shutting down the rest.
class Initialiser : public EngineBehaviour, public IInitialiser, public INotificationListener {
public:
    Event<> InitialiserHasActivated;
    Event<> InitialiserHasDeactivated;

    /// The manager of exactly this type, taken over or made on the first request: from its template in the
    /// content folder "Managers" if it has one. Legal only while OnInitialise runs. What a manager acquires
    /// in its own OnInitialise is activated before it, and what it acquires in OnRegister after it.
    template <class TManager>
    Ref<TManager> AcquireManager() {
        return AcquireManager(Engine::TypeOf<TManager>()).template As<TManager>();
    }
    Ref<BaseManager> AcquireManager(const Engine::TypeInfo& type);

    /// The managers that implement an interface, as they were at the first call.
    template <class TInterface>
    const std::vector<Ref<TInterface>>& GetManagerImplementerList() {
        using List = std::vector<Ref<TInterface>>;
        std::shared_ptr<void>& cached = implementerManagerMap[typeid(TInterface)];
        if (!cached) {
            auto list = std::make_shared<List>();
            for (const Ref<BaseManager>& manager : AcquiredManagers()) {
                if (auto implementer = manager.As<TInterface>()) list->push_back(implementer);
            }
            cached = std::move(list);
        }
        return *static_cast<const List*>(cached.get());
    }

    const Ref<ExecutionManager>& GetExecutionManager() const { return executionManager; }
    const Ref<NotificationManager>& GetNotificationManager() const { return notificationManager; }

    bool InInitialise() const { return inInitialise; }
    bool Activated() const { return activated; }

    /// Names the current step of the start-up, for OnInitialisationException.
    const std::string& InitialisationMarker() const { return initialisationMarker; }
    void SetInitialisationMarker(std::string marker) { initialisationMarker = std::move(marker); }
    void InitialisationException(std::exception_ptr exception);
    /// Runs a step of the start-up. An exception goes to InitialisationException and then to the caller.
    void RunInitialisationStep(Engine::FunctionRef<void()> step);

    static Engine::DateTime Epoch();
    /// The wall clock of every manager.
    virtual double RealEpochSeconds() const;

    void HandleCreated() override;
    /// An override does its own work first, and then awaits the base's routine.
    Routine StartRoutine() override;
    void HandleApplicationPause(bool paused) final;
    void HandleApplicationQuit() override;

protected:
    /// Acquire the managers here, after calling the base.
    virtual void OnInitialise();
    virtual void OnActivate();
    virtual void OnDeactivate();
    virtual void OnShutdown();
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnInitialisationException(std::exception_ptr /*exception*/, const std::string& /*marker*/) {}

    /// In the order of their acquisition.
    std::vector<Ref<BaseManager>> AcquiredManagers() const;
    Ref<BaseManager> FindManager(std::type_index type) const override;

private:
    void SetupManagers();
    Ref<Initialiser> FindTransferInitialiser() const;
    void DeactivatePrevious();
    Ref<BaseManager> TakeOverManager(std::type_index type);
    Ref<BaseManager> CreateManager(const Engine::TypeInfo& type);

    OrderedMap<std::type_index, Ref<BaseManager>> managerMap;
    std::unordered_map<std::type_index, std::shared_ptr<void>> implementerManagerMap;
    Ref<ExecutionManager> executionManager;
    Ref<NotificationManager> notificationManager;
    std::string initialisationMarker;
    bool inInitialise = false;
    bool activated = false;
    bool previousPauseState = false;

    // These are in use only while the managers are set up.
    Ref<Initialiser> previous;
    OrderedMap<Ref<BaseManager>, BaseManager::Activation> activationMap;
    OrderedSet<Ref<BaseManager>> transferredManagerSet;
    OrderedSet<std::type_index> typesBeingInitialised;
};

}  // namespace Halvix
