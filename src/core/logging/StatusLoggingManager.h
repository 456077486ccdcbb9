#pragma once

#include <optional>

#include "core/managers/Manager.h"

namespace Halvix {

/// Takes the annotations of a crash report.
class IStatusLogging {
public:
    virtual ~IStatusLogging() = default;

    /// No value removes the key.
    virtual void SetKeyValue(const std::string& key, const std::optional<std::string>& value) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void SetUserIdentifier(const std::string& userId) = 0;
    virtual void SetUsername(const std::string& username) = 0;
    virtual void SetUserEmailAddress(const std::string& emailAddress) = 0;
};

/// Keeps the annotations in memory and sends them nowhere.
class DummyStatusLogging final : public IStatusLogging, public IDebugLogType {
public:
    static void Describe(Engine::Type<DummyStatusLogging>& type);

    void SetKeyValue(const std::string& key, const std::optional<std::string>& value) override;
    void Log(const std::string&) override {}
    void SetUserIdentifier(const std::string& userId) override { userIdentifier = userId; }
    void SetUsername(const std::string& name) override { username = name; }
    void SetUserEmailAddress(const std::string& emailAddress) override { userEmailAddress = emailAddress; }

    OrderedMap<std::string, std::string> valuesByKey;
    std::string userIdentifier;
    std::string username;
    std::string userEmailAddress;
};

/// Passes annotations to its handler. Before its first activation it has none, and they are dropped.
class StatusLoggingManager : public Manager, public IStatusLogging {
public:
    const IStatusLogging* Handler() const { return handler.get(); }

    void SetKeyValue(const std::string& key, const std::optional<std::string>& value) override;
    void Log(const std::string& message) override;
    void SetUserIdentifier(const std::string& userId) override;
    void SetUsername(const std::string& username) override;
    void SetUserEmailAddress(const std::string& emailAddress) override;

protected:
    void OnActivate(bool firstActivation) override;

private:
    std::unique_ptr<IStatusLogging> handler;
};

}  // namespace Halvix
