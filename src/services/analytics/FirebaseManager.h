#pragma once

#include <functional>
#include <optional>

#include "core/managers/Manager.h"
#include "services/SafeActions.h"

namespace Halvix {

class ExecutionManager;

/// Runs the mobile back-end SDK's dependency check once, and tells those who ask whether the SDK is usable.
class FirebaseManager : public Manager {
public:
    /// Runs the action once the answer is known, which may be at once.
    void RegisterActivation(std::function<void(bool available)> onActivated);

protected:
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

private:
    void ActivationComplete(bool success);

    Ref<ExecutionManager> executionManager;
    SafeActions safeActions;
    Event<bool> hasActivated;
    std::optional<bool> available;
};

/// Switches the mobile back end's crash reporting, which is off until the player's consent is known.
class FirebaseCrashlyticsManager : public Manager {
public:
    void Enable(bool enabled);

protected:
    void OnRegister() override;
    void OnActivate(bool firstActivation) override;

private:
    Ref<FirebaseManager> firebaseManager;
};

}  // namespace Halvix
