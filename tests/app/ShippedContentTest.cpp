/*
 * Registers the app's types, installs the desktop platform, then checks each path the resource
 * service lists, naming the path of a file that throws.
 */
#include "app/Boot.h"
#include "support/engine/EngineTest.h"

namespace App {
namespace {

using namespace Engine;

using ShippedContentTest = EngineTest;

TEST_F(ShippedContentTest, EveryFileLoadsWithoutComplaint) {
    RegisterAllTypes(Service<TypeRegistry>());
    Platform::InstallDesktop(GetRuntime());
    const std::vector<std::string> paths = Service<Resources>().Paths();
    // An empty listing would otherwise pass with nothing checked.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) EXPECT_NO_THROW(Service<Resources>().Check(path)) << path;
}

}  // namespace
}  // namespace App
