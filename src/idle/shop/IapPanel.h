#pragma once

#include "idle/IdleTemplateGameManager.h"
#include "idle/hud/EarnEffects.h"
#include "idle/schemas/IdleSchemas.h"
#include "ui/manager/UiManager.h"

namespace Halvix::Template {

class Subscriptions;

/// The hard-currency shop, and the dialog in which a purchase's failure is reported. It starts purchases and
/// mirrors the balance; crediting them is the game manager's work. Any action may be empty.
class IdleTemplateGameManager::IapPanel : public UiManagerPanel {
public:
    using Action = std::function<void()>;

    IapPanel(Ref<IScene> uiScene, Ref<UiDataStorage> uiData, DataList secondaryData);

    Event<> DialogHasClosed;

    /// Once, when the panel has loaded.
    void Setup(const Ref<IdleTemplateGameManager>& owner);
    const Ref<UiDataPanelIdleIap>& PanelData() const { return nodes; }

    /// Whether the shop covers the screen. A dialog alone does not.
    bool Visible() const { return !screenCoveredHandle.Empty(); }
    /// Set the mode before showing it. Hiding clears the mode.
    void SetVisible(bool value);
    IapPanelMode Mode() const { return static_cast<IapPanelMode>(nodes->modeSelector->IntegerBitmask()); }
    void SetMode(IapPanelMode mode);
    void ClearMode();

    void ShowFailed(const Action& completionAction = {});
    void ShowRetry(Action retryAction, Action cancelAction);
    /// Runs once, at the next press of the dialog's button, unless the dialog closes first.
    void SetDialogButtonAction(Action action) { dialogButtonAction = std::move(action); }

    void TriggerEarnEffect(Vector3 screenPosition) { earnEffectList.Trigger(this, screenPosition); }
    void BounceCurrency() { nodes->currencyBounce->Trigger(); }

protected:
    void OnShutdown() override;

private:
    class Purchase;

    /// What follows each of the two buttons of a dialog that they both close.
    struct Choices {
        Action accept, cancel;
    };

    void SetupEntry(const UiDataPanelIdleIap::Iap& entry, const MetaDataStorageIdleIap& row);
    void PlayGemEffect(const UiDataPanelIdleIap::Iap& entry);
    void ShowDialog(const UiDataPanelIdleIap::DialogText& text, Choices dialogChoices);
    void OnDialogButtonPressed();
    void CloseDialog(Action next);
    void Uncover();

    Ref<UiDataPanelIdleIap> nodes;
    Ref<IdleTemplateGameManager> gameManager;
    Ref<Subscriptions> handlers;
    Ref<Token> screenCoveredHandle;
    EarnEffects earnEffectList;
    Action dialogButtonAction;
    std::optional<Choices> choices;
};

}  // namespace Halvix::Template
