/*
 * Runs the consent screens as a small state machine held in the mode selector. Setup fills the
 * switches from the game manager and subscribes the handlers, most of which change the mode or
 * refresh what can be pressed. The advertising identifier arrives through a callback that decides
 * whether the adverts switch and the data request buttons are usable. OnClose writes the switches
 * back, then either asks for confirmation or moves to None, and the panel is closed once that
 * transition completes. OnShutdown undoes the subscriptions and the callback.
 */
#include "template/panels/GdprPanel.h"

#include <fmt/format.h>

#include "core/device/EmailHelper.h"
#include "data/application/ApplicationHelper.h"
#include "services/adverts/AdvertManager.h"
#include "services/device/DeviceSettings.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/panels/PanelSchemas.h"
#include "template/widgets/WebView.h"

namespace Halvix::Template {

void GdprPanel::Setup(const Ref<BasicTemplateGameManager>& ownerGameManager, GdprMode mode) {
    panelData = GetPanelData<UiDataPanelGdpr>();
    gameManager = ownerGameManager;
    advertManager = gameManager->GetAdvertManager();
    SetMode(mode);
    panelData->fadeAnimate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    Subscribe();

    panelData->ageSwitch->state.SetValue(gameManager->GdprAgeConfirmed());
    panelData->analyticsSwitch->state.SetValue(gameManager->AcceptedGdprAnalytics());
    // The stored consent is remembered even when the age is not confirmed. The switch then shows
    // off, and OnAgeToggled can bring the choice back.
    adsWhenOfAge = gameManager->AcceptedGdprAds();
    panelData->adsSwitch->state.SetValue(adsWhenOfAge && gameManager->GdprAgeConfirmed());
    // Blank and locked until the identifier is ready; the callback below fills it in.
    ClearIdentifier();
    advertManager->RegisterIdentifierReadyAction(this, [this] {
        RefreshAvailability();
        RefreshAdvertIdentifier();
    });
    panelData->acceptButton->pressEnabled.SetValue(gameManager->GdprAgeConfirmed());
    RefreshSendButton();
    // The switch says that sale is allowed, while the stored value says that it is refused, hence
    // the negation here and in OnClose.
    panelData->ccpaAllowSaleSwitch->state.SetValue(!gameManager->CcpaDoNotSell());
}

template <class Handler, class... Args>
void GdprPanel::On(Event<Args...>& event, Handler handler) {
    event.Add(this, handler);
    // Keeps the address of the event for OnShutdown, so the event must live at least until then.
    subscriptions.push_back(&event);
}

void GdprPanel::Subscribe() {
    const UiDataPanelGdpr& nodes = *panelData;
    On(nodes.acceptButton->pressedAction, &GdprPanel::OnClose);
    On(nodes.closeButton->pressedAction, &GdprPanel::OnClose);
    On(nodes.rejectButton->pressedAction, &GdprPanel::OnReject);
    On(nodes.settingsButton->pressedAction, &GdprPanel::OnSettings);
    On(nodes.informationButton->pressedAction, &GdprPanel::OnInformation);
    On(nodes.ageSwitch->toggledAction, &GdprPanel::OnAgeToggled);
    On(nodes.adsSwitch->toggledAction, &GdprPanel::OnAdsToggled);
    On(nodes.backButton->pressedAction, &GdprPanel::OnBack);
    // These two share one handler and use the event that passes the button, which is how OnAccess
    // tells deletion from access.
    On(nodes.forgetButton->pressedActionShared, &GdprPanel::OnAccess);
    On(nodes.accessButton->pressedActionShared, &GdprPanel::OnAccess);
    On(nodes.nameButton->changedActionWithValue, &GdprPanel::OnNameChanged);
    On(nodes.emailButton->changedActionWithValue, &GdprPanel::OnEmailChanged);
    for (const auto& link :
         {nodes.policyButton, nodes.partnerButton, nodes.iosResetButton, nodes.androidResetButton}) {
        On(link->pressedActionShared, &GdprPanel::OnUrl);
    }
    On(nodes.sendButton->pressedAction, &GdprPanel::OnSend);
    On(nodes.deviceSettingsButton->pressedAction, &GdprPanel::OnDeviceSettings);
}

void GdprPanel::OnShutdown() {
    // The list is emptied as it is taken, and RemoveAll drops every handler of this panel on an
    // event, so one listed twice does no harm.
    for (Engine::EventBase* event : std::exchange(subscriptions, {})) event->RemoveAll(this);
    // Null when the panel shuts down without Setup having run.
    if (advertManager) advertManager->UnregisterIdentifierReadyAction(this);
    Panel::OnShutdown();
}

void GdprPanel::OnPause(bool paused) {
    if (paused) ClearIdentifier();
}

GdprMode GdprPanel::Mode() const {
    return panelData->modeSelector->CurrentState();
}

void GdprPanel::SetMode(GdprMode mode) {
    panelData->modeSelector->SetCurrentState(mode);
}

void GdprPanel::ClearIdentifier() {
    panelData->idfaText->text.Unset();
    panelData->limitedSelector->SetCurrentBooleanState(false);
    panelData->attSelector->SetCurrentBooleanState(false);
    panelData->forgetButton->pressEnabled.SetValue(false);
    panelData->accessButton->pressEnabled.SetValue(false);
}

void GdprPanel::RefreshAvailability() {
    // A data request needs an identifier to name, so the request screen falls back to the
    // information screen once tracking is off.
    if (!advertManager->TrackingEnabled() && Mode() == GdprMode::Access) SetMode(GdprMode::Information);
}

void GdprPanel::RefreshAdvertIdentifier() {
    const bool tracking = advertManager->TrackingEnabled();
    panelData->idfaText->text.SetValue(advertManager->Identifier());
    // Tells two reasons for missing tracking apart: this one for a device that supports the
    // identifier, the next for one that uses transparency tracking. Both can show at once.
    panelData->limitedSelector->SetCurrentBooleanState(!tracking && advertManager->IdentifierSupported());
    panelData->attSelector->SetCurrentBooleanState(!tracking && advertManager->UsingTransparencyTracking());
    panelData->forgetButton->pressEnabled.SetValue(tracking);
    panelData->accessButton->pressEnabled.SetValue(tracking);
    // Without tracking the switch stays pressable: it leads to the device's settings.
    if (!tracking) panelData->adsSwitch->state.SetValue(false);
    // With tracking on, the switch needs a confirmed age and a player to whom GDPR applies. With
    // tracking off it can be pressed regardless.
    panelData->adsSwitch->pressEnabled.SetValue(
        !tracking || (gameManager->GdprAgeConfirmed() && gameManager->GdprApplicable()));
}

void GdprPanel::RefreshSendButton() {
    // Called on each change of either field, so the button follows the typing.
    panelData->sendButton->pressEnabled.SetValue(!name.empty() && EmailHelper::ValidateAddress(email));
}

void GdprPanel::OnClose() {
    const bool gdpr = gameManager->GdprApplicable();
    // The two regimes exclude each other, and GDPR comes first: the sale switch is stored only
    // when GDPR does not apply.
    if (gdpr) {
        gameManager->SetAcceptedGdprAnalytics(panelData->analyticsSwitch->state.Value());
        // Consent to adverts is stored only together with a confirmed age, whatever the switch
        // shows.
        gameManager->SetAcceptedGdprAds(panelData->adsSwitch->state.Value() &&
                                        gameManager->GdprAgeConfirmed());
        gameManager->SetCompletedGdpr(true);
    } else if (gameManager->CcpaApplicable()) {
        gameManager->SetCcpaDoNotSell(!panelData->ccpaAllowSaleSwitch->state.Value());
        gameManager->UpdateCcpa();
    }
    gameManager->UpdateGdpr();
    panelData->fadeAnimate->SetAnimateState(UiDataStorageNodeAnimate::State::Backward);

    // Refusing something on the welcome screen leads to one confirmation. Closing that one finds
    // the mode is Confirm, so it goes on to leave. The answers are already stored by then.
    if (gdpr && !gameManager->AcceptedAllGdpr() && Mode() == GdprMode::Welcome)
        return SetMode(GdprMode::Confirm);
    // Subscribed only now, so earlier screen changes never reach OnLeft, and before SetMode, so
    // that the completion of this change is not missed.
    On(panelData->modeSelector->stateCompleteAction, &GdprPanel::OnLeft);
    SetMode(GdprMode::None);
}

void GdprPanel::OnLeft() {
    // Other modes can complete a transition too, so only the arrival at None closes the panel.
    if (Mode() == GdprMode::None) gameManager->CloseGdpr();
}

void GdprPanel::OnReject() {
    // Does nothing on other screens, the confirmation included.
    if (Mode() == GdprMode::BasicWelcome) SetMode(GdprMode::BasicConfirm);
}

void GdprPanel::OnBack() {
    if (Mode() == GdprMode::Access) {
        SetMode(GdprMode::Information);
    } else if (Mode() == GdprMode::Information) {
        // Information can be reached from either settings screen, so the way back is chosen by the
        // regime that applies.
        SetMode(gameManager->GdprApplicable() ? GdprMode::Settings : GdprMode::CcpaSettings);
    }
}

void GdprPanel::OnAccess(const Ref<UiDataStorageNodeButton>& button) {
    // Kept for OnSend, which words the request by it.
    deleting = button == panelData->forgetButton;
    SetMode(GdprMode::Access);
    panelData->accessTitleText->text.SetValue(deleting ? panelData->deleteTitle : panelData->accessTitle);
}

void GdprPanel::OnNameChanged(const std::string& value) {
    name = value;
    RefreshSendButton();
}

void GdprPanel::OnEmailChanged(const std::string& value) {
    email = value;
    RefreshSendButton();
}

void GdprPanel::OnSend() {
    // The identifier may have become unavailable since the screen was opened. The player then
    // stays on it with the form as it was.
    if (!advertManager->IdentifierReady()) return;
    const char* mode = deleting ? "Delete" : "Access";
    const std::string& identifier = advertManager->Identifier();
    // The subject reads, for a deletion, "Delete my data [identifier]", and the body repeats the
    // mode with the typed name and address.
    EmailHelper::SendEmail(
        panelData->dataRequestAddress, fmt::format("{} my data [{}]", mode, identifier),
        fmt::format("mode: {}\nname: {}\nemail: {}\nadvertising_identifier: [{}]\nplatform: {}\ngame: {}",
                    mode, name, email, identifier, panelData->deviceSelector->CurrentStateString(),
                    ApplicationHelper::ProductName()));
    // The mode is Access here, so this returns to the information screen.
    OnBack();
}

void GdprPanel::OnUrl(const Ref<UiDataStorageNodeUrlButton>& urlData) {
    const std::string closeText =
        GetManager()->LocalisationConverter()->ConvertLocalisationText(panelData->webClose);
    WebView::OpenWebView(urlData->Url(), urlData->Title(), closeText, /*displayTitleBar=*/true,
                         /*allowScroll=*/true, WebView::Orientation::Unspecified, /*interceptMailTo=*/false,
                         /*deepLinkScheme=*/{});
}

void GdprPanel::OnDeviceSettings() {
    DeviceSettings::OpenSettings(DeviceSettings::Category::Advertising);
}

void GdprPanel::OnAgeToggled() {
    const bool confirmed = panelData->ageSwitch->state.Value();
    gameManager->SetGdprAgeConfirmed(confirmed);
    // The accept button follows the age, so the panel cannot be accepted through it without
    // confirmation.
    panelData->acceptButton->pressEnabled.SetValue(confirmed);
    // The adverts switch is locked without the age. Locked on, it would be a consent that cannot be refused.
    if (!confirmed) adsWhenOfAge = panelData->adsSwitch->state.Value();
    // With adverts on, withdrawing the age stores true and turns the switch off; confirming again
    // turns it back on. A switch that was off stays off.
    panelData->adsSwitch->state.SetValue(confirmed && adsWhenOfAge);
    // Comes last, because without tracking it turns the switch off again, and it works out anew
    // whether the switch can be pressed.
    if (advertManager->IdentifierReady()) RefreshAdvertIdentifier();
}

void GdprPanel::OnAdsToggled() {
    // Turning it off needs nothing from the device, and OnClose stores the refusal.
    if (!panelData->adsSwitch->state.Value()) return;
    if (!advertManager->IdentifierSupported()) {
        // Without a supported identifier the player is asked for tracking; with one but no
        // tracking, the device's settings are the way to allow it.
        advertManager->RequestTracking({});
    } else if (!advertManager->TrackingEnabled()) {
        // Stored at once rather than on closing, since the player leaves for the settings and
        // RefreshAdvertIdentifier may turn the switch off meanwhile.
        gameManager->SetAcceptedGdprAds(true);
        OnDeviceSettings();
    }
}

}  // namespace Halvix::Template
