/*
 * Carries the manager through its life cycle and turns loaded assets into a running game.
 * OnAssetLoadingComplete begins the StartGame coroutine, which lets PrepareAdverts settle adverts
 * and consent before the scene is set up; after that HandleFrame polls for adverts and sales.
 * Subscriptions made in OnInitialise and OnActivate are undone in OnShutdown and OnDeactivate.
 * Sound rests on two fields, the player's volume and a count of mutes, so that overlapping mutes
 * neither lose the volume nor end one another.
 */
#include "template/managers/BasicTemplateGameManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/object/Time.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/panels/BusyPanel.h"
#include "template/panels/TemplateUiManager.h"
#include "template/purchases/TemplateIapManager.h"
#include "template/startup/BaseTemplateInitialiser.h"

namespace Halvix::Template {

// The start of the game, the end of the last advert and the advert wait are all measured on this
// clock. The epoch seconds in videoRewardButtonMap are not, so the two must not be mixed.
float BasicTemplateGameManager::Now() {
    return static_cast<float>(Service<Engine::Time>().RealTimeSinceStart());
}

Ref<UiManager> BasicTemplateGameManager::GetUiManager() const {
    return TemplateInitialiser()->GetUiManager();
}

Ref<AssetManager> BasicTemplateGameManager::GetAssetManager() const {
    return TemplateInitialiser()->GetAssetManager();
}

Ref<DebugManager> BasicTemplateGameManager::GetDebugManager() const {
    return TemplateInitialiser()->GetDebugManager();
}

void BasicTemplateGameManager::LogAnalytics(const std::string& eventName, EventData eventData) {
    GetAnalyticsManager()->LogGameEvent(eventName, std::move(eventData));
}

void BasicTemplateGameManager::HandleCreated() {
    BaseTemplateGameManager::HandleCreated();
    // Whatever the audio system plays at now becomes the volume that the last Unmute restores.
    soundVolume = Service<Engine::AudioSystem>().Volume();
}

void BasicTemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    VideoRewardAvailabilityHasChanged.Add(this, &BasicTemplateGameManager::OnVideoRewardAvailabilityChange);
    GetIapManager()->OnNoAdsPurchased.Add(this, &BasicTemplateGameManager::OnNoAdsPurchased);
    if (TemplateInitialiser()->FirstSession()) SkipChangelog();
    GetAdvertManager()->AdvertVisiblityHasChanged.Add(this, &BasicTemplateGameManager::OnAdvertVisible);
}

