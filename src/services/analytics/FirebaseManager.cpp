/*
 * Asks the SDK on first activation whether its dependencies are in place, and shares the answer
 * with whoever registered. Until `available` has a value, callers wait in `hasActivated`;
 * afterwards they are answered directly. The crash reporting manager builds on this one and keeps
 * collection off from registration until Enable is called.
 */
#include "services/analytics/FirebaseManager.h"

#include "core/execution/ExecutionManager.h"
#include "platform/analytics/MobileBackEnd.h"

namespace Halvix {

using Platform::CrashReporter;
using Platform::MobileBackEnd;

void FirebaseManager::OnRegister() {
    Manager::OnRegister();
    executionManager = GetInitialiser()->AcquireManager<ExecutionManager>();
}

void FirebaseManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    if (!firstActivation) return;
    using Status = MobileBackEnd::DependencyStatus;
    const auto onChecked = [this](Status status) {
        // A check that failed decides nothing, so those who wait go on waiting.
        if (status != Status::CheckFailed) ActivationComplete(status == Status::Available);
    };
    // The callback captures this, so it goes through safeActions, which OnShutdown deactivates,
    // and is run by way of the execution manager's queue.
    Service<MobileBackEnd>().CheckAndFixDependencies(
        safeActions.Wrap<Status>(executionManager->Queue(), onChecked));
}

void FirebaseManager::OnShutdown() {
    safeActions.Deactivate();
    Manager::OnShutdown();
}

void FirebaseManager::ActivationComplete(bool success) {
    // The answer is stored before the waiters run, so one that registers again from its callback
    // is answered at once. The exchange empties the event first, so each waiter is told once.
    available = success;
    std::exchange(hasActivated, {})(success);
}

void FirebaseManager::RegisterActivation(std::function<void(bool)> onActivated) {
    if (!onActivated) return;
    // The action runs inside this call, so callers must have their own state ready before they
    // register.
    if (available.has_value()) return onActivated(*available);
    hasActivated.Add(std::move(onActivated));
}

void FirebaseCrashlyticsManager::OnRegister() {
    Manager::OnRegister();
    firebaseManager = GetInitialiser()->AcquireManager<FirebaseManager>();
    Enable(false);
}

void FirebaseCrashlyticsManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    firebaseManager->RegisterActivation([](bool available) {
        if (available) Service<CrashReporter>().Log("FirebaseCrashlyticsManager: Activated");
    });
}

void FirebaseCrashlyticsManager::Enable(bool enabled) {
    Service<CrashReporter>().SetCollectionEnabled(enabled);
}

}  // namespace Halvix
