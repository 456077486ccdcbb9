/*
 * Reads the package's version code on first use and keeps it as text for later callers.
 */
#include "services/device/ApplicationInfo.h"

#include "engine/object/Runtime.h"
#include "platform/device/DeviceInfo.h"

namespace Halvix::ApplicationInfo {
namespace {

struct CachedBuildNumber {
    CachedBuildNumber() {
        try {
            const std::int64_t code = Engine::Service<Platform::ApplicationPackage>().VersionCode();
            // The cast keeps the low 32 bits: a code of 4294967301, which is 2^32 + 5, becomes
            // "5".
            text = std::to_string(static_cast<std::uint32_t>(code));
        } catch (const std::exception&) {
        }
    }

    std::string text;
};

}  // namespace

const std::string& BuildNumber() {
    return Engine::Service<CachedBuildNumber>().text;
}

std::string BuildNumberSuffix() {
    return BuildNumber().empty() ? "" : "." + BuildNumber();
}

}  // namespace Halvix::ApplicationInfo
