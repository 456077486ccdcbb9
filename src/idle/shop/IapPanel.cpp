/*
 * Runs the hard-currency shop and the dialogs that can lie over it or stand alone. The mode
 * selector holds what is open, and its states can stack: a dialog is added to the shop's state, so
 * closing it uncovers the shop. Setup must come first, as it stores the game manager and connects
 * the buttons. A press on a pack starts a Purchase, which keeps the game busy until the store
 * answers and then reports back to the panel if it still has a manager.
 */
#include "idle/shop/IapPanel.h"

#include "idle/hud/Subscriptions.h"
#include "template/purchases/TemplateIapManager.h"

namespace Halvix::Template {

using IapPanel = IdleTemplateGameManager::IapPanel;

namespace {

constexpr int GemCount = 8;
constexpr float GemInterval = 0.2f;

}  // namespace

/// One press of a pack's button, until the store has answered. That may be after the panel has closed.
class IapPanel::Purchase : public Engine::Object {
public:
    explicit Purchase(Ref<IapPanel> panel) : panel(std::move(panel)) {}

    void Begin(const UiDataPanelIdleIap::Iap& entry, const std::string& id) {
        const Ref<TemplateIapManager> store = panel->gameManager->GetIapManager();
        // Finish uses handlers and busy, which are set below, so it relies on the answer coming
        // after this call has returned. If the store refuses, neither is needed.
        if (!store->PurchaseConsumable(id, Bind(this, &Purchase::Finish))) return;
        handlers = New<Subscriptions>(this);
        handlers->Once(store, &TemplateIapManager::OnConsumablePurchased,
                       [this, entry, id](const std::string& bought) {
                           if (panel->GetManager()) panel->PlayGemEffect(entry);
                           failed = bought != id;
                       });
        busy = panel->gameManager->SetBusy();
    }

private:
    void Finish() {
        handlers->Clear();
        busy->Dispose();
        if (failed && panel->GetManager()) panel->ShowFailed();
    }

    Ref<IapPanel> panel;
    Ref<Subscriptions> handlers;
    Ref<Token> busy;
    // Starts as true, so an answer without a purchase event counts as a failure.
    bool failed = true;
};

// earnEffectList reads nodes, so the class has to declare nodes first: members are initialised in
// declaration order.
IapPanel::IapPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryData)
    : UiManagerPanel(std::move(uiScene), std::move(uiData), std::move(secondaryData)),
      nodes(GetPanelData<UiDataPanelIdleIap>()),
      earnEffectList(nodes->earnList, nodes->currencyBounce) {}

void IapPanel::Setup(const Ref<IdleTemplateGameManager>& owner) {
    gameManager = owner;
    handlers = New<Subscriptions>(this);
    SetVisible(false);

    const std::vector<Ref<MetaDataStorageIdleIap>> rows = gameManager->IapList();
    if (rows.size() != nodes->iapList.size()) throw InvalidOperationError("Incorrect number of IAPs");
    for (std::size_t i = 0; i < rows.size(); ++i) SetupEntry(nodes->iapList[i], *rows[i]);

    nodes->hardCurrencyText->SetNumber(gameManager->HardCurrency());
    handlers->On(gameManager, &IdleTemplateGameManager::HardCurrencyHasChanged,
                 [this](double, double to) { nodes->hardCurrencyText->SetNumber(to); });
    handlers->OnPress(nodes->closeButton, [this] { SetVisible(false); });
    handlers->OnPress(nodes->dialogButton, [this] { OnDialogButtonPressed(); });
    handlers->OnPress(nodes->dialogCloseButton,
                      [this] { CloseDialog(choices ? choices->cancel : Action()); });
    handlers->On(nodes->modeSelector, &UiDataStorageNodeSelector::stateSetAction, [this] {
        if (nodes->modeSelector->HasState(IapPanelMode::Dialog)) return;
        dialogButtonAction = nullptr;
        choices.reset();
    });
}

