/*
 * Checks how the game's panels come, go and are reused: the busy screen, the message overlay with
 * its changelog, and panels loaded from scenes by the UI manager. The first tests work through
 * Game() and the overlay and read the result from the nodes on screen. The last two load small
 * recording panels from an added scene, and compare the arguments that reached Setup with what is
 * visible.
 */
#include "support/engine/Pictures.h"
#include "support/template/MinimalGameTest.h"
#include "template/panels/BusyPanel.h"
#include "template/panels/OverlayPanel.h"
#include "template/panels/TemplateSelectors.h"
#include "template/panels/TemplateUiManager.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;

class PanelsTest : public MinimalGameTest {
protected:
    // Both helpers look the object up on each call, so after a restart they give the current one.
    static TemplateUiManager& Ui() { return *Root().GetUiManager(); }
    static OverlayPanel& Overlay() { return *Ui().GetPanelByName("uiscene_overlay").Cast<OverlayPanel>(); }
};

TEST_F(PanelsTest, TheBusyPanelStaysUntilTheLastBlockerGoes) {
    Boot();
    const auto panel = Ui().GetPanelByName("uiscene_busy").Cast<BusyPanel>();
    EXPECT_FALSE(Shown("Screen/Background"));
    // Each call returns a blocker of its own, and the panel stays until the last of them is
    // disposed of.
    const auto solid = Game().SetBusy(true, "Talking to the store");
    const auto plain = Game().SetBusy();
    solid->Dispose();
    // A second Dispose must not count. If it did, it would use up the plain blocker's share and
    // the panel would go too early.
    solid->Dispose();
    RunFrames(2);
    // The solid look and the message outlive the blocker that brought them, as long as another one
    // holds the panel.
    EXPECT_TRUE(panel->Solid());
    EXPECT_EQ(TextOf("Screen/Message"), "Talking to the store");
    Engine::SavePicture("template_busy");

    plain->Dispose();
    EXPECT_FALSE(Shown("Screen/Background"));
    // Once the panel has gone, the next blocker starts afresh, with neither the solid look nor the
    // old message.
    const auto next = Game().SetBusy();
    RunFrames(2);
    EXPECT_FALSE(panel->Solid());
    EXPECT_EQ(TextOf("Screen/Message"), "");
}

TEST_F(PanelsTest, AMessageShownFromACompletionCompletesToo) {
    Boot();
    std::vector<int> completed;
    // Replaced before anyone can press its button, yet its completion must still run, and before
    // that of the message which replaces it.
    Overlay().ShowMessage("One", "Replaced", "OK", [&] { completed.push_back(1); });
    Overlay().ShowMessage("Two", "Your purchases have been restored.", "OK", [&] {
        completed.push_back(2);
        // Shown while the second message is still completing. Closing that one must not take the
        // new message with it, so a second touch has to yield the 3.
        Overlay().ShowMessage("Three", "", "OK", [&] { completed.push_back(3); });
    });
    RunSeconds(0.5);
    Engine::SavePicture("template_message");
    Touch("MessageButton");
    EXPECT_THAT(completed, ElementsAre(1, 2));
    Touch("MessageButton");
    EXPECT_THAT(completed, ElementsAre(1, 2, 3));
    EXPECT_FALSE(Shown("MessageButton"));
}

TEST_F(PanelsTest, AnUpdateShowsOnlyTheUnseenChangesNewestFirst) {
    // With 1.0.0 already seen and the game now at 1.10.0, the unseen changes are 1.10.0 and 1.2.0,
    // while 2.0.0 lies ahead of the running version. Versions compare number by number: as text,
    // 1.10.0 would sort before 1.2.0.
    AddContent("metadata/changelog/com.halvix.lanes.csv",
               "Version,Changes\n1.0.0,Opened\n1.2.0,Faster balls\n1.10.0,More lanes\n2.0.0,Not yet\n");
    Boot();
    EXPECT_FALSE(Game().ChangelogAvailable());
    Restart();
    StandIns().package.version = "1.10.0";
    Boot();
    ASSERT_TRUE(Game().ChangelogAvailable());

    bool completed = false;
    Game().ShowChangelog([&] { completed = true; });
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("Rows/Body"),
              "<size=75%><alpha=#7f>v1.10.0<alpha=#ff></size><br>More lanes<br><br>"
              "<size=75%><alpha=#7f>v1.2.0<alpha=#ff></size><br>Faster balls<br><br>");
    Engine::SavePicture("template_changelog");
    // Showing the changes does not mark them as seen; pressing the button does.
    EXPECT_TRUE(Game().ChangelogAvailable());
    Touch("MessageButton");
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Game().ChangelogAvailable());
}

