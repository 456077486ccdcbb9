/*
 * Runs the level-up, reward and bank dialogs, and holds the helpers that the offline dialogs
 * share. Level-up and bank go in two stages: the first dialog offers a plain collect or a video,
 * and the increased reward returns in a callback that opens the second. A collect button settles
 * the dialog first, then plays its effect, and only after the effect's delay does the menu close
 * or the next step run. Callbacks may arrive after the panel has closed, so the methods they reach
 * test Closed.
 */
#include "idle/hud/HudDialog.h"
#include "idle/hud/MainMenuPanel.h"

// The HUD's level-up, reward and bank dialogs.
namespace Halvix::Template {

using Game = IdleTemplateGameManager;
using MainMenuPanel = Game::MainMenuPanel;

void MainMenuPanel::OnLevelUpPressed() {
    nodes->levelUp.rewardText->SetNumber(gameManager->LevelUpReward());
    nodes->levelMultiplierText->SetNumber(gameManager->LevelUpAdvertMultiplier());
    // No reward is put in the dialog, because none exists until the game manager has levelled up.
    const Ref<HudDialog> shown = OpenDialog(MenuState::LevelUp1);

    shown->OnPress(nodes->levelUp.collectButton, [this, shown] {
        shown->Answer();
        // The effect waits for the level-up to finish, and FinishLevelUp waits for the effect.
        gameManager->LevelUp(Action(
            Bind(this, [this, shown] { Collect(shown, nodes->levelUp, [this] { FinishLevelUp(); }); })));
    });
    OfferVideo(shown, nodes->levelUp.multiplierButton, gameManager->LevelUpAdvertAvailable(),
               &Game::LevelUpAvailabilityHasChanged, [this] {
                   SetCurrentMenuState(MenuState::None);
                   gameManager->LevelUpAdvert(
                       Bind(this, [this](bool, const Reward& reward) { ShowLevelUpReward(reward); }));
               });
    shown->OnPress(nodes->levelUp.hardCurrencyButton, [this, shown] {
        // The dialog is answered only once the price can be met, so that a player sent to the
        // store can still choose another button.
        if (gameManager->HardCurrency() < gameManager->LevelUpHardCurrencyCost())
            return gameManager->ShowIapStorePanel();
        shown->Answer();
        gameManager->LevelUpHardCurrency(Bind(this, &MainMenuPanel::ShowLevelUpReward));
    });
}

void MainMenuPanel::ShowLevelUpReward(const Reward& reward) {
    if (Closed()) return;
    nodes->levelUp.rewardText->SetNumber(reward->LinkedAmount());
    const Ref<HudDialog> shown = OpenDialog(MenuState::LevelUp2, reward);
    shown->OnPress(nodes->levelUp.collectButton, [this, shown] {
        shown->Answer()->Release();
        Collect(shown, nodes->levelUp, [this] { FinishLevelUp(); });
    });
}

void MainMenuPanel::FinishLevelUp() {
    // The order decides what is shown: unlocks come first, and a review is asked for only when
    // there are none. Either one that opens returns true and keeps the menu open; if both return
    // false the menu closes.
    if (!ShowUnlocks() && !ShowReview()) SetCurrentMenuState(MenuState::None);
}

// Returns false and leaves the menu state alone when there is nothing to unlock, so FinishLevelUp
// can go on to the review.
bool MainMenuPanel::ShowUnlocks() {
    const Ref<MetaDataStorageIdleUnlocks> unlocks = gameManager->GetUnlocks();
    if (!unlocks) return false;
    nodes->unlocksSelector->SetCurrentState(unlocks->type);
    SetCurrentMenuState(MenuState::Unlocks);
    return true;
}

void MainMenuPanel::OnReward(RewardType type, const Reward& reward) {
    const double amount = reward->Amount();
    // Written as a negated comparison so that NaN is turned away too, along with zero, negative
    // and negligible amounts.
    if (!(amount > Maths::Epsilon)) return;
    nodes->reward.rewardText->SetNumber(amount);
    const Ref<HudDialog> shown = OpenDialog(MenuState::Reward, reward);

    // Collecting pays exactly as closing does, and adds the effect.
    shown->onDismissed = Bind(
        this, [this, type, amount] { gameManager->LogCurrencySource("Reward", EnumName(type), amount); });
    shown->OnPress(nodes->reward.collectButton, [this, shown] {
        // Dismiss is used here where the other dialogs use Answer, so that the collected reward is
        // logged by onDismissed as well.
        shown->Dismiss();
        Collect(shown, nodes->reward);
    });
}

void MainMenuPanel::OnBankPressed() {
    const Ref<HudDialog> shown = OpenDialog(MenuState::BankCollect1);
    shown->OnPress(bankNodes->bankCollectButton, [this, shown] {
        shown->Answer();
        // The bank's reward arrives in the callback, so it is paid there and not taken from the
        // dialog.
        gameManager->BankCollect(RewardAction(Bind(this, [this, shown](const Reward& reward) {
            PayFromBank(reward);
            DisplayEffect(shown, bankNodes->bankCollectCoins, bankNodes->bankCollectCoinsDelay);
        })));
    });
    OfferVideo(shown, bankNodes->bankCollectRewardedButton, gameManager->BankCollectAdvertAvailable(),
               &Game::BankCollectAvailabilityHasChanged, [this] {
                   SetCurrentMenuState(MenuState::None);
                   gameManager->BankCollectAdvert(Bind(this, [this](bool watched, const Reward& reward) {
                       // An unfinished video still pays what it was handed, at once and without
                       // the second dialog.
                       watched ? ShowBankReward(reward) : PayFromBank(reward);
                   }));
               });
}

void MainMenuPanel::ShowBankReward(const Reward& reward) {
    if (Closed()) return;
    bankNodes->bankRewardedCurrencyText->SetNumber(reward->Amount());
    const Ref<HudDialog> shown = OpenDialog(MenuState::BankCollect2, reward);
    shown->OnPress(bankNodes->bankCollectButton, [this, shown] {
        // The reward has been in the dialog's keeping since it opened, and Answer hands it back to
        // be paid.
        PayFromBank(shown->Answer());
        DisplayEffect(shown, bankNodes->bankCollectCoins, bankNodes->bankCollectCoinsDelay);
    });
}

void MainMenuPanel::PayFromBank(const Reward& reward) {
    if (Closed()) return;
    reward->Release();
    bankNodes->bankCollectBounce->Trigger();
}

// Keeps a video button in step with whether a video can be shown. The member pointer picks the
// event to follow, so one method serves the offline, level-up and bank dialogs.
void MainMenuPanel::OfferVideo(const Ref<HudDialog>& shown, const Ref<UiDataStorageNodeButton>& button,
                               bool available, Event<bool> Game::*availabilityHasChanged, Action onPressed) {
    // Set directly first, since the event tells only of later changes.
    button->pressEnabled.SetValue(available);
    shown->On(gameManager, availabilityHasChanged,
              [button](bool now) { button->pressEnabled.SetValue(now); });
    shown->OnPress(button, std::move(onPressed));
}

void MainMenuPanel::DisplayEffect(const Ref<HudDialog>& shown,
                                  const Ref<UiDataStorageNodeParticlePrefab>& particles,
                                  const Ref<UiDataStorageNodeFloatValue>& delay, Action next) {
    if (Closed()) return;
    particles->Trigger();
    DelayedActionBlocked(delay->AssignedValue(), Bind(this, [this, shown, next = std::move(next)] {
                             // If another dialog has opened during the delay, neither the next
                             // step nor the closing may run, as it would act on that newer dialog.
                             if (dialog != shown) return;
                             // An empty next means that nothing follows, and the menu closes.
                             next ? next() : SetCurrentMenuState(MenuState::None);
                         }));
}

void MainMenuPanel::Collect(const Ref<HudDialog>& shown, const RewardMenu& menu, Action next) {
    DisplayEffect(shown, menu.collectEffect, menu.collectEffectDelay, std::move(next));
}

}  // namespace Halvix::Template
