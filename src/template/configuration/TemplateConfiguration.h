#pragma once

#include "core/objects/EngineAsset.h"

namespace Halvix::Template {

/// The settings of the template itself, which are the same for every game on it.
class TemplateConfiguration : public EngineAsset {
public:
    static constexpr const char* TemplateConfigurationName = "configuration/templateconfiguration";

    static void Describe(Engine::Type<TemplateConfiguration>& type);
    /// Empty when the resource is missing.
    static Ref<TemplateConfiguration> GetInstance();

    int versionNumber = 1;
    std::vector<std::string> adMobTestDevices;
};

}  // namespace Halvix::Template
