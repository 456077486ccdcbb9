/*
 * Keeps the player's privacy choices in the save game and passes them on to analytics, crash
 * reports, adverts and social features. ObtainConsent, awaited during start-up, applies the stored
 * choices or opens the GDPR panel and waits for it to close. The setters only store a value;
 * UpdateGdpr or UpdateCcpa has to run before the services learn of it. The panel is a friend of
 * the manager and so can reach these private methods.
 */
#include "data/save/SaveGameManager.h"
#include "services/adverts/AdvertManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/social/SocialManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/managers/BasicTemplateGameManager.h"
#include "template/panels/GdprPanel.h"

namespace Halvix::Template {

namespace {

constexpr const char* GdprAnalyticsKey = "GDPRAnalytics";
constexpr const char* GdprAgeKey = "GDPRAge";
constexpr const char* GdprAdsKey = "GDPRAds";
constexpr const char* GdprConfirmedKey = "GDPR";
constexpr const char* CcpaDoNotSellKey = "CCPADoNotSell";

}  // namespace

// A GameManagerKey of "Game" and the name "GDPRAds" give "Game_GDPRAds". Changing either part
// would leave choices already saved under the old key unread.
std::string BasicTemplateGameManager::ConsentKey(const char* name) const {
    return GameManagerKey() + "_" + name;
}

void BasicTemplateGameManager::StoreConsent(const char* name, bool value) {
    GetSaveGameManager()->SetBoolean(ConsentKey(name), value);
    // Saved at once, so that a choice is not lost if the game is closed soon afterwards.
    GetSaveGameManager()->Save();
}

bool BasicTemplateGameManager::GdprAgeConfirmed() const {
    // With nothing stored, the answer is that of GdprBasicWelcome, so a yes does not prove that
    // the player was asked. CompletedGdpr is the record of that.
    return GetSaveGameManager()->GetBoolean(ConsentKey(GdprAgeKey), GdprBasicWelcome());
}

void BasicTemplateGameManager::SetGdprAgeConfirmed(bool value) {
    StoreConsent(GdprAgeKey, value);
}

bool BasicTemplateGameManager::AcceptedGdprAnalytics() const {
    return GetSaveGameManager()->GetBoolean(ConsentKey(GdprAnalyticsKey), GdprBasicWelcome());
}

void BasicTemplateGameManager::SetAcceptedGdprAnalytics(bool value) {
    StoreConsent(GdprAnalyticsKey, value);
}

bool BasicTemplateGameManager::AcceptedGdprAds() const {
    // Unlike the other choices this one is stored as an integer, so reads and writes must both use
    // the integer calls. The default becomes 1 or 0, and any value but 0 counts as accepted.
    return GetSaveGameManager()->GetInt(ConsentKey(GdprAdsKey), GdprBasicWelcome()) != 0;
}

void BasicTemplateGameManager::SetAcceptedGdprAds(bool value) {
    GetSaveGameManager()->SetInt(ConsentKey(GdprAdsKey), value);
    GetSaveGameManager()->Save();
}

bool BasicTemplateGameManager::CompletedGdpr() const {
    return GetSaveGameManager()->GetBoolean(ConsentKey(GdprConfirmedKey));
}

void BasicTemplateGameManager::SetCompletedGdpr(bool value) {
    StoreConsent(GdprConfirmedKey, value);
}

bool BasicTemplateGameManager::CcpaDoNotSell() const {
    return GetSaveGameManager()->GetBoolean(ConsentKey(CcpaDoNotSellKey));
}

void BasicTemplateGameManager::SetCcpaDoNotSell(bool value) {
    StoreConsent(CcpaDoNotSellKey, value);
}

Routine BasicTemplateGameManager::ObtainConsent() {
    // First, since UpdateGdpr lets the adverts be requested.
    if (CcpaDoNotSell()) UpdateCcpa();

    const bool applicable = GdprApplicable();
    if (applicable) {
        GetAdvertManager()->RegisterIdentifierReadyAction(this, [this] { OnAdvertIdentifierReady(); });
    }
    // ShowingGdpr is still false while the panel loads, so this flag covers the gap; without it
    // the wait below could end before the panel had opened. It is shared because the callback and
    // the coroutine both use it.
    const auto loading = std::make_shared<bool>(applicable && !CompletedGdpr());
    if (*loading) {
        ShowGdpr(GdprMode::BasicWelcome, [loading] { *loading = false; });
    } else {
        UpdateGdpr();
    }
    while (*loading || ShowingGdpr()) co_await NextFrame();
}

bool BasicTemplateGameManager::ShowGdprSettings(Action onComplete) {
    if (GdprApplicable()) {
        ShowGdpr(GdprMode::Settings, std::move(onComplete));
        return true;
    }
    // Where neither law applies, nothing opens and `onComplete` does not run.
    if (CcpaApplicable()) ShowCcpa(std::move(onComplete));
    return false;
}

void BasicTemplateGameManager::ShowGdpr(GdprMode mode, Action onComplete) {
    // Until the age is confirmed, a request for the settings opens the welcome instead.
    LoadGdpr(GdprAgeConfirmed() ? mode : GdprMode::BasicWelcome, std::move(onComplete));
}

void BasicTemplateGameManager::ShowCcpa(Action onComplete) {
    LoadGdpr(GdprMode::CcpaSettings, std::move(onComplete));
}

void BasicTemplateGameManager::LoadGdpr(GdprMode mode, Action completionAction) {
    const auto onLoaded = [this, mode](const Ref<GdprPanel>& panel) {
        // This makes ShowingGdpr true, which keeps ObtainConsent waiting until CloseGdpr empties
        // the field.
        gdprPanel = panel;
        panel->Setup(this, mode);
    };
    GetUiManager()->Load<GdprPanel>("uiscene_gdpr", {this, onLoaded}, nullptr, std::move(completionAction));
}

void BasicTemplateGameManager::CloseGdpr() {
    // The field is emptied before the panel is handed over, so a repeated call finds nothing to
    // close.
    if (ShowingGdpr()) GetUiManager()->Close(std::exchange(gdprPanel, nullptr));
}

void BasicTemplateGameManager::UpdateGdpr() {
    const bool applicable = GdprApplicable();
    // Where the GDPR does not apply, the stored refusal is ignored and analytics and crash reports
    // stay on.
    const bool analytics = !applicable || AcceptedGdprAnalytics();
    if (analytics) {
        GetAnalyticsManager()->Activate();
    } else {
        GetAnalyticsManager()->Deactivate();
    }
    GetFirebaseCrashlyticsManager()->Enable(analytics);
    // The age is stored as soon as it is switched, so it may have been withdrawn since the consent was given.
    const bool ads = AcceptedGdprAds() && GdprAgeConfirmed();
    if (AdvertsSupported()) GetAdvertManager()->UpdateConsent(GdprAgeConfirmed(), ads);
    GetSocialManager()->UpdateGdpr(!applicable || ads);
}

void BasicTemplateGameManager::UpdateCcpa() {
    GetAdvertManager()->UpdateCcpa(CcpaDoNotSell());
    GetSocialManager()->UpdateCcpa(CcpaDoNotSell());
}

void BasicTemplateGameManager::OnAdvertIdentifierReady() {
    const Ref<AdvertManager> adverts = GetAdvertManager();
    // This can only withdraw consent: a device that allows tracking does not answer for the
    // player.
    if (adverts->IdentifierSupported() && !adverts->TrackingEnabled()) SetAcceptedGdprAds(false);
}

}  // namespace Halvix::Template
