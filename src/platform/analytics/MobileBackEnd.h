#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

/// The mobile back-end SDK and its analytics service. Reporting never throws.
class MobileBackEnd {
public:
    enum class DependencyStatus { Available, Unavailable, CheckFailed };

    virtual ~MobileBackEnd() = default;

    /// The answer may come on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual bool HasDefaultApplication() const = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

/// The mobile back end's crash reporting.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Adds a line to the log that goes with a crash report.
    virtual void Log(const std::string& line) = 0;
};

}  // namespace Platform
