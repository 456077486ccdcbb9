#pragma once

#include <functional>
#include <string>

#include "engine/object/Runtime.h"

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine's logger. While it is on, it gives each line to its handler, which at first writes to stderr.
class Log {
public:
    using Handler = std::function<void(LogType, const std::string&)>;

    Log();

    /// Raised for every line, even with the log off, so that a test can fail on a warning.
    Event<LogType, const std::string&> LineWasWritten;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value) { enabled = value; }

    const Handler& GetHandler() const { return handler; }
    void SetHandler(Handler value) { handler = std::move(value); }

    void Write(LogType type, const std::string& message);
    void Info(const std::string& message) { Write(LogType::Log, message); }
    void Warning(const std::string& message) { Write(LogType::Warning, message); }
    void Error(const std::string& message) { Write(LogType::Error, message); }

private:
    Handler handler;
    bool enabled = true;
};

}  // namespace Engine
