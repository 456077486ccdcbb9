#pragma once

#include <string>

namespace Halvix::ApplicationInfo {

/// The installed package's version code, read once. Empty when it cannot be read.
const std::string& BuildNumber();
/// "." and the build number, or empty without one.
std::string BuildNumberSuffix();

}  // namespace Halvix::ApplicationInfo