void BasicTemplateGameManager::OnActivate(bool firstActivation) {
    BaseTemplateGameManager::OnActivate(firstActivation);
    GetAdvertManager()->AdvertHasBecomeAvailable.Add(
        this, &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
}

void BasicTemplateGameManager::OnDeactivate() {
    GetAdvertManager()->AdvertHasBecomeAvailable.Remove(
        this, &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
    // A request still waiting out its delay would otherwise go out after deactivation.
    requestAdvertDelayedCoroutine.Stop();
    BaseTemplateGameManager::OnDeactivate();
}

void BasicTemplateGameManager::OnShutdown() {
    GetAdvertManager()->AdvertVisiblityHasChanged.Remove(this, &BasicTemplateGameManager::OnAdvertVisible);
    // ObtainConsent registers this action only where the GDPR applies, so there may be nothing to
    // remove.
    GetAdvertManager()->UnregisterIdentifierReadyAction(this);
    GetIapManager()->OnNoAdsPurchased.Remove(this, &BasicTemplateGameManager::OnNoAdsPurchased);
    VideoRewardAvailabilityHasChanged.Remove(this,
                                             &BasicTemplateGameManager::OnVideoRewardAvailabilityChange);
    // The next game manager would otherwise take the silence for the player's volume.
    if (SoundMuted()) Service<Engine::AudioSystem>().SetVolume(soundVolume);
    BaseTemplateGameManager::OnShutdown();
}

void BasicTemplateGameManager::OnPause(bool paused) {
    // The game can be resumed while StartGame is still waiting, before it has initialised the
    // notification manager.
    if (!paused && NotificationManagerInitialised()) ScheduleReminderNotifications();
}

void BasicTemplateGameManager::OnLoadSceneAssets(const Ref<IAssetHandle>& parentHandle) {
    LoadBusy(parentHandle);
    LoadOverlay(parentHandle);
    LoadSaleMetaData(parentHandle);
}

void BasicTemplateGameManager::OnAssetLoadingComplete(const Ref<IScene>& scene) {
    // Must come before StartGame, whose first step waits on the advert manager's state.
    InitialiseAdvertManager(Bind(this, &BasicTemplateGameManager::RequestAdverts), {});
    BeginRoutine(StartGame(scene));
}

// The scene is taken by value because the coroutine outlives the call that began it.
Routine BasicTemplateGameManager::StartGame(Ref<IScene> scene) {
    co_await PrepareAdverts();
    co_await NextFrame();
    try {
        while (!CanStartGame()) co_await NextFrame();
        // Interstitials are held back from this moment, so time spent waiting for adverts and
        // consent does not count towards their block time.
        gameStartTime = Now();
        SetupScene(scene);
        while (!GetIsGameReady()) co_await NextFrame();
        InitialiseNotificationManager();
        ScheduleReminderNotifications();
    } catch (...) {
        // After the report, the rethrow ends the routine, so OnLoadComplete is not reached and the
        // logo splash is not unloaded.
        GetInitialiser()->InitialisationException(std::current_exception());
        throw;
    }
    OnLoadComplete();
    TemplateInitialiser()->UnloadLogoSplash();
}

Routine BasicTemplateGameManager::PrepareAdverts() {
    // One deadline serves both waits, while the consent between them has no limit. With the
    // default of 5, an activation of 3 seconds and a consent of 1 leave 1 second for requests; a
    // longer consent leaves none.
    const float abortTime = Now() + MaximumAdvertWaitTime();
    const Ref<AdvertManager> adverts = GetAdvertManager();
    if (!adverts->Available()) {
        co_await NextFrame();
        co_return;
    }
    while (!adverts->Activated() && !adverts->Failed() && Now() < abortTime) co_await NextFrame();
    co_await ObtainConsent();
    while (adverts->RequestCount() > 0 && Now() < abortTime) co_await NextFrame();
}

void BasicTemplateGameManager::SetupScene(const Ref<IScene>&) {
    SetupNotifications();
}

void BasicTemplateGameManager::HandleFrame() {
    if (!GetInitialiser()) return;
    advertRequestTimer += Service<Engine::Time>().UnscaledDeltaTime();
    if (advertRequestTimer >= AdvertRequestInterval) {
        // Starting again from zero means that one long frame, say of 35 seconds, sends one round
        // of requests and not three.
        advertRequestTimer = 0;
        RequestAdverts();
    }
    if (sales && !saleDisabled && saleUpdateTime < Maths::Saturate<int>(Now())) UpdateSale();
}

void BasicTemplateGameManager::RestartTemplate() {
    busyPanel->SetVisible(true);
    BaseTemplateGameManager::RestartTemplate();
}

void BasicTemplateGameManager::SetSoundVolume(float value) {
    soundVolume = value;
    // During a mute the value is only remembered: set to 0.3, the output stays at 0 until the last
    // Unmute applies 0.3.
    if (!SoundMuted()) Service<Engine::AudioSystem>().SetVolume(value);
}

Ref<SoundMute> BasicTemplateGameManager::MuteSound() {
    // Only the first mute silences the output. With two tokens the count is 2; ending one leaves 1
    // and the silence, and ending the other restores the volume.
    if (soundMuteCount++ == 0) Service<Engine::AudioSystem>().SetVolume(0);
    return New<SoundMute>(Bind(this, &BasicTemplateGameManager::Unmute));
}

void BasicTemplateGameManager::Unmute() {
    if (--soundMuteCount == 0) Service<Engine::AudioSystem>().SetVolume(soundVolume);
}

}  // namespace Halvix::Template
