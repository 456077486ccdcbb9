/*
 * Shows what was earned while the player was away, and lets them collect it, raise it by a video
 * or hard currency, or go on to the manager dialog. OnOnline opens the first dialog with the
 * reward in its keeping; whichever button is pressed takes the reward out with Answer and either
 * releases it or hands it to the game manager. A raised reward comes back through
 * ShowOfflineReward, which opens a second dialog that can only be collected. The
 * displayingOfflineAdvert flag covers the gap between the two, when neither dialog is open.
 */
#include <algorithm>

#include "idle/hud/HudDialog.h"
#include "idle/hud/MainMenuPanel.h"

// The HUD's offline-earnings and manager dialogs.
namespace Halvix::Template {

using Game = IdleTemplateGameManager;
using MainMenuPanel = Game::MainMenuPanel;

void MainMenuPanel::OnOnline(int seconds, const Reward& reward) {
    const MenuState state = CurrentMenuState();
    // Another return from the background must not replace a dialog that is open or an advert that
    // is under way, so its reward is released at once with no dialog.
    if (displayingOfflineAdvert || state == MenuState::Manager || state == MenuState::OfflineRewards1 ||
        state == MenuState::OfflineRewards2) {
        return reward->Release();
    }

    const RewardMenu& menu = nodes->offlineReward;
    const Ref<HudDialog> shown = OpenDialog(MenuState::OfflineRewards1, reward);
    menu.rewardText->SetNumber(reward->LinkedAmount());
    nodes->offlineMultiplierText->SetNumber(gameManager->OfflineAdvertMultiplier());
    nodes->offlineHardCurrencyMultiplierText->SetNumber(gameManager->OfflineHardCurrencyMultiplier());
    nodes->offlineHardCurrencyCostText->SetNumber(gameManager->OfflineHardCurrencyCost());
    OfferOfflineCollect(shown);

    // These two hand the reward on unreleased, since the bonus is worked out from it.
    OfferVideo(shown, menu.multiplierButton, gameManager->OfflineEarningsAdvertAvailable(),
               &Game::OfflineEarningsAvailabilityHasChanged, [this, shown] {
                   const Reward held = shown->Answer();
                   // Set before the menu closes, since from then on the menu state no longer tells
                   // OnOnline that an offline reward is pending. ShowOfflineReward clears it.
                   displayingOfflineAdvert = true;
                   SetCurrentMenuState(MenuState::None);
                   // The flag that comes with the total is ignored: the second dialog shows
                   // whatever total is handed back.
                   gameManager->OfflineRewardAdvert(
                       held, Bind(this, [this](bool, const Reward& total) { ShowOfflineReward(total); }));
               });
    shown->OnPress(menu.hardCurrencyButton, [this, shown] {
        // Too little currency opens the store and leaves the dialog unanswered, so the reward
        // stays in it. At a cost of 50, a player with 49 goes to the store and one with 50 goes
        // on.
        if (gameManager->HardCurrency() < gameManager->OfflineHardCurrencyCost())
            return gameManager->ShowIapStorePanel();
        const Reward held = shown->Answer();
        SetCurrentMenuState(MenuState::None);
        gameManager->OfflineRewardHardCurrency(held, Bind(this, &MainMenuPanel::ShowOfflineReward));
    });

    if (!gameManager->ManagerAvailable())
        return nodes->offlineSelector->SetCurrentState(OfflineState::Normal);
    nodes->offlineSelector->SetCurrentState(gameManager->HasManager() ? OfflineState::Manager
                                                                      : OfflineState::ManagerAdvert);
    // Time beyond the limit earns nothing, so it is not shown either: 10 hours away under a limit
    // of 2 hours counts as 7200 seconds.
    ShowManagerValues(shown, std::min(seconds, gameManager->MaximumOfflineTime()));
    shown->OnPress(nodes->offlinePrefabButton, [this, shown] {
        // The reward is released before ShowManager opens another dialog in place of this one.
        shown->Answer()->Release();
        ShowManager();
    });
}

void MainMenuPanel::ShowOfflineReward(const Reward& reward) {
    // Cleared ahead of the Closed test, so the flag does not stay set when the panel has gone.
    displayingOfflineAdvert = false;
    if (Closed()) return;
    nodes->offlineReward.rewardText->SetNumber(reward->LinkedAmount());
    OfferOfflineCollect(OpenDialog(MenuState::OfflineRewards2, reward));
}

// Serves both offline dialogs. The reward is released before the effect starts, so payment does
// not depend on the effect or its delay.
void MainMenuPanel::OfferOfflineCollect(const Ref<HudDialog>& shown) {
    shown->OnPress(nodes->offlineReward.collectButton, [this, shown] {
        shown->Answer()->Release();
        Collect(shown, nodes->offlineReward);
    });
}

// Opened without a reward or a time away, so the bar is filled for the longest time that is
// credited without a manager.
void MainMenuPanel::ShowManager() {
    const Ref<HudDialog> shown = OpenDialog(MenuState::Manager);
    ShowManagerValues(shown, gameManager->MaximumOfflineTime());
    shown->OnPress(nodes->purchaseManagerButton, [this] { gameManager->PurchaseManager(); });
}

void MainMenuPanel::ShowManagerValues(const Ref<HudDialog>& shown, int creditedSeconds) {
    nodes->managerCost->text.SetValue(gameManager->ManagerPrice());
    nodes->managerMaximumOfflineReward->SetNumber(gameManager->MaximumOfflineReward());
    nodes->managerMaximumManagedOfflineReward->SetNumber(gameManager->MaximumManagedOfflineReward());
    nodes->managerManagedOfflineReward->SetNumber(gameManager->GetManagedOfflineReward().value_or(0));

    // The bar fills once the dialog has slid in.
    const float share =
        static_cast<float>(creditedSeconds) / static_cast<float>(gameManager->MaximumManagedOfflineTime());
    shown->Once(nodes->menuStateSelector, &UiDataStorageNodeSelector::stateCompleteAction,
                [this, share](const std::string&) { UpdateManagerProgress(0, share); });
}

void MainMenuPanel::UpdateManagerProgress(float minimum, float maximum) {
    // The earlier fill is stopped first, or two routines would set the same bar in one frame.
    managerProgressRoutine.Stop();
    managerProgressRoutine = gameManager->BeginRoutine(FillManagerProgress(minimum, maximum));
}

Routine MainMenuPanel::FillManagerProgress(float minimum, float maximum) {
    // The duration grows with the distance, so the bar moves at the same speed for any share: 0 to
    // 0.25 takes a quarter of the full time. If both ends are equal the loop is skipped, and with
    // it the division by zero.
    const float duration = (maximum - minimum) * ManagerProgressFillTime;
    for (float timer = 0; timer < duration;) {
        nodes->managerEarningsProgress->SetProgress(minimum + (maximum - minimum) * timer / duration);
        timer += GetManager()->DeltaTime();
        co_await NextFrame();
    }
}

}  // namespace Halvix::Template
