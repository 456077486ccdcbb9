/*
 * Sends a line to the event first, then to the handler, which is skipped when the log is off or
 * the handler is empty.
 */
#include "engine/object/Log.h"

#include <cstdio>

namespace Engine {

Log::Log()
    : handler([](LogType type, const std::string& message) {
          std::fprintf(stderr, "%s: %s\n", EnumName(type).c_str(), message.c_str());
      }) {}

void Log::Write(LogType type, const std::string& message) {
    LineWasWritten(type, message);
    if (enabled && handler) handler(type, message);
}

}  // namespace Engine
