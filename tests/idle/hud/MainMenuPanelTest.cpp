/*
 * Drives the main menu panel of a booted game with button presses, simulated time, store answers
 * and adverts, then reads the outcome from the panel's interface nodes and the game's own figures.
 * Options and sheets that shape the layout are changed before a reboot, because the panel takes
 * them in while it is set up. Handlers write notes in order, and TakeNotes hands them over for
 * comparison. Other tests look at counters, flying coins, sprite lookups and what remains after
 * the panel is closed.
 */
#include "engine/render/Camera.h"
#include "idle/schemas/UiDataStorageNodeIdleVersionText.h"
#include "support/idle/HudTest.h"

namespace Halvix::Template {
namespace {

using testing::ElementsAre;
using Choice = Platform::Card::Choice;
using MainMenuPanelTest = HudTest;

TEST_F(MainMenuPanelTest, TheLayoutFollowsWhatTheGameSupports) {
    Boot();
    EXPECT_EQ(Nodes().topMenuSelector->CurrentStateString(),
              "UpgradeMenu1,UpgradeMenu2,Ornaments,Worlds,Manager,Generic1,Generic2,Zones");
    EXPECT_TRUE(Nodes().settingSelector->HasState(SettingsLayout::Haptic | SettingsLayout::Sound));
    EXPECT_TRUE(Nodes().hardCurrencySelector->CurrentBooleanState());
    EXPECT_FALSE(Nodes().bounceAdvertSelector->CurrentBooleanState());

    // Together these changes strip the selector down to UpgradeMenu1: the options remove the
    // manager, generic and zone entries, a single world leaves nothing to choose, the one ornament
    // left belongs to a tab, and the second upgrade menu has no rows. Clearing the purchases hides
    // the hard currency.
    options.sound = options.manager = options.genericMenus = options.zonesMenu = false;
    sheets["World"].resize(1);
    sheets["Ornament"] = {sheets["Ornament"][2]};  // Which a tab shows.
    sheets["SideButton2"].clear();
    sheets["Iap"].clear();
    Reboot();
    EXPECT_EQ(Nodes().topMenuSelector->CurrentStateString(), "UpgradeMenu1");
    EXPECT_FALSE(Nodes().settingSelector->HasState(SettingsLayout::Sound));
    EXPECT_FALSE(Nodes().hardCurrencySelector->CurrentBooleanState());
    EXPECT_EQ(Nodes().zoneMenuList->Count(), 0);
}

TEST_F(MainMenuPanelTest, OneMenuIsOpenAtATimeAndOnlyChangesAreAnnounced) {
    Boot();
    Game()->CurrentMenuStateHasChanged.Add([this] { Note("{0}", EnumName(State())); });
    Press(Nodes().settingsButton);
    // The second press changes nothing, so Settings is noted once. OpenMenu then fails because a
    // menu is already open, and CloseGeneric leaves Settings alone because it is not a generic
    // menu.
    Press(Nodes().settingsButton);
    EXPECT_FALSE(Hud().OpenMenu(MenuState::GameMenu));
    Hud().CloseGeneric();
    // A button may replace an open menu where OpenMenu may not. The change goes straight from
    // Settings to Generic2, with no None announced between them.
    Press(Nodes().genericMenu2Button);
    Hud().CloseGeneric();
    EXPECT_TRUE(Hud().OpenMenu(MenuState::GameMenu));
    Press(Nodes().upgradeMenu2Button);
    Press(Nodes().closeMenuButton);
    EXPECT_THAT(TakeNotes(), ElementsAre("Settings", "Generic2", "None", "GameMenu", "UpgradeMenu2", "None"));
}

TEST_F(MainMenuPanelTest, ACountGoesOnFromWhatIsShown) {
    Boot();
    const auto counter = Nodes().currencyText;
    EXPECT_EQ(counter->CurrentValue(), 100);
    Game()->SetCurrency(1100);
    RunSeconds(0.3);
    const double midway = counter->RawCurrentValue();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1100);

