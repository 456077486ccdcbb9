/*
 * Runs one keyboard session at a time. OpenKeyboard starts it and registers for frame updates;
 * OnUpdate polls the status until the session is done or cancelled, calls the matching action and
 * clears the state.
 */
#include "services/device/KeyboardManager.h"

namespace Halvix {

using Platform::KeyboardStatus;

bool KeyboardManager::OpenKeyboard(const std::string& text, const Platform::KeyboardOptions& options,
                                   CompletionAction completionAction, std::function<void()> cancelledAction) {
    if (keyboard) {
        if (cancelledAction) cancelledAction();
        return false;
    }
    keyboard = Service<Platform::Keyboard>().Open(text, options);
    onComplete = std::move(completionAction);
    onCancelled = std::move(cancelledAction);
    RegisterForUpdate(UpdateType::Frame);
    return true;
}

UpdateState KeyboardManager::OnUpdate() {
    const KeyboardStatus status = keyboard->status;
    if (status != KeyboardStatus::Done && status != KeyboardStatus::Canceled) return UpdateState::Updating;
    // Guarded, or a callback that throws would be called again every frame.
    Engine::Runtime::Current().Guard([&] {
        if (status == KeyboardStatus::Done && onComplete) onComplete(keyboard->text);
        if (status == KeyboardStatus::Canceled && onCancelled) onCancelled();
    });
    // Released only after the callback, so a request made from inside the callback still finds a
    // keyboard open and is cancelled.
    keyboard.reset();
    onComplete = nullptr;
    onCancelled = nullptr;
    return UpdateState::Finished;
}

}  // namespace Halvix
