#pragma once

#include <string>

#include "core/objects/EngineAsset.h"

namespace Halvix {

/// Names the build's platform, branch and commit.
class ApplicationConfiguration : public EngineAsset {
public:
    enum class Platform { Android = 2, iOS, OSX, Windows, Amazon };

    static void Describe(Engine::Type<ApplicationConfiguration>& type);

    Platform currentPlatform = Platform::Android;
    int currentPlatformIndex = 0;
    std::string currentPlatformName;
    std::string branch;
    std::string commitHash;
};

}  // namespace Halvix