void IapPanel::SetupEntry(const UiDataPanelIdleIap::Iap& entry, const MetaDataStorageIdleIap& row) {
    entry.bannerEnable->enabledSelf.SetValue(!row.banner.empty());
    entry.bannerText->text.SetValue(row.banner);
    entry.bannerBackground->colour.SetValue(row.bannerColour1);
    entry.bannerForeground->colour.SetValue(row.bannerColour2);
    entry.priceText->text.SetValue(gameManager->GetIapManager()->GetLocalisedPrice(row.id));
    entry.valueText->SetNumber(row.value);
    // Copies the entry and the id, since the handler outlives both parameters.
    handlers->OnPress(entry.button, [this, entry, id = row.id] { New<Purchase>(this)->Begin(entry, id); });
}

void IapPanel::PlayGemEffect(const UiDataPanelIdleIap::Iap& entry) {
    entry.gemParticles->Trigger();
    for (int gem = 1; gem <= GemCount; ++gem) {
        // The gems start 0.2 seconds apart, the first after 0.2 and the eighth after 1.6.
        DelayedAction(static_cast<float>(gem) * GemInterval, Bind(this, [this, icon = entry.gemTransform] {
                          // The icon's view is gone if the player has closed the shop by now.
                          if (icon->InstanceCount() > 0) TriggerEarnEffect(icon->FirstInstancePosition());
                      }));
    }
}

void IapPanel::SetVisible(bool value) {
    nodes->rootCanvas->disabled.SetValue(!value);
    if (!value) {
        Uncover();
        // Hiding also drops the mode, so SetMode has to come before SetVisible(true) for the shop
        // to cover the screen. A dialog alone does not cover it.
        ClearMode();
    } else if (!Visible() && nodes->modeSelector->HasState(IapPanelMode::Store)) {
        screenCoveredHandle = gameManager->SetScreenCovered();
    }
}

void IapPanel::Uncover() {
    // The member is emptied before Dispose runs, so the handle is released only once.
    if (Visible()) std::exchange(screenCoveredHandle, nullptr)->Dispose();
}

void IapPanel::SetMode(IapPanelMode mode) {
    nodes->modeSelector->ClearState();
    nodes->modeSelector->SetState(mode);
}

void IapPanel::ClearMode() {
    if (nodes->modeSelector->HasState(IapPanelMode::Dialog)) DialogHasClosed();
    nodes->modeSelector->ClearState();
}

void IapPanel::ShowFailed(const Action& completionAction) {
    ShowDialog(nodes->failedText, {completionAction, completionAction});
}

void IapPanel::ShowRetry(Action retryAction, Action cancelAction) {
    ShowDialog(nodes->retryText, {std::move(retryAction), std::move(cancelAction)});
}

void IapPanel::ShowDialog(const UiDataPanelIdleIap::DialogText& text, Choices dialogChoices) {
    // Adds to the state without clearing it, unlike SetMode, so that a shop behind the dialog is
    // kept.
    nodes->modeSelector->SetState(IapPanelMode::Dialog);
    text.Apply(*nodes);
    choices = std::move(dialogChoices);
}

void IapPanel::OnDialogButtonPressed() {
    // Copied first, because the action may change the mode, and the selector's handler then resets
    // choices.
    const std::optional<Choices> pressedChoices = choices;
    if (const Action action = std::exchange(dialogButtonAction, nullptr)) action();
    if (pressedChoices) CloseDialog(pressedChoices->accept);
}

void IapPanel::CloseDialog(Action next) {
    if (!nodes->modeSelector->UnsetState(IapPanelMode::Dialog)) return;
    DialogHasClosed();
    // Runs before the check below, so a follow-up that opens another dialog or the shop keeps the
    // panel visible.
    if (next) next();
    // With no shop behind the dialog, there is no button left that could hide the panel.
    if (nodes->modeSelector->StateEmpty()) SetVisible(false);
}

void IapPanel::OnShutdown() {
    // Empty if Setup never ran.
    if (handlers) handlers->Clear();
    earnEffectList.Stop();
    Uncover();
    UiManagerPanel::OnShutdown();
}

}  // namespace Halvix::Template
