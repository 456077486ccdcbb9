/*
 * Wires the economy's events and the buttons' presses to the panel, and keeps at most one dialog
 * behind the shown menu state. Setup creates the shared handlers, runs the setup of each topic,
 * then fills in the first values. Later events call the update methods, while menu changes go
 * through Show, which swaps state and dialog together and dismisses the dialog it replaces.
 * OnShutdown clears the handlers and stops the routines.
 */
#include "idle/hud/MainMenuPanel.h"

#include "idle/hud/HudDialog.h"

namespace Halvix::Template {

using Game = IdleTemplateGameManager;
using MainMenuPanel = Game::MainMenuPanel;

// The two effect lists are built from nodes, so nodes must stay declared ahead of them in the
// class: members are initialised in declaration order.
MainMenuPanel::MainMenuPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryData)
    : UiManagerPanel(std::move(uiScene), std::move(uiData), std::move(secondaryData)),
      nodes(GetPanelData<UiDataPanelIdleMainMenu>()),
      errorNodes(GetSecondaryPanelData<UiDataPanelIdleDialog>()),
      bankNodes(GetSecondaryPanelData<UiDataPanelIdleMainMenuExperiment>()),
      earnEffectList(nodes->earnList, nodes->currencyBounce),
      earnEffectHardCurrencyList(nodes->earnHardCurrencyList, nodes->hardCurrencyBounce) {}

void MainMenuPanel::Setup(const Ref<Game>& owner) {
    gameManager = owner;
    // Must exist before the setups below, which add to it.
    handlers = New<Subscriptions>(this);

    SetupAdvertsAndErrors();
    SetupCounters();
    SetupSettings();
    SetupBank();
    SetupMenus();
    if (!LegacyUi()) SetupTabs();
    SetupWorldsAndZones();
    SetupTopMenu();
    FollowEconomy();
    SetupOffers();
    SetupSaveNotices();

    // The events report only later changes, so the current level and balance are passed in by hand
    // once.
    OnLevelUp(gameManager->Level());
    OnCurrencyChanged(gameManager->Currency());
}

void MainMenuPanel::SetupAdvertsAndErrors() {
    nodes->bannerSelector->SetCurrentBooleanState(gameManager->HasAdvert(AdType::Banner));
    handlers->Once(gameManager, &Game::BannerAvailabilityHasChanged,
                   [this](bool available) { nodes->bannerSelector->SetCurrentBooleanState(available); });

    SetDialogMode(IdleDialogState::None);
    handlers->OnPress(errorNodes->dialogButton, [this] { SetDialogMode(IdleDialogState::None); });

    const auto showNoAds = [this] { nodes->noAdsSelector->SetCurrentBooleanState(gameManager->NoAdsMode()); };
    showNoAds();
    handlers->On(gameManager, &Game::NoAdsHasBeenPurchased, showNoAds);
    handlers->OnPress(nodes->noAdsButton, [this] { gameManager->PurchaseNoAds(); });
}

void MainMenuPanel::SetupTopMenu() {
    nodes->topMenuSelector->SetState(MenuLayout::Generic1, gameManager->SupportsGenericMenu1());
    nodes->topMenuSelector->SetState(MenuLayout::Generic2, gameManager->SupportsGenericMenu2());

    const std::pair<Ref<UiDataStorageNodeButton>, MenuState> plainButtons[] = {
        {nodes->upgradeMenu1Button, MenuState::UpgradeMenu1},
        {nodes->upgradeMenu2Button, MenuState::UpgradeMenu2},
        {nodes->ornamentsMenuButton, MenuState::Ornaments},
        {nodes->settingsButton, MenuState::Settings},
        {nodes->genericMenu1Button, MenuState::Generic1},
        {nodes->genericMenu2Button, MenuState::Generic2},
        {nodes->closeMenuButton, MenuState::None}};
    // The init-capture copies the state into each handler, since the array is gone by the time a
    // button is pressed.
    for (const auto& [button, state] : plainButtons) {
        handlers->OnPress(button, [this, state = state] { SetCurrentMenuState(state); });
    }
    handlers->OnPress(nodes->levelUpButton, [this] { OnLevelUpPressed(); });

    if (gameManager->ManagerAvailable()) {
        nodes->topMenuSelector->SetState(MenuLayout::Manager);
        handlers->OnPress(nodes->managerMenuButton, [this] { ShowManager(); });
    }
    const auto showManagerOwned = [this] {
        nodes->managerSelector->SetCurrentBooleanState(gameManager->HasManager());
    };
    showManagerOwned();
    handlers->On(gameManager, &Game::ManagerHasBeenPurchased, showManagerOwned);
}

