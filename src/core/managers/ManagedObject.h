#pragma once

#include "core/managers/Manager.h"
#include "core/objects/EngineAsset.h"

namespace Halvix {

/// What all managed objects share: an owner, the owner's bus, and an end that comes only once.
class ManagedBase : public IManaged, public INotificationListener, public IListenAndNotify {
public:
    const Ref<Initialiser>& GetInitialiser() const final { return owner->GetInitialiser(); }
    void Dispose() override;

protected:
    /// An override ends by calling the base, after which there is no manager.
    virtual void OnShutdown();

    const Ref<BaseManager>& Owner() const { return owner; }
    void BindOwner(BaseManager& ownerManager);

private:
    NotificationManager& Bus() final;

    Ref<BaseManager> owner;
    bool disposed = false;
};

/// Gives a managed object its manager's own type.
template <class TManager>
class ManagedBy : public ManagedBase {
public:
    /// Empty before registration and after shutdown.
    Ref<TManager> GetManager() const { return static_cast<TManager*>(Owner().Get()); }

    /// For BaseManager::RegisterManagedObject.
    void Register(BaseManager& ownerManager) {
        const Ref<TManager> typed = Ref<BaseManager>(&ownerManager).Cast<TManager>();
        BindOwner(ownerManager);
        OnRegistered();
        OnInitialise(typed);
    }

protected:
    virtual void OnInitialise(const Ref<TManager>& /*ownerManager*/) {}

private:
    virtual void OnRegistered() {}
};

/// A plain object that a manager owns. It can register for updates, which end with it.
template <class TManager>
class ManagedObject : public Engine::Object, public ManagedBy<TManager>, public Updatable {
protected:
    void OnShutdown() override {
        EndUpdates();
        ManagedBase::OnShutdown();
    }

private:
    void OnRegistered() final { BeginUpdates(); }
};

/// A component that a manager owns. Its end destroys the component, and leaves its scene object.
template <class TManager>
class ManagedBehaviour : public EngineBehaviour, public ManagedBy<TManager> {
protected:
    void OnShutdown() override {
        ManagedBase::OnShutdown();
        Destroy(static_cast<Engine::Object*>(this));
    }
};

/// An asset that a manager owns.
template <class TManager>
class ManagedAsset : public EngineAsset, public ManagedBy<TManager> {
public:
    void Dispose() override {
        ManagedBase::Dispose();
        EngineAsset::Dispose();
    }
};

}  // namespace Halvix
