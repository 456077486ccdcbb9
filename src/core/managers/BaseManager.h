#pragma once

#include "core/managers/IAssetHandle.h"
#include "core/managers/IManaged.h"
#include "core/notifications/INotification.h"
#include "core/objects/EngineBehaviour.h"
#include "core/scenes/IScene.h"

namespace Engine {
class DateTime;
}

namespace Halvix {

class Initialiser;
class Manager;

/// A component that an initialiser acquires, drives through its lifecycle and hands on to the next scene's.
/// It owns managed objects. Derive from Manager, which adds the bus; overrides call the base.
class BaseManager : public EngineBehaviour, public INotificationListener {
public:
    /// Shows the player a failure that a manager cannot get past, and offers to try again.
    class IErrorHandler {
    public:
        virtual ~IErrorHandler() = default;

        virtual void OnError(const Ref<Manager>& manager, const std::string& message,
                             std::function<void()> recoveryAction) = 0;
        virtual void OnError(const Ref<Manager>& manager, const std::string& title,
                             const std::string& message, const std::string& confirm,
                             std::function<void()> recoveryAction) = 0;
    };

    /// The initialiser's access to a manager's lifecycle, for the length of one start-up or hand-over.
    class Activation {
    public:
        explicit Activation(const Ref<BaseManager>& ownerManager);

        void InitialiseInitialiser(const Ref<Initialiser>& ownerInitialiser, bool initial) const;
        void RegisterInitialiser() const { manager->OnRegister(); }
        void ActivateInitialiser(bool firstActivation) const { manager->OnActivate(firstActivation); }
        void DeactivateInitialiser() const { manager->OnDeactivate(); }
        void ShutdownInitialiser() const;
        void Complete();

    private:
        Ref<BaseManager> manager;
    };

    /// Empty before the manager is acquired and after it is shut down.
    const Ref<Initialiser>& GetInitialiser() const { return initialiser; }

    static Engine::DateTime Epoch();
    double RealEpochSeconds() const;
    int EpochSeconds() const { return Maths::Saturate<int>(RealEpochSeconds()); }

    /// Disposes the object and forgets it.
    void ReleaseManagedObject(const Ref<IManaged>& managedObject);

    /// The scene's asset phase. Loads made under `parentHandle` hold its end back. The last two are called
    /// only when the scene names an asset scene; if that fails to load, only the last is, with an empty
    /// scene.
    virtual void OnLoadSceneAssets(const Ref<IAssetHandle>& /*parentHandle*/) {}
    virtual void OnAssetSceneLoaded(const Ref<IScene>& /*scene*/, const Ref<IAssetHandle>& /*parentHandle*/) {
    }
    virtual void OnAssetLoadingComplete(const Ref<IScene>& /*scene*/) {}

    void HandleApplicationPause(bool paused) final { ChangePause(paused); }
    void HandleApplicationQuit() override;

protected:
    /// Once, for a new manager.
    virtual void OnInitialise() {}
    /// Each time that an initialiser acquires it.
    virtual void OnRegister() {}
    virtual void OnActivate(bool firstActivation);
    /// The next scene is taking over. Disposes the managed objects that are not persistent.
    virtual void OnDeactivate();
    /// The next scene did not ask for it. Disposes the persistent ones.
    virtual void OnShutdown();
    /// Alternates, starting with true. Deactivation and quitting count as pauses.
    virtual void OnPause(bool /*paused*/) {}

    void ValidateManager() const;

    template <class TObject, class... Args>
    Ref<TObject> CreateManagedObject(Args&&... arguments) {
        Ref<TObject> managedObject = New<TObject>(std::forward<Args>(arguments)...);
        RegisterManagedObject(managedObject);
        return managedObject;
    }

    /// Takes a plain object, a component or an asset, and runs its OnInitialise. An empty Ref is ignored.
    template <class TObject>
    void RegisterManagedObject(const Ref<TObject>& managedObject) {
        if (!managedObject) return;
        managedObjectMap.insert(managedObject);
        managedObject->Register(*this);
    }
    template <class TBehaviour>
    void RegisterManagedBehaviour(const Ref<TBehaviour>& managedBehaviour) {
        RegisterManagedObject(managedBehaviour);
    }
    template <class TAsset>
    void RegisterManagedAsset(const Ref<TAsset>& managedAsset) {
        RegisterManagedObject(managedAsset);
    }

    /// Lets the object survive scene changes.
    void PersistManagedObject(const Ref<IManaged>& managedObject);

    /// These two reach the persistent objects last.
    template <class TManaged>
    std::vector<Ref<TManaged>> GetManagedObjects() const {
        std::vector<Ref<TManaged>> matches;
        ForEachManaged([&](const Ref<IManaged>& managedObject) {
            if (auto match = managedObject.As<TManaged>(); !match.Empty()) matches.push_back(match);
        });
        return matches;
    }
    void ForEachManaged(Engine::FunctionRef<void(const Ref<IManaged>&)> action) const;
    int ManagedCount() const;

private:
    void ChangePause(bool paused);

    Ref<Initialiser> initialiser;
    OrderedSet<Ref<IManaged>> managedObjectMap;
    OrderedSet<Ref<IManaged>> persistentManagedObjectMap;
    bool beingActivated = false;
    bool previousPauseState = false;
    bool shutDown = false;
};

}  // namespace Halvix
