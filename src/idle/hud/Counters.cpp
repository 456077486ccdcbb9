/*
 * Fills the HUD's figures from the game manager and keeps them current through its events. Setup
 * writes the present values first and then subscribes, so that later changes count on from a
 * correct figure. A figure either counts to its new value or jumps there, and the choice depends
 * on whether the change is a gain to be shown or a switch to another balance. Processed products
 * take a separate path, which turns a scene position into a screen position for the earn effect.
 */
#include "engine/render/Camera.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/MenuButtons.h"
#include "idle/hud/Subscriptions.h"

// The HUD's figures: the balances, the bank, the level and the product's value.
namespace Halvix::Template {

using Game = IdleTemplateGameManager;
using MainMenuPanel = Game::MainMenuPanel;

namespace {

using Playback = UiDataStorageNodeAnimate::State;

/// A count that is still running goes on from where it is, without a jump.
void CountTo(UiDataStorageNodeNumberCountText& counter, double value) {
    // If a count from 100 to 200 has reached 150 when 300 arrives, the new count runs from 150 to
    // 300.
    counter.SetCountValues(counter.RawCurrentValue(), value);
    counter.animateCountDataStorage->SetAnimateState(Playback::Start);
    counter.animateCountDataStorage->SetAnimateState(Playback::Forward);
}

void JumpTo(UiDataStorageNodeNumberCountText& counter, double value) {
    // With both ends equal, the figure is the same at any point of the animation.
    counter.SetCountValues(value, value);
    counter.animateCountDataStorage->SetAnimateState(Playback::End);
}

void ShowAtOnce(UiDataStorageNodeNumberCountText& counter, double value) {
    JumpTo(counter, value);
    // Both ends are still equal after the jump, so playing forward does not move the figure.
    counter.animateCountDataStorage->SetAnimateState(Playback::Forward);
}

}  // namespace

void MainMenuPanel::SetupCounters() {
    const double currency = gameManager->Currency();
    const double hardCurrency = gameManager->HardCurrency();
    nodes->currencyText->SetNumber(currency);
    // Equal ends give the first later count its starting point; without them it would not begin at
    // the balance on show.
    nodes->currencyText->SetCountValues(currency, currency);
    nodes->hardCurrencyText->SetNumber(hardCurrency);
    nodes->hardCurrencyText->SetCountValues(hardCurrency, hardCurrency);
    nodes->hardCurrencySelector->SetCurrentBooleanState(gameManager->SupportsHardCurrency());
    UpdateCurrencyPrefix(ActiveWorld());
    UpdateProductValue();

    // The event's old balance is ignored, because the counter starts from the figure it is
    // showing.
    handlers->On(gameManager, &Game::CurrencyHasChanged,
                 [this](double, double to) { OnCurrencyChanged(to); });
    handlers->On(gameManager, &Game::HardCurrencyHasChanged,
                 [this](double, double to) { CountTo(*nodes->hardCurrencyText, to); });
    handlers->On(gameManager, &Game::PlayerHasGainedXp, [this] { UpdateLevel(); });
    handlers->On(
        gameManager, &Game::ProductHasProcessed,
        [this](int, double, const Ref<Engine::Object>& reference) { OnProductProcessed(reference); });
}

void MainMenuPanel::SetupBank() {
    bankNodes->experimentSelector->SetCurrentBooleanState(gameManager->SupportsBank());
    bankNodes->bankRewardMultipier->SetNumber(gameManager->BankCollectAdvertMultiplier());
    UpdateBank(false);

    handlers->OnPress(bankNodes->bankButton, [this] { OnBankPressed(); });
    // A deposit counts up, while an emptied bank, where the new balance is 0, drops to it at once.
    handlers->On(gameManager, &Game::BankCurrencyHasChanged,
                 [this](double, double to) { UpdateBank(to > 0); });
    // Another world has another bank, so counting from one to the other would show a gain or loss
    // that never took place.
    handlers->On(gameManager, &Game::WorldHasChanged, [this] { UpdateBank(false); });
}

void MainMenuPanel::UpdateBank(bool count) {
    // Availability is asked for again on each update, so the button follows the same events as the
    // figure.
    bankNodes->bankButton->pressEnabled.SetValue(gameManager->BankCollectAvailable());
    (count ? CountTo : JumpTo)(*bankNodes->bankCurrencyText, gameManager->BankCurrency());
}

void MainMenuPanel::OnCurrencyChanged(double balance) {
    CountTo(*nodes->currencyText, balance);
    // What the player can afford depends on the balance, so the buttons and badges are refreshed
    // along with it.
    for (const Ref<IdleUpgradeButton>& button : upgradeButtonList) button->RefreshEnabled(*gameManager);
    UpdateBadges(MetaDataStorageIdleTab::TabType::Upgrade);
    UpdateOrnamentButtons();
    UpdateUpgradeMenuButtons();
}

// Sets the figure alone. The buttons and badges that OnCurrencyChanged refreshes are left as they
// are.
void MainMenuPanel::ResetCurrency(double balance) {
    ShowAtOnce(*nodes->currencyText, balance);
}

void MainMenuPanel::ResetHardCurrency(double balance) {
    ShowAtOnce(*nodes->hardCurrencyText, balance);
}

void MainMenuPanel::UpdateLevel() {
    // Levels count from 0 in the game and from 1 on screen, so level 0 reads as 1.
    nodes->levelText->SetNumber(gameManager->Level() + 1);
    nodes->levelUpSelector->SetCurrentBooleanState(gameManager->LevelUpAvailable());
    nodes->levelUpProgress->SetProgress(gameManager->LevelUpProgress());
}

void MainMenuPanel::UpdateProductValue() {
    nodes->productValueText->SetNumber(gameManager->ProductValue());
}

// The main figure and the bank figure belong to the same world, so both prefixes have to change
// together.
void MainMenuPanel::UpdateCurrencyPrefix(int world) {
    const std::string& prefix = gameManager->GetWorldCurrencyPrefix(world);
    nodes->currencyPrefixString->Override(prefix);
    bankNodes->currencyPrefixString->Override(prefix);
}

void MainMenuPanel::OnProductProcessed(const Ref<Engine::Object>& reference) {
    if (!gameManager->SupportsEarnEffect()) return;
    // The reference may be a scene object or a component of one. Anything else has no position,
    // and the effect is skipped, as it is when there is no main camera to convert the position.
    const std::optional<Vector3> position = GetReferenceObjectPosition(reference);
    if (!position) return;
    if (const Ref<Engine::Camera> camera = Engine::Camera::Main())
        TriggerEarnEffect(camera->WorldToScreenPoint(*position));
}

std::optional<Vector3> MainMenuPanel::GetReferenceObjectPosition(const Ref<Engine::Object>& reference) {
    if (const auto object = reference.As<SceneObject>()) return object->GetTransform()->Position();
    if (const auto component = reference.As<Engine::Component>())
        return component->GetTransform()->Position();
    return std::nullopt;
}

void MainMenuPanel::TriggerEarnEffect(Vector3 screenPosition) {
    earnEffectList.Trigger(this, screenPosition);
}

void MainMenuPanel::TriggerEarnHardCurrencyEffect(Vector3 screenPosition) {
    earnEffectHardCurrencyList.Trigger(this, screenPosition);
}

}  // namespace Halvix::Template
