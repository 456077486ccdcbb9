/*
 * Checks that the application's platform and branch come from a configuration component in the
 * content, and what is reported when that component cannot be found.
 */
#include "data/application/ApplicationHelper.h"

#include "support/engine/EngineTest.h"

namespace Halvix {
namespace {

using ApplicationHelperTest = Engine::EngineTest;

TEST_F(ApplicationHelperTest, ReadsTheShippedConfiguration) {
    Register<ApplicationConfiguration>();
    EXPECT_EQ(ApplicationHelper::CurrentPlatform(), ApplicationConfiguration::Platform::Android);
    EXPECT_EQ(ApplicationHelper::CurrentPlatformName(), "Android");
}

TEST_F(ApplicationHelperTest, NamesAMissingConfiguration) {
    // The asset exists but carries no configuration component, which is reported as a failure to
    // load it.
    AddContent("configuration/AppConfig.yaml", "name: Something else");
    EXPECT_THROW_SAYING(ApplicationHelper::CurrentBranch(), Engine::MissingComponentError,
                        "Failed to load application-configuration 'Configuration/AppConfig'.");
}

}  // namespace
}  // namespace Halvix
