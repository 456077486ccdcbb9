/*
 * Turns the mediation SDK's global events into callbacks for single requests and displays.
 * Initialise subscribes to the SDK; RequestAd files a request in requestMap, and the SDK's loaded
 * event moves the type to loadedSet. DisplayAd takes it out again and files a display in
 * displayMap, which a close or a show error ends. Banners skip that last step: the SDK shows them
 * once loaded, so loaded counts as displayed. Work that has to wait a frame runs as a routine on
 * the AdvertManager, and HandleFrame must keep being called for capped placements to be noticed as
 * open again.
 */
#include "services/adverts/IronSourceAdvertPlatform.h"

#include "engine/object/Runtime.h"
#include "services/adverts/AdvertManager.h"

namespace Halvix {
namespace {

using Engine::EnumName;
using Engine::InvalidOperationError;
using Platform::AdvertFormat;
using Platform::BannerEdge;

Platform::AdvertMediation& Sdk() {
    return Engine::Service<Platform::AdvertMediation>();
}

AdvertFormat FormatOf(AdType type) {
    switch (type) {
        case AdType::Banner: return AdvertFormat::Banner;
        case AdType::Interstitial: return AdvertFormat::Interstitial;
        case AdType::VideoReward: return AdvertFormat::RewardedVideo;
        default:
            throw Engine::NotImplementedError("Advert of type: " + EnumName(type) + ": is not supported");
    }
}

// Returns a reference, either to `placement` itself or to a static default, so the argument must
// outlive the result. A type other than banner and interstitial gets the video default.
const std::string& PlacementOrDefault(AdType type, const std::string& placement) {
    static const std::string banner = "DefaultBanner";
    static const std::string interstitial = "DefaultInterstitial";
    static const std::string video = "DefaultRewardedVideo";
    if (!placement.empty()) return placement;
    if (type == AdType::Banner) return banner;
    return type == AdType::Interstitial ? interstitial : video;
}

[[noreturn]] void Refuse(AdType type, const char* reason) {
    throw InvalidOperationError("Advert of type: " + EnumName(type) + ": " + reason);
}

}  // namespace

bool IronSourceAdvertPlatform::Initialise(Engine::Ref<AdvertManager> owner, const std::string& appKey,
                                          const std::string&, const std::string&, const std::string&,
                                          const std::string&, std::function<void(bool)> onInitialised) {
    if (initialised) throw InvalidOperationError("Initialise: Already initialised");
    // An empty key leaves the adapter unstarted and reports false; as nothing was subscribed, a
    // later call with a key can still start it.
    if (!appKey.empty()) {
        manager = owner;
        Sdk().Initialise(appKey);
        Sdk().TrackNetworkState(true);
        Subscribe(Sdk());
        initialised = true;
    }
    if (onInitialised) onInitialised(initialised);
    return initialised;
}

void IronSourceAdvertPlatform::Subscribe(Platform::AdvertMediation& sdk) {
    using enum AdType;
    using Text = const std::string&;

    sdk.BannerLoaded.Add(this, &IronSourceAdvertPlatform::OnBannerLoaded);
    sdk.BannerLoadFailed.Add(this, [this](Text error) { RequestFailed(Banner, error); });
    sdk.BannerClicked.Add(this, [this] { ClickedEvent(Banner, ""); });

    sdk.InterstitialReady.Add(this, [this] { RequestComplete(Interstitial); });
    sdk.InterstitialLoadFailed.Add(this, [this](Text error) { RequestFailed(Interstitial, error); });
    sdk.InterstitialShowFailed.Add(this, [this](Text error) { DisplayError(Interstitial, error); });
    sdk.InterstitialClicked.Add(this, [this] { ClickedEvent(Interstitial, ""); });
    sdk.InterstitialOpened.Add(this, [this] { DisplayVisible(Interstitial, true); });
    sdk.InterstitialClosed.Add(this, [this] {
        DisplayVisible(Interstitial, false);
        DisplayComplete(Interstitial);
    });

    sdk.RewardedVideoOpened.Add(this, [this] { DisplayVisible(VideoReward, true); });
    // The display stays in displayMap for one more frame, so a reward in that time still turns the
    // outcome from cancelled into watched, and DisplayingAdOfType stays true until then.
    sdk.RewardedVideoClosed.Add(this, [this] {
        DisplayVisible(VideoReward, false);
        // Some networks report the reward just after the close.
        NextFrame([this] { DisplayComplete(VideoReward); });
    });
    sdk.RewardedVideoAvailabilityChanged.Add(this,
                                             &IronSourceAdvertPlatform::OnRewardedVideoAvailabilityChanged);
    sdk.RewardedVideoRewarded.Add(this, &IronSourceAdvertPlatform::DisplayReward);
    sdk.RewardedVideoShowFailed.Add(this, [this](Text error) { DisplayError(VideoReward, error); });
    sdk.RewardedVideoClicked.Add(this, [this](const Platform::RewardedPlacement& placement) {
        ClickedEvent(VideoReward, placement.name);
    });

    sdk.ImpressionSucceeded.Add(this, &IronSourceAdvertPlatform::OnImpression);
}

void IronSourceAdvertPlatform::SetGdprConsentGiven(bool given) {
    gdprConsentGiven = given;
    Sdk().SetConsent(given);
}

void IronSourceAdvertPlatform::SetCcpaDoNotSell(bool doNotSell) {
    ccpaDoNotSell = doNotSell;
    Sdk().SetMetaData("do_not_sell", doNotSell ? "true" : "false");
}

void IronSourceAdvertPlatform::RequestGdprConsent(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void IronSourceAdvertPlatform::HandleFrame() {
    // An index rather than an iterator, since a callback may append through IsAdOfTypeCapped and
    // reallocate the list. After an erase the index stays: with A, B and C in the list and A open,
    // B moves to 0 and is checked next.
    for (std::size_t i = 0; i < uncappedActionList.size();) {
        if (uncappedActionList[i].Check()) {
            uncappedActionList.erase(uncappedActionList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

bool IronSourceAdvertPlatform::UncappedAction::Check() const {
    if (Sdk().PlacementCapped(format, placement)) return false;
    // A copy, since the action may add to the list that holds this one.
    CallAction(std::function(complete));
    return true;
}

void IronSourceAdvertPlatform::HandleApplicationPause(bool paused) {
    Sdk().SetApplicationPaused(paused);
}

void IronSourceAdvertPlatform::SetUserId(const std::string& id) {
    Sdk().SetUserId(id);
}

void IronSourceAdvertPlatform::SetSegment(bool paying, double value, const std::string& customSegment) {
    Sdk().SetSegment({.name = customSegment, .purchaseTotal = value, .paying = paying});
}

bool IronSourceAdvertPlatform::IsAdOfTypeSupported(AdType type) const {
    return type == AdType::Interstitial || type == AdType::VideoReward || type == AdType::Banner;
}

// A withdrawn advert stays in loadedSet and is masked by unloadedSet, so it counts again if the
// SDK reports it available.
bool IronSourceAdvertPlatform::HasAdOfType(AdType type) const {
    return loadedSet.contains(type) && !unloadedSet.contains(type);
}

bool IronSourceAdvertPlatform::DisplayingAdOfType(AdType type) const {
    // Banners never enter displayMap, because DisplayAd refuses them. A hidden banner still counts
    // as displayed.
    return type == AdType::Banner ? HasAdOfType(type) : displayMap.contains(type);
}

bool IronSourceAdvertPlatform::IsAdOfTypeCapped(AdType type, const std::string& placement,
                                                std::function<void()> uncappedAction) {
    const std::string& name = PlacementOrDefault(type, placement);
    if (!Sdk().PlacementCapped(FormatOf(type), name)) return false;
    // Each call with an action while capped adds its own entry, so asking twice means two
    // callbacks. The entry holds its own copy of the name because it outlives this call.
    if (uncappedAction) uncappedActionList.push_back({{}, FormatOf(type), name, std::move(uncappedAction)});
    return true;
}

void IronSourceAdvertPlatform::RequestAd(AdType type, std::function<void()> complete,
                                         std::function<void(const std::string&)> failed) {
    if (!IsAdOfTypeSupported(type)) Refuse(type, "is not supported");
    if (IsAdOfTypeRequested(type)) Refuse(type, "is already being requested");
    if (HasAdOfType(type)) Refuse(type, "has already been loaded");
    if (DisplayingAdOfType(type)) Refuse(type, "is already being displayed");

    // Filed before the SDK is called, so an event raised during the call finds its request.
    requestMap.try_emplace(type, std::move(complete), std::move(failed));
    if (type == AdType::Interstitial) {
        Sdk().LoadInterstitial();
    } else if (type == AdType::Banner) {
        LoadBanner();
    } else if (Sdk().RewardedVideoAvailable()) {
        // A video that is already available needs no load, so success is reported here, a frame
        // later to keep the callback outside this call. Without one the request stays open until
        // the SDK reports that a video is available.
        NextFrame([this] { RequestComplete(AdType::VideoReward); });
    }
}

void IronSourceAdvertPlatform::DisplayAd(AdType type, AdvertDisplayActions actions,
                                         const std::string& placement) {
    if (type == AdType::Banner) {
        throw InvalidOperationError(
            "DisplayAd should not be called for banners as they are automatically displayed");
    }
    if (DisplayingAdOfType(type)) Refuse(type, "is already being displayed");
    // Tested before the erase below, so a withdrawn advert is refused without being used up.
    if (unloadedSet.contains(type)) Refuse(type, "is no longer available");
    // Taking the type out of loadedSet makes each display need a fresh request.
    if (!loadedSet.erase(type)) Refuse(type, "has not been loaded");

    AvailabilityEvent(type, false);
    // Filed before the show call so that the SDK's events find it. The last argument demands a
    // reward for videos: closed without one, a video ends in `cancelled`, an interstitial in
    // `watched`.
    displayMap.try_emplace(type, std::move(actions), type == AdType::VideoReward);
    if (type == AdType::VideoReward) {
        Sdk().ShowRewardedVideo(PlacementOrDefault(type, placement));
    } else {
        Sdk().ShowInterstitial(PlacementOrDefault(type, placement));
    }
}

void IronSourceAdvertPlatform::HideAd(AdType type, bool hidden) {
    if (type != AdType::Banner) throw InvalidOperationError("Cannot hide advert of type: " + EnumName(type));
    // The SDK is called only on a change, so hiding twice in a row sends one call.
    if (hidden && !bannerHidden) Sdk().HideBanner();
    if (!hidden && bannerHidden) Sdk().ShowBanner();
    bannerHidden = hidden;
}

void IronSourceAdvertPlatform::CloseAd(AdType type) {
    if (type != AdType::Banner) throw InvalidOperationError("Cannot close advert of type: " + EnumName(type));
    Sdk().DestroyBanner();
}

BannerPosition IronSourceAdvertPlatform::GetBannerPosition() const {
    return bannerPosition == BannerEdge::Top ? BannerPosition::Top : BannerPosition::Bottom;
}

void IronSourceAdvertPlatform::SetBannerPosition(BannerPosition position) {
    using enum BannerPosition;
    // Compares by enumerator order, so reordering BannerPosition changes which values are refused.
    if (position > Center) {
        throw Engine::NotImplementedError("Banner position: " + EnumName(position) +
                                          ": is not yet implemented");
    }
    const bool top = position == Top || position == TopLeft || position == TopRight;
    const BannerEdge edge = top ? BannerEdge::Top : BannerEdge::Bottom;
    if (std::exchange(bannerPosition, edge) != edge) ReloadBanner();
}

void IronSourceAdvertPlatform::SetBannerPlacement(const std::string& placement) {
    if (std::exchange(bannerPlacement, placement) != placement) ReloadBanner();
}

void IronSourceAdvertPlatform::LoadBanner() {
    Sdk().LoadBanner(bannerPosition, PlacementOrDefault(AdType::Banner, bannerPlacement));
}

// Leaves loadedSet alone, so the banner counts as displayed throughout, and its loaded event finds
// no request to complete. With no banner up it does nothing, since the next LoadBanner reads the
// stored position and placement anyway.
void IronSourceAdvertPlatform::ReloadBanner() {
    const Engine::Ref<AdvertManager> owner = manager.Lock();
    if (!owner || !DisplayingAdOfType(AdType::Banner)) return;
    Sdk().DestroyBanner();
    // Replaces a reload that is still waiting: changing position and placement in one frame gives
    // one load, with both new values.
    owner->StopRoutine(bannerReloadCoroutine);
    bannerReloadCoroutine = NextFrame([this] {
        LoadBanner();
        bannerReloadCoroutine = {};
    });
}

void IronSourceAdvertPlatform::OnBannerLoaded() {
    // The SDK shows a reloaded banner even though the one before it was hidden.
    if (bannerHidden) Sdk().HideBanner();
    RequestComplete(AdType::Banner);
}

void IronSourceAdvertPlatform::OnRewardedVideoAvailabilityChanged(bool available) {
    if (available) RequestComplete(AdType::VideoReward);
    // Only an advert already loaded can be withdrawn: loaded, then reported unavailable, makes
    // HasAdOfType false, and a later report of availability restores it without a new request.
    if (loadedSet.contains(AdType::VideoReward)) {
        if (available) {
            unloadedSet.erase(AdType::VideoReward);
        } else {
            unloadedSet.insert(AdType::VideoReward);
        }
    }
    AvailabilityEvent(AdType::VideoReward, available);
}

void IronSourceAdvertPlatform::OnImpression(const Platform::AdvertImpression& impression) {
    // Every impression is filed as a video; its own kind travels in `type`.
    RevenueData revenue(AdvertType::VideoReward, "IronSource", "USD", impression.revenue);
    revenue.adUnitId = impression.instanceId;
    revenue.adUnitName = impression.instanceName;
    revenue.impressionId = impression.auctionId;
    revenue.networkName = impression.network;
    revenue.placementName = impression.placement;
    revenue.type = impression.adUnit;
    RevenueEvent(revenue);
}

void IronSourceAdvertPlatform::RequestComplete(AdType type) {
    // Taken out before the callback, so the callback does not find its own request outstanding.
    // Having no request, as after a banner reload, means there is nothing to do.
    const auto request = requestMap.extract(type);
    if (!request) return;
    // Marked as loaded first, so that an interstitial's `complete` can call DisplayAd at once.
    loadedSet.insert(type);
    request.mapped().CallComplete();
    AvailabilityEvent(type, true);
}

void IronSourceAdvertPlatform::RequestFailed(AdType type, const std::string& message) {
    if (const auto request = requestMap.extract(type)) request.mapped().CallFailed(message);
}

void IronSourceAdvertPlatform::DisplayVisible(AdType type, bool visible) {
    if (displayMap.contains(type)) displayMap.at(type).CallVisible(visible);
}

void IronSourceAdvertPlatform::DisplayComplete(AdType type) {
    // Removing the display is what makes it end only once: a close that follows a show error finds
    // nothing.
    if (const auto display = displayMap.extract(type)) display.mapped().CallComplete();
}

void IronSourceAdvertPlatform::DisplayError(AdType type, const std::string& message) {
    if (const auto display = displayMap.extract(type)) display.mapped().CallError(message);
}

void IronSourceAdvertPlatform::DisplayReward(const Platform::RewardedPlacement& placement) {
    if (!displayMap.contains(AdType::VideoReward)) return;
    displayMap.at(AdType::VideoReward).CallRewardGiven(placement.rewardName, placement.rewardAmount);
}

Engine::RoutineHandle IronSourceAdvertPlatform::NextFrame(std::function<void()> action) {
    const Engine::Ref<AdvertManager> owner = manager.Lock();
    // Without a manager there is nothing to run the routine, so the action is dropped and the
    // handle is empty.
    return owner ? owner->BeginRoutine(AfterFrame(std::move(action))) : Engine::RoutineHandle();
}

// Takes the function by value: it then lives in the coroutine's frame, where a reference could
// dangle across the wait.
Engine::Routine IronSourceAdvertPlatform::AfterFrame(std::function<void()> action) {
    co_await Engine::NextFrame();
    action();
}

}  // namespace Halvix
