#pragma once

#include <string>

#include "data/application/ApplicationConfiguration.h"

/// The build's identity. The configuration asset is loaded on first need; without it, asking for one of its
/// fields is a MissingComponentError.
namespace Halvix::ApplicationHelper {

ApplicationConfiguration::Platform CurrentPlatform();
int CurrentPlatformIndex();
std::string CurrentPlatformName();
std::string CurrentBranch();
std::string CurrentCommitHash();

std::string BundleIdentifier();
std::string BundleVersion();
std::string ProductName();

/// Always throws: the build number comes from the device, through ApplicationInfo.
[[noreturn]] std::string BuildNumber();

}  // namespace Halvix::ApplicationHelper