void MainMenuPanel::FollowEconomy() {
    // Only the Product track updates the product value, while a change in any track refreshes the
    // upgrade buttons.
    handlers->On(gameManager, &Game::UpgradeHasChangedLevel, [this](IdleUpgrade track, int) {
        UpdateUpgradeButtons();
        if (track == IdleUpgrade::Product) UpdateProductValue();
    });
    handlers->On(gameManager, &Game::GameModifierHasChanged, [this] {
        UpdateUpgradeButtons();
        UpdateProductValue();
    });
    handlers->On(gameManager, &Game::ZoneHasChanged, [this] {
        UpdateButtons();
        UpdateProductValue();
    });
    handlers->On(gameManager, &Game::ZoneHasUnlocked, [this] { UpdateZoneButtons(); });
    handlers->On(gameManager, &Game::WorldHasChanged, [this](int, int world) { OnWorldChanged(world); });
    handlers->On(gameManager, &Game::PlayerHasLevelledUp, [this](int level) { OnLevelUp(level); });
    handlers->On(gameManager, &Game::OrnamentLevelHasChanged,
                 [this](const OrnamentKey& key, int) { OnOrnamentLevelChanged(key); });
    handlers->On(gameManager, &Game::OfflineHasEnded,
                 [this](int seconds, const Reward& reward) { OnOnline(seconds, reward); });
    handlers->On(gameManager, &Game::RewardHasTriggered,
                 [this](RewardType type, const Reward& reward) { OnReward(type, reward); });
}

void MainMenuPanel::OnLevelUp(int level) {
    UpdateLevel();
    UpdateOrnamentButtons();
    UpdateWorldButtons();
    UpdateZoneButtons();
    UpdateNextWorld(level);
}

void MainMenuPanel::OnWorldChanged(int world) {
    UpdateCurrencyPrefix(world);
    UpdateButtons();
    UpdateProductValue();
    ResetCurrency(gameManager->Currency());
    // The selector's index runs one ahead of the world: world 0 sets 1.
    nodes->worldSelector->index.SetValue(world + 1);
}

void MainMenuPanel::UpdateButtons() {
    UpdateUpgradeButtons();
    UpdateOrnamentButtons();
    UpdateWorldButtons();
    UpdateZoneButtons();
    UpdateUpgradeMenuButtons();
}

// Asking for the state already shown does nothing, so a dialog open in that state stays open. Any
// other state goes to Show without a dialog, which dismisses the open one.
void MainMenuPanel::SetCurrentMenuState(MenuState state) {
    if (state != CurrentMenuState()) Show(state, nullptr);
}

bool MainMenuPanel::OpenMenu(MenuState state) {
    if (CurrentMenuState() != MenuState::None) return false;
    SetCurrentMenuState(state);
    return true;
}

void MainMenuPanel::CloseGeneric() {
    const MenuState state = CurrentMenuState();
    if (state == MenuState::Generic1 || state == MenuState::Generic2) SetCurrentMenuState(MenuState::None);
    // Also in any other state, since a game can show a panel of its own without opening a menu.
    gameManager->OnGenericPanelClosed();
}

Ref<HudDialog> MainMenuPanel::OpenDialog(MenuState state, const Reward& reward) {
    // Goes straight to Show, past the equality check in SetCurrentMenuState, so one dialog can
    // follow another in the same state.
    const Ref<HudDialog> opened = New<HudDialog>(this, reward);
    Show(state, opened);
    return opened;
}

void MainMenuPanel::Show(MenuState state, Ref<HudDialog> next) {
    // The new dialog is in place before anything else runs, so whatever reacts to the state change
    // or the dismissal finds the new one. The old one is held in a local and dismissed last: its
    // action may open yet another dialog, which this call must not overwrite.
    const Ref<HudDialog> previous = std::exchange(dialog, std::move(next));
    // With the same state only the dialog is swapped, and no state change is announced.
    if (state != CurrentMenuState()) {
        nodes->menuStateSelector->SetCurrentState(state);
        gameManager->CurrentMenuStateHasChanged();
    }
    if (previous) previous->Dismiss();
}

void MainMenuPanel::OnShutdown() {
    // An open dialog's reward stays parked: the game manager may have gone already, and the next one pays it.
    if (dialog) std::exchange(dialog, nullptr)->Answer();
    // Empty if the panel shuts down before Setup has run.
    if (handlers) handlers->Clear();
    managerProgressRoutine.Stop();
    saveNoticeRoutine.Stop();
    earnEffectList.Stop();
    earnEffectHardCurrencyList.Stop();
    UiManagerPanel::OnShutdown();
}

}  // namespace Halvix::Template
