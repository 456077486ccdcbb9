/*
 * Passes crash-report annotations through to one handler that the manager owns. Each call tests
 * for the handler first, so other code may annotate at any time and needs no check of its own.
 */
#include "core/logging/StatusLoggingManager.h"

namespace Halvix {

void DummyStatusLogging::Describe(Engine::Type<DummyStatusLogging>& type) {
    type.Base<IDebugLogType>();
}

void DummyStatusLogging::SetKeyValue(const std::string& key, const std::optional<std::string>& value) {
    if (value) {
        valuesByKey[key] = *value;
    } else {
        valuesByKey.erase(key);
    }
}

void StatusLoggingManager::SetKeyValue(const std::string& key, const std::optional<std::string>& value) {
    if (handler) handler->SetKeyValue(key, value);
}

void StatusLoggingManager::Log(const std::string& message) {
    if (handler) handler->Log(message);
}

void StatusLoggingManager::SetUserIdentifier(const std::string& userId) {
    if (handler) handler->SetUserIdentifier(userId);
}

void StatusLoggingManager::SetUsername(const std::string& username) {
    if (handler) handler->SetUsername(username);
}

void StatusLoggingManager::SetUserEmailAddress(const std::string& emailAddress) {
    if (handler) handler->SetUserEmailAddress(emailAddress);
}

void StatusLoggingManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // A manager that the next scene takes over is activated again with false here, so the handler
    // stays and its values carry over.
    if (firstActivation) handler = std::make_unique<DummyStatusLogging>();
}

}  // namespace Halvix
