/*
 * Builds a scene's managers and carries the wanted ones over from the scene before. Setup
 * deactivates the previous initialiser's managers, lets OnInitialise acquire this scene's,
 * activates them in map order, shuts down the leftovers and lastly closes the previous
 * initialiser. An acquisition moves a manager out of the previous map or creates it, so whatever
 * is left there counts as unwanted. The activation records and the transferred set link these
 * steps and are emptied at the end.
 */
#include "core/managers/Initialiser.h"

#include <fmt/format.h>

#include "core/execution/ExecutionManager.h"
#include "core/notifications/NotificationManager.h"
#include "engine/content/Resources.h"
#include "engine/format/DateTime.h"
#include "engine/object/Clock.h"
#include "engine/object/Log.h"
#include "engine/scene/Scenes.h"

namespace Halvix {

namespace {

constexpr const char* ManagerFolder = "Managers";

void RaiseIgnoringExceptions(const Event<>& event) {
    try {
        event();
    } catch (...) {
        // A bystander's mistake must not stop a start-up or a hand-over.
    }
}

}  // namespace

Ref<BaseManager> Initialiser::AcquireManager(const Engine::TypeInfo& type) {
    if (!inInitialise) {
        throw InvalidOperationError("RegisterManager may only be called from the OnInitialise method");
    }
    const std::type_index key = type.NativeType();
    if (managerMap.contains(key)) return managerMap.at(key);
    // The map was tested above, so a type already in this set is still inside its own
    // OnInitialise. If A acquires B there and B's OnInitialise acquires A, the second request for
    // A ends here and not in endless recursion.
    if (!typesBeingInitialised.insert(key)) {
        throw InvalidOperationError(
            type.Name() + " is needed by its own OnInitialise. Acquire one of the two in OnRegister");
    }

    Ref<BaseManager> manager = TakeOverManager(key);
    const bool isNew = manager.Empty();
    if (isNew) manager = CreateManager(type);
    manager->GetTransform()->SetParent(GetTransform());

    // A copy, as nested acquisitions add to the map while this one is in use.
    const BaseManager::Activation activation = activationMap.at(manager);
    activation.InitialiseInitialiser(this, isNew);
    // The place of this line sets the activation order. If A acquires B in OnInitialise and C in
    // OnRegister, the map holds B, A, C.
    managerMap.Add(key, manager);
    activation.RegisterInitialiser();
    return manager;
}

void Initialiser::InitialisationException(std::exception_ptr exception) {
    OnInitialisationException(std::move(exception), initialisationMarker);
}

void Initialiser::RunInitialisationStep(Engine::FunctionRef<void()> step) {
    try {
        step();
    } catch (...) {
        // The rethrow ends StartRoutine before OnActivate, so a scene whose setup failed does not
        // count as activated.
        InitialisationException(std::current_exception());
        throw;
    }
}

Engine::DateTime Initialiser::Epoch() {
    return Engine::DateTime::Epoch();
}

double Initialiser::RealEpochSeconds() const {
    return Service<Engine::Clock>().Utc();
}

void Initialiser::HandleCreated() {
    Service<Engine::Log>().SetEnabled(false);
    EngineBehaviour::HandleCreated();
}

Routine Initialiser::StartRoutine() {
    SetupManagers();
    OnActivate();
    co_return;
}

void Initialiser::HandleApplicationPause(bool paused) {
    if (paused == previousPauseState) return;
    if (activated) OnPause(paused);
    previousPauseState = paused;
}

void Initialiser::HandleApplicationQuit() {
    EngineBehaviour::HandleApplicationQuit();
    if (previousPauseState) return;
    OnPause(true);
    previousPauseState = true;
}

void Initialiser::OnInitialise() {
    // These two run their OnInitialise and OnRegister before the bus field is set, so neither can
    // reach the bus through this initialiser there.
    executionManager = AcquireManager<ExecutionManager>();
    notificationManager = AcquireManager<NotificationManager>();
}

void Initialiser::OnActivate() {
    activated = true;
    RaiseIgnoringExceptions(InitialiserHasActivated);
}

void Initialiser::OnDeactivate() {
    activated = false;
    RaiseIgnoringExceptions(InitialiserHasDeactivated);
}

void Initialiser::OnShutdown() {
    // The bus may by now serve the next scene's initialiser, so this one must take itself off. The
    // field is empty if setup failed before acquiring it.
    if (notificationManager) notificationManager->StopListener(this);
}

std::vector<Ref<BaseManager>> Initialiser::AcquiredManagers() const {
    std::vector<Ref<BaseManager>> managers;
    for (const auto& [type, manager] : managerMap) managers.push_back(manager);
    return managers;
}

Ref<BaseManager> Initialiser::FindManager(std::type_index type) const {
    const auto found = managerMap.find(type);
    return found == managerMap.end() ? nullptr : found->second;
}

void Initialiser::SetupManagers() {
    previous = FindTransferInitialiser();
    if (previous) DeactivatePrevious();

    RunInitialisationStep([&] {
        inInitialise = true;
        OnInitialise();
        inInitialise = false;

        for (const Ref<BaseManager>& manager : AcquiredManagers()) {
            // With A and B from the previous scene and a request for A and C, A gets false, C gets
            // true, and B is shut down below.
            activationMap.at(manager).ActivateInitialiser(!transferredManagerSet.contains(manager));
        }
        // Leaves only the lambda; the clean-up after it still runs.
        if (!previous) return;
        for (const Ref<BaseManager>& unwanted : previous->AcquiredManagers()) {
            activationMap.at(unwanted).ShutdownInitialiser();
        }
    });

    // Clears the flag on which the next hand-over's Activation would throw.
    for (auto& [manager, activation] : activationMap) activation.Complete();
    activationMap.clear();
    transferredManagerSet.clear();
    typesBeingInitialised.clear();
    if (previous) std::exchange(previous, nullptr)->OnShutdown();
}

Ref<Initialiser> Initialiser::FindTransferInitialiser() const {
    for (const Ref<Engine::Scene>& scene : Service<Engine::Scenes>().Loaded()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            const Ref<Initialiser> other = root->GetComponent<Initialiser>();
            if (other && other != this) return other;
        }
    }
    return nullptr;
}

