#include "core/execution/MainThreadAction.h"

#include "core/execution/ExecutionQueue.h"

namespace Halvix {

struct MainThreadAction::Link : IExecutable {
    void Execute() override {
        if (!owner) return;
        const std::function<void()> action = std::move(owner->action);
        owner->Disarm();
        action();
    }

    MainThreadAction* owner = nullptr;  ///< Only the main thread touches it.
};

std::function<void()> MainThreadAction::Arm(std::shared_ptr<ExecutionQueue> queue,
                                            std::function<void()> newAction) {
    Disarm();
    action = std::move(newAction);
    link = std::make_shared<Link>();
    link->owner = this;
    return [queue = std::move(queue), link = link] { queue->TryEnqueue(link); };
}

void MainThreadAction::Disarm() {
    if (link) link->owner = nullptr;
    link.reset();
    action = nullptr;
}

}  // namespace Halvix
