#pragma once

#include "idle/economy/DeferredCurrencyChange.h"
#include "idle/hud/Subscriptions.h"

namespace Halvix::Template {

/// One showing of a dialog: the handlers of its buttons, and the reward that waits in it. It takes one
/// answer, so however it ends, no handler is left behind and the reward is paid exactly once.
class HudDialog : public Subscriptions {
public:
    HudDialog(Ref<Engine::Object> panel, Ref<DeferredCurrencyChange> reward)
        : Subscriptions(std::move(panel)), reward(std::move(reward)) {}

    /// For a dialog that is closed or replaced without an answer.
    std::function<void()> onDismissed;

    /// The player has answered. The reward, if there is one, is now the caller's to release.
    Ref<DeferredCurrencyChange> Answer() {
        Clear();
        onDismissed = nullptr;
        return std::exchange(reward, nullptr);
    }

    /// Does nothing once it has been answered.
    void Dismiss() {
        const std::function<void()> action = std::exchange(onDismissed, nullptr);
        const Ref<DeferredCurrencyChange> unclaimed = Answer();
        if (action) action();
        if (unclaimed) unclaimed->Release();
    }

private:
    Ref<DeferredCurrencyChange> reward;
};

}  // namespace Halvix::Template
