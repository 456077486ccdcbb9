#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/execution/ExecutionQueue.h"

namespace Halvix {

/// Makes safe actions: callbacks that an SDK may call, copy and drop on any thread. Each call is queued with
/// its own values and runs on the main thread, unless the action has been disarmed by then.
class SafeActions {
public:
    SafeActions() = default;
    SafeActions(const SafeActions&) = delete;
    SafeActions& operator=(const SafeActions&) = delete;
    ~SafeActions() { Deactivate(); }

    /// An empty action gives an empty callback.
    template <class... Args>
    std::function<void(Args...)> Wrap(std::shared_ptr<ExecutionQueue> queue,
                                      std::type_identity_t<std::function<void(Args...)>> action) {
        if (!action) return {};
        const auto safe = std::make_shared<SafeAction<Args...>>();
        safe->action = std::move(action);
        DropUnused();
        armed.push_back(safe);
        return [queue = std::move(queue), safe](Args... values) {
            queue->TryEnqueue([safe, ... values = std::decay_t<Args>(values)] {
                // A copy, since the action may disarm itself.
                if (const auto call = safe->action) call(values...);
            });
        };
    }

    /// Disarms every action made so far, with the calls that are already queued.
    void Deactivate() {
        for (const auto& action : armed) action->Deactivate();
        armed.clear();
    }

    /// Lets go of the actions that nobody can call any more.
    void DropUnused() {
        std::erase_if(armed, [](const auto& action) { return action.use_count() == 1; });
    }

private:
    struct IDeactivableAction {
        virtual ~IDeactivableAction() = default;
        virtual void Deactivate() = 0;
    };

    template <class... Args>
    struct SafeAction final : IDeactivableAction {
        void Deactivate() override { action = nullptr; }

        std::function<void(Args...)> action;
    };

    /// Actions hold Refs, so it must be the main thread that ends them, through this list.
    std::vector<std::shared_ptr<IDeactivableAction>> armed;
};

}  // namespace Halvix