TEST_F(PanelsTest, WithoutAChangelogThereIsNothingToShow) {
    Boot();
    // With no changelog the completion runs within the call, so a caller waiting for it is not
    // left hanging, and the version still moves from zero to the current one.
    Overlay().SetChangelog(nullptr);
    Game().SetChangelogVersionNumber(VersionNumber::Zero());
    EXPECT_FALSE(Game().ChangelogAvailable());
    bool completed = false;
    Game().ShowChangelog([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(Game().ChangelogVersionNumber(), VersionNumber("1.0.0"));
}

TEST_F(PanelsTest, TheNavigationBarNamesItsButtonsAndNumbersTheGap) {
    const auto bar = CreateAsset<UiDataStorageNodeSelectorNavigationBarBitmask>();
    bar->SetState(NavigationButtonId::All);
    // A bit with no named button appears as its number, here the 2 between NoAds and Leaderboards.
    EXPECT_THAT(bar->CurrentStateString(), testing::MatchesRegex("NoAds,2,Leaderboards,.*,StoreSpecial"));
}

class PlainPanel : public TemplateUiManager::Panel<> {
public:
    using TemplatePanel::TemplatePanel;
    // Keeps the recycled flag of each call, so a test can tell a fresh panel from a reused one.
    void Setup(bool recycled, const Ref<BaseTemplateGameManager>&) override { setUps.push_back(recycled); }

    std::vector<bool> setUps;
};

class NumberPanel : public TemplateUiManager::Panel<int> {
public:
    using TemplatePanel::TemplatePanel;
    // Keeps the flag together with the data, which shows both how often Setup ran and what it was
    // given.
    void Setup(bool recycled, const Ref<BaseTemplateGameManager>&, const int& data) override {
        setUps.emplace_back(recycled, data);
    }

    std::vector<std::pair<bool, int>> setUps;
};

class TemplatePanelTest : public PanelsTest {
protected:
    // The scene has to be added before the boot. It names no panel class: that comes from the type
    // given to Load or Preload, so both recording panels can use the same scene.
    TemplatePanelTest() {
        AddContent("scenes/extra.yaml", R"(
            objects:
              - {template: ui/event_system, name: Events}
              - name: Extra
                components:
                  - UiDataStorage: {asset: {UiDataStorageAsset: {}}}
                  - UiPanel: {dataStorage: ., eventSystem: /Events}
            )");
        Boot();
    }
};

TEST_F(TemplatePanelTest, AClosedPanelIsHiddenAndReused) {
    std::vector<Ref<PlainPanel>> loaded;
    const auto load = [&] {
        Ui().Load<PlainPanel>("extra", &Game(),
                              [&](const Ref<PlainPanel>& panel) { loaded.push_back(panel); });
        // The panel arrives through the callback some frames after the call, not from the call
        // itself.
        RunFrames(10);
    };
    load();
    ASSERT_EQ(loaded.size(), 1u);
    int closings = 0;
    loaded[0]->HasClosed.Add([&] { ++closings; });
    loaded[0]->Close();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(Shown("Extra"));

    load();
    EXPECT_TRUE(Shown("Extra"));
    // Both loads hand over the same object, set up first as new and then as recycled.
    EXPECT_THAT(loaded, ElementsAre(loaded[0], loaded[0]));
    EXPECT_THAT(loaded[0]->setUps, ElementsAre(false, true));
    // The first load ties the scene to its panel type, so asking for another type is an error even
    // for a preload.
    EXPECT_THROW_SAYING(Ui().Preload<NumberPanel>("extra"), InvalidOperationError,
                        "previously loaded as a: PlainPanel: but is now being loaded as a: NumberPanel");
}

TEST_F(TemplatePanelTest, APreloadedPanelWaitsHiddenForItsData) {
    Ui().Preload<NumberPanel>("extra");
    RunFrames(10);
    EXPECT_FALSE(Shown("Extra"));
    Ui().Load<NumberPanel, int>("extra", &Game(), 7, {});
    RunFrames(10);
    EXPECT_TRUE(Shown("Extra"));
    // A single entry means that the preload did not call Setup. The panel already exists when the
    // data arrives, so even this first call counts as recycled.
    EXPECT_THAT(Ui().GetPanelByName("extra").Cast<NumberPanel>()->setUps, ElementsAre(std::pair(true, 7)));
}

}  // namespace
}  // namespace Halvix::Template
