#pragma once

#include <functional>
#include <memory>

namespace Halvix {

class ExecutionQueue;

/// An action that stays on the main thread, where it may hold Refs, and that another thread sets off through
/// the execution queue. It runs at most once, and not at all once it has been disarmed or destroyed.
class MainThreadAction {
public:
    MainThreadAction() = default;
    MainThreadAction(const MainThreadAction&) = delete;
    MainThreadAction& operator=(const MainThreadAction&) = delete;
    ~MainThreadAction() { Disarm(); }

    /// Gives the trigger, which any thread may keep and call.
    std::function<void()> Arm(std::shared_ptr<ExecutionQueue> queue, std::function<void()> action);
    void Disarm();
    bool Armed() const { return link != nullptr; }

private:
    struct Link;

    std::shared_ptr<Link> link;
    std::function<void()> action;
};

}  // namespace Halvix