    Game()->SetCurrency(40);
    Game()->SetHardCurrency(75);
    // A new target must not move the value on display. The count turns round from midway towards
    // 40, without first finishing at 1100 or jumping back to 100.
    EXPECT_EQ(counter->RawCurrentValue(), midway);
    RunSeconds(2);
    EXPECT_EQ(counter->CurrentValue(), 40);
    EXPECT_EQ(Nodes().hardCurrencyText->CurrentValue(), 75);
}

TEST_F(MainMenuPanelTest, CoinsFlyForTwoSecondsAndAreReused) {
    Boot();
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera]}");
    const auto pins = Spawn("{position: [1, 2, 3]}");
    Game()->ProcessProduct(1, pins, 0);
    Game()->ProcessProduct(1, pins->GetTransform(), 0);
    // With no source there is nowhere for a coin to start, so three calls give two coins. The
    // product itself still counts, which is why the level bar stands at 0.3 after three of them.
    Game()->ProcessProduct(1, nullptr, 0);
    ASSERT_EQ(Nodes().earnList->Count(), 2);
    const auto coin = Nodes().earnList->Nodes()[0].Cast<UiDataStorageNodeTransform>();
    EXPECT_EQ(coin->screenPosition.Value(), Engine::Camera::Main()->WorldToScreenPoint({1, 2, 3}));
    EXPECT_FLOAT_EQ(Nodes().levelUpProgress->Progress(), 0.3f);

    RunSeconds(1);
    // The weight falls from 1 to 0 over the two-second flight, so it is about 0.5 after one
    // second. It reaches 0 by the time the currency bounces.
    EXPECT_NEAR(coin->screenPositionWeight, 0.5, 0.02);
    EXPECT_TRUE(RunUntil([] { return Nodes().currencyBounce->Restart(); }, 1.1));
    EXPECT_EQ(coin->screenPositionWeight, 0);

    // Both coins have landed, so this call takes the first node again: its weight is back near 1
    // and the list stays at 2. With effects still on, the two later calls would use the second
    // node and then need a third.
    Game()->ProcessProduct(1, pins, 0);
    options.earnEffects = false;
    Game()->ProcessProduct(1, pins, 0);
    Game()->ProcessProduct(1, pins, 0);
    EXPECT_EQ(Nodes().earnList->Count(), 2);
    EXPECT_GT(coin->screenPositionWeight, 0.9);
}

TEST_F(MainMenuPanelTest, AFailedNoAdvertsPurchaseShowsTheErrorAndAGoodOneTheResult) {
    Boot();
    Press(Nodes().noAdsButton);
    AnswerStore(Choice::Decline);
    EXPECT_EQ(Hud().DialogMode(), IdleDialogState::IapError);
    EXPECT_FALSE(Nodes().noAdsSelector->CurrentBooleanState());
    // The error has to be dismissed before the second attempt, which starts again from the same
    // button.
    Press(Hud().DialogPanelData()->dialogButton);
    EXPECT_EQ(Hud().DialogMode(), IdleDialogState::None);

    Press(Nodes().noAdsButton);
    AnswerStore(Choice::Accept);
    EXPECT_TRUE(Nodes().noAdsSelector->CurrentBooleanState());
}

TEST_F(MainMenuPanelTest, AClosedPanelLeavesNoHandlerAndSurvivesAVideoThatEndsLater) {
    Boot();
    WaitForVideo();
    GoAway(100);
    Press(Nodes().offlineReward.multiplierButton);
    Hud().Close();
    EXPECT_FALSE(Game()->CurrencyHasChanged.HasHandlers());
    EXPECT_FALSE(Game()->RewardHasTriggered.HasHandlers());
    EXPECT_FALSE(Offers()->OnOffer.HasHandlers());

    // The advert ends with no panel to receive it. The earnings must still be in the balance after
    // the next start, at least 1000 on top of the opening 100, with nothing left deferred.
    FinishAdvert();
    Reboot();
    EXPECT_GE(Game()->Currency(), 100 + 1000);
    EXPECT_EQ(Game()->DeferredCurrency(), 0);
}

TEST_F(MainMenuPanelTest, TheSchemaFindsItsSprites) {
    Boot();
    EXPECT_EQ(Nodes().GetUpgradeSprite(IdleUpgrade::ProcessingCapacity1)->identifier, "lanesIcon");
    EXPECT_THROW_SAYING(Nodes().GetUpgradeSprite(static_cast<IdleUpgrade>(99)), NotImplementedError,
                        "Upgrade type: 99: is not yet implemented");
    // Ornament names are matched with their case. An unknown name gives an empty result, unlike an
    // unknown upgrade type or world index, which throws.
    EXPECT_TRUE(Nodes().GetOrnamentSprite("plant"));
    EXPECT_FALSE(Nodes().GetOrnamentSprite("Plant"));
    EXPECT_THROW(Nodes().GetWorldSprite(99), OutOfRangeError);
}

TEST_F(MainMenuPanelTest, TheVersionTextEndsWithTheExperimentsHash) {
    initialiserData =
        "experimentList: [{modeString: Cheap}], forceExperimentOnNewPlayers: true, modeToForce: Cheap";
    Boot();
    // Both text nodes sit in one asset and are set up together, so the plain one supplies the
    // expected start of the text and the test need not know the version itself.
    AddContent("version.yaml",
               "UiDataStorageAsset: {}\nassets: {idle: {UiDataStorageNodeIdleVersionText: {}}, plain: "
               "{UiDataStorageNodeVersionText: {}}}");
    auto& resources = Service<Engine::Resources>();
    const auto asset = resources.Load<UiDataStorageAsset>("version");
    asset->Initialise(Game()->GetUiManager());
    const std::string hash = Game()->ExperimentModeHash();
    ASSERT_NE(hash, "");
    EXPECT_EQ(resources.Load<UiDataStorageNodeIdleVersionText>("version@idle")->AssignedText(),
              resources.Load<UiDataStorageNodeVersionText>("version@plain")->AssignedText() + "." + hash);
}

}  // namespace
}  // namespace Halvix::Template
