/*
 * Connects the sound, haptic and privacy settings to the game manager, and asks the player for
 * things such as a review. The privacy entry is added later than the others, from a callback of
 * the advert manager. A request goes through MakeRequest, which opens one dialog for the different
 * request types and stores in the save game that a type has been answered. ShowReview builds on it
 * and tells its caller whether a dialog was opened.
 */
#include "data/localisation/LocalisationHelper.h"
#include "data/save/SaveGameManager.h"
#include "idle/hud/HudDialog.h"
#include "idle/hud/MainMenuPanel.h"
#include "platform/device/RatePrompt.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

// The HUD's settings, and the dialog in which it asks the player for something.
namespace Halvix::Template {

using MainMenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MainMenuPanel::SetupSettings() {
    nodes->settingSelector->SetState(SettingsLayout::Haptic);
    // The sound entry depends on the game's support for sound, while the haptic entry is added
    // without a condition.
    nodes->settingSelector->SetState(SettingsLayout::Sound, gameManager->SupportsSound());
    // Which privacy law applies is known only once the adverts have started.
    gameManager->GetAdvertManager()->RegisterActivatedAction(
        Bind(this, &MainMenuPanel::SetupConsentSettings));

    nodes->soundEnabledSelector->SetCurrentBooleanState(gameManager->SoundEnabled());
    handlers->OnPress(nodes->soundButton, [this] {
        gameManager->SetSoundEnabled(!gameManager->SoundEnabled());
        // The new value is read back from the game manager, so the switch shows what is in force
        // and not what was asked for.
        nodes->soundEnabledSelector->SetCurrentBooleanState(gameManager->SoundEnabled());
    });
    nodes->hapticEnabledSelector->SetCurrentBooleanState(gameManager->HapticEnabled());
    handlers->OnPress(nodes->hapticButton, [this] {
        gameManager->SetHapticEnabled(!gameManager->HapticEnabled());
        nodes->hapticEnabledSelector->SetCurrentBooleanState(gameManager->HapticEnabled());
    });
}

void MainMenuPanel::SetupConsentSettings() {
    // This runs as a callback, so the panel may have closed in the meantime. Where neither law
    // applies, the entry is not added.
    if (Closed() || !(gameManager->GdprApplicable() || gameManager->CcpaApplicable())) return;
    nodes->settingSelector->SetState(SettingsLayout::Gdpr);
    handlers->OnPress(nodes->gdprButton, [this] { ShowGdpr(); });
    // If both laws apply, the button reads CCPA.
    if (gameManager->CcpaApplicable()) nodes->gdprButtonText->text.SetValue("CCPA");
}

void MainMenuPanel::ShowGdpr() {
    gameManager->ShowGdprSettings();
    SetCurrentMenuState(MenuState::None);
}

bool MainMenuPanel::GetRequestAvailable(RequestType type) const {
    // The default of true makes a request available until an answer has been stored for it.
    return gameManager->GetSaveGameManager()->GetBoolean(
        GameManagerRequestAvailableKeyPrefix + EnumName(type), true);
}

void MainMenuPanel::SetRequestAvailable(RequestType type, bool available) {
    gameManager->GetSaveGameManager()->SetBoolean(GameManagerRequestAvailableKeyPrefix + EnumName(type),
                                                  available);
}

// Returns false, with no dialog and no call of onComplete, when the request was answered before.
// True means that the dialog is open and the answer will come later.
bool MainMenuPanel::MakeRequest(RequestType type, RequestAction onComplete, const std::string& body) {
    if (!GetRequestAvailable(type)) return false;
    const Ref<HudDialog> shown = OpenDialog(MenuState::Request);
    nodes->requestTitle->text.SetValue(
        LocalisationHelper::FormatLocalisationKey("idle", "request_" + EnumName(type)));
    nodes->requestBody->text.SetValue(body);
    nodes->requestSelector->SetCurrentState(type);

    const Ref<TemplateAnalyticsManager> analytics = gameManager->GetAnalyticsManager();
    const auto answer = [this, shown, analytics, type, onComplete](bool agreed) {
        shown->Answer();
        // Agreeing and refusing both use the request up. Dismissing the dialog does not, so it can
        // be made again another time.
        SetRequestAvailable(type, false);
        if (!agreed) analytics->LogRequestDenied(type);
        // The menu closes before onComplete runs, so that a dialog opened by onComplete is not
        // closed again.
        SetCurrentMenuState(MenuState::None);
        if (onComplete) onComplete(agreed);
    };
    shown->OnPress(nodes->requestButton, [answer] { answer(true); });
    shown->OnPress(nodes->requestDeniedButton, [answer] { answer(false); });
    // A dismissal is logged as ignored, not as denied, but the requester is told false in both
    // cases.
    shown->onDismissed = [analytics, type, onComplete] {
        analytics->LogRequestIgnored(type);
        if (onComplete) onComplete(false);
    };
    analytics->LogRequest(type);
    return true;
}

// True only if the request dialog has opened. FinishLevelUp relies on this to know whether it must
// close the menu itself.
bool MainMenuPanel::ShowReview() {
    if (!gameManager->AllowReview()) return false;
    if (!gameManager->SupportsRequestDialog()) {
        Service<Platform::RatePrompt>().ForceShow();
        // The platform's prompt does not use the HUD's menu, so the caller is told that nothing is
        // open there.
        return false;
    }
    return MakeRequest(RequestType::Review, [analytics = gameManager->GetAnalyticsManager()](bool agreed) {
        if (!agreed) return;
        Service<Platform::RatePrompt>().ForceShow();
        analytics->LogRequestAccepted(RequestType::Review, std::nullopt);
    });
}

}  // namespace Halvix::Template
