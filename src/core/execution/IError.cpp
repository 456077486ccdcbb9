#include "core/execution/IError.h"

#include "core/logging/DebugLogging.h"

namespace Halvix {

LogError::LogError(std::string logCategory, std::string message)
    : logCategory(std::move(logCategory)), message(std::move(message)) {}

LogError::LogError(const IDebugLogType& logObject, std::string message)
    : LogError(DebugLogging::GetLogCategory(logObject), std::move(message)) {}

}  // namespace Halvix
