#pragma once

#include <exception>
#include <string>

#include "core/logging/IDebugLogType.h"

namespace Halvix {

/// Why an asynchronous call failed. It lives only as long as the report of the failure.
class IError {
public:
    virtual ~IError() = default;

    /// Called when nobody handles the failure. The framework's own errors stay silent.
    virtual void Log() const = 0;
};

/// A failure told by a message.
class LogError : public IError {
public:
    LogError(std::string logCategory, std::string message);
    LogError(const IDebugLogType& logObject, std::string message);

    const std::string& LogCategory() const { return logCategory; }
    const std::string& Message() const { return message; }
    void Log() const override {}

private:
    std::string logCategory;
    std::string message;
};

/// A failure caused by an exception.
class ExceptionError : public IError {
public:
    explicit ExceptionError(std::exception_ptr exception) : exception(std::move(exception)) {}

    const std::exception_ptr& Exception() const { return exception; }
    void Log() const override {}

private:
    std::exception_ptr exception;
};

namespace OperationLog {
inline constexpr const char* Category = "Halvix.AsynchronousOperation";
}

}  // namespace Halvix
