/*
 * Starts the small test game with the fixture's current sheets, options and initialiser data.
 * Launch and Boot both go through Prepare first, so changes to the members count from the next
 * start.
 */
#include "support/idle/IdleTest.h"
#include "idle/IdleTypes.h"

namespace Halvix::Template {

IdleTest::IdleTest() {
    RegisterIdleTypes(Service<Engine::TypeRegistry>());
    Register<TestIdleInitialiser>();
}

void IdleTest::AddSheets(const std::string& name, const TestSheets& rows) {
    // Writes two files: "test_sheets" gives test_sheets_rows.yaml with the rows, and
    // test_sheets.yaml with the template that refers to them.
    AddContent(name + "_rows.yaml", SheetsAsset(rows));
    AddContent(name + ".yaml", "components: [MetaDataStorageIdle: {asset: " + name + "_rows}]");
}

void IdleTest::Prepare() {
    // Must be set before a game manager is constructed, as the manager binds its reference through
    // this pointer.
    Service<TestIdleOptionsSource>().options = &options;
    AddSheets("test_sheets", sheets);
    UseInitialiser("TestIdleInitialiser",
                   "embeddedData: {defaultMetaData: test_sheets, " + initialiserData + "}");
}

void IdleTest::Launch(Region region) {
    Prepare();
    TemplateTest::Launch(region);
}

void IdleTest::Boot() {
    Prepare();
    TemplateTest::Boot();
}

void IdleTest::Reboot(double secondsAway) {
    // The old run quits before the restart, and Boot comes last so that Prepare serves the new
    // run.
    GetRuntime().Quit();
    Restart(secondsAway);
    Boot();
}

Ref<TestIdleGameManager> IdleTest::Game() {
    const auto initialiser = TemplateInitialiser();
    return initialiser ? initialiser->GetManager<TestIdleGameManager>() : nullptr;
}

}  // namespace Halvix::Template
