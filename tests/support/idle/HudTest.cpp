/*
 * Replaces the HUD and shop scenes with bare data nodes, so a test drives the logic without views.
 */
#include "support/idle/HudTest.h"

namespace Halvix::Template {

HudTest::HudTest() {
    // The names in `secondaryDataStorageList` are those of the two children, so they have to
    // change together.
    AddContent("scenes/uiscene_idle.yaml", R"(
        objects:
          - template: ui/panel_root
            components:
              - UiDataStorage: {asset: ui/idle_nodes}
              - UiPanel: {secondaryDataStorageList: [Bank, Error]}
            children:
              - {name: Bank, components: [UiDataStorage: {asset: ui/idle_bank_nodes}]}
              - {name: Error, components: [UiDataStorage: {asset: ui/idle_error_nodes}]}
    )");
    AddContent("scenes/uiscene_iap.yaml",
               "objects: [{template: ui/panel_root, components: [UiDataStorage: {asset: ui/iap_nodes}]}]");
}

void HudTest::FinishEffect() {
    // Input must be blocked already, or the wait would succeed at once without any effect having
    // run. A failed ASSERT leaves only this method, and the test itself goes on.
    ASSERT_TRUE(Game()->GetUiManager()->InputBlocked());
    ASSERT_TRUE(RunUntil([] { return !Game()->GetUiManager()->InputBlocked(); }));
}

std::vector<std::string> HudTest::RowIds(const List& list) {
    std::vector<std::string> ids;
    for (const auto& row : list->Nodes()) ids.push_back(row->customIdentifier);
    return ids;
}

}  // namespace Halvix::Template
