#pragma once

#include "engine/object/Log.h"
#include "engine/scene/Asset.h"

namespace Halvix {

/// Authored settings for the log filter. It can also copy the log to a file, keeping the one before.
class DebugLoggingConfiguration final : public Engine::Asset {
public:
    static void Describe(Engine::Type<DebugLoggingConfiguration>& type);

    void Activate();

    std::vector<std::string> logEnabledCategoryList;
    std::vector<std::string> warningDisabledCategoryList;
    std::vector<std::string> errorDisabledCategoryList;
    bool logToFile = false;

private:
    void StartLogFile();

    bool writingToFile = false;
};

}  // namespace Halvix
