/*
 * Keeps a manager's managed objects and pause state in step with its initialiser's lifecycle. An
 * Activation drives the manager from outside and holds a flag until it completes. Managed objects
 * sit in one of two sets, the plain one emptied on deactivation and the persistent one on
 * shutdown. Pauses from the application, from quitting and from the lifecycle pass through one
 * gate that drops repeats.
 */
#include "core/managers/BaseManager.h"

#include "core/managers/Initialiser.h"
#include "engine/format/DateTime.h"

namespace Halvix {

namespace {

constexpr const char* InBothSets = "Managed object was both persistent and non-persistent";

/// One disposal may release other objects of the set, so there is no walking it.
void DisposeAll(OrderedSet<Ref<IManaged>>& managedObjects) {
    while (!managedObjects.empty()) {
        const Ref<IManaged> managedObject = *managedObjects.begin();
        // An object that is no longer readable is not disposed but still erased, or the loop would
        // never end.
        if (managedObject.Readable()) managedObject->Dispose();
        managedObjects.erase(managedObject);
    }
}

}  // namespace

BaseManager::Activation::Activation(const Ref<BaseManager>& ownerManager) : manager(ownerManager) {
    if (std::exchange(manager->beingActivated, true)) {
        throw InvalidOperationError("Manager is already being activated");
    }
}

void BaseManager::Activation::InitialiseInitialiser(const Ref<Initialiser>& ownerInitialiser,
                                                    bool initial) const {
    manager->initialiser = ownerInitialiser;
    if (initial) manager->OnInitialise();
}

void BaseManager::Activation::ShutdownInitialiser() const {
    // The hook runs while the initialiser is still set, since Manager reaches the bus through it.
    // Once shutDown is set, no pause change gets through.
    manager->OnShutdown();
    manager->SetEnabled(false);
    manager->initialiser = nullptr;
    manager->shutDown = true;
}

void BaseManager::Activation::Complete() {
    std::exchange(manager, nullptr)->beingActivated = false;
}

Engine::DateTime BaseManager::Epoch() {
    return Initialiser::Epoch();
}

double BaseManager::RealEpochSeconds() const {
    return initialiser->RealEpochSeconds();
}

void BaseManager::ReleaseManagedObject(const Ref<IManaged>& managedObject) {
    managedObject->Dispose();
    // The sum tells the cases apart: 1 is normal, 0 means not owned, 2 means in both sets.
    const int sets = managedObjectMap.erase(managedObject) + persistentManagedObjectMap.erase(managedObject);
    if (sets == 0) {
        throw InvalidOperationError("Object is not owned by this manager. Ensure " + TypeName() +
                                    ".Create/RegisterManagedObject was called");
    }
    if (sets == 2) throw InvalidOperationError(InBothSets);
}

void BaseManager::HandleApplicationQuit() {
    EngineBehaviour::HandleApplicationQuit();
    ChangePause(true);
}

void BaseManager::OnActivate(bool) {
    ChangePause(false);
}

void BaseManager::OnDeactivate() {
    ChangePause(true);
    DisposeAll(managedObjectMap);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap);
    EndUpdates();
}

void BaseManager::ValidateManager() const {
    if (!initialiser) {
        throw InvalidOperationError("Manager has been shut down and cannot be used at this point in time");
    }
}

void BaseManager::PersistManagedObject(const Ref<IManaged>& managedObject) {
    const bool wasNonPersistent = managedObjectMap.erase(managedObject);
    // insert gives true for a newcomer, so persisting an object twice yields false and true here
    // and passes without a change.
    const bool wasPersistent = !persistentManagedObjectMap.insert(managedObject);
    if (wasNonPersistent && wasPersistent) throw InvalidOperationError(InBothSets);
    if (!wasNonPersistent && !wasPersistent) {
        throw InvalidOperationError(
            "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    }
}

void BaseManager::ForEachManaged(Engine::FunctionRef<void(const Ref<IManaged>&)> action) const {
    for (const auto* managedObjects : {&managedObjectMap, &persistentManagedObjectMap}) {
        // Walks a copy, since the action may release or register objects; the second test skips
        // those it released. The persistent set is copied only after the first pass, so an object
        // that the action persists is met there.
        for (const Ref<IManaged>& managedObject : std::vector(managedObjects->Items())) {
            if (managedObject.Readable() && managedObjects->contains(managedObject)) action(managedObject);
        }
    }
}

int BaseManager::ManagedCount() const {
    return static_cast<int>(managedObjectMap.size() + persistentManagedObjectMap.size());
}

void BaseManager::ChangePause(bool paused) {
    // A new manager starts unpaused, so its first activation calls nothing. If the application
    // pauses and then the scene changes, OnPause(true) comes once.
    if (shutDown || paused == previousPauseState) return;
    OnPause(paused);
    previousPauseState = paused;
}

}  // namespace Halvix
