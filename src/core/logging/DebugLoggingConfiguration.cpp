#include "core/logging/DebugLoggingConfiguration.h"

#include <filesystem>
#include <fstream>

#include "core/logging/DebugLogging.h"

namespace Halvix {

using DebugLogging::EnableCategory;
using Engine::LogType;

void DebugLoggingConfiguration::Describe(Engine::Type<DebugLoggingConfiguration>& type) {
    type.Base<Engine::Asset>()
        .Field("logEnabledCategoryList", &DebugLoggingConfiguration::logEnabledCategoryList)
        .Field("warningDisabledCategoryList", &DebugLoggingConfiguration::warningDisabledCategoryList)
        .Field("errorDisabledCategoryList", &DebugLoggingConfiguration::errorDisabledCategoryList)
        .Field("logToFile", &DebugLoggingConfiguration::logToFile);
}

void DebugLoggingConfiguration::Activate() {
    if (logToFile && !writingToFile) StartLogFile();
    EnableCategory(DebugLogging::Uncategorised, LogType::Log, false);
    for (const std::string& category : logEnabledCategoryList) EnableCategory(category, LogType::Log, true);
    for (const std::string& category : warningDisabledCategoryList)
        EnableCategory(category, LogType::Warning, false);
    for (const std::string& category : errorDisabledCategoryList)
        EnableCategory(category, LogType::Error, false);
}

void DebugLoggingConfiguration::StartLogFile() {
    const std::string& dataFolder = Engine::Runtime::Current().DataFolder();
    if (dataFolder.empty()) throw Engine::IoError("There is no data folder for the log file");
    const std::string folder = dataFolder + "/Halvix";
    const std::string logFilePath = folder + "/DebugLogging.log";
    try {
        std::filesystem::create_directories(folder);
        std::filesystem::remove(logFilePath + ".old");
        if (std::filesystem::exists(logFilePath)) std::filesystem::rename(logFilePath, logFilePath + ".old");
    } catch (const std::filesystem::filesystem_error& error) {
        throw Engine::IoError(error.what());
    }

    const Engine::Log::Handler next = DebugLogging::EmbedHandler(nullptr);
    DebugLogging::EmbedHandler([logFilePath, next](LogType type, const std::string& line) {
        if (!line.empty())
            std::ofstream(logFilePath, std::ios::app) << Engine::EnumName(type) << ": " << line << '\n';
        if (next) next(type, line);
    });
    writingToFile = true;
}

}  // namespace Halvix
