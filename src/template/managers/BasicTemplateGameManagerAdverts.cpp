/*
 * Decides when adverts may be requested and shown, and wraps a full-screen advert in its busy,
 * mute and analytics handling. ShowVideoReward and ShowInterstitial send requests, apply the
 * policy and then hand over to DisplayAdvert, whose closures release the tokens however the advert
 * ends. The time stored when an advert completes or is cancelled feeds back into
 * InterstitialApplicable. Banner visibility and the waiting video buttons follow the availability
 * events that arrive through OnAdvertManagerAdvertAvailable.
 */
#include "data/save/SaveGameManager.h"
#include "services/adverts/AdvertManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/managers/BasicTemplateGameManager.h"

namespace Halvix::Template {

namespace {

/// Seconds from the end of an advert to the request for the next.
constexpr float NextRequestDelay = 1;

/// What the game holds while a full-screen advert shows.
struct DisplayTokens {
    Ref<BusyBlocker> busy;
    Ref<SoundMute> mute;
};

// The delay lets the caller receive its result before the action runs. The action is held by
// value, since the caller's copy may be gone by then.
Routine RunNextFrame(std::function<void()> action) {
    co_await NextFrame();
    if (action) action();
}

}  // namespace

bool BasicTemplateGameManager::NoAdsMode() const {
    return BaseTemplateGameManager::NoAdsMode() || debugNoAds;
}

bool BasicTemplateGameManager::BypassRewardedVideos() const {
    const auto variables = ExperimentManager();
    return variables->BypassRewardedVideos()->Value() ||
           InSegment(*variables->RewardedVideoBypassedSegment());
}

// Holds for requests as well as displays. No-ads mode stops interstitials and banners but leaves
// rewarded videos, which the player chooses to watch; a bypass blocks those instead, as no video
// is then needed.
bool BasicTemplateGameManager::IsAdvertBlocked(AdType type) const {
    if (AdvertsDisabled()) return true;
    switch (type) {
        case AdType::Interstitial: return NoAdsMode() || !InterstitialsEnabled();
        case AdType::VideoReward: return BypassRewardedVideos() || !RewardedVideosEnabled();
        case AdType::Banner: return NoAdsMode() || !BannersEnabled();
        default: return false;
    }
}

bool BasicTemplateGameManager::HasAdvert(AdType adType) const {
    return GetAdvertManager()->HasAdvert(adType);
}

bool BasicTemplateGameManager::CanShowAdvert(AdType type) const {
    return HasAdvert(type) && !GetAdvertManager()->DisplayingConflictingAdvert(type);
}

bool BasicTemplateGameManager::IsAdvertCapped(AdType type, const std::string& placement,
                                              Action onUncapped) const {
    return GetAdvertManager()->AdvertCapped(type, placement, std::move(onUncapped));
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason) const {
    return CanShowAdvert(AdType::Interstitial) && !IsAdvertCapped(AdType::Interstitial, {});
}

bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) const {
    // A bypass answers yes with no video loaded, so that a button can still give its reward.
    return BypassRewardedVideos() ||
           (CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement));
}

bool BasicTemplateGameManager::InterstitialApplicable() const {
    const auto variables = ExperimentManager();
    const auto interval = static_cast<float>(variables->AdvertInterval()->Value());
    auto block = static_cast<float>(variables->AdvertBlockTime()->Value());
    if (GetAnalyticsManager()->FirstSession()) {
        // The first session can only lengthen the block: 120 and 300 give 300, while 120 and 60
        // stay at 120.
        block = std::max(block, static_cast<float>(variables->FirstSessionAdvertBlockTime()->Value()));
    }
    // An interval below 1 turns interstitials off altogether.
    if (interval < 1) return false;
    // With an interval of 60 and a block of 120, the game must have run for more than 120 and the
    // last advert must be more than 60 ago. A block below 1 falls back to the interval, so 60 then
    // applies to both. Until an advert has been shown, advertShownTime is 0 and the second test
    // counts from start-up.
    return Now() - gameStartTime > (block >= 1 ? block : interval) && Now() - advertShownTime > interval;
}

