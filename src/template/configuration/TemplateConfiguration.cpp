/*
 * Describes the template's shared settings to the engine, and loads them by the path constant that
 * the class declares, so that path is written in one place.
 */
#include "template/configuration/TemplateConfiguration.h"

#include "engine/content/Resources.h"
#include "engine/object/Runtime.h"

namespace Halvix::Template {

void TemplateConfiguration::Describe(Engine::Type<TemplateConfiguration>& type) {
    type.Base<EngineAsset>()
        .Field("versionNumber", &TemplateConfiguration::versionNumber)
        .Field("adMobTestDevices", &TemplateConfiguration::adMobTestDevices);
}

Ref<TemplateConfiguration> TemplateConfiguration::GetInstance() {
    return Service<Engine::Resources>().Load<TemplateConfiguration>(TemplateConfigurationName);
}

}  // namespace Halvix::Template
