#include "data/application/ApplicationHelper.h"

#include "data/files/EnginePath.h"
#include "engine/content/Resources.h"
#include "platform/device/DeviceInfo.h"

namespace Halvix {
namespace {

using Engine::Service;

constexpr const char* AssetResourcesPath = "Resources/Configuration/AppConfig.asset";

struct CachedConfiguration {
    Engine::Ref<ApplicationConfiguration> asset;
};

const ApplicationConfiguration& Configuration() {
    auto& asset = Service<CachedConfiguration>().asset;
    if (asset) return *asset;
    const std::string name = ResourcesPath::Manipulator::GetAsString(ResourcesPath(AssetResourcesPath));
    asset = Service<Engine::Resources>().Load<ApplicationConfiguration>(name);
    if (!asset)
        throw Engine::MissingComponentError("Failed to load application-configuration '" + name + "'.");
    return *asset;
}

}  // namespace

void ApplicationConfiguration::Describe(Engine::Type<ApplicationConfiguration>& type) {
    type.Base<EngineAsset>()
        .Field("CurrentPlatform", &ApplicationConfiguration::currentPlatform)
        .Field("CurrentPlatformIndex", &ApplicationConfiguration::currentPlatformIndex)
        .Field("CurrentPlatformName", &ApplicationConfiguration::currentPlatformName)
        .Field("branch", &ApplicationConfiguration::branch)
        .Field("commitHash", &ApplicationConfiguration::commitHash);
}

ApplicationConfiguration::Platform ApplicationHelper::CurrentPlatform() {
    return Configuration().currentPlatform;
}

int ApplicationHelper::CurrentPlatformIndex() {
    return Configuration().currentPlatformIndex;
}

std::string ApplicationHelper::CurrentPlatformName() {
    return Configuration().currentPlatformName;
}

std::string ApplicationHelper::CurrentBranch() {
    return Configuration().branch;
}

std::string ApplicationHelper::CurrentCommitHash() {
    return Configuration().commitHash;
}

std::string ApplicationHelper::BundleIdentifier() {
    return Service<Platform::ApplicationPackage>().Identifier();
}

std::string ApplicationHelper::BundleVersion() {
    return Service<Platform::ApplicationPackage>().Version();
}

std::string ApplicationHelper::ProductName() {
    return Service<Platform::ApplicationPackage>().ProductName();
}

std::string ApplicationHelper::BuildNumber() {
    throw Engine::NotImplementedError("The build number is read through ApplicationInfo");
}

}  // namespace Halvix
