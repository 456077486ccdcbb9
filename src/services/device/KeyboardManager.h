#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/managers/Manager.h"
#include "platform/device/Keyboard.h"

namespace Halvix {

/// Opens the on-screen keyboard, for one caller at a time.
class KeyboardManager : public Manager {
public:
    using CompletionAction = std::function<void(const std::string& text)>;

    /// While a keyboard is open, this cancels the new request at once and returns false.
    bool OpenKeyboard(const std::string& text, const Platform::KeyboardOptions& options,
                      CompletionAction completionAction, std::function<void()> cancelledAction);
    bool OpenKeyboard(const std::string& text, CompletionAction completionAction,
                      std::function<void()> cancelledAction) {
        return OpenKeyboard(text, {}, std::move(completionAction), std::move(cancelledAction));
    }

    UpdateState OnUpdate() override;

private:
    std::shared_ptr<const Platform::KeyboardSession> keyboard;
    CompletionAction onComplete;
    std::function<void()> onCancelled;
};

}  // namespace Halvix
