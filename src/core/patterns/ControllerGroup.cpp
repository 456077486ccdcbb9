/*
 * Keeps controllers by their concrete type and tracks which are still initialising. Registering
 * puts a controller in both collections and subscribes to its completion event; each completion
 * shrinks the waiting set, and emptying it defers the announcement to a frame update. The flag set
 * there splits the group's life in two: registration belongs before it, unregistration after, and
 * a reset goes back to the first phase.
 */
#include "core/patterns/ControllerGroup.h"

namespace Halvix {
namespace {

// IController is polymorphic, so typeid gives the dynamic type: a class and its subclass get
// different keys and can both be registered.
std::type_index TypeKey(const IController& controller) {
    return typeid(controller);
}

}  // namespace

Ref<ControllerGroup> ControllerGroup::Create(std::function<void()> onAllControllersInitialised) {
    const auto group = CreateAsset<ControllerGroup>();
    if (onAllControllersInitialised)
        group->OnAllControllersInitialised.Add(std::move(onAllControllersInitialised));
    return group;
}

void ControllerGroup::RegisterController(const Ref<IController>& controller) {
    if (allControllersInitialised)
        throw InvalidOperationError("Cannot add any controllers to a group once it's fully initialised.");
    if (controllersByType.contains(TypeKey(*controller)))
        throw ArgumentError("The group already has a controller of this type.");
    controllersByType.insert_or_assign(TypeKey(*controller), controller);
    initialisingControllers.insert(controller);
    controller->InitialisationHasCompleted.Add(this, &ControllerGroup::OnControllerInitialised);
}

void ControllerGroup::UnregisterController(const Ref<IController>& controller) {
    if (!allControllersInitialised)
        throw InvalidOperationError("Cannot unregister controllers during initialisation.");
    controller->InitialisationHasCompleted.Remove(this, &ControllerGroup::OnControllerInitialised);
    controllersByType.erase(TypeKey(*controller));
    initialisingControllers.erase(controller);
}

void ControllerGroup::Reset() {
    EngineAsset::Reset();
    allControllersInitialised = false;
    initialisingControllers.clear();
    // The flag and the waiting set are cleared first, so a registered controller waits again
    // whether or not it had finished before.
    for (const auto& controller : Controllers()) {
        controller->Reset();
        initialisingControllers.insert(controller);
    }
}

void ControllerGroup::Dispose() {
    for (const auto& controller : Controllers()) controller->Dispose();
    allControllersInitialised = false;
    controllersByType.clear();
    initialisingControllers.clear();
    EngineAsset::Dispose();
}

// Returns a copy, so a loop over it is unaffected when a controller's call changes the map.
std::vector<Ref<IController>> ControllerGroup::Controllers() const {
    std::vector<Ref<IController>> controllers;
    for (const auto& [type, controller] : controllersByType) controllers.push_back(controller);
    return controllers;
}

void ControllerGroup::OnControllerInitialised(const Ref<IController>& controller) {
    initialisingControllers.erase(controller);
    // With two controllers, the first completion leaves one waiting and does nothing more; the
    // second leaves none and defers the announcement.
    if (initialisingControllers.empty())
        GetAsynchronousExecutors().DeferExecution(Bind(this, &ControllerGroup::Announce), UpdateType::Frame);
}

void ControllerGroup::Announce() {
    // Set before the event, so that a handler already sees the group as initialised and may
    // unregister controllers.
    allControllersInitialised = true;
    OnAllControllersInitialised();
}

}  // namespace Halvix
