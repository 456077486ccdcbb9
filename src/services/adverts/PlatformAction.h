#pragma once

#include <functional>
#include <string>

#include "services/adverts/IAdvertPlatform.h"

namespace Halvix {

/// The base of the callbacks that an advert adapter holds. A callback that throws must not break the
/// adapter's bookkeeping, so its exception is dropped.
class PlatformAction {
protected:
    template <class Action, class... Args>
    static void CallAction(const Action& action, const Args&... args) {
        try {
            if (action) action(args...);
        } catch (const std::exception&) {
        }
    }
};

/// An outstanding request.
class PlatformRequestAction : PlatformAction {
public:
    PlatformRequestAction(std::function<void()> complete, std::function<void(const std::string&)> failed)
        : complete(std::move(complete)), failed(std::move(failed)) {}

    void CallComplete() const { CallAction(complete); }
    void CallFailed(const std::string& error) const { CallAction(failed, error); }

private:
    std::function<void()> complete;
    std::function<void(const std::string&)> failed;
};

/// A running display. One that requires a reward counts as cancelled when it ends without.
class PlatformDisplayAction : PlatformAction {
public:
    PlatformDisplayAction(AdvertDisplayActions actions, bool rewardRequired)
        : actions(std::move(actions)), rewardRequired(rewardRequired) {}

    void CallVisible(bool visible) const { CallAction(actions.visible, visible); }
    void CallRewardGiven(const std::string& name, double amount) {
        rewardValid = true;
        CallAction(actions.rewardGiven, name, amount);
    }
    void CallError(const std::string& error) const { CallAction(actions.error, error); }
    void CallComplete() const {
        CallAction(!rewardRequired || rewardValid ? actions.watched : actions.cancelled);
    }

private:
    AdvertDisplayActions actions;
    bool rewardRequired;
    bool rewardValid = false;
};

}  // namespace Halvix