// Videos call this as well as interstitials, so watching a video also holds back the next
// interstitial for a full interval.
void BasicTemplateGameManager::ResetAdvertShownTime() {
    advertShownTime = Now();
}

bool BasicTemplateGameManager::HasSeenInterstitial() const {
    return GetSaveGameManager()->GetBoolean(HasSeenInterstitialKey);
}

void BasicTemplateGameManager::RequestAdverts() {
    for (const AdType type : {AdType::Banner, AdType::VideoReward, AdType::Interstitial}) RequestAdvert(type);
}

void BasicTemplateGameManager::RequestAdvert(AdType adType) {
    if (IsAdvertBlocked(adType) || !AllowRequestAdvert(adType)) return;
    // Copied into both callbacks, which may run long after this method has returned.
    const Ref<TemplateAnalyticsManager> analytics = GetAnalyticsManager();
    const bool accepted = GetAdvertManager()->RequestAdvert(
        adType, [=] { analytics->LogAdvertLoaded(adType); },
        [=](const std::string& message) { analytics->LogAdvertRequestFailed(adType, message); });
    // HandleFrame asks again every AdvertRequestInterval, so only accepted requests are logged, or
    // the repeats would swell the count.
    if (accepted) analytics->LogAdvertRequested(adType);
}

void BasicTemplateGameManager::RequestAdvert(AdType adType, float delay) {
    // One handle serves all types, so a request made while another is waiting is dropped, whatever
    // its type. The timer in HandleFrame asks for each type again later.
    if (requestAdvertDelayedCoroutine) return;
    requestAdvertDelayedCoroutine = BeginRoutine(RequestAdvertDelayed(adType, delay));
}

Routine BasicTemplateGameManager::RequestAdvertDelayed(AdType adType, float delay) {
    co_await Seconds(delay);
    RequestAdvert(adType);
}

bool BasicTemplateGameManager::DisplayAdvert(AdType adType, AdvertServedReason reason, Action completeAction,
                                             Action cancelledAction, FailedAction failedAction,
                                             const std::string& placement) {
    const Ref<TemplateAnalyticsManager> analytics = GetAnalyticsManager();
    const auto tokens = std::make_shared<DisplayTokens>();  // Taken below, if the display is accepted.
    const auto end = Bind(this, [=, this](AdvertServedStatus status, const std::string& error) {
        // After an error there is no quick retry; the next request is left to the timer or to the
        // next attempt to show an advert.
        if (status != AdvertServedStatus::Error) RequestAdvert(adType, NextRequestDelay);
        analytics->LogAdvertServed(adType, reason, status, AdvertUnavailableReason::None, error, placement);
        // Both tokens go before the caller's action runs, so the action finds the game no longer
        // busy or muted on account of this advert.
        tokens->busy->Dispose();
        tokens->mute->Dispose();
    });
    // This helper is used only within the method and may capture by reference. The closure it
    // returns outlives the method, so it copies the action and everything else it needs.
    const auto endThen = [&](AdvertServedStatus status, const Action& action) {
        return [=] {
            end(status, std::string());
            if (action) action();
        };
    };
    const auto failed = [=](const std::string& error) {
        end(AdvertServedStatus::Error, error);
        if (failedAction) failedAction(error);
    };
    // This only logs; granting the reward is the business of the complete action.
    const auto rewardGiven = [=](const std::string&, double) {
        if (adType == AdType::VideoReward) analytics->LogAdvertReward(placement);
    };

    if (!GetAdvertManager()->DisplayAdvert(adType, endThen(AdvertServedStatus::Default, completeAction),
                                           endThen(AdvertServedStatus::Cancelled, cancelledAction), failed,
                                           rewardGiven, placement)) {
        return false;
    }
    // Logging the start and taking the tokens wait for acceptance, so a refused display leaves no
    // start in the analytics and no token that nothing would release.
    analytics->LogAdvertStarted(adType, reason, placement);
    *tokens = {SetBusy(), MuteSound()};
    return true;
}

bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Action onComplete,
                                               Action onCancelled, FailedAction onFailed,
                                               const std::string& placement) {
    // Requested before any check, so that an attempt refused for want of an advert still helps the
    // next one.
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    // Must come before the IsAdvertBlocked test, which counts a bypass as blocked and would refuse
    // the reward. No advert was shown, so advertShownTime is left alone.
    if (BypassRewardedVideos()) {
        BeginRoutine(RunNextFrame(std::move(onComplete)));
        return true;
    }
    if (IsAdvertBlocked(AdType::VideoReward) || !CanShowVideoReward(placement)) return false;

    const auto resetThen = [this](const Action& action) {
        return Bind(this, [this, action] {
            ResetAdvertShownTime();
            if (action) action();
        });
    };
    // The failure action is passed on unwrapped, so a failed video does not restart the
    // interstitial interval.
    return DisplayAdvert(AdType::VideoReward, reason, resetThen(onComplete), resetThen(onCancelled),
                         std::move(onFailed), placement);
}

bool BasicTemplateGameManager::ShowInterstitial(AdvertServedReason reason, Action onComplete,
                                                FailedAction onFailed) {
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (IsAdvertBlocked(AdType::Interstitial) || !CanShowInterstitial(reason) || !InterstitialApplicable()) {
        return false;
    }
    const Action finished = Bind(this, [this, onComplete] {
        GetSaveGameManager()->SetBoolean(HasSeenInterstitialKey, true);
        ResetAdvertShownTime();
        if (onComplete) onComplete();
    });
    // The same action serves completion and cancellation, so either one marks an interstitial as
    // seen and restarts the interval. A failure does neither.
    return DisplayAdvert(AdType::Interstitial, reason, finished, finished, std::move(onFailed), {});
}

bool BasicTemplateGameManager::BannerVisible() const {
    return CanShowAdvert(AdType::Banner) && !GetAdvertManager()->BannerAdvertHidden();
}

void BasicTemplateGameManager::SetBannerVisible(bool value) {
    // The game's wish is kept apart from the policy, so passing `!bannerHidden` applies the policy
    // afresh without changing the wish. OnNoAdsPurchased relies on this to take the banner away.
    bannerHidden = !value;
    GetAdvertManager()->HideBannerAdvert(IsAdvertBlocked(AdType::Banner) || bannerHidden);
    const bool visible = BannerVisible();
    // Listeners hear of changes only: from false to true raises the event, and a second true does
    // not.
    if (std::exchange(previousBannerVisible, visible) != visible) BannerVisibilityHasChanged(visible);
}

float BasicTemplateGameManager::BannerHeight() const {
    return GetAdvertManager()->BannerHeight();
}

void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    AdvertAvailabilityHasChanged(adType, available);
    if (adType == AdType::Banner) {
        BannerAvailabilityHasChanged(available);
        // A banner that has just arrived may be unwanted or blocked, so the hidden state is
        // applied again and any change in visibility is announced.
        SetBannerVisible(!bannerHidden);
    } else if (adType == AdType::VideoReward) {
        VideoRewardAvailabilityHasChanged(available);
    }
}

void BasicTemplateGameManager::RegisterVideoRewardButton(const std::string& placement) {
    // A button whose video is ready has no wait to measure. Registering a waiting placement again
    // restarts its time.
    if (!CanShowVideoReward(placement)) videoRewardButtonMap[placement] = RealEpochSeconds();
}

void BasicTemplateGameManager::OnVideoRewardAvailabilityChange() {
    // Walks a copy, because erasing from the map during its own iteration would invalidate the
    // loop.
    for (const auto& [placement, since] : OrderedMap(videoRewardButtonMap)) {
        // The event also comes when videos run out, and a placement may be capped, so such entries
        // stay for a later event. One registered at second 100 and showable at 112 logs a delay of
        // 12.
        if (!CanShowVideoReward(placement)) continue;
        GetAnalyticsManager()->LogRewardedAdvertButtonDelay(placement, RealEpochSeconds() - since);
        videoRewardButtonMap.erase(placement);
    }
}

}  // namespace Halvix::Template