void Initialiser::DeactivatePrevious() {
    for (const Ref<BaseManager>& manager : previous->AcquiredManagers()) {
        const BaseManager::Activation activation(manager);
        activationMap.Add(manager, activation);
        activation.DeactivateInitialiser();
        transferredManagerSet.insert(manager);
    }
    // Comes after the managers, so listeners to its event find them already deactivated.
    previous->OnDeactivate();
}

Ref<BaseManager> Initialiser::TakeOverManager(std::type_index type) {
    if (!previous || !previous->managerMap.contains(type)) return nullptr;
    Ref<BaseManager> manager = previous->managerMap.at(type);
    previous->managerMap.erase(type);
    return manager;
}

Ref<BaseManager> Initialiser::CreateManager(const Engine::TypeInfo& type) {
    // Other managers' templates stay unread: they may name the types of a library that is not in use.
    const std::vector<Ref<Engine::Object>> templates =
        Service<Engine::Resources>().LoadAll(ManagerFolder, type, type.Name());
    if (templates.size() > 1) {
        throw InvalidOperationError(
            fmt::format("There are {} manager prefabs for {}. There must be one only in the project",
                        templates.size(), type.Name()));
    }
    const Ref<BaseManager> manager =
        templates.empty() ? SceneObject::Create(type.Name())->AddComponent(type).Cast<BaseManager>()
                          : Clone(templates.front()).Cast<BaseManager>();
    // AcquireManager looks this record up; a manager taken over got its own in DeactivatePrevious.
    activationMap.Add(manager, BaseManager::Activation(manager));
    return manager;
}

}  // namespace Halvix
